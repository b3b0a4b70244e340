# What `cmake --install` puts beside the program and its browser module: the desktop entry,
# the icon in the hicolor theme, the AppStream metainfo and the man page.

set(TRIVANE_APP_ID "io.github.trivane.Trivane" CACHE STRING "The AppStream component id")
set(TRIVANE_HOMEPAGE "https://trivane.github.io" CACHE STRING
  "The project's home page, a placeholder; the AppStream screenshots are docs/*.png there")

set(resources ${PROJECT_SOURCE_DIR}/resources)

# The desktop entry and the metainfo are installed with every language's texts beside the
# English ones of their templates, taken from the compiled translations; the build stops when
# a language lacks one.
add_executable(trivane_desktopfiles ${resources}/desktop/udesktopfiles.cpp
  ${resources}/desktop/udesktoptexts.cpp)
target_include_directories(trivane_desktopfiles PRIVATE ${PROJECT_SOURCE_DIR})
target_link_libraries(trivane_desktopfiles PRIVATE Qt6::Core)
trivane_warnings(trivane_desktopfiles)

foreach(size 16 22 24 32 48 64 128 256)
  install(FILES ${resources}/icons/${size}x${size}/trivane.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${resources}/icons/scalable/trivane.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

configure_file(${resources}/trivane.metainfo.xml.in ${PROJECT_BINARY_DIR}/desktop/metainfo.xml.en
  @ONLY)
set(desktop_entry ${PROJECT_BINARY_DIR}/desktop/trivane.desktop)
set(metainfo ${PROJECT_BINARY_DIR}/desktop/${TRIVANE_APP_ID}.metainfo.xml)
add_custom_command(OUTPUT ${desktop_entry} ${metainfo}
  COMMAND trivane_desktopfiles ${resources}/trivane.desktop ${desktop_entry}
    ${PROJECT_BINARY_DIR}/desktop/metainfo.xml.en ${metainfo} ${TRIVANE_QM_OTHERS}
  DEPENDS trivane_desktopfiles ${resources}/trivane.desktop
    ${PROJECT_BINARY_DIR}/desktop/metainfo.xml.en ${TRIVANE_QM_OTHERS} trivane_translations
  COMMENT "Writing the menu entry and the metainfo in every language"
  VERBATIM)
add_custom_target(trivane_desktop_files ALL DEPENDS ${desktop_entry} ${metainfo})
install(FILES ${desktop_entry} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${metainfo} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# Debian wants man pages compressed at the highest level, without a time stamp.
configure_file(${resources}/man/trivane.1.in ${PROJECT_BINARY_DIR}/man/trivane.1 @ONLY)
add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/man/trivane.1.gz
  COMMAND gzip -9 -n -f -k ${PROJECT_BINARY_DIR}/man/trivane.1
  DEPENDS ${PROJECT_BINARY_DIR}/man/trivane.1 ${resources}/man/trivane.1.in)
add_custom_target(trivane_man ALL DEPENDS ${PROJECT_BINARY_DIR}/man/trivane.1.gz)
install(FILES ${PROJECT_BINARY_DIR}/man/trivane.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# The D-Bus service file, written as it is installed: its Exec names the installed program.
install(CODE "set(TRIVANE_DBUS_TEMPLATE \"${resources}/dbus/io.github.trivane.Trivane.service.in\")
  set(TRIVANE_DBUS_OUTPUT \"${PROJECT_BINARY_DIR}/dbus/io.github.trivane.Trivane.service\")
  set(TRIVANE_DBUS_BINDIR \"${CMAKE_INSTALL_BINDIR}\")
  set(TRIVANE_DBUS_DATADIR \"${CMAKE_INSTALL_DATADIR}\")")
install(SCRIPT ${PROJECT_SOURCE_DIR}/cmake/TrivaneDBusService.cmake)
