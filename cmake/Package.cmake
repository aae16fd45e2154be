# The Debian package: "cpack" in the build folder.

# Libraries are found by dpkg-shlibdeps. The programs, fonts and data that Parvalo needs to run are what
# scripts/packages.txt lists under [run].
file(READ ${PROJECT_SOURCE_DIR}/scripts/packages.txt packages)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/scripts/packages.txt)
string(REGEX REPLACE "#[^\n]*" "" packages "${packages}")
string(REGEX REPLACE ".*\\[run\\](.*)\\[tests\\].*" "\\1" packages "${packages}")
string(REGEX MATCHALL "[^ \n]+" packages "${packages}")
list(JOIN packages ", " CPACK_DEBIAN_PACKAGE_DEPENDS)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME parvalo)
set(CPACK_PACKAGE_CONTACT "The Parvalo maintainers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Repeatable workflows on copies of your files")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Converts, resizes, renames, merges and cleans images, PDFs, text, tables,\naudio, video and documents, without ever changing the originals.")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "default-dbus-session-bus | dbus-session-bus, gnome-keyring, xdg-utils")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)

# Installs as for /usr into a staging folder, so that the desktop entry names /usr/bin/parvalo.
set(CPACK_SET_DESTDIR ON)
set(CPACK_INSTALL_PREFIX /usr)

include(CPack)
