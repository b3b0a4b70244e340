# Run by `cmake --install`: writes the D-Bus service file with which the session bus starts
# Trivane for a caller of io.github.trivane.Trivane, and installs it. Exec names the program
# where this install puts it, which only the install step knows (`cmake --install --prefix`
# moves it). The bus splits Exec as a shell splits words, so a path with a blank or a quote
# is put in double quotes. A double quote or a backslash would need an escape, and the bus's
# reader of these files skipped a file with one without a word, so such a path is refused.
#   TRIVANE_DBUS_TEMPLATE, TRIVANE_DBUS_OUTPUT, TRIVANE_DBUS_BINDIR, TRIVANE_DBUS_DATADIR:
#   set before this script runs.

set(program "${TRIVANE_DBUS_BINDIR}/trivane")
if(NOT IS_ABSOLUTE "${program}")
  set(program "${CMAKE_INSTALL_PREFIX}/${program}")
endif()
if(program MATCHES "[\"\\]")
  message(FATAL_ERROR "the D-Bus service file cannot name ${program}: the session bus does "
    "not read a path with \" or \\; install to another prefix")
endif()
if(program MATCHES "[^A-Za-z0-9_./+@%:,=-]")
  set(program "\"${program}\"")
endif()
set(TRIVANE_DBUS_EXEC "${program}")
configure_file("${TRIVANE_DBUS_TEMPLATE}" "${TRIVANE_DBUS_OUTPUT}" @ONLY)

set(services "${TRIVANE_DBUS_DATADIR}/dbus-1/services")
if(NOT IS_ABSOLUTE "${services}")
  set(services "${CMAKE_INSTALL_PREFIX}/${services}")
endif()
file(INSTALL DESTINATION "${services}" TYPE FILE FILES "${TRIVANE_DBUS_OUTPUT}")
