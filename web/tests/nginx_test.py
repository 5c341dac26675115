#!/usr/bin/python3
"""The page served by Debian's nginx with the README's configuration (web/nginx.conf), on a
free local port: each kind of file with its type, the encoding the browser asks for from the
precompressed files, and its cache header.
Usage: nginx_test.py PAGE_FOLDER CONFIGURATION README WORK_FOLDER"""

import glob
import os
import re
import shutil
import socket
import subprocess
import sys
import time
import urllib.request

IMMER = "public, max-age=31536000, immutable"

# A file of the page by its pattern, what it is sent as, and how long it may be kept.
DATEIEN = [
    ("telefongebuehren.*.wasm", "application/wasm", IMMER),
    ("telefongebuehren.*.js", "text/javascript", IMMER),
    ("qtloader.*.js", "text/javascript", IMMER),
    ("index.html", "text/html", "no-cache"),
    ("dienst.js", "text/javascript", "no-cache"),
    ("telefongebuehren.webmanifest", "application/manifest+json", "no-cache"),
]
# What the browser takes, and what it gets: the encoding and the file's ending.
KODIERUNGEN = [("br, gzip", "br", ".br"), ("gzip", "gzip", ".gz"), ("identity", None, "")]


def freier_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def main():
    seite, konfiguration, readme, arbeit = sys.argv[1:]
    os.makedirs(arbeit, exist_ok=True)
    server = open(konfiguration).read()
    # As README shows it, as a code block.
    eingerueckt = "\n".join("    " + z if z else "" for z in server.strip().split("\n"))
    if eingerueckt not in open(readme).read():
        print("FAIL: README does not give web/nginx.conf as it is")
        return 1
    port = freier_port()
    server = server.replace("listen 8080;", f"listen 127.0.0.1:{port};").replace(
        "/srv/telefongebuehren-web", os.path.abspath(seite))
    with open(os.path.join(arbeit, "nginx.conf"), "w") as f:
        f.write(f"""load_module /usr/lib/nginx/modules/ngx_http_brotli_static_module.so;
daemon off;
pid {arbeit}/nginx.pid;
error_log {arbeit}/error.log;
events {{}}
http {{
    access_log off;
    client_body_temp_path {arbeit}/body;
    proxy_temp_path {arbeit}/proxy;
    fastcgi_temp_path {arbeit}/fastcgi;
    uwsgi_temp_path {arbeit}/uwsgi;
    scgi_temp_path {arbeit}/scgi;
{server}
}}
""")
    # A normal user's PATH lacks /usr/sbin, where Debian puts nginx.
    nginx = subprocess.Popen([shutil.which("nginx", path=os.environ.get("PATH", "") +
                                           ":/usr/sbin") or "nginx", "-e", f"{arbeit}/error.log", "-p", arbeit, "-c",
                              f"{arbeit}/nginx.conf"])
    fehler = []
    try:
        for _ in range(100):
            with socket.socket() as s:
                if s.connect_ex(("127.0.0.1", port)) == 0:
                    break
            time.sleep(0.05)
        for muster, typ, cache in DATEIEN:
            name = os.path.basename(glob.glob(os.path.join(seite, muster))[0])
            if not re.fullmatch(muster.replace(".", r"\.").replace("*", "[0-9a-f]{12}"), name):
                fehler.append(f"{name} has no content hash of 12 hex digits")
            for angenommen, kodierung, endung in KODIERUNGEN:
                anfrage = urllib.request.Request(f"http://127.0.0.1:{port}/{name}",
                                                 headers={"Accept-Encoding": angenommen})
                with urllib.request.urlopen(anfrage) as a:
                    daten = a.read()
                    k = a.headers
                erwartet = open(os.path.join(seite, name + endung), "rb").read()
                print(f"{name} ({angenommen}): {k.get('Content-Type')}, "
                      f"{k.get('Content-Encoding')}, {k.get('Cache-Control')}, {len(daten)} bytes")
                if k.get("Content-Encoding") != kodierung or daten != erwartet:
                    fehler.append(f"{name} for '{angenommen}' came as {k.get('Content-Encoding')}")
                if not (k.get("Content-Type") or "").startswith(typ):
                    fehler.append(f"{name} came as {k.get('Content-Type')}, not {typ}")
                if k.get("Cache-Control") != cache:
                    fehler.append(f"{name} came with Cache-Control {k.get('Cache-Control')}")
    finally:
        nginx.terminate()
        nginx.wait()
    for f in fehler:
        print("FAIL:", f)
    if fehler:
        return 1
    print("PASS")
    return 0


if __name__ == "__main__":
    sys.exit(main())
