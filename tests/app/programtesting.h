#pragma once

// Runs a program in a process of its own, as a shell would, and keeps what it wrote: the
// built program, and the tools that read back what it wrote. Events keep flowing while it
// runs, so that a program may talk to a service of the test's own process.

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>

struct TRun {
    int Status = -1;
    QByteArray Out;
    QByteArray Err;
};

struct TSetup {
    // Written to the program's standard input, which then ends; without it the input stays
    // open and empty.
    std::optional<QByteArray> Input = {};
    // The file the program's standard output goes to, when given.
    QString StandardOutput = {};
    // Variables set, or removed when without a value, on top of the usual ones: American
    // English, and no display.
    std::map<QString, std::optional<QString>> Environment = {};
    // Runs in the child just before the program starts.
    std::function<void()> Child = {};
};

inline TRun RunProgram(const QString& Program, const QStringList& Arguments,
                       const TSetup& Setup = {}) {
    QProcess process;
    if (!Setup.StandardOutput.isEmpty())
        process.setStandardOutputFile(Setup.StandardOutput);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LC_ALL", "en_US.UTF-8");
    environment.remove("DISPLAY");
    environment.remove("WAYLAND_DISPLAY");
    for (const auto& [name, value] : Setup.Environment) {
        if (value)
            environment.insert(name, *value);
        else
            environment.remove(name);
    }
    process.setProcessEnvironment(environment);
    if (Setup.Child)
        process.setChildProcessModifier(Setup.Child);
    process.start(Program, Arguments);
    EXPECT_TRUE(process.waitForStarted()) << Program.toStdString();
    if (Setup.Input) {
        process.write(*Setup.Input);
        process.closeWriteChannel();
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return process.state() == QProcess::NotRunning; }, 60000))
        << Program.toStdString();
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput(), process.readAllStandardError()};
}

#ifdef TRIVANE_BINARY
// The program the build made.
inline TRun Trivane(const QStringList& Arguments, const TSetup& Setup = {}) {
    return RunProgram(QStringLiteral(TRIVANE_BINARY), Arguments, Setup);
}
#endif
