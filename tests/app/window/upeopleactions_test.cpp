// The window's "Import people…" and "Export people…": the file dialog answered as a user
// does, the same reading and writing as --import-people and --export-people, one line that
// says what was done, and a file that cannot be imported changing nothing.

#include "app/window/upeopleactions.h"

#include "app/settings/usettings.h"
#include "commandlinetesting.h"
#include "confighometesting.h"
#include "filedialogtesting.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>

#include <memory>

namespace {

const QString Contacts = QStringLiteral(TRIVANE_VCARDS "/contacts.vcf");

// A window with a button for each action, as a menu or a toolbar would hold them.
class PeopleActionsTest : public ConfigHomeTest {
protected:
    void SetUp() override {
        ConfigHomeTest::SetUp();
        ASSERT_TRUE(Files.isValid());
        Settings = std::make_unique<TSettings>();
        Actions = new TPeopleActions(&Window, [this] { return Settings.get(); },
                                     [this](const QString& Line) { Told.append(Line); });
        auto* layout = new QVBoxLayout(&Window);
        for (QAction* action : {Actions->ImportAction(), Actions->ExportAction()}) {
            auto* button = new QToolButton(&Window);
            button->setDefaultAction(action);
            layout->addWidget(button);
            Buttons.append(button);
        }
        Window.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Window));
    }

    // Clicks the action's button while the file dialogs it opens get Answers.
    QStringList ClickWith(int Button, const QStringList& Answers) {
        TFileDialogAnswers answers(Answers);
        QTest::mouseClick(Buttons.at(Button), Qt::LeftButton);
        return answers.Proposed();
    }
    void Import(const QString& Path) { ClickWith(0, {Path}); }
    QByteArray SettingsFile() const {
        QFile file(Conf());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
    }
    QString FilePath(const QString& Name) const { return Files.filePath(Name); }
    void Write(const QString& Name, const QByteArray& Bytes) const {
        QFile file(FilePath(Name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(Bytes);
    }
    static QByteArray Read(const QString& Path) {
        QFile file(Path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
    }
    // "1990-05-17 Ann" for each saved person, in the settings' order.
    QStringList SavedPeople() const {
        QStringList people;
        for (const TPerson& person : Settings->People())
            people.append(IsoDate(person.Birth) + u' ' + person.Name);
        return people;
    }
    QStringList SavedNames() const {
        QStringList names;
        for (const TPerson& person : Settings->People())
            names.append(person.Name);
        return names;
    }

    QTemporaryDir Files;
    std::unique_ptr<TSettings> Settings;
    QWidget Window;
    TPeopleActions* Actions = nullptr;
    QList<QToolButton*> Buttons;
    QStringList Told;
};

TEST_F(PeopleActionsTest, ImportOfContactsAddsThePeopleAndTellsTheSummary) {
    QSignalSpy changed(Actions, &TPeopleActions::PeopleChanged);
    Settings->SavePerson({"Ann Example", EncodeDayNumber(1991, 1, 1)});
    Import(Contacts);
    EXPECT_EQ(Told, QStringList{"Imported contacts.vcf: 5 added, 1 updated, 0 unchanged, 5 skipped."});
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(SavedNames(), QStringList({"Ann Example", "Doe, John; Jr.", "Lower Case", "Mehmet Kaya",
                                         QString::fromUtf8("Иван Петров"),
                                         QString::fromUtf8("李小龙").repeated(10)}));
    EXPECT_EQ(Settings->FindPerson("Ann Example")->Birth, EncodeDayNumber(1990, 5, 17));

    // The same file again changes nothing and writes nothing.
    const QByteArray before = SettingsFile();
    Told.clear();
    Import(Contacts);
    EXPECT_EQ(Told, QStringList{"Imported contacts.vcf: 0 added, 0 updated, 6 unchanged, 5 skipped."});
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(SettingsFile(), before);

    // A cancelled dialog does nothing and says nothing.
    Told.clear();
    ClickWith(0, {QString()});
    EXPECT_TRUE(Told.isEmpty());
}

// A file that cannot be imported is one line, and the saved people and the settings file
// are as they were.
TEST_F(PeopleActionsTest, ADamagedFileChangesNothing) {
    Settings->SavePerson({"Ann", EncodeDayNumber(1990, 5, 17)});
    const QByteArray saved = SettingsFile();
    QSignalSpy changed(Actions, &TPeopleActions::PeopleChanged);
    Write("text.vcf", "Dear Ann,\nhappy birthday!\n");
    Write("cut.vcf", "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Bob\r\nBDAY:19800101\r\nEND:VCARD\r\n"
                     "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Cy\r\nBDAY:1981");
    Write("list.json", "[{\"name\": \"Bob\", \"birth\": \"1980-01-01\"}]");
    Write("broken.json", "{\"people\": [{\"name\": \"Bob\"");
    Write("notes.txt", "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Bob\r\nBDAY:19800101\r\nEND:VCARD\r\n");
    const struct {
        QString File;
        QString Told;
    } Cases[] = {
        {"text.vcf", "Cannot import '%1': it is not a vCard file: it does not start with BEGIN:VCARD; "
                     "nothing was changed."},
        {"cut.vcf", "Cannot import '%1': card 2 has no END:VCARD: the file is cut short; nothing was changed."},
        {"list.json", "Cannot import '%1': it is not a JSON file of people: it has no list \"people\"; "
                      "nothing was changed."},
        {"broken.json", "Cannot import '%1': it is not JSON: "},
        {"notes.txt", "Nothing imported: the file '%1' must end in .vcf or .json."},
    };
    for (const auto& c : Cases) {
        SCOPED_TRACE(c.File.toStdString());
        Told.clear();
        Import(FilePath(c.File));
        ASSERT_EQ(Told.size(), 1);
        const QString expected = c.Told.arg(FilePath(c.File));
        // Qt's own words on what is wrong with a JSON file are not ours to fix.
        if (expected.endsWith("JSON: "))
            EXPECT_TRUE(Told.first().startsWith(expected) && Told.first().endsWith("; nothing was changed."))
                << Told.first().toStdString();
        else
            EXPECT_EQ(Told.first(), expected);
        EXPECT_EQ(SavedNames(), QStringList{"Ann"});
        EXPECT_EQ(SettingsFile(), saved);
    }
    EXPECT_EQ(changed.count(), 0);
}

// The export writes what --export-people writes, gives a name typed without a suffix
// ".vcf", and replaces an existing file only when the user says so.
TEST_F(PeopleActionsTest, ExportWritesTheCommandLinesFileAndAsksBeforeReplacing) {
    Told.clear();
    EXPECT_EQ(ClickWith(1, {FilePath("people")}), QStringList{"people.vcf"});
    EXPECT_EQ(Told, QStringList{"Not exported: no person is saved."});
    EXPECT_FALSE(QFile::exists(FilePath("people.vcf")));

    Settings->SavePerson({"Ann", EncodeDayNumber(1990, 5, 17)});
    Settings->SavePerson({QString::fromUtf8("Zoë"), EncodeDayNumber(2000, 2, 29)});
    const auto commandLine = [](const char* Format) {
        const TOutcome outcome = RunCaptured({"--export-people", "-", "--format", Format},
                                             [] { return EncodeDateTime(2026, 12, 16, 9); });
        EXPECT_EQ(outcome.Status, ExitOk) << outcome.Err;
        return QByteArray::fromStdString(outcome.Out);
    };
    Told.clear();
    ClickWith(1, {FilePath("people")});
    EXPECT_EQ(Told, QStringList{"Exported 2 people to " + FilePath("people.vcf") + "."});
    EXPECT_EQ(Read(FilePath("people.vcf")), commandLine("vcf"));
    ClickWith(1, {FilePath("people.json")});
    EXPECT_EQ(Read(FilePath("people.json")), commandLine("json"));

    // Refused, the dialog comes back on the whole name, and the file stays.
    Write("people.vcf", "keep me");
    QStringList asked;
    bool replace = false;
    Actions->AskReplace = [&](const QString& Path) {
        asked.append(Path);
        return replace;
    };
    Told.clear();
    EXPECT_EQ(ClickWith(1, {FilePath("people"), QString()}), QStringList({"people.vcf", "people.vcf"}));
    EXPECT_EQ(asked, QStringList{FilePath("people.vcf")});
    EXPECT_EQ(Read(FilePath("people.vcf")), "keep me");
    EXPECT_TRUE(Told.isEmpty());
    replace = true;
    ClickWith(1, {FilePath("people")});
    EXPECT_EQ(Read(FilePath("people.vcf")), commandLine("vcf"));

    // A name of neither format and a folder that is not there write nothing and say why.
    Told.clear();
    ClickWith(1, {FilePath("people.txt")});
    ClickWith(1, {FilePath("missing/people.vcf")});
    EXPECT_EQ(Told, QStringList({"Not exported: the file '" + FilePath("people.txt") +
                                     "' must end in .vcf or .json.",
                                 "Cannot write '" + FilePath("missing/people.vcf") +
                                     "': the folder does not exist."}));
    EXPECT_EQ(QDir(Files.path()).entryList(QDir::Files), QStringList({"people.json", "people.vcf"}));
}

// What an export writes, an import into empty settings reads back as the same people.
TEST_F(PeopleActionsTest, ExportThenImportChangesNothing) {
    Settings->SavePerson({"Ann", EncodeDayNumber(1990, 5, 17)});
    Settings->SavePerson({"two\nlines", EncodeDayNumber(1, 1, 1)});
    const QStringList people = SavedPeople();
    for (const QString& name : {QStringLiteral("people.vcf"), QStringLiteral("people.json")}) {
        SCOPED_TRACE(name.toStdString());
        ClickWith(1, {FilePath(name)});
        Settings->Forget();
        Settings = std::make_unique<TSettings>();
        Told.clear();
        Import(FilePath(name));
        EXPECT_EQ(Told, QStringList{"Imported " + name + ": 2 added, 0 updated, 0 unchanged, 0 skipped."});
        EXPECT_EQ(SavedPeople(), people);
    }
}

}  // namespace
