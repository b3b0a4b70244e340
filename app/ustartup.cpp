#include "app/ustartup.h"

#include "lang/utext.h"

#include <QApplication>

#include <unistd.h>

#include <vector>

namespace {

// A message Qt gave while the application was starting, kept until it is known to start.
struct THeldMessage {
    QtMsgType Type;
    QByteArray Category;
    QString Text;
};

std::vector<THeldMessage> HeldMessages;

// Only the display server's side can be at fault once a display is named.
QString DisplayFailure() {
    if (const QByteArray Missing = MissingDisplay(); !Missing.isEmpty())
        return QString::fromUtf8(Missing);
    const QString Platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    if (!Platform.isEmpty() && !Platform.startsWith(QLatin1String("xcb")) &&
        !Platform.startsWith(QLatin1String("wayland"))) {
        return QStringLiteral("the display platform %1 could not be started").arg(Quoted(Platform));
    }
    const QString Display = qEnvironmentVariableIsEmpty("DISPLAY")
                                ? qEnvironmentVariable("WAYLAND_DISPLAY")
                                : qEnvironmentVariable("DISPLAY");
    return QStringLiteral("a graphical session is needed: cannot connect to the display %1")
        .arg(Quoted(Display));
}

[[noreturn]] void SayAndExit(const QString& Message) {
    const QByteArray Line = "trivane: " + Message.toLocal8Bit() + '\n';
    // Nothing more of the process may run: Qt's state is broken and stdio may be locked.
    [[maybe_unused]] const ssize_t Written = write(STDERR_FILENO, Line.constData(), Line.size());
    _exit(1);
}

void HoldWhileStarting(QtMsgType Type, const QMessageLogContext& Context, const QString& Text) {
    if (Type == QtFatalMsg)
        SayAndExit(DisplayFailure());
    HeldMessages.push_back({Type, QByteArray(Context.category), Text});
}

// Qt's warnings describe its own workings, not the user's command; a failure that stops
// Qt is still said, in one line.
void QuietQt(QtMsgType Type, const QMessageLogContext&, const QString& Text) {
    if (Type == QtFatalMsg)
        SayAndExit(Text.simplified());
    if (Type == QtCriticalMsg)
        Warn(Text.simplified());
}

}  // namespace

TQtArguments::TQtArguments(char* ProgramName) {
    static char Fallback[] = "trivane";
    Argv[0] = ProgramName ? ProgramName : Fallback;
    Argv[1] = nullptr;
}

QStringList ProgramArguments(int Argc, char** Argv) {
    QStringList Arguments;
    for (int I = 1; I < Argc; ++I)
        Arguments << QString::fromLocal8Bit(Argv[I]);
    return Arguments;
}

void PrepareHeadless() {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(QuietQt);
}

QByteArray MissingDisplay() {
    if (!qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return {};
    // Entries such as "wayland;xcb" or "xcb:option=value"; offscreen, vnc or eglfs need
    // no display named in the environment.
    for (const QByteArray& Entry : qgetenv("QT_QPA_PLATFORM").split(';')) {
        const QByteArray Name = Entry.split(':').constFirst().trimmed();
        if (!Name.isEmpty() && !Name.startsWith("xcb") && !Name.startsWith("wayland"))
            return {};
    }
    return "a graphical session is needed (no display found)";
}

std::unique_ptr<QApplication> StartGuiApplication(TQtArguments& Arguments) {
    qInstallMessageHandler(HoldWhileStarting);
    auto Application = std::make_unique<QApplication>(Arguments.Argc, Arguments.Argv);
    // Standard error carries the program's own lines only, whatever Qt has to say of its
    // workings on this desktop (a missing notification area, a portal that does not answer).
    qInstallMessageHandler(QuietQt);
    for (const THeldMessage& Held : HeldMessages) {
        const QMessageLogContext Context(nullptr, 0, nullptr, Held.Category.constData());
        qt_message_output(Held.Type, Context, Held.Text);
    }
    HeldMessages.clear();
    return Application;
}
