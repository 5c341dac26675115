# Makes the page's folder of static files from the built program (cmake -P): the program's
# files under names that carry a hash of their content, so that a server may keep them for
# ever and a page never gets one version's .js with another's .wasm; the page that names them;
# the icons, the web app manifest and the service worker, which keeps all of one version's
# files together; and beside each text and program file its brotli and gzip compressions.
# Called with -DJS= -DWASM= -DLADER= -DSYMBOLE= -DQUELLE= -DZIEL= -DBROTLI= -DGZIP=.
cmake_minimum_required(VERSION 3.21)

file(REMOVE_RECURSE ${ZIEL})
file(MAKE_DIRECTORY ${ZIEL})

function(kurzer_hash ergebnis)
  set(alle "")
  foreach(datei ${ARGN})
    file(SHA256 ${datei} h)
    string(APPEND alle ${h})
  endforeach()
  string(SHA256 h "${alle}")
  string(SUBSTRING ${h} 0 12 h)
  set(${ergebnis} ${h} PARENT_SCOPE)
endfunction()

# Readable by all, executable by none: the linker leaves the .wasm executable.
function(ablegen quelle name)
  configure_file(${quelle} ${ZIEL}/${name} COPYONLY)
  file(CHMOD ${ZIEL}/${name} PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
endfunction()

# The .js and the .wasm belong together: one hash of both names them.
kurzer_hash(programm_hash ${JS} ${WASM})
set(TG_WEB_PROGRAMM telefongebuehren.${programm_hash})
ablegen(${JS} ${TG_WEB_PROGRAMM}.js)
ablegen(${WASM} ${TG_WEB_PROGRAMM}.wasm)
kurzer_hash(lader_hash ${LADER})
set(TG_WEB_LADER qtloader.${lader_hash}.js)
ablegen(${LADER} ${TG_WEB_LADER})
file(SIZE ${JS} js_bytes)
file(SIZE ${WASM} wasm_bytes)
math(EXPR TG_WEB_PROGRAMM_BYTES "${js_bytes} + ${wasm_bytes}")

ablegen(${SYMBOLE}/32x32/apps/telefongebuehren.png favicon.png)
foreach(groesse 48 128 256)
  ablegen(${SYMBOLE}/${groesse}x${groesse}/apps/telefongebuehren.png symbol-${groesse}.png)
endforeach()
ablegen(${SYMBOLE}/scalable/apps/telefongebuehren.svg symbol.svg)
configure_file(${QUELLE}/telefongebuehren.webmanifest ${ZIEL}/telefongebuehren.webmanifest
               COPYONLY)
configure_file(${QUELLE}/telefongebuehren.html ${ZIEL}/index.html @ONLY)

# The service worker's version is the hash of all it keeps.
set(dateien index.html ${TG_WEB_PROGRAMM}.js ${TG_WEB_PROGRAMM}.wasm ${TG_WEB_LADER}
    telefongebuehren.webmanifest favicon.png symbol-48.png symbol-128.png symbol-256.png
    symbol.svg)
set(pfade "")
foreach(datei ${dateien})
  list(APPEND pfade ${ZIEL}/${datei})
endforeach()
kurzer_hash(TG_WEB_VERSION ${pfade})
list(JOIN dateien "\", \"" TG_WEB_DATEIEN)
set(TG_WEB_DATEIEN "\"${TG_WEB_DATEIEN}\"")
configure_file(${QUELLE}/dienst.js ${ZIEL}/dienst.js @ONLY)

foreach(datei index.html ${TG_WEB_PROGRAMM}.js ${TG_WEB_PROGRAMM}.wasm ${TG_WEB_LADER}
        dienst.js telefongebuehren.webmanifest symbol.svg)
  execute_process(COMMAND ${BROTLI} --best --force --keep --no-copy-stat ${ZIEL}/${datei}
                  COMMAND_ERROR_IS_FATAL ANY)
  execute_process(COMMAND ${GZIP} -9 --no-name --force --keep ${ZIEL}/${datei}
                  COMMAND_ERROR_IS_FATAL ANY)
  file(CHMOD ${ZIEL}/${datei}.br ${ZIEL}/${datei}.gz
       PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
endforeach()
