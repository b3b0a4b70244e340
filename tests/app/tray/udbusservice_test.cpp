// Runs on a session bus of its own (dbus-run-session with dbus/session.conf). The service is on
// the program's connection; the test calls it as other programs do, on a connection of its
// own and with gdbus and python3-dbus, and holds every answer against what the command line
// prints for the same person and moment.

#include "app/tray/udbusservice.h"
#include "app/settings/usettings.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTest>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include "commandlinetesting.h"
#include "confighometesting.h"
#include "programtesting.h"
#include "qtprinters.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// Another program on the bus.
QDBusConnection Client() {
    static const QDBusConnection client =
        QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("client"));
    return client;
}

QDBusMessage Call(const QString& Method, const QVariantList& Arguments = {},
                  const QString& Interface = TDBusService::InterfaceName) {
    QDBusMessage call = QDBusMessage::createMethodCall(TDBusService::ServiceName,
                                                       TDBusService::ObjectPath, Interface, Method);
    call.setArguments(Arguments);
    // The service answers on this thread: the call must let its events run while it waits.
    return Client().call(call, QDBus::BlockWithGui, 10000);
}

QByteArray TextOf(const QDBusMessage& Reply) {
    EXPECT_EQ(Reply.type(), QDBusMessage::ReplyMessage) << Reply.errorName().toStdString() << ": " << Reply.errorMessage().toStdString();
    return Reply.arguments().value(0).toString().toUtf8();
}

// What another program prints, its output and status; the event loop runs meanwhile, as the
// service answers it.
TRun Gdbus(const QString& Method, const QStringList& Arguments = {}) {
    return RunProgram(QStringLiteral("gdbus"),
                      QStringList{"call", "--session", "--dest", TDBusService::ServiceName,
                                  "--object-path", TDBusService::ObjectPath, "--method",
                                  TDBusService::InterfaceName + u'.' + Method} +
                          Arguments);
}

// The members of an interface as one line each, in the order of the text: the element, its
// attributes sorted by name. Comments, blanks and the other interfaces drop out.
QStringList InterfaceShape(const QString& Xml, const QString& Interface) {
    QXmlStreamReader reader(Xml);
    QStringList shape;
    int depth = 0;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            if (depth == 0 && reader.name() == u"interface" &&
                reader.attributes().value(QStringLiteral("name")) == Interface)
                depth = 1;
            else if (depth > 0)
                ++depth;
            if (depth == 0)
                continue;
            QStringList attributes;
            for (const QXmlStreamAttribute& attribute : reader.attributes())
                attributes.append(attribute.name().toString() + u'=' + attribute.value().toString());
            attributes.sort();
            shape.append(QString(depth, u' ') + reader.name().toString() + u' ' + attributes.join(u' '));
        } else if (reader.isEndElement() && depth > 0) {
            --depth;
        }
    }
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    return shape;
}

class TSignalRecorder : public QObject {
    Q_OBJECT

public slots:
    void Take(const QString& Status) { Lines.append(Status.toUtf8()); }

public:
    QList<QByteArray> Lines;
};

class DBusServiceTest : public ConfigHomeTest {
protected:
    void SetUp() override {
        ConfigHomeTest::SetUp();
        ASSERT_TRUE(Client().isConnected()) << "run this test under dbus-run-session";
        Service = std::make_unique<TDBusService>(
            TDBusHooks{[this] { return Tray; }, [this] { return Now; }, [this] { ++Shown; }});
        ASSERT_TRUE(Service->Start(QDBusConnection::sessionBus()));
    }
    void TearDown() override {
        Service.reset();
        ConfigHomeTest::TearDown();
    }

    TOutcome CommandLine(const QStringList& Arguments) const {
        return RunCaptured(Arguments, [this] { return Now; });
    }
    // The command line's line for the fault, as a D-Bus error's message says it.
    std::string CommandLineWords(const QStringList& Arguments) const {
        const TOutcome outcome = CommandLine(Arguments);
        EXPECT_EQ(outcome.Status, ExitUsage) << outcome.Out;
        EXPECT_EQ(outcome.Err.rfind("trivane: ", 0), 0u) << outcome.Err;
        std::string words = outcome.Err.substr(std::min<size_t>(9, outcome.Err.size()));
        if (!words.empty() && words.back() == '\n')
            words.pop_back();
        return words;
    }
    static void Save(const std::vector<TPerson>& People) {
        TSettings settings;
        settings.SavePeople(People);
    }

    std::unique_ptr<TDBusService> Service;
    std::optional<TPerson> Tray;
    TDateTime Now = EncodeDateTime(2026, 12, 20, 15, 30, 0);
    int Shown = 0;
};

// A name with an '=' and one that starts like an option must reach the command line as names.
const TPerson Ann{QStringLiteral("Ann"), EncodeDayNumber(1990, 5, 17)};
const TPerson Zoe{QStringLiteral("Zoë 李 \"Z\""), EncodeDayNumber(1985, 2, 28)};
const TPerson Odd{QStringLiteral("--report=a=b"), EncodeDayNumber(2000, 2, 29)};

TEST_F(DBusServiceTest, LiveIntrospectionIsTheFileInTheTree) {
    QFile file(QStringLiteral(TRIVANE_DBUS_XML));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList inTree = InterfaceShape(QString::fromUtf8(file.readAll()), TDBusService::InterfaceName);
    const QDBusMessage reply =
        Call(QStringLiteral("Introspect"), {}, QStringLiteral("org.freedesktop.DBus.Introspectable"));
    const QStringList live = InterfaceShape(QString::fromUtf8(TextOf(reply)), TDBusService::InterfaceName);
    EXPECT_EQ(live, inTree);
    // Not an empty match: every method and the signal are there.
    for (const char* member : {"method name=ShowWindow", "method name=Status", "method name=Report",
                               "method name=CriticalDays", "signal name=DayChanged"})
        EXPECT_TRUE(live.contains(QStringLiteral("  ") + member)) << member;
}

// Status() is --status --format json for the tray's person at the owner's moment, the cycles
// and palette of the settings included, and for the settings' tray person when the owner has
// none.
TEST_F(DBusServiceTest, StatusIsTheCommandLinesLine) {
    const struct {
        std::optional<TPerson> Tray;
        TDateTime Now;
        QStringList Person;
        QString Cycles;
        QString Palette;
        const char* Critical;
    } Cases[] = {
        {Ann, EncodeDateTime(2026, 12, 20, 15, 30, 0), {"--name", "Ann", "--birth", "1990-05-17"}, "", "", "[]"},
        // Eleven days after the birth the 23-day cycle crosses zero.
        {TPerson{"Cy", EncodeDayNumber(2026, 12, 7)}, EncodeDateTime(2026, 12, 18, 23, 59, 59),
         {"--name", "Cy", "--birth", "2026-12-07"}, "", "", "[\"Physical\"]"},
        {Zoe, EncodeDateTime(2027, 1, 5), {"--name", Zoe.Name, "--birth", "1985-02-28"}, "0000001", "safe", "[]"},
        // The owner shows nobody: the settings' person last chosen.
        {std::nullopt, EncodeDateTime(2026, 12, 20), {}, "0110000", "safe", "[]"},
    };
    for (const auto& c : Cases) {
        SCOPED_TRACE(c.Person.join(' ').toStdString() + " " + c.Cycles.toStdString());
        Save({Ann, Zoe, Odd});
        TSettings settings;
        settings.SetValues({{SettingKey::Person, Zoe.Name},
                            {SettingKey::Cycles, c.Cycles},
                            {SettingKey::Palette, c.Palette}});
        Tray = c.Tray;
        Now = c.Now;
        const TOutcome expected = CommandLine(QStringList{"--status", "--format", "json"} + c.Person);
        ASSERT_EQ(expected.Status, ExitOk) << expected.Err;
        const QByteArray answer = TextOf(Call(QStringLiteral("Status")));
        EXPECT_EQ(answer.toStdString(), expected.Out);
        const QJsonObject json = QJsonDocument::fromJson(answer).object();
        EXPECT_EQ(json.value("person").toString(), c.Tray ? c.Tray->Name : Zoe.Name);
        EXPECT_EQ(QJsonDocument(json.value("critical").toArray()).toJson(QJsonDocument::Compact), c.Critical);
    }
}

// A program in another language sees the same bytes, the UTF-8 of the name intact.
TEST_F(DBusServiceTest, Python3DBusReadsTheSameStatus) {
    Tray = Zoe;
    const TOutcome expected = CommandLine({"--status", "--format", "json", "--name", Zoe.Name,
                                           "--birth", IsoDate(Zoe.Birth)});
    const TRun python = RunProgram(
        QStringLiteral("/usr/bin/python3"),
        {"-c", "import dbus, sys\n"
               "proxy = dbus.SessionBus().get_object('io.github.trivane.Trivane', "
               "'/io/github/trivane/Trivane')\n"
               "sys.stdout.buffer.write(proxy.Status(dbus_interface='io.github.trivane.Trivane1')"
               ".encode('utf-8'))\n"});
    ASSERT_EQ(python.Status, 0) << python.Err.toStdString();
    EXPECT_EQ(python.Out.toStdString(), expected.Out);
}

TEST_F(DBusServiceTest, StatusWithoutAnyoneIsRefusedInTheCommandLinesWords) {
    const QDBusMessage reply = Call(QStringLiteral("Status"));
    ASSERT_EQ(reply.type(), QDBusMessage::ErrorMessage);
    EXPECT_EQ(reply.errorName(), TDBusService::NoPersonError);
    EXPECT_EQ(reply.errorMessage().toStdString(), CommandLineWords({"--status", "--format", "json"}));
    EXPECT_TRUE(reply.errorMessage().startsWith("no person to tell about")) << reply.errorMessage().toStdString();
}

TEST_F(DBusServiceTest, ShowWindowRunsTheOwnersCallback) {
    for (int i = 1; i <= 2; ++i) {
        const TRun gdbus = Gdbus(QStringLiteral("ShowWindow"));
        EXPECT_EQ(gdbus.Status, 0) << gdbus.Err.toStdString();
        EXPECT_EQ(gdbus.Out, "()\n");
        EXPECT_EQ(Shown, i);
    }
}

TEST_F(DBusServiceTest, ReportAndCriticalDaysAreTheCommandLinesJson) {
    Save({Ann, Zoe, Odd});
    const struct {
        QString Method;
        QVariantList Arguments;
        QStringList CommandLine;
    } Cases[] = {
        {"Report", {Ann.Name, "2026-12-20"}, {"--report", "--person", Ann.Name, "--now", "2026-12-20"}},
        {"Report", {Zoe.Name, "0001-01-01"}, {"--report", "--person", Zoe.Name, "--now", "0001-01-01"}},
        {"Report", {Odd.Name, "2000-02-29"}, {"--report", "--person", Odd.Name, "--now", "2000-02-29"}},
        {"CriticalDays", {Ann.Name, "2026-12-01", 30},
         {"--critical", "--person", Ann.Name, "--from", "2026-12-01", "--days", "30"}},
        {"CriticalDays", {Zoe.Name, "2024-02-29", 1},
         {"--critical", "--person", Zoe.Name, "--from", "2024-02-29", "--days", "1"}},
        {"CriticalDays", {Odd.Name, "9989-12-01", 3660},
         {"--critical", "--person", Odd.Name, "--from", "9989-12-01", "--days", "3660"}},
    };
    for (const auto& c : Cases) {
        SCOPED_TRACE(c.CommandLine.join(' ').toStdString());
        const TOutcome expected = CommandLine(c.CommandLine + QStringList{"--format", "json"});
        ASSERT_EQ(expected.Status, ExitOk) << expected.Err;
        const QByteArray answer = TextOf(Call(c.Method, c.Arguments));
        EXPECT_EQ(answer.toStdString(), expected.Out);
        EXPECT_EQ(QJsonDocument::fromJson(answer).object().value("person").toString(),
                  c.Arguments.at(0).toString());
    }
}

// Each fault is an InvalidArgs error with the line the command line prints for it; Words is
// a part of that line, so that both cannot be empty or wrong alike.
TEST_F(DBusServiceTest, BadArgumentsAreRefusedInTheCommandLinesWords) {
    Save({Ann});
    const struct {
        QString Method;
        QVariantList Arguments;
        QStringList CommandLine;
        const char* Words;
    } Cases[] = {
        {"Report", {"Nobody", "2024-01-01"}, {"--report", "--person", "Nobody", "--now", "2024-01-01"},
         "no saved person is called 'Nobody'"},
        {"Report", {"ann", "2024-01-01"}, {"--report", "--person", "ann", "--now", "2024-01-01"},
         "no saved person is called 'ann'"},
        {"Report", {"Ann", "2024-1-01"}, {"--critical", "--person", "Ann", "--from", "2024-1-01"},
         "'2024-1-01' is not a date of the form YYYY-MM-DD"},
        // --now takes a time of day; Report takes a date alone.
        {"Report", {"Ann", "2024-01-01T10:00"}, {"--critical", "--person", "Ann", "--from", "2024-01-01T10:00"},
         "is not a date of the form YYYY-MM-DD"},
        {"Report", {"Ann", ""}, {"--critical", "--person", "Ann", "--from="}, "is not a date of the form"},
        {"Report", {"Ann", "2023-02-29"}, {"--report", "--person", "Ann", "--now", "2023-02-29"},
         "the date '2023-02-29' does not exist"},
        {"CriticalDays", {"Nobody", "2024-01-01", 30},
         {"--critical", "--person", "Nobody", "--from", "2024-01-01", "--days", "30"}, "no saved person"},
        {"CriticalDays", {"Ann", "01/02/2024", 30},
         {"--critical", "--person", "Ann", "--from", "01/02/2024", "--days", "30"}, "'01/02/2024' is not a date"},
        {"CriticalDays", {"Ann", "2024-13-01", 30},
         {"--critical", "--person", "Ann", "--from", "2024-13-01", "--days", "30"}, "outside 1..12"},
        {"CriticalDays", {"Ann", "2024-01-01", 0},
         {"--critical", "--person", "Ann", "--from", "2024-01-01", "--days", "0"},
         "'0' is not a number of days in 1..3660"},
        {"CriticalDays", {"Ann", "2024-01-01", 3661},
         {"--critical", "--person", "Ann", "--from", "2024-01-01", "--days", "3661"}, "in 1..3660"},
        {"CriticalDays", {"Ann", "2024-01-01", -5},
         {"--critical", "--person", "Ann", "--from", "2024-01-01", "--days=-5"}, "'-5' is not a number"},
        {"CriticalDays", {"Ann", "9999-12-01", 32},
         {"--critical", "--person", "Ann", "--from", "9999-12-01", "--days", "32"}, "run past 9999-12-31"},
    };
    for (const auto& c : Cases) {
        SCOPED_TRACE(c.CommandLine.join(' ').toStdString());
        const QDBusMessage reply = Call(c.Method, c.Arguments);
        ASSERT_EQ(reply.type(), QDBusMessage::ErrorMessage);
        EXPECT_EQ(reply.errorName(), TDBusService::InvalidArgsError);
        EXPECT_EQ(reply.errorMessage().toStdString(),
                  CommandLineWords(c.CommandLine + QStringList{"--format", "json"}));
        EXPECT_TRUE(reply.errorMessage().contains(QString::fromUtf8(c.Words))) << reply.errorMessage().toStdString();
    }
    // The service answers on after every refusal.
    EXPECT_EQ(QJsonDocument::fromJson(TextOf(Call("Report", {"Ann", "2024-01-01"}))).object().value("date"),
              "2024-01-01");
}

// A caller in a shell sees the error's name and the words.
TEST_F(DBusServiceTest, GdbusSeesTheErrorsNameAndWords) {
    Save({Ann});
    const TRun gdbus = Gdbus(QStringLiteral("CriticalDays"), {"Ann", "2024-01-01", "0"});
    EXPECT_NE(gdbus.Status, 0);
    EXPECT_TRUE(gdbus.Err.contains("io.github.trivane.Trivane1.Error.InvalidArgs: '0' is not a number "
                                   "of days in 1..3660"))
        << gdbus.Err.toStdString();
}

TEST_F(DBusServiceTest, DayChangedCarriesTheStatusOfNow) {
    TSignalRecorder recorder;
    ASSERT_TRUE(Client().connect(TDBusService::ServiceName, TDBusService::ObjectPath,
                                 TDBusService::InterfaceName, QStringLiteral("DayChanged"), &recorder,
                                 SLOT(Take(QString))));
    const auto expected = [this](const TPerson& Person) {
        return CommandLine({"--status", "--format", "json", "--name", Person.Name, "--birth",
                            IsoDate(Person.Birth)})
            .Out;
    };
    Tray = Ann;
    Now = EncodeDateTime(2026, 12, 20, 23, 59, 59);
    Service->AnnounceDay();
    ASSERT_TRUE(QTest::qWaitFor([&] { return recorder.Lines.size() == 1; }, 5000));
    EXPECT_EQ(recorder.Lines.at(0).toStdString(), expected(Ann));

    // Midnight, then another person in the tray.
    Now = EncodeDateTime(2026, 12, 21);
    Service->AnnounceDay();
    Tray = Zoe;
    Service->AnnounceDay();
    ASSERT_TRUE(QTest::qWaitFor([&] { return recorder.Lines.size() == 3; }, 5000));
    EXPECT_EQ(recorder.Lines.at(1).toStdString(), expected(Ann));
    EXPECT_NE(recorder.Lines.at(1), recorder.Lines.at(0));
    EXPECT_EQ(recorder.Lines.at(2).toStdString(), expected(Zoe));

    // Nobody to tell about: nothing is sent. The bus keeps order, so an answer after it shows
    // that no signal came before.
    Tray.reset();
    Service->AnnounceDay();
    EXPECT_EQ(Call(QStringLiteral("Status")).type(), QDBusMessage::ErrorMessage);
    QTest::qWait(50);
    EXPECT_EQ(recorder.Lines.size(), 3);
}

// A second program finds the name taken, says so in one line and goes on; the first answers
// on. Without a bus the program goes on too.
TEST_F(DBusServiceTest, ATakenNameOrNoBusIsOneLineAndNoFailure) {
    Tray = Ann;
    QDBusConnection other = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("second"));
    ASSERT_TRUE(other.isConnected());
    {
        TDBusService second(TDBusHooks{});
        testing::internal::CaptureStderr();
        EXPECT_FALSE(second.Start(other));
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(said, "trivane: another program owns io.github.trivane.Trivane on the session bus: going on "
                        "without D-Bus\n");
        EXPECT_FALSE(second.Started());
        second.AnnounceDay();
    }
    // The second object left the bus with the name; the first is still the one that answers.
    const QDBusMessage reply = Call(QStringLiteral("Status"));
    EXPECT_EQ(QJsonDocument::fromJson(TextOf(reply)).object().value("person"), "Ann");
    QDBusConnection::disconnectFromBus(QStringLiteral("second"));

    const QDBusConnection none =
        QDBusConnection::connectToBus(QStringLiteral("unix:path=/nonexistent/bus"), QStringLiteral("none"));
    TDBusService alone(TDBusHooks{});
    testing::internal::CaptureStderr();
    EXPECT_FALSE(alone.Start(none));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "trivane: no session bus: going on without D-Bus\n");
    QDBusConnection::disconnectFromBus(QStringLiteral("none"));
}

}  // namespace

#include "udbusservice_test.moc"
