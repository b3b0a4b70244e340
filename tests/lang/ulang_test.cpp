/*
 * Checks phrase translation from the bottom up: single bytes and lines first, then the cleaning
 * and splitting of a line, then whole lookups over files and compiled-in resources. A TLang takes
 * in its source at the first Lookup and keeps the lines, so the tests set FileName or Resource
 * before that call and may change Lang and Fallback after it. A lookup that finds no text returns
 * the key, so a test can tell a hit from a miss only where text and key differ. The file tests
 * share a fixture that writes bytes to a temporary directory and hands out a new translator for
 * each file.
 */
#include "lang/ulang.h"

#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// ---------------------------------------------------------------------------------
// DecodeWindows1252

TEST(DecodeWindows1252, MapsTheCodePage) {
    struct TRow {
        unsigned char Byte;
        char16_t Expected;
    };
    // The rows from 0x80 to 0x9F matter most, because there the code page departs from Latin-1:
    // 0x80 is the euro sign, U+20AC. The five bytes the code page leaves unassigned, 0x81, 0x8D,
    // 0x8F, 0x90 and 0x9D, must come out as the control character of the same number.
    const std::vector<TRow> rows = {
        {0x00, 0x0000}, {'A', u'A'},    {0x7F, 0x007F}, {0x80, 0x20AC}, {0x81, 0x0081},
        {0x8A, 0x0160}, {0x8D, 0x008D}, {0x8F, 0x008F}, {0x90, 0x0090}, {0x92, 0x2019},
        {0x99, 0x2122}, {0x9D, 0x009D}, {0x9F, 0x0178}, {0xA0, 0x00A0}, {0xE9, 0x00E9},
        {0xED, 0x00ED}, {0xFF, 0x00FF},
    };
    for (const TRow& row : rows) {
        // The count-and-fill constructor gives one byte even for 0x00, where a C string would be
        // empty.
        const QString text = DecodeWindows1252(QByteArray(1, static_cast<char>(row.Byte)));
        // An ASSERT, because the next line indexes the text and must not run on an empty one.
        ASSERT_EQ(text.size(), 1) << "byte " << int(row.Byte);
        EXPECT_EQ(text[0].unicode(), row.Expected) << "byte " << int(row.Byte);
    }
}

TEST(DecodeWindows1252, OutsideTheC1RowIsLatin1) {
    // The counter is an int so that it can reach 256 and end the loop; an unsigned char would wrap
    // to 0. Of the 256 bytes, 32 are skipped and 224 must keep their own number.
    for (int b = 0; b < 256; ++b) {
        if (b >= 0x80 && b <= 0x9F) {
            continue;
        }
        EXPECT_EQ(DecodeWindows1252(QByteArray(1, static_cast<char>(b)))[0].unicode(), b);
    }
}

TEST(DecodeWindows1252, DecodesAWholeText) {
    // The literal is split after \xED because a hex escape swallows every hex digit that follows,
    // and the next letter, 'a', is one.
    EXPECT_EQ(DecodeWindows1252("D\xED"
                                "a \x80 K\xF6"
                                "rper"),
              QString::fromUtf8("Día € Körper"));
    // QString compares null and empty as equal, so this accepts either.
    EXPECT_EQ(DecodeWindows1252(QByteArray()), QString());
}

// ---------------------------------------------------------------------------------
// TTextStream

std::vector<QByteArray> ReadAll(const QByteArray& Data) {
    // QBuffer wants a non-const array and does not own it, so the copy has to outlive both the
    // buffer and the reader.
    QByteArray copy = Data;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    TTextStream reader(&buffer);
    std::vector<QByteArray> lines;
    // As the translator reads: at least one line, then until the end.
    do {
        // Reading before asking for the end means an empty stream still yields one empty line. The
        // limit of 100 lines stops the loop if the end is never reported, and the comparison in
        // the caller then fails.
        lines.push_back(reader.ReadLine());
    } while (!reader.EndOfStream() && lines.size() < 100);
    return lines;
}

// Lines end at LF; every CR is dropped wherever it stands; a final LF ends the stream and
// the last line needs none; other bytes and long lines come through whole.
TEST(TTextStream, SplitsTheStreamIntoLines) {
    const QByteArray longLine(1'000'000, 'x');
    // The length is given because the data holds zero bytes, at which a C string would stop.
    const QByteArray binary("\x80\x00\xFF\x00", 4);
    struct TCase {
        const char* What;
        QByteArray Data;
        std::vector<QByteArray> Lines;
    };
    // In the first row the text between the LFs is "a\r", "b\rc", "\r" and "\rlast\r"; without the
    // CRs that leaves "a", "bc", "" and "last". A line made of a CR alone still counts as a line.
    const std::vector<TCase> cases = {
        {"every CR dropped", "a\r\nb\rc\n\r\n\rlast\r", {"a", "bc", "", "last"}},
        {"last line without LF", "one\ntwo", {"one", "two"}},
        {"final LF", "one\n", {"one"}},
        {"empty lines", "\n\n", {"", ""}},
        {"empty stream", QByteArray(), {""}},
        {"long line and other bytes", longLine + '\n' + binary, {longLine, binary}},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(ReadAll(c.Data), c.Lines) << c.What;
}

TEST(TTextStream, EmptyStreamEndsAtOnce) {
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    TTextStream reader(&buffer);
    // The end is known before anything has been read, and a read past it gives an empty array
    // instead of failing.
    EXPECT_TRUE(reader.EndOfStream());
    EXPECT_EQ(reader.ReadLine(), QByteArray());
}

TEST(TTextStream, DoesNotOwnTheStream) {
    QByteArray data("a\nb");
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    {
        TTextStream reader(&buffer);
        EXPECT_EQ(reader.ReadLine(), "a");
    }
    EXPECT_TRUE(buffer.isOpen());
    // The device must stand right after the LF of the line that was returned. A reader that read
    // ahead and kept the surplus to itself would leave nothing here.
    EXPECT_EQ(buffer.readAll(), "b");
}

// ---------------------------------------------------------------------------------
// TKanal

TEST(TKanal, CleanLine) {
    // The cut at the last ';' is made once, so cleaning an already cleaned line can shorten it
    // again: "a;b;c" gives "a;b", and "a;b" would give "a". The cut also comes before the leading
    // blanks go: in "  ;x" the ';' is at the third position and cuts, while after trimming it
    // would be first and stay.
    const std::vector<std::pair<QString, QString>> rows = {
        {"", ""},
        {"abc", "abc"},
        {"  abc  ", "abc"},
        {"\t abc \t", "abc"},
        {"Eng   word   ", "Eng   word"},
        {"a;b;c", "a;b"},  // the last ';' starts the comment
        {"Hello; world", "Hello"},
        {"abc ; x", "abc"},
        {"abc;;", "abc"},  // cut at the last ';', then trailing ';' go
        {"x ;", "x"},
        {"; comment", "; comment"},  // a ';' in the first position cuts nothing
        {";a;", ";a"},
        {";", ""},
        {";;;", ""},
        {" ; ;\t; ", ""},
        {"   ", ""},
        {"\t", ""},
        {"  ;x", ""},    // the ';' at the third position cuts
        {"a\v", "a\v"},  // only space and tab are blanks
        {QString::fromUtf8("a\u00A0"), QString::fromUtf8("a\u00A0")},
    };
    for (const auto& [line, expected] : rows) {
        EXPECT_EQ(TKanal::CleanLine(line), expected) << line.toStdString();
    }
}

TEST(TKanal, ColumnCount) {
    // The line is cleaned before it is counted: "a;b c" shrinks to "a" and has one column. In "; x
    // y" the leading ';' cuts nothing, so it stands as a column of its own beside "x" and "y".
    const std::vector<std::pair<QString, int>> rows = {
        {"", 0},
        {"   ", 0},
        {";;", 0},
        {"a", 1},
        {"a b", 2},
        {"a   \t b", 2},
        {"  a  b  ", 2},
        {"a;b c", 1},
        {"; x y", 3},
        {"$23 Day: Physical$", 3},
        {"[Translate] ; note", 1},
    };
    for (const auto& [line, expected] : rows) {
        EXPECT_EQ(TKanal::ColumnCount(line), expected) << line.toStdString();
    }
}

TEST(TKanal, Column) {
    struct TRow {
        QString Line;
        int N;
        QString Expected;
    };
    // Columns count from 1, and a number outside the line, 0 included, gives an empty string. Both
    // the line and the field taken from it are cleaned.
    const std::vector<TRow> rows = {
        {"a b c", 1, "a"},
        {"a b c", 2, "b"},
        {"a b c", 3, "c"},
        {"a b c", 4, ""},
        {"", 1, ""},
        {"  a\t\tb ", 2, "b"},
        {"a b c", 0, ""},
        {"a;b;c d", 1, "a"},  // the line is cut to "a;b", that field again to "a"
        {"; x", 1, ""},       // the field ";" cleans to nothing
        {";x y", 1, ";x"},
        {"Eng Day ; comment", 2, "Day"},
        {"Eng Day ; comment", 3, ""},
    };
    for (const TRow& row : rows) {
        EXPECT_EQ(TKanal::Column(row.Line, row.N), row.Expected)
            << row.Line.toStdString() << " #" << row.N;
    }
}

TEST(TKanal, LongLinesAreLinear) {
    QElapsedTimer timer;
    timer.start();
    QString blanks;
    // Builds 500,000 characters of ';', space and tab in turn, all of which must be stripped. An
    // approach that copies the remaining text for each character removed would need around 125
    // billion character moves.
    for (int i = 0; i < 500'000; ++i) {
        blanks += i % 3 == 0 ? u';' : (i % 3 == 1 ? u' ' : u'\t');
    }
    EXPECT_EQ(TKanal::CleanLine(blanks), QString());
    QString fields = QString("ab ").repeated(500'000);
    EXPECT_EQ(TKanal::ColumnCount(fields), 500'000);
    // The last column is the worst case for a search from the left, which has to pass the 499,999
    // before it.
    EXPECT_EQ(TKanal::Column(fields, 500'000), "ab");
    // The limit is loose enough for a slow machine and still far below what quadratic work on
    // these sizes would take.
    EXPECT_LT(timer.elapsed(), 5000);
}

// ---------------------------------------------------------------------------------
// TLang::ExtractSection

TEST(ExtractSection, CollectsUpToTheNextHeader) {
    // "$x$" stands before any header and belongs to no section. "[x] y" has two fields, so it is
    // content and not a header. The second "[Translate]" ends the caption section, but its "d" is
    // not added to the first section of that name.
    const QStringList lines = {"$x$", "[Translate]", "a", "[x] y", "b", "[Label1.Caption]",
                               "c",   "[Translate]", "d"};
    EXPECT_EQ(TLang::ExtractSection("Translate", lines), (QStringList{"a", "[x] y", "b"}));
    EXPECT_EQ(TLang::ExtractSection("Label1.Caption", lines), (QStringList{"c"}));
}

TEST(ExtractSection, HeaderMustMatchExactly) {
    EXPECT_TRUE(TLang::ExtractSection("Translate", {"[translate]", "a"}).isEmpty());
    EXPECT_TRUE(TLang::ExtractSection("Translate", {"[Translate] x", "a"}).isEmpty());
    EXPECT_TRUE(TLang::ExtractSection("Translate", {"Translate", "a"}).isEmpty());
    EXPECT_TRUE(TLang::ExtractSection("Translate", {}).isEmpty());
    // A header on the last line opens a section with nothing in it, which looks the same to the
    // caller as a missing section.
    EXPECT_TRUE(TLang::ExtractSection("Translate", {"a", "[Translate]"}).isEmpty());
    // A header of two fields never matches, even when the line is spelled the same.
    EXPECT_TRUE(TLang::ExtractSection("a b", {"[a b]", "x"}).isEmpty());
}

TEST(ExtractSection, RunsToTheEnd) {
    EXPECT_EQ(TLang::ExtractSection("Translate", {"[Translate]", "a", "b"}),
              (QStringList{"a", "b"}));
}

// ---------------------------------------------------------------------------------
// TLang over files

class LangFile : public ::testing::Test {
protected:
    // Writes Bytes to a fresh file and returns a translator over it.
    TLang& Over(const QByteArray& Bytes, const QString& Lang = "Eng") {
        // The counter is raised before use and starts at 0 for each test, so the first file of a
        // test is lang1.txt; LinesAreReadOnce relies on that name.
        const QString path = Dir.filePath(QString("lang%1.txt").arg(++Count));
        QFile file(path);
        // EXPECT and not ASSERT, because a gtest ASSERT returns without a value and cannot be used
        // in a function that returns a reference.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(Bytes);
        file.close();
        // Each translator is held by pointer so that the reference returned here stays valid when
        // a later call makes the vector grow.
        Translators.push_back(std::make_unique<TLang>());
        Translators.back()->FileName = path;
        Translators.back()->Lang = Lang;
        return *Translators.back();
    }

    // Declared first and so destroyed last: the translators are gone before the directory and its
    // files are removed.
    QTemporaryDir Dir;
    int Count = 0;
    std::vector<std::unique_ptr<TLang>> Translators;
};

// The tests below rely on the gaps in this text. The lone bytes \xED and \xF6 are not valid UTF-8,
// so the file is read as Windows-1252. Under "$23 Day: Physical$" Spa has a code without text and
// Por has no line at all. "$After$" comes behind a component header, outside the phrase section.
const QByteArray Basic =
    "; phrase file\r\n"
    "[Translate]\r\n"
    "$Day$\r\n"
    "Eng Day\r\n"
    "Deu Tage\r\n"
    "Spa D\xED"
    "a\r\n"
    "Por D\xED"
    "a\r\n"
    "$23 Day: Physical$\r\n"
    "Eng 23 Day: Physical\r\n"
    "Deu 23 Tage: K\xF6"
    "rperlich\r\n"
    "Spa\r\n"
    "$Spaced$\r\n"
    "Eng   word   \r\n"
    "Deu\tTab\r\n"
    "Spa\t\tx\r\n"
    "$Comment$\r\n"
    "Eng a;b;c\r\n"
    "Deu Hello; world\r\n"
    "[ButtonClose.Hint]\r\n"
    "Eng Close this window\r\n"
    "$After$\r\n"
    "Eng after\r\n";

TEST_F(LangFile, LooksUpByLanguage) {
    TLang& lang = Over(Basic);
    EXPECT_EQ(lang.Lookup("Day"), "Day");
    EXPECT_EQ(lang.Lookup("23 Day: Physical"), "23 Day: Physical");
    lang.Lang = "Deu";  // takes effect at the next lookup
    EXPECT_EQ(lang.Lookup("Day"), "Tage");
    EXPECT_EQ(lang.Lookup("23 Day: Physical"), QString::fromUtf8("23 Tage: Körperlich"));
    lang.Lang = "Spa";
    EXPECT_EQ(lang.Lookup("Day"), QString::fromUtf8("Día"));
}

TEST_F(LangFile, KeysIgnoreLetterCase) {
    TLang& lang = Over(Basic, "Deu");
    EXPECT_EQ(lang.Lookup("day"), "Tage");
    EXPECT_EQ(lang.Lookup("DAY"), "Tage");
    EXPECT_EQ(lang.Lookup("23 DAY: physical"), QString::fromUtf8("23 Tage: Körperlich"));
}

TEST_F(LangFile, LanguageCodeIsExact) {
    TLang& lang = Over(Basic, "deu");
    // The Deu line would give "Tage", so getting the key back shows that neither another letter
    // case nor a shorter or longer code matches it.
    EXPECT_EQ(lang.Lookup("Day"), "Day");
    lang.Lang = "De";
    EXPECT_EQ(lang.Lookup("Day"), "Day");
    lang.Lang = "Deut";
    EXPECT_EQ(lang.Lookup("Day"), "Day");
}

TEST_F(LangFile, MissingKeyOrLanguageGivesTheKey) {
    TLang& lang = Over(Basic);
    EXPECT_EQ(lang.Lookup("Today's Biorhythm Report"), "Today's Biorhythm Report");
    EXPECT_EQ(lang.Lookup(""), "");
    lang.Lang = "Por";
    EXPECT_EQ(lang.Lookup("23 Day: Physical"), "23 Day: Physical");
    // The same translator does find the one Por line in the file, so the misses around it are due
    // to the missing lines and not to the language.
    EXPECT_EQ(lang.Lookup("day"), QString::fromUtf8("Día"));
    EXPECT_EQ(lang.Lookup("Spaced"), "Spaced");
}

// A phrase one language lacks reads in the stand-in language, and only then as its key.
TEST_F(LangFile, FallbackStandsInForAMissingLine) {
    TLang& lang = Over(Basic, "Por");
    lang.Fallback = "Eng";
    EXPECT_EQ(lang.Lookup("23 Day: Physical"), "23 Day: Physical");
    EXPECT_EQ(lang.Lookup("Spaced"), "  word");
    EXPECT_EQ(lang.Lookup("day"), QString::fromUtf8("Día"));
    EXPECT_EQ(lang.Lookup("Missing"), "Missing");
    lang.Lang = "Spa";  // a line with the code alone is the language's own (empty) text
    EXPECT_EQ(lang.Lookup("23 Day: Physical"), "");
    lang.Fallback = "Deu";
    lang.Lang = "Por";
    EXPECT_EQ(lang.Lookup("23 Day: Physical"), QString::fromUtf8("23 Tage: Körperlich"));
}

TEST_F(LangFile, EmptyLangMatchesNothing) {
    TLang& lang = Over(Basic + "[Translate]\r\n$Semi$\r\n; a\r\n", "");
    EXPECT_EQ(lang.Lookup("Day"), "Day");
    EXPECT_EQ(lang.Lookup("Comment"), "Comment");
    EXPECT_EQ(lang.Lookup("Semi"), "Semi");
}

TEST_F(LangFile, CodeAloneGivesEmptyText) {
    TLang& lang = Over(Basic, "Spa");
    // A line that holds only the code counts as found, so the result is empty text and not the
    // key.
    EXPECT_EQ(lang.Lookup("23 Day: Physical"), "");
}

TEST_F(LangFile, OnlyTheFirstBlankSeparates) {
    TLang& lang = Over(Basic);
    // The line is "Eng", three blanks, "word" and trailing blanks. Cleaning drops the trailing
    // ones, the code goes together with one blank, and two blanks remain in front of the word.
    EXPECT_EQ(lang.Lookup("Spaced"), "  word");
    lang.Lang = "Deu";
    EXPECT_EQ(lang.Lookup("Spaced"), "Tab");
    lang.Lang = "Spa";
    EXPECT_EQ(lang.Lookup("Spaced"), "\tx");
}

TEST_F(LangFile, SemicolonStartsAComment) {
    TLang& lang = Over(Basic);
    // The text is "a;b;c" and is cut once, at its last ';'. Taking it through TKanal::Column would
    // cut it a second time and leave "a".
    EXPECT_EQ(lang.Lookup("Comment"), "a;b");
    lang.Lang = "Deu";
    EXPECT_EQ(lang.Lookup("Comment"), "Hello");
}

TEST_F(LangFile, ComponentHeaderEndsThePhraseSection) {
    TLang& lang = Over(Basic);
    EXPECT_EQ(lang.Lookup("After"), "After");
    // The component section has an Eng line, but Lookup searches phrases only and does not take a
    // section name as a key.
    EXPECT_EQ(lang.Lookup("ButtonClose.Hint"), "ButtonClose.Hint");
}

// How a phrase file is laid out: a "[Translate]" header spelled exactly opens the phrases,
// any other header of one field ends them; "$key$" opens an entry that runs to the next
// "$" line; each line of it is a language code, a blank and the text. Blank lines, ";"
// lines and comments are dropped, and keys ignore letter case.
TEST_F(LangFile, LayoutOfThePhraseFile) {
    struct TCase {
        const char* What;
        QByteArray File;
        QString Key;
        QString Expected;
        // The default lets a row leave out its last field; only the row that asks for another
        // language fills it in.
        const char* Lang = "Eng";
    };
    // Two opposite rules meet here: inside one entry a later line replaces an earlier one, while a
    // second entry with the same key is ignored. "$Dup$" and "$dup$" are the same key because
    // letter case does not count.
    const QByteArray twice =
        "[Translate]\n"
        "$Twice$\nEng one\nDeu eins\nEng two\n"
        "$Dup$\nEng first\n"
        "$dup$\nEng second\n";
    // "$not a key" has no closing '$' and so opens no entry, yet it still ends "$A$". "Eng stray"
    // therefore belongs to nothing, and "A" has no Eng text.
    const QByteArray dollar =
        "[Translate]\n"
        "$A$\nDeu a\n$not a key\nEng stray\n"
        "$B$\nEng b\n";
    const QByteArray commented = "[Translate] ; phrases\n  $Day$ ; the unit\n\tEng Day ; note\n";
    const QByteArray sections =
        "[Translate]\n$A$\nEng a\n"
        "[Help.Caption]\nEng Help\n"
        "[Translate]\n$B$\nEng b\n";
    const QByteArray punctuation = "[Translate]\n$It's 100% \"odd\": yes!$\nEng fine\n";
    // LF alone, CR LF, a stray CR inside a line, and no LF after the last line.
    const QByteArray lineEnds = "[Translate]\r\n$A$\nEng D\ra\r\ry\r\n$B$\nEng last";
    // Where the key is "A", "B" or "K" and the expected value repeats it, no text was found. In
    // lineEnds the CRs inside "Eng D\ra\r\ry" vanish, which leaves "Eng Day".
    const std::vector<TCase> cases = {
        // The code glued to a ';' is a field of its own, not the code.
        {"a line starting with ';' matches no language",
         "[Translate]\n$K$\nEng first\n;Eng second\n; Eng third\nEng;x y;z\n", "K", "first"},
        {"the last line of an entry wins", twice, "Twice", "two"},
        {"the first entry of a key wins", twice, "DUP", "first"},
        {"an entry ends at a '$' line", dollar, "A", "A"},
        {"an entry after a stray '$' line", dollar, "B", "b"},
        {"a '$' line without its closing '$' is no key", dollar, "not a key", "not a key"},
        {"a key line may carry a comment", commented, "Day", "Day"},
        {"a commented key line of no other language", commented, "Day", "Day", "Deu"},
        {"blank and ';' lines are dropped",
         "\n   \n;\n;;;\n \t;  ; \n[Translate]\n \n$K$\n;\n\t\nEng k\n ; \n", "K", "k"},
        {"a header of two fields does not end the section",
         "[Translate]\n[Note] here\n$K$\nEng k\n", "K", "k"},
        {"the first [Translate] section counts", sections, "A", "a"},
        {"a later [Translate] section does not", sections, "B", "B"},
        {"[translate]", "[translate]\n$K$\nEng k\n", "K", "K"},
        {"[TRANSLATE]", "[TRANSLATE]\n$K$\nEng k\n", "K", "K"},
        {"[Translate] with more", "[Translate] more\n$K$\nEng k\n", "K", "K"},
        {"no header", "$K$\nEng k\n", "K", "K"},
        {"a header between blanks", "  [Translate]  \n$K$\nEng k\n", "K", "k"},
        {"a key of blanks and punctuation", punctuation, "it's 100% \"ODD\": yes!", "fine"},
        {"the start of such a key", punctuation, "It's 100%", "It's 100%"},
        {"CR and LF", lineEnds, "A", "Day"},
        {"no LF after the last line", lineEnds, "B", "last"},
        {"an empty file", "", "K", "K"},
        {"a file of line ends", "\r\n\r\n", "K", "K"},
    };
    // Each row gets its own file and translator, since one that has already read its lines would
    // answer from those.
    for (const TCase& c : cases)
        EXPECT_EQ(Over(c.File, c.Lang).Lookup(c.Key), c.Expected) << c.What;
}

TEST_F(LangFile, LinesAreReadOnce) {
    TLang& lang = Over("[Translate]\n$K$\nEng k\n");
    EXPECT_EQ(lang.Lookup("K"), "k");
    const QString other = Dir.filePath("other.txt");
    QFile file(other);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[Translate]\n$K$\nEng changed\n");
    file.close();
    // Unlike Lang, which counts at each lookup, a new FileName has no effect once the lines have
    // been read.
    lang.FileName = other;
    EXPECT_EQ(lang.Lookup("K"), "k");
    // Nor does rewriting the file that was read.
    QFile first(Dir.filePath("lang1.txt"));
    // This is the file that Over wrote, emptied and filled with other text for the same key.
    ASSERT_TRUE(first.open(QIODevice::WriteOnly | QIODevice::Truncate));
    first.write("[Translate]\n$K$\nEng rewritten\n");
    first.close();
    EXPECT_EQ(lang.Lookup("K"), "k");
}

TEST(LangFileErrors, UnreadableFilesGiveKeys) {
    QTemporaryDir dir;
    // A file that does not exist, a directory and an empty name. None of them may throw, in
    // contrast to a missing resource, and the second lookup must behave like the first.
    for (const QString& name : {dir.filePath("missing.txt"), dir.path(), QString()}) {
        TLang lang;
        lang.FileName = name;
        lang.Lang = "Eng";
        EXPECT_EQ(lang.Lookup("Day"), "Day") << name.toStdString();
        EXPECT_EQ(lang.Lookup("Day"), "Day") << name.toStdString();
    }
}

#ifdef Q_OS_UNIX
TEST(LangFileErrors, DevicesAndPipesAreNotRead) {
    QTemporaryDir dir;
    const QString fifo = dir.filePath("fifo");
    // The ASSERT matters because a name without a pipe behind it would also give the key, and the
    // test would pass without having tried one.
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // /dev/zero never ends; a FIFO without a writer blocks whoever opens it.
    for (const QString& name : {QString("/dev/zero"), QString("/dev/urandom"), fifo}) {
        QElapsedTimer timer;
        timer.start();
        TLang lang;
        lang.FileName = name;
        lang.Lang = "Eng";
        EXPECT_EQ(lang.Lookup("Day"), "Day") << name.toStdString();
        EXPECT_LT(timer.elapsed(), 2000) << name.toStdString();
    }
}

TEST(LangFileErrors, UnreadableRegularFile) {
    // Permission bits do not stop root from reading, so the file would open and the lookup would
    // find "D".
    if (geteuid() == 0) {
        GTEST_SKIP() << "root reads every file";
    }
    QTemporaryDir dir;
    QFile file(dir.filePath("locked.txt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[Translate]\n$Day$\nEng D\n");
    file.close();
    // An empty set of flags takes away every permission, the owner's too. It has to come after the
    // text is written and the file closed.
    file.setPermissions(QFileDevice::Permissions());
    TLang lang;
    lang.FileName = file.fileName();
    lang.Lang = "Eng";
    EXPECT_EQ(lang.Lookup("Day"), "Day");
}
#endif

// ---------------------------------------------------------------------------------
// Character sets of files on disk

// A file is UTF-8 when all of it is, with a byte order mark or without; otherwise each of
// its bytes is a character of Windows-1252.
TEST_F(LangFile, CharacterSetOfTheFile) {
    struct TCase {
        const char* What;
        QByteArray Bytes;
        const char* Lang;
        QString Key;
        QString Expected;
    };
    // The euro sign shows the difference: three bytes in UTF-8, the single byte \x80 in
    // Windows-1252. In the last row the mark promises UTF-8 but a later byte breaks it. The mark
    // must be dropped even then, or the first line would not match "[Translate]" and the lookup
    // would return "Day".
    const std::vector<TCase> cases = {
        {"UTF-8",
         "[Translate]\n$Day$\nSpa D\xC3\xAD"
         "a \xE2\x82\xAC \xF0\x9F\x98\x80\n",
         "Spa", "Day", QString::fromUtf8("Día € 😀")},
        {"a UTF-8 key matched without case", "[Translate]\n$K\xC3\xB6rper$\nEng body\n", "Eng",
         QString::fromUtf8("KÖRPER"), "body"},
        {"UTF-8 with its byte order mark, which is dropped",
         "\xEF\xBB\xBF[Translate]\r\n$Day$\r\nSpa D\xC3\xAD"
         "a\r\n",
         "Spa", "Day", QString::fromUtf8("Día")},
        {"Windows-1252",
         "[Translate]\n$Day$\nSpa D\xED"
         "a \x80 \x9F\n",
         "Spa", "Day", QString::fromUtf8("Día € Ÿ")},
        {"Windows-1252 after a UTF-8 byte order mark",
         "\xEF\xBB\xBF[Translate]\n$Day$\nSpa D\xED"
         "a\n",
         "Spa", "Day", QString::fromUtf8("Día")},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(Over(c.Bytes, c.Lang).Lookup(c.Key), c.Expected) << c.What;
}

TEST_F(LangFile, OneInvalidSequenceMakesTheWholeFileWindows1252) {
    struct TRow {
        const char* Name;
        QByteArray Tail;
    };
    // Overlong forms spell a character in more bytes than it needs: \xC0\xAF would be '/', which
    // is one byte. \xED\xA0\x80 would be the surrogate U+D800, and \xF4\x90\x80\x80 would be
    // U+110000, one past the last code point.
    const std::vector<TRow> rows = {
        {"stray byte", "\xED\n"},
        {"overlong", "\xC0\xAF\n"},
        {"overlong of three bytes", "\xE0\x80\xAF\n"},
        {"overlong of four bytes", "\xF0\x80\x80\xAF\n"},
        {"surrogate", "\xED\xA0\x80\n"},
        {"above U+10FFFF", "\xF4\x90\x80\x80\n"},
        {"cut off at the end", "\xE2\x82"},
    };
    for (const TRow& row : rows) {
        // The bad bytes sit in the Eng line while the lookup reads the Spa line, which is valid
        // UTF-8 by itself. The choice of character set thus has to be made for the file as a whole
        // and not line by line.
        TLang& lang = Over(
            "[Translate]\n$Day$\nSpa D\xC3\xAD"
            "a\nEng " +
                row.Tail,
            "Spa");
        // Read one byte at a time, \xC3 is "Ã" and \xAD is the soft hyphen U+00AD.
        EXPECT_EQ(lang.Lookup("Day"), QString::fromUtf8("DÃ\u00ADa")) << row.Name;
    }
}

TEST_F(LangFile, NulBytesAreText) {
    static const char text[] = "[Translate]\n$K$\nEng a\0b\n";
    // sizeof counts the zero byte inside the text and also the one that ends the literal, hence
    // the minus one. Without a length the array would stop after "Eng a".
    TLang& lang = Over(QByteArray(text, sizeof text - 1));
    EXPECT_EQ(lang.Lookup("K"), QString("a") + QChar(0) + "b");
}

TEST_F(LangFile, HugeLines) {
    QElapsedTimer timer;
    timer.start();
    const QByteArray text(1'000'000, 'x');
    const QByteArray junk = QByteArray(" ;\t").repeated(400'000);
    const QByteArray fields = QByteArray("f ").repeated(500'000);
    // The file puts about four million characters into four lines: one that cleans to nothing, one
    // of 500,000 fields whose first is no language code, a long text and a long key.
    TLang& lang = Over("[Translate]\n" + junk + "\n$Long$\n" + fields + "\nEng " + text + "\r\n$" +
                       text + "$\nEng found\n");
    EXPECT_EQ(lang.Lookup("Long"), QString(text));
    EXPECT_EQ(lang.Lookup(QString(text).toUpper()), "found");
    for (int i = 0; i < 100; ++i) {
        // Repeated misses must stay cheap too; going through the whole file again each time would
        // add up against the limit below.
        lang.Lookup("missing");
    }
    EXPECT_LT(timer.elapsed(), 10000);
}

TEST_F(LangFile, ManyEntries) {
    QByteArray file = "[Translate]\n";
    for (int i = 0; i < 20'000; ++i) {
        file += "$key" + QByteArray::number(i) + "$\nEng text" + QByteArray::number(i) + "\n";
    }
    TLang& lang = Over(file);
    // The first key, the last one and the one just past the end, so an index that is off by one
    // shows up at either end.
    EXPECT_EQ(lang.Lookup("KEY0"), "text0");
    EXPECT_EQ(lang.Lookup("key19999"), "text19999");
    EXPECT_EQ(lang.Lookup("key20000"), "key20000");
}

// ---------------------------------------------------------------------------------
// TLang over the compiled-in resources

TEST(LangResource, CustLng) {
    TLang lang;
    lang.Resource = "cust_lng";
    lang.Lang = "Eng";
    EXPECT_EQ(lang.Lookup("Day"), "Day");
    EXPECT_EQ(lang.Lookup("day"), "Day");
    EXPECT_EQ(lang.Lookup("Today's Biorhythm Report"), "Today's Biorhythm Report");
    lang.Lang = "Deu";
    EXPECT_EQ(lang.Lookup("Day"), "Tage");
    EXPECT_EQ(lang.Lookup("DAY"), "Tage");
    lang.Lang = "Spa";
    EXPECT_EQ(lang.Lookup("Day"), QString::fromUtf8("días"));  // Windows-1252 0xED
    // With no language set, no line matches, even though the lines are already loaded, and the key
    // comes back.
    lang.Lang = "";
    EXPECT_EQ(lang.Lookup("Day"), "Day");
    EXPECT_EQ(lang.Lookup("Physical"), "Physical");
}

TEST(LangResource, RepLng) {
    TLang lang;
    lang.Resource = "rep_lng";
    lang.Lang = "Eng";
    // The first lookup throws EResNotFound when the resource does not exist, so this also shows
    // that "rep_lng" is there.
    EXPECT_EQ(lang.Lookup("no such phrase"), "no such phrase");
    lang.Lang = "";
    EXPECT_EQ(lang.Lookup("no such phrase"), "no such phrase");
}

TEST(LangResource, NamesIgnoreLetterCase) {
    TLang lang;
    lang.Resource = "CUST_Lng";
    lang.Lang = "Deu";
    EXPECT_EQ(lang.Lookup("Day"), "Tage");
}

TEST(LangResource, ResourceWinsOverFileName) {
    QTemporaryDir dir;
    QFile file(dir.filePath("f.txt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The text differs from the "Tage" of the resource, so the result tells which source was read.
    file.write("[Translate]\n$Day$\nDeu Tag aus der Datei\n");
    file.close();
    TLang lang;
    lang.FileName = file.fileName();
    lang.Resource = "cust_lng";
    lang.Lang = "Deu";
    EXPECT_EQ(lang.Lookup("Day"), "Tage");
}

TEST(LangResource, FileNameMayNameAResource) {
    TLang lang;
    // The prefix ":/" is Qt's path into the compiled-in resources, so the way through FileName
    // reaches the same phrases as Resource does.
    lang.FileName = ":/cust_lng";
    lang.Lang = "Spa";
    EXPECT_EQ(lang.Lookup("Day"), QString::fromUtf8("días"));
}

TEST(LangResource, MissingResourceThrowsOnceThenGivesKeys) {
    for (const QString& name :
         {QString("no_such_lng"), QString("cust_lng/x"), QString("."), QString("../cust_lng")}) {
        TLang lang;
        lang.Resource = name;
        lang.Lang = "Eng";
        try {
            lang.Lookup("Day");
            // Reached only when Lookup returns normally; the test then goes on with the next name.
            ADD_FAILURE() << "no exception for " << name.toStdString();
        } catch (const EResNotFound& e) {
            EXPECT_EQ(std::string(e.what()), "Resource " + name.toStdString() + " not found");
        }
        // The line list exists now: no second attempt, no second exception.
        lang.Resource = "cust_lng";
        EXPECT_EQ(lang.Lookup("Day"), "Day");
        lang.Lang = "Deu";
        // This is the decisive check: had "cust_lng" been loaded after the failure, the answer
        // would be "Tage".
        EXPECT_EQ(lang.Lookup("Day"), "Day");
    }
}

TEST(LangResource, OwnerFreesTheTranslator) {
    auto* owner = new QObject;
    // QPointer turns null when its object is destroyed, so the check after the delete does not
    // touch freed memory.
    QPointer<TLang> lang = new TLang(owner);
    EXPECT_EQ(lang->parent(), owner);
    delete owner;
    EXPECT_TRUE(lang.isNull());
}

}  // namespace
