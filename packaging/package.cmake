# CPack settings for the Debian package.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME telefongebuehren)
set(CPACK_PACKAGE_VENDOR "Telefongebühren")
set(CPACK_PACKAGE_CONTACT "Telefongebühren maintainers <telefongebuehren@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Calculator for German telephone charges from 1 July 1996")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR}/package)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
# dpkg-shlibdeps (from dpkg-dev) derives the library packages from the binary.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Times New Roman's metric twin for the figures; libcanberra, its PulseAudio backend and a sound
# theme for the beep.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation2, libcanberra0, libcanberra-pulse, \
sound-theme-freedesktop, qt6-translations-l10n")
# The long description; CPack puts the summary above it as the synopsis line.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "\
Pick a day type, a distance zone and a time window, type or step a call
duration in minutes (0 to 545), and the cost in DM under the tariffs of the
German national telephone network valid from 1 July 1996 is shown at once.
A stopwatch times a real call, shows the elapsed time and the cost so far,
and beeps when the entered duration is reached. The command telefonkosten
prices a call, or a whole list of calls, on the command line.")

include(CPack)
