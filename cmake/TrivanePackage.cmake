# `cpack -G DEB` in the build folder makes a Debian package of what `cmake --install` puts in
# place, under /usr, with the libraries it links found by dpkg-shlibdeps.

set(CPACK_PACKAGE_NAME trivane)
set(CPACK_PACKAGE_VENDOR "Trivane")
# Replace with the real maintainer's address before publishing a package.
set(CPACK_PACKAGE_CONTACT "Trivane developers <trivane@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "biorhythm monitor in the notification area")
set(CPACK_PACKAGE_DESCRIPTION "Trivane shows a chart of seven biorhythm cycles
around today and today's report from an icon in the notification area.
From the command line it writes the report as HTML, draws the chart as
a PNG, lists critical days and compares two people.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${TRIVANE_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt loads its display platform as a plugin, which no linked library names: on a Wayland
# desktop the program needs Qt's Wayland platform beside the X11 one that Qt's Gui brings.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-wayland")
# Qt's own words (its standard buttons and dialogs) in the user's language; without them
# those stay English while the rest of the program is translated.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
# The package's own revision: the packaging is not part of the program's sources.
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)


# Every Debian package carries its copyright and a changelog in its documentation folder.
set(debian_doc ${CMAKE_INSTALL_DATADIR}/doc/trivane)
configure_file(${PROJECT_SOURCE_DIR}/resources/debian/changelog.in
  ${PROJECT_BINARY_DIR}/debian/changelog @ONLY)
add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/debian/changelog.Debian.gz
  COMMAND gzip -9 -n -c ${PROJECT_BINARY_DIR}/debian/changelog
          > ${PROJECT_BINARY_DIR}/debian/changelog.Debian.gz
  DEPENDS ${PROJECT_BINARY_DIR}/debian/changelog)
add_custom_target(trivane_changelog ALL DEPENDS ${PROJECT_BINARY_DIR}/debian/changelog.Debian.gz)
install(FILES ${PROJECT_SOURCE_DIR}/resources/debian/copyright
  ${PROJECT_BINARY_DIR}/debian/changelog.Debian.gz DESTINATION ${debian_doc})

include(CPack)
