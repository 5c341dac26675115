# The Windows installer: the program with the Qt DLLs and plugins it loads and the MinGW
# runtime, all in one folder, a Start-menu entry and an uninstaller. A cross build has no
# windeployqt, so the list is kept here; the installer test runs the installed program with
# nothing else on its DLL path, which fails when an entry is missing.
set(TG_QT_DLLS Core Gui Widgets)
# Qt 6.7 put the Vista style into one plugin with the Windows 11 style.
if(EXISTS ${TG_QT_PREFIX}/plugins/styles/qmodernwindowsstyle.dll)
  set(TG_QT_PLUGINS platforms/qwindows styles/qmodernwindowsstyle)
else()
  set(TG_QT_PLUGINS platforms/qwindows styles/qwindowsvistastyle)
endif()

foreach(modul ${TG_QT_DLLS})
  install(FILES ${TG_QT_BIN}/Qt6${modul}.dll DESTINATION ${CMAKE_INSTALL_BINDIR})
endforeach()
foreach(plugin ${TG_QT_PLUGINS})
  get_filename_component(art ${plugin} DIRECTORY)
  install(FILES ${TG_QT_PREFIX}/plugins/${plugin}.dll DESTINATION ${CMAKE_INSTALL_BINDIR}/${art})
endforeach()
install(FILES ${TG_MINGW_LAUFZEIT} DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES copyright DESTINATION . RENAME copyright.txt)
# The DLLs come with their symbol tables (libstdc++ alone has 20 MB of them); the stripped
# install drops them as it does for the program.
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    file(GLOB_RECURSE dlls \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/*.dll\")
    foreach(dll \${dlls})
      execute_process(COMMAND \"${CMAKE_STRIP}\" --strip-unneeded \"\${dll}\" COMMAND_ERROR_IS_FATAL ANY)
    endforeach()
  endif()")

set(CPACK_GENERATOR NSIS)
set(CPACK_PACKAGE_NAME telefongebuehren)
set(CPACK_PACKAGE_VENDOR "Telefongebühren")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Calculator for German telephone charges from 1 July 1996")
set(CPACK_PACKAGE_INSTALL_DIRECTORY "Telefongebühren")
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY "Telefongebuehren")
set(CPACK_PACKAGE_FILE_NAME "telefongebuehren-${PROJECT_VERSION}-windows-x64")
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR}/package)
set(CPACK_STRIP_FILES ON)
# The Start-menu entry "Telefongebühren" starts bin\telefongebuehren.exe, with its icon.
set(CPACK_PACKAGE_EXECUTABLES telefongebuehren "Telefongebühren")
set(CPACK_NSIS_DISPLAY_NAME "Telefongebühren ${PROJECT_VERSION}")
set(CPACK_NSIS_PACKAGE_NAME "Telefongebühren")
set(CPACK_NSIS_INSTALLED_ICON_NAME "bin\\\\telefongebuehren.exe")
set(CPACK_NSIS_MUI_ICON ${PROJECT_BINARY_DIR}/resources/programm.ico)
set(CPACK_NSIS_MUI_UNIICON ${PROJECT_BINARY_DIR}/resources/programm.ico)
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
set(CPACK_NSIS_MANIFEST_DPI_AWARE ON)
set(CPACK_NSIS_COMPRESSOR "/SOLID lzma")
# makensis.sh runs Debian's makensis with the target and the script's charset.
find_program(TG_MAKENSIS makensis REQUIRED)
set(CPACK_NSIS_EXECUTABLE ${CMAKE_CURRENT_SOURCE_DIR}/makensis.sh)
include(CPack)

if(BUILD_TESTING)
  find_program(TG_PYTHON3 python3 REQUIRED)
  add_test(NAME packaging.symbol_exe
           COMMAND ${TG_PYTHON3} ${CMAKE_CURRENT_SOURCE_DIR}/tests/symbol_exe.py
                   $<TARGET_FILE:telefongebuehren> ${PROJECT_BINARY_DIR}/resources/programm.ico)
endif()
