#pragma once

// How the program starts before any of its own work: Qt gets the program's name and
// nothing else, the command line never needs a display, and the tray program without a
// display says so in one line instead of aborting.

#include <QByteArray>
#include <QStringList>

#include <memory>

class QApplication;

// The argc and argv that Qt gets: the program's name alone, so that none of the user's
// words (-platform, -style, -reverse ...) is taken as Qt's own option. Qt keeps references
// to both for the application's life, so this must outlive it.
struct TQtArguments {
    explicit TQtArguments(char* ProgramName);
    int Argc = 1;
    char* Argv[2];
};

// The program's own arguments after its name, decoded as Qt decodes them.
QStringList ProgramArguments(int Argc, char** Argv);

// Sets the process up for the command line: Qt's offscreen platform whatever the session
// offers, and Qt's own warnings kept off standard error, which carries our messages only.
void PrepareHeadless();

// Why the tray program cannot start here, in one line, or empty: a desktop platform
// (X11 or Wayland, or Qt's default) with neither display named in the environment.
QByteArray MissingDisplay();

// The tray program's application. When Qt cannot start its display platform, prints one
// line and ends the process with status 1, without the abort and core dump of Qt's own
// handling. From then on, as on the command line, only Qt's failures reach standard error,
// each as one of the program's lines.
std::unique_ptr<QApplication> StartGuiApplication(TQtArguments& Arguments);
