# The Windows build made on Linux: its programs and tests run under Wine, with the Qt they were
# built against and the MinGW runtime on the DLL search path.

# The MinGW runtime DLLs, from where the cross compiler keeps them.
set(TG_MINGW_LAUFZEIT)
foreach(dll libgcc_s_seh-1.dll libstdc++-6.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                  OUTPUT_VARIABLE pfad OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT IS_ABSOLUTE "${pfad}" OR NOT EXISTS "${pfad}")
    message(FATAL_ERROR "${dll} not found beside ${CMAKE_CXX_COMPILER}")
  endif()
  list(APPEND TG_MINGW_LAUFZEIT ${pfad})
endforeach()

get_target_property(TG_QT_CORE_DLL Qt6::Core IMPORTED_LOCATION_RELEASE)
get_filename_component(TG_QT_BIN ${TG_QT_CORE_DLL} DIRECTORY)
get_filename_component(TG_QT_PREFIX ${TG_QT_BIN} DIRECTORY)

# Wine reaches the Linux file system through drive Z:.
set(ordner ${TG_QT_BIN})
foreach(dll ${TG_MINGW_LAUFZEIT})
  get_filename_component(o ${dll} DIRECTORY)
  list(APPEND ordner ${o})
endforeach()
list(REMOVE_DUPLICATES ordner)
set(TG_WINEPATH)
foreach(o ${ordner})
  string(REPLACE "/" "\\" o "Z:${o}")
  list(APPEND TG_WINEPATH "${o}")
endforeach()
list(JOIN TG_WINEPATH ";" TG_WINEPATH)

# The tests' offscreen platform reads its fonts from one folder: where the release keeps the
# Liberation faces (Debian 12 in liberation2, Debian 13 in liberation).
find_path(TG_LIBERATION_ORDNER LiberationSerif-Regular.ttf
          PATHS /usr/share/fonts/truetype/liberation2 /usr/share/fonts/truetype/liberation
          NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
if(NOT TG_LIBERATION_ORDNER)
  message(FATAL_ERROR "LiberationSerif-Regular.ttf not found: install fonts-liberation2 (scripts/setup.sh)")
endif()
string(REPLACE "/" "\\" TG_WINE_SCHRIFTEN "Z:${TG_LIBERATION_ORDNER}")

set(TG_WINE_PREFIX ${PROJECT_BINARY_DIR}/wine)
configure_file(${CMAKE_CURRENT_LIST_DIR}/wine.sh.in ${PROJECT_BINARY_DIR}/wine.sh @ONLY
               FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                WORLD_READ WORLD_EXECUTE)
set(TG_WINE ${PROJECT_BINARY_DIR}/wine.sh)
# add_test(COMMAND target) runs the .exe through it.
set(CMAKE_CROSSCOMPILING_EMULATOR ${TG_WINE})
