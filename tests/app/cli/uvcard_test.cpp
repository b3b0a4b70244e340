// The vCard reader against cards as contacts programs and phones write them, every form of a
// birthday, damaged files, and the writer's cards read back.

#include "app/cli/uvcard.h"

#include <QFile>

#include <gtest/gtest.h>

#include "qtprinters.h"

#include <string>
#include <vector>

// People compare and print by name and birth date, so that vectors of them can be compared.
bool operator==(const TPerson& A, const TPerson& B) {
    // Both fields count, so a right name with a wrong date is a difference. It stands outside the
    // unnamed namespace, beside TPerson, because the comparison of vectors finds it through the
    // type of its arguments.
    return A.Name == B.Name && A.Birth == B.Birth;
}

// GoogleTest finds this by the type of its argument and prints readable people when a comparison
// of lists fails, where it would otherwise show raw bytes.
void PrintTo(const TPerson& Person, std::ostream* Out) {
    *Out << Person.Name.toStdString() << " " << IsoDate(Person.Birth).toStdString();
}

namespace {

DayNumber Day(int Year, int Month, int DayOfMonth) {
    return EncodeDayNumber(Year, Month, DayOfMonth);
}

// The folder comes from a macro set by the build. The check cannot be an ASSERT, because those
// return without a value; when the file does not open, the result is empty and the caller's check
// for CR LF stops the test.
QByteArray Fixture() {
    QFile file(QStringLiteral(TRIVANE_VCARDS "/contacts.vcf"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

QByteArray Card(const QByteArray& Lines) {
    return "BEGIN:VCARD\r\nVERSION:4.0\r\n" + Lines + "\r\nEND:VCARD\r\n";
}

// Google's, Apple's (a group, a year marked as omitted), a phone's 2.1 card in quoted-printable
// with a soft line break, a 4.0 card folded inside a character, escapes, lower-case names,
// a folded photo; with CR LF, LF or CR at the ends of the lines.
TEST(VCardReader, ReadsTheFormsContactsProgramsWrite) {
    // In the order of the file. The repeated name is 30 characters but 90 octets in UTF-8, more
    // than the 75 of a folded line.
    const std::vector<TPerson> people{
        {"Ann Example", Day(1990, 5, 17)},
        {"Mehmet Kaya", Day(1985, 1, 2)},
        {QString::fromUtf8("李小龙").repeated(10), Day(1993, 1, 2)},
        {QString::fromUtf8("Иван Петров"), Day(1970, 3, 15)},
        {"Doe, John; Jr.", Day(2000, 2, 29)},
        {"Lower Case", Day(1980, 10, 11)},
    };
    // The numbers count the skipped cards as well as the read ones, so that a message points to
    // the card's place in the file.
    const QStringList skipped{
        QString::fromUtf8("card 2 ('Zeynep Öztürk') has the birthday '1604-12-31', which has no year"),
        "card 5 ('Pat Noyear') has the birthday '--1231', which has no year",
        "card 6 has no name (FN)",
        "card 7 ('Bob Nobirthday') has no birthday (BDAY)",
        "card 10 ('Old Timer') has the birthday 'circa 1800', which is not a date of the form "
        "YYYYMMDD or YYYY-MM-DD",
    };
    // Kept with CR LF, since the other line ends are made from it below. The check after it
    // catches a fixture whose line ends were converted, which would make the variants all alike.
    const QByteArray crlf = Fixture();
    ASSERT_TRUE(crlf.contains("\r\n"));
    // Each replace works on a copy, because it changes the array in place. The last variant puts a
    // UTF-8 byte order mark before the first BEGIN, which must not hide it.
    for (const QByteArray& bytes : {crlf, QByteArray(crlf).replace("\r\n", "\n"),
                                    QByteArray(crlf).replace("\r\n", "\r"),
                                    "\xEF\xBB\xBF" + crlf}) {
        const TVCardPeople read = ReadVCards(bytes);
        EXPECT_EQ(read.People, people);
        EXPECT_EQ(read.Skipped, skipped);
    }
}

TEST(VCardReader, EveryFormOfABirthday) {
    // A time is dropped without shifting the day: 23:30 at -05:00 is already 3 January in UTC, yet
    // the birthday stays the 2nd. A year counts as omitted only when it equals the parameter's, so
    // 1605 beside 1604 is kept. Half-dashed dates such as 1993-0102 are refused, and VALUE=text
    // refuses even a well-formed date.
    const struct {
        QByteArray Line;
        DayNumber Birth;  // 0: left out
        // The end of the message, after the card's number and name; empty for a birthday that is
        // read.
        const char* Why;
    } Cases[] = {
        {"BDAY:19930102", Day(1993, 1, 2), ""},
        {"BDAY:1993-01-02", Day(1993, 1, 2), ""},
        {"BDAY;VALUE=DATE:19930102", Day(1993, 1, 2), ""},
        {"BDAY;VALUE=date:1993-01-02", Day(1993, 1, 2), ""},
        {"BDAY:19930102T120000Z", Day(1993, 1, 2), ""},
        {"BDAY:1993-01-02T23:30:00-05:00", Day(1993, 1, 2), ""},
        {"BDAY:1993-01-02T00:00:00.000Z", Day(1993, 1, 2), ""},
        {"BDAY;VALUE=DATE-AND-OR-TIME:19930102T1200", Day(1993, 1, 2), ""},
        {"item2.BDAY: 00420101 ", Day(42, 1, 1), ""},
        {"BDAY:99991231", Day(9999, 12, 31), ""},
        {"BDAY;X-APPLE-OMIT-YEAR=1604:1605-03-04", Day(1605, 3, 4), ""},
        {"BDAY:--1231", 0, "has the birthday '--1231', which has no year"},
        {"BDAY:--12-31", 0, "has the birthday '--12-31', which has no year"},
        {"BDAY;X-APPLE-OMIT-YEAR=1604:1604-03-04", 0, "has the birthday '1604-03-04', which has no year"},
        {"BDAY:19930230", 0, "has the birthday '19930230', which does not exist"},
        {"BDAY:00000101", 0, "has the birthday '00000101', which does not exist"},
        {"BDAY:1993", 0, "has the birthday '1993', which is not a date of the form YYYYMMDD or YYYY-MM-DD"},
        {"BDAY:1993-01", 0, "has the birthday '1993-01', which is not a date of the form YYYYMMDD or YYYY-MM-DD"},
        {"BDAY:1993-1-2", 0, "has the birthday '1993-1-2', which is not a date of the form YYYYMMDD or YYYY-MM-DD"},
        {"BDAY:1993-0102", 0, "has the birthday '1993-0102', which is not a date of the form YYYYMMDD or YYYY-MM-DD"},
        {"BDAY:", 0, "has the birthday '', which is not a date of the form YYYYMMDD or YYYY-MM-DD"},
        {"BDAY;VALUE=text:19930102", 0, "has the birthday '19930102', which is not a date of the form YYYYMMDD or YYYY-MM-DD"},
    };
    for (const auto& c : Cases) {
        SCOPED_TRACE(c.Line.toStdString());
        // The name comes first and is always good, so the birthday alone decides whether the card
        // is read.
        const TVCardPeople read = ReadVCards(Card("FN:Ann\r\n" + c.Line));
        if (c.Birth != 0) {
            // Must stop the test when it fails, as the next line takes the first element.
            ASSERT_EQ(read.People.size(), 1u);
            EXPECT_EQ(read.People[0].Birth, c.Birth);
            EXPECT_TRUE(read.Skipped.isEmpty());
        } else {
            EXPECT_TRUE(read.People.empty());
            // Comparing the whole list also shows that a refused birthday gives one message and no
            // more.
            EXPECT_EQ(read.Skipped, QStringList{QStringLiteral("card 1 ('Ann') ") + c.Why});
        }
    }
}

TEST(VCardReader, NamesOfEveryKind) {
    // Spaces around a name are kept, but a name of nothing except white space, escaped line breaks
    // included, counts as empty. An unknown escape such as \x keeps its backslash. Semicolons and
    // colons inside a quoted parameter do not end it. 240 characters are the longest name taken;
    // at 241 the message shows it with its middle cut out. \xC3 opens a two-byte character that
    // \x28 cannot finish, hence not UTF-8.
    const struct {
        QByteArray Line;
        QString Name;  // empty: left out with Why
        const char* Why;
    } Cases[] = {
        {"FN:  spaced  ", "  spaced  ", ""},
        {"FN:two\\nlines\\N and \\\\ and \\x", "two\nlines\n and \\ and \\x", ""},
        {"FN;CHARSET=ISO-8859-1;ENCODING=QUOTED-PRINTABLE:Ren=E9 =3D", QString::fromUtf8("René ="), ""},
        // A quoted-printable line that ends in '=' goes on in the next.
        {"FN;ENCODING=QUOTED-PRINTABLE:J=C3=\r\n=B6rg", QString::fromUtf8("Jörg"), ""},
        {"FN;QUOTED-PRINTABLE:=F0=9F=8E=89", QString::fromUtf8("🎉"), ""},
        {"FN;LANGUAGE=\"de;x:y\":Jörg", QString::fromUtf8("Jörg"), ""},
        {"FN:" + QByteArray("x").repeated(240), QString("x").repeated(240), ""},
        {"FN:" + QByteArray("x").repeated(241), {},
         "card 1 ('xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx…xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx') has a "
         "name longer than 240 characters"},
        {"FN:", {}, "card 1 has an empty name (FN)"},
        {"FN: \\n ", {}, "card 1 has an empty name (FN)"},
        {"FN:Bad \xC3\x28", {}, "card 1 has a name that is not UTF-8 text"},
        {"FN;CHARSET=X-NOTHING:abc", {}, "card 1 has a name in the character set 'X-NOTHING', which is not known here"},
    };
    for (const auto& c : Cases) {
        SCOPED_TRACE(c.Line.toStdString());
        // A birthday that is always good leaves the name as the only reason to skip the card.
        const TVCardPeople read = ReadVCards(Card(c.Line + "\r\nBDAY:20000101"));
        if (!c.Name.isEmpty()) {
            // Prints the reasons for skipping when the person is missing, then stops before the
            // element is used.
            ASSERT_EQ(read.People.size(), 1u) << read.Skipped.join('|').toStdString();
            EXPECT_EQ(read.People[0].Name, c.Name);
        } else {
            EXPECT_TRUE(read.People.empty());
            EXPECT_EQ(read.Skipped, QStringList{c.Why});
        }
    }
    // A name is one person: the first card of it counts.
    const TVCardPeople twice = ReadVCards(Card("FN:Ann\r\nBDAY:20000101") + Card("FN:Ann\r\nBDAY:19990101") +
                                          Card("FN:ann\r\nBDAY:19980101"));
    // Names are compared with their case, so "ann" is a second person. The later Ann does not
    // change the first one's date, which stays in 2000.
    EXPECT_EQ(twice.People, (std::vector<TPerson>{{"Ann", Day(2000, 1, 1)}, {"ann", Day(1998, 1, 1)}}));
    EXPECT_EQ(twice.Skipped, QStringList{"card 2 ('Ann') names a person whose card came before it"});
    // The first FN and the first BDAY of a card count.
    EXPECT_EQ(ReadVCards(Card("FN:A\r\nBDAY:20000101\r\nFN:B\r\nBDAY:19990101")).People,
              (std::vector<TPerson>{{"A", Day(2000, 1, 1)}}));
}

// Damage to the file's structure refuses the whole file with an exception, unlike a bad name or
// birthday, which only skips its card. Not even the complete first card is returned when the
// second is cut short.
TEST(VCardReader, FilesThatAreNoVCardsOrDamaged) {
    const struct {
        // The case of raw bytes gives its length, because the zero byte at its start would
        // otherwise end the string at once.
        QByteArray Bytes;
        const char* Message;
    } Cases[] = {
        {"hello\n", "it is not a vCard file: it does not start with BEGIN:VCARD"},
        {"{\"people\": []}", "it is not a vCard file: it does not start with BEGIN:VCARD"},
        {"BEGIN:VCALENDAR\r\nEND:VCALENDAR\r\n", "it is not a vCard file: it does not start with BEGIN:VCARD"},
        {QByteArray("\x00\xFF\x10", 3), "it is not a vCard file: it does not start with BEGIN:VCARD"},
        {"BEGIN:VCARD\r\nFN:Ann\r\nBDAY:20000101\r\n", "card 1 has no END:VCARD: the file is cut short"},
        {Card("FN:Ann") + "BEGIN:VCARD\r\nFN:Bo", "card 2 has no END:VCARD: the file is cut short"},
        {Card("FN:Ann") + "FN:Bo\r\n", "line 5 is outside any card"},
        {Card("FN:Ann\r\nBEGIN:VCARD"), "line 4 begins a card inside card 1"},
        {Card("FN:Ann\r\nno colon here"), "line 4 is not a vCard property"},
        {Card("FN;TYPE=\"open:Ann"), "line 3 is not a vCard property"},
        {Card(":empty name"), "line 3 is not a vCard property"},
        {" BEGIN:VCARD\r\n", "line 1 continues a line that is not there"},
    };
    for (const auto& c : Cases) {
        SCOPED_TRACE(c.Message);
        try {
            // The result is dropped, since the call is expected to throw; coming to the next line
            // is the failure.
            ReadVCards(c.Bytes);
            ADD_FAILURE() << "read";
        } catch (const EVCardFile& error) {
            EXPECT_STREQ(error.what(), c.Message);
        }
    }
    // Blank lines alone are a file without cards.
    EXPECT_TRUE(ReadVCards("\r\n\n  \r\n").People.empty());
    // An empty file is no error either, though a file of other text is: with nothing in it, there
    // is no first line that fails to be BEGIN:VCARD.
    EXPECT_TRUE(ReadVCards("").Skipped.isEmpty());
}

// What the writer writes reads back as the same people: vCard 4.0, CR LF, lines of at most 75
// octets, a UID of the person's name.
TEST(VCardWriter, CardsReadBackAsThePeople) {
    // Chosen for what the writer must take care of: the characters it has to escape, a line break,
    // outer spaces, years of fewer than four digits, and a name of over 270 octets that needs
    // several folds.
    const std::vector<TPerson> people{
        {"Ann", Day(1990, 5, 17)},
        {"Doe, John; \\ Jr.", Day(42, 1, 2)},
        {"two\nlines", Day(9999, 12, 31)},
        {"  spaced  ", Day(1, 1, 1)},
        {QString::fromUtf8("李小龙").repeated(30) + QString::fromUtf8(" 👩🏽‍🚀"), Day(2000, 2, 29)},
    };
    const QByteArray written = WriteVCards(people);
    const TVCardPeople read = ReadVCards(written);
    // The order must survive as well, since the vectors are compared element by element.
    EXPECT_EQ(read.People, people);
    EXPECT_TRUE(read.Skipped.isEmpty());
    EXPECT_TRUE(written.endsWith("END:VCARD\r\n"));
    EXPECT_EQ(written.count("BEGIN:VCARD\r\nVERSION:4.0\r\n"), 5);
    // Comma, semicolon and backslash are escaped in the name, and the year 42 is padded to four
    // digits, the form the reader asks for.
    EXPECT_TRUE(written.contains("\r\nFN:Doe\\, John\\; \\\\ Jr.\r\nBDAY:00420102\r\n"));
    for (const QByteArray& line : written.split('\n')) {
        // Splitting at LF leaves the CR on each piece, so 75 octets of text make 76 here.
        EXPECT_LE(line.size(), 76);
        // The only empty piece allowed is the one after the last line break; a bare LF anywhere
        // would leave a piece without its CR.
        EXPECT_TRUE(line.isEmpty() || line.endsWith('\r'));
        // Each line is decoded by itself, so a fold in the middle of a character would show up as
        // a replacement character.
        EXPECT_FALSE(QString::fromUtf8(line).contains(QChar::ReplacementCharacter));
    }
    // Nobody to write gives no bytes at all, which the reader takes as a file without cards.
    EXPECT_EQ(WriteVCards({}), QByteArray());

    // The UID depends on the name alone and is the same at each call, so a card written again for
    // the same person keeps it.
    EXPECT_EQ(VCardUid("Ann"), VCardUid("Ann"));
    // Case matters here as it does in the reader, where "Ann" and "ann" are two people.
    EXPECT_NE(VCardUid("Ann"), VCardUid("ann"));
    EXPECT_TRUE(written.contains(("UID:" + VCardUid("Ann") + "\r\n").toUtf8()));
    EXPECT_TRUE(VCardUid("Ann").startsWith("urn:uuid:"));
}

}  // namespace
