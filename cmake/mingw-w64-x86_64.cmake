# Cross build for 64-bit Windows with Debian's mingw-w64 (posix threads, so that std::thread
# works). Used for Qt itself and for the program, which names that Qt in TG_QT_WINDOWS.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(TG_MINGW x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${TG_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TG_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${TG_MINGW}-windres)

list(APPEND CMAKE_FIND_ROOT_PATH /usr/${TG_MINGW})
if(TG_QT_WINDOWS)
  list(APPEND CMAKE_FIND_ROOT_PATH ${TG_QT_WINDOWS})
  # moc, rcc and uic come from the build machine's Qt of the same version.
  set(QT_HOST_PATH /usr)
  set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake)
endif()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# pkg-config must not offer the build machine's libraries (libcanberra, weston).
set(ENV{PKG_CONFIG_LIBDIR} /usr/${TG_MINGW}/lib/pkgconfig)
set(ENV{PKG_CONFIG_PATH} "")
