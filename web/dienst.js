"use strict";
// The page's service worker: it keeps one version's files together, so that the page starts
// offline once visited. A new version's files come into a cache of their own, which takes over
// only once all of them are in; the page itself comes from the server whenever it answers, so
// a reload after an update runs the new version, never a mix.
const VERSION = "telefongebuehren-@TG_WEB_VERSION@";
const DATEIEN = [@TG_WEB_DATEIEN@];

self.addEventListener("install", (e) => {
  e.waitUntil(caches.open(VERSION)
                .then((c) => c.addAll(DATEIEN.map((d) => new Request(d, { cache: "no-cache" }))))
                .then(() => self.skipWaiting()));
});

self.addEventListener("activate", (e) => {
  e.waitUntil(caches.keys()
                .then((namen) => Promise.all(namen
                  .filter((n) => n.startsWith("telefongebuehren-") && n !== VERSION)
                  .map((n) => caches.delete(n))))
                .then(() => self.clients.claim()));
});

self.addEventListener("fetch", (e) => {
  const anfrage = e.request;
  if (anfrage.method !== "GET") {
    return;
  }
  if (anfrage.mode === "navigate") {
    e.respondWith(fetch(anfrage).catch(() => caches.open(VERSION)
                                              .then((c) => c.match("index.html"))
                                              .then((seite) => seite || Response.error())));
    return;
  }
  e.respondWith(caches.match(anfrage).then((behalten) => behalten || fetch(anfrage)));
});
