/*
 * Holds TIniFile against QSettings as the reference: the same entries go through both writers and
 * the same hand-written texts through both readers, and keys and values must agree. The fixture
 * hands out paths in a temporary folder; Written puts bytes where QSettings can open them, and
 * Contents fetches what QSettings wrote, since TIniFile::Parse takes bytes and not a path. The
 * last two tests leave QSettings out and check refused texts, child keys and removal.
 */
#include "app/settings/uinifile.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

#include "qtprinters.h"

namespace {

// QSettings keeps what it read per file name for the life of the process, so every file
// it reads here has a name of its own.
class IniFileTest : public testing::Test {
protected:
    // Every call gives a new path, file1.conf first, so a caller keeps the result instead of
    // asking twice for one file.
    QString NewPath() { return Folder.filePath(QString("file%1.conf").arg(++Files)); }

    // File closes on return, so the bytes are on disk before a caller opens the path with
    // QSettings.
    QString Written(const QByteArray& Text) {
        const QString Path = NewPath();
        QFile File(Path);
        EXPECT_TRUE(File.open(QIODevice::WriteOnly));
        File.write(Text);
        return Path;
    }

    QByteArray Contents(const QString& Path) {
        QFile File(Path);
        EXPECT_TRUE(File.open(QIODevice::ReadOnly));
        return File.readAll();
    }

    // Each test has a new fixture, so Files starts at 0 again; the folder's own name keeps the
    // full paths of two tests apart.
    QTemporaryDir Folder;
    int Files = 0;
};

QByteArray AllBytes() {
    QByteArray Bytes;
    for (int Byte = 0; Byte < 256; ++Byte)
        Bytes.append(char(Byte));
    // Hex digits right after the byte 0xFF: an escape that ran on into them would come back as
    // another value. The result has 260 bytes.
    return Bytes + "0a9F";
}

struct TEntry {
    QString Key;
    QVariant Value;
};

// Keys and values that need every kind of escape the format has.
const std::vector<TEntry> Entries{
    {"version", 1},
    {"people/416e6e", "1990-05-17"},
    {"window/geometry", AllBytes()},
    {"window/state", QByteArray()},
    {"window/flag", true},
    {"plain", "text"},
    {"empty", ""},
    {"spaces", "  both ends  "},
    {"separators", "a,b;c=d"},
    {"quotes", "say \"hi\" 'there'"},
    {"backslash", "C:\\path\\"},
    {"controls", QString("line\nbreak\r\ttab\a\b\f\v") + QChar(1) + "ab" + QChar(0) + "12"},
    {"at", "@sign"},
    {"at twice", "@@two"},
    {"wide", QString::fromUtf8("\u00fcn\u00efc\u00f6d\u00e9 \u65e5\u672c \U0001F600 \u2068x\u2069")},
    {"odd key/with space%and\\back", "v"},
    {"General/inner", "general group"},
    {"a/b/c", "deep"},
    {QString::fromUtf8("\u65e5\u672c/\u952e"), "wide key"},
};

// What QSettings writes, this reads as the same values; what this writes, QSettings reads as
// the values it was given: the file is the same file to both.
TEST_F(IniFileTest, SameFileAsQSettings) {
    const QString ByQt = NewPath();
    {
        // Leaving the block destroys Store, which writes the entries out; Contents needs the
        // finished file.
        QSettings Store(ByQt, QSettings::IniFormat);
        for (const TEntry& Entry : Entries)
            Store.setValue(Entry.Key, Entry.Value);
    }
    const std::optional<TIniFile> Read = TIniFile::Parse(Contents(ByQt));
    ASSERT_TRUE(Read);
    // The loop below looks up known keys only; the count is what catches a surplus one.
    EXPECT_EQ(Read->Keys().size(), qsizetype(Entries.size()));

    TIniFile Ours;
    for (const TEntry& Entry : Entries)
        Ours.SetValue(Entry.Key, Entry.Value);
    const QString ByUs = Written(Ours.Text());
    QSettings Store(ByUs, QSettings::IniFormat);
    EXPECT_EQ(Store.status(), QSettings::NoError);
    EXPECT_EQ(Store.allKeys().size(), qsizetype(Entries.size()));

    for (const TEntry& Entry : Entries) {
        SCOPED_TRACE(Entry.Key.toStdString());
        // Numbers and flags come back as text from either reader.
        const QVariant Expected = Entry.Value.typeId() == QMetaType::QByteArray ? Entry.Value
                                                                                 : QVariant(Entry.Value.toString());
        // For version the expected value is the text "1" and for window/flag "true", while
        // window/geometry and window/state must come back as byte arrays.
        EXPECT_EQ(Read->Value(Entry.Key), Expected);
        EXPECT_EQ(Store.value(Entry.Key), Expected);
        EXPECT_EQ(Ours.Value(Entry.Key), Expected);
    }
    // Written again, read again: nothing changes.
    const std::optional<TIniFile> Again = TIniFile::Parse(Ours.Text());
    ASSERT_TRUE(Again);
    EXPECT_EQ(*Again, Ours);
    EXPECT_EQ(Again->Text(), Ours.Text());
}

// Forms a person may write by hand, or another INI writer may: both readers agree on them.
TEST_F(IniFileTest, ReadsHandWrittenFormsAsQSettingsDoes) {
    // No expected values are listed: whatever QSettings makes of a text is the right answer.
    const std::vector<QByteArray> Texts{
        "\xEF\xBB\xBF[General]\nversion=1\n",
        "[General]\r\nversion=1\r\n\r\n[people]\r\n416e6e=1990-05-17\r\n",
        "; a comment\n[General]\n  version = 1 ; and another\n# not a comment=2\n",
        "[general]\nlist=a, b ,\"c, d\"\nquoted=\"x\" \"y\"\n",
        "[window]\nmulti=\"two\nlines\"\ncontinued=one\\\ntwo\n",
        "[%General]\nkey=value\n[a\\b]\nc=1\n[Top]\n%41%U00e9=escaped key\n",
        "[General]\nhex=\\x41\\x4a\\x3042z\\101\\0\nbad=\\q\\x\ntrail=a \\ \n",
        "[General]\nversion=1\nversion=2\n",
    };
    for (const QByteArray& Text : Texts) {
        SCOPED_TRACE(Text.toStdString());
        const std::optional<TIniFile> Read = TIniFile::Parse(Text);
        ASSERT_TRUE(Read);
        QSettings Store(Written(Text), QSettings::IniFormat);
        QStringList Keys = Read->Keys();
        // The lists are compared in order, so Keys must also sort as allKeys does.
        EXPECT_EQ(Keys, Store.allKeys());
        for (const QString& Key : Keys)
            EXPECT_EQ(Read->Value(Key), Store.value(Key)) << Key.toStdString();
    }
}

TEST_F(IniFileTest, RefusesWhatIsNotIni) {
    // The second text has a good entry before the bad line: one bad line refuses the whole text,
    // and the good entry is not returned alone.
    for (const QByteArray& Text : {QByteArray("just some text\n"), QByteArray("[General]\nversion=1\nno value\n"),
                                   QByteArray("[people\n416e6e=1990-05-17\n")}) {
        EXPECT_FALSE(TIniFile::Parse(Text)) << Text.toStdString();
    }
    // A text without entries is a valid file with no keys, which differs from a refused one.
    const std::optional<TIniFile> Empty = TIniFile::Parse("\n  \n; only a comment\n");
    ASSERT_TRUE(Empty);
    EXPECT_TRUE(Empty->Keys().isEmpty());
}

TEST_F(IniFileTest, ChildKeysAndRemoval) {
    TIniFile File;
    File.SetValue("people/a", "1");
    File.SetValue("people/b", "2");
    File.SetValue("people/b/c", "3");
    File.SetValue("peoplex", "4");
    // b is listed once although it is both an entry and the group of people/b/c, c is too deep to
    // be listed, and peoplex only shares the first letters.
    EXPECT_EQ(File.ChildKeys("people"), QStringList({"a", "b"}));
    File.Remove("people/a");
    EXPECT_FALSE(File.Contains("people/a"));
    EXPECT_EQ(File.ChildKeys("people"), QStringList({"b"}));
    EXPECT_FALSE(File.Value("people/a").isValid());
}

}  // namespace
