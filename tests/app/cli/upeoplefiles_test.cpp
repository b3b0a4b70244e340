// People from and to files on the command line: what an import counts and keeps, that a file
// that cannot be imported changes nothing, and that export then import changes nothing.

#include "app/cli/ucommandline.h"
#include "app/settings/usettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "commandlinetesting.h"
#include "app/smalldisk.h"
#include "qtprinters.h"

#include <string>

namespace {

TDateTime FixedClock() {
    return EncodeDateTime(2026, 12, 20, 9, 0, 0);
}

const QString Contacts = QStringLiteral(TRIVANE_VCARDS "/contacts.vcf");

// Every test gets a configuration folder of its own, so that no test sees the user's people.
class PeopleFilesTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(Home.isValid());
        UseConfig("one");
    }
    void TearDown() override { qunsetenv("XDG_CONFIG_HOME"); }

    void UseConfig(const QString& Name) {
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(Home.filePath(Name)));
    }
    static TOutcome Run(const QStringList& Arguments) { return RunCaptured(Arguments, FixedClock); }
    QByteArray Settings(const QString& Name = QStringLiteral("one")) const {
        QFile file(Home.filePath(Name + "/trivane/trivane.conf"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
    }
    QString Path(const QString& Name) const { return Home.filePath(Name); }
    static void Write(const QString& Path, const QByteArray& Bytes) {
        QFile file(Path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(Bytes);
    }

    QTemporaryDir Home;
};

// The summary counts added, updated, unchanged and skipped people, and a line on standard
// error says why each card was skipped; an imported name that is saved takes its date.
TEST_F(PeopleFilesTest, ImportCountsWhatItDid) {
    TSettings().SavePerson({"Ann Example", EncodeDayNumber(1991, 1, 1)});
    TSettings().SavePerson({"Mehmet Kaya", EncodeDayNumber(1985, 1, 2)});
    TSettings().SavePerson({"Keep Me", EncodeDayNumber(1970, 1, 1)});
    const TOutcome first = Run({"--import-people", Contacts});
    ASSERT_EQ(first.Status, ExitOk) << first.Err;
    EXPECT_EQ(first.Out, "4 added, 1 updated, 1 unchanged, 5 skipped\n");
    EXPECT_EQ(first.Err,
              "trivane: skipped card 2 ('Zeynep Öztürk') has the birthday '1604-12-31', which has no year\n"
              "trivane: skipped card 5 ('Pat Noyear') has the birthday '--1231', which has no year\n"
              "trivane: skipped card 6 has no name (FN)\n"
              "trivane: skipped card 7 ('Bob Nobirthday') has no birthday (BDAY)\n"
              "trivane: skipped card 10 ('Old Timer') has the birthday 'circa 1800', which is not a "
              "date of the form YYYYMMDD or YYYY-MM-DD\n");
    EXPECT_EQ(Run({"--people"}).Out,
              "1990-05-17\tAnn Example\n2000-02-29\tDoe, John; Jr.\n1970-01-01\tKeep Me\n"
              "1980-10-11\tLower Case\n1985-01-02\tMehmet Kaya\n1970-03-15\tИван Петров\n"
              "1993-01-02\t李小龙李小龙李小龙李小龙李小龙李小龙李小龙李小龙李小龙李小龙\n");

    // The same file again changes nothing, and the settings file is not written.
    const QByteArray before = Settings();
    const TOutcome again = Run({"--import-people", Contacts});
    EXPECT_EQ(again.Out, "0 added, 0 updated, 6 unchanged, 5 skipped\n");
    EXPECT_EQ(Settings(), before);
}

// What the program exports it imports as the same people, into the same settings (changing
// nothing) and into empty ones; in vCard and in JSON.
TEST_F(PeopleFilesTest, ExportThenImportChangesNothing) {
    for (const TPerson& person : std::vector<TPerson>{
             {"Ann", EncodeDayNumber(1990, 5, 17)},
             {"Doe, John; \\ Jr.", EncodeDayNumber(42, 1, 2)},
             {"two\nlines", EncodeDayNumber(9999, 12, 31)},
             {"  spaced  ", EncodeDayNumber(1, 1, 1)},
             {QString::fromUtf8("李小龙").repeated(30) + QString::fromUtf8(" 👩🏽‍🚀"), EncodeDayNumber(2000, 2, 29)}})
        TSettings().SavePerson(person);
    const QString listed = QString::fromStdString(Run({"--people", "--format", "json"}).Out);
    const QByteArray saved = Settings();
    for (const QString& file : {Path("people.vcf"), Path("people.JSON")}) {
        SCOPED_TRACE(file.toStdString());
        const TOutcome exported = Run({"--export-people", file});
        ASSERT_EQ(exported.Status, ExitOk) << exported.Err;
        EXPECT_EQ(exported.Out, "");
        UseConfig("one");
        EXPECT_EQ(Run({"--import-people", file}).Out, "0 added, 0 updated, 5 unchanged, 0 skipped\n");
        EXPECT_EQ(Settings(), saved);
        const QString fresh = QFileInfo(file).suffix();
        UseConfig(fresh);
        EXPECT_EQ(Run({"--import-people", file}).Out, "5 added, 0 updated, 0 unchanged, 0 skipped\n");
        EXPECT_EQ(QString::fromStdString(Run({"--people", "--format", "json"}).Out), listed);
        UseConfig("one");
    }
    // The JSON is the --people form, and a standard output takes either with --format.
    QFile json(Path("people.JSON"));
    ASSERT_TRUE(json.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(json.readAll()), listed);
    EXPECT_EQ(QString::fromStdString(Run({"--export-people", "-", "--format", "json"}).Out), listed);
    QFile vcf(Path("people.vcf"));
    ASSERT_TRUE(vcf.open(QIODevice::ReadOnly));
    EXPECT_EQ(QByteArray::fromStdString(Run({"--export-people", "/dev/stdout", "--format", "VCF"}).Out),
              vcf.readAll());
}

// A file that cannot be read, is no such file or is damaged is one line and status 2, and
// neither the people nor the file are touched; so is an export that cannot be written.
TEST_F(PeopleFilesTest, BadFilesChangeNothing) {
    TSettings().SavePerson({"Ann", EncodeDayNumber(1990, 5, 17)});
    const QByteArray saved = Settings();
    Write(Path("text.vcf"), "Dear Ann,\nhappy birthday!\n");
    Write(Path("cut.vcf"), "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Bob\r\nBDAY:19800101\r\nEND:VCARD\r\n"
                           "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Cy\r\nBDAY:1981");
    Write(Path("list.json"), "[{\"name\": \"Bob\", \"birth\": \"1980-01-01\"}]");
    Write(Path("broken.json"), "{\"people\": [{\"name\": \"Bob\"");
    Write(Path("notes.txt"), "BEGIN:VCARD\r\n");
    const struct {
        QStringList Arguments;
        QString Message;
    } Cases[] = {
        {{"--import-people", Path("text.vcf")},
         "cannot import " + QStringLiteral("'%1'").arg(Path("text.vcf")) +
             ": it is not a vCard file: it does not start with BEGIN:VCARD; nothing was changed"},
        {{"--import-people", Path("cut.vcf")},
         "cannot import " + QStringLiteral("'%1'").arg(Path("cut.vcf")) +
             ": card 2 has no END:VCARD: the file is cut short; nothing was changed"},
        {{"--import-people", Path("list.json")},
         "cannot import " + QStringLiteral("'%1'").arg(Path("list.json")) +
             ": it is not a JSON file of people: it has no list \"people\"; nothing was changed"},
        {{"--import-people", Path("broken.json")},
         "cannot import " + QStringLiteral("'%1'").arg(Path("broken.json")) +
             ": it is not JSON: "},
        {{"--import-people", Path("none.vcf")},
         "cannot read " + QStringLiteral("'%1'").arg(Path("none.vcf")) + ": No such file or directory"},
        {{"--import-people", Path("notes.txt")},
         "the file " + QStringLiteral("'%1'").arg(Path("notes.txt")) +
             " of --import-people must end in .vcf or .json (or give --format vcf or json)"},
        {{"--import-people", Path("notes.txt"), "--format", "csv"}, "format 'csv' is not one of vcf, json"},
        {{"--import-people", Path("text.vcf"), "--name", "Ann"}, "option --name does not go with --import-people"},
        {{"--export-people", Path("missing/people.vcf")},
         "cannot write " + QStringLiteral("'%1'").arg(Path("missing/people.vcf")) + ": the folder does not exist"},
        {{"--export-people", Path("people.txt")},
         "the file " + QStringLiteral("'%1'").arg(Path("people.txt")) +
             " of --export-people must end in .vcf or .json (or give --format vcf or json)"},
        {{"--export-people", Path("a.vcf"), "--import-people", Path("b.vcf")},
         "give only one of --report, --chart, --critical, --compat, --people, --add-person, "
         "--remove-person, --status, --best-days, --import-people and --export-people"},
    };
    for (const auto& c : Cases) {
        SCOPED_TRACE(c.Message.toStdString());
        const TOutcome outcome = Run(c.Arguments);
        EXPECT_EQ(outcome.Status, ExitUsage);
        EXPECT_EQ(outcome.Out, "");
        // Qt's own words on what is wrong with a JSON file are not ours to fix.
        const QString err = QString::fromStdString(outcome.Err);
        if (c.Message.endsWith("JSON: "))
            EXPECT_TRUE(err.startsWith("trivane: " + c.Message) && err.endsWith("; nothing was changed\n"))
                << outcome.Err;
        else
            EXPECT_EQ(err, "trivane: " + c.Message + "\n");
        EXPECT_EQ(Settings(), saved);
    }
    EXPECT_FALSE(QFileInfo::exists(Path("people.txt")));
    EXPECT_EQ(QDir(Home.path()).entryList({"*.vcf"}, QDir::Files).size(), 2);
}

// Names from a contact file are kept as the program writes text into files: a CR LF or a CR
// is one line break, as the export would write it.
TEST_F(PeopleFilesTest, ImportedNamesAreAsAnExportWritesThem) {
    Write(Path("in.json"), "{\"people\": [{\"name\": \"a\\r\\nb\\rc\", \"birth\": \"2001-02-03\"},"
                           " {\"name\": \"\", \"birth\": \"2001-02-03\"},"
                           " {\"name\": \"d\", \"birth\": \"2001-02-30\"},"
                           " {\"name\": \"a\\nb\\nc\", \"birth\": \"2001-02-04\"}]}");
    const TOutcome outcome = Run({"--import-people", Path("in.json")});
    EXPECT_EQ(outcome.Out, "1 added, 0 updated, 0 unchanged, 3 skipped\n");
    EXPECT_EQ(outcome.Err, "trivane: skipped entry 2 has no name\n"
                           "trivane: skipped entry 3 ('d') has no birth date of the form YYYY-MM-DD\n"
                           "trivane: skipped entry 4 ('a\\nb\\nc') names a person whose entry came before it\n");
    EXPECT_TRUE(TSettings().FindPerson("a\nb\nc"));
}

// An import is one change of the settings file: on a disk too full for it, nobody of the
// file is saved and the people are as they were.
TEST_F(PeopleFilesTest, ImportOnAFullDiskSavesNobody) {
    const QString Folder = Path("one/trivane");
    ASSERT_TRUE(QDir().mkpath(Folder));
    const bool Mounted = OnSmallTmpfs(Folder, "64k", false, [&] {
        TSettings().SavePerson({"Keep Me", EncodeDayNumber(1970, 1, 1)});
        const QByteArray before = Settings();
        Fill(Folder + "/filler", 0);
        const TOutcome outcome = Run({"--import-people", Contacts});
        EXPECT_EQ(outcome.Status, ExitFailure);
        EXPECT_NE(outcome.Err.find("as it was"), std::string::npos) << outcome.Err;
        EXPECT_EQ(Settings(), before);
    });
    if (!Mounted)
        GTEST_SKIP() << "cannot mount a small tmpfs here";
}

}  // namespace
