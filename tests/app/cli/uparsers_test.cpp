/*
 * Checks the parsers of command line values against one table of texts. Each row names a parser
 * and a text; Outcome looks the parser up in a map of lambdas, runs it and gives back plain text,
 * either the value written out or the refusal marker with the error message. The single test
 * compares that with the row, exactly for an accepted value and by a part of the message for a
 * refused one. A new parser needs an entry in the map before rows can name it.
 */
#include "app/cli/uparsers.h"

#include "lang/utext.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>

namespace {

// "YYYY-MM-DD HH:MM:SS" of a moment: the whole part names the day, the fraction counts
// forward from midnight also before 1900.
QString MomentText(TDateTime Moment) {
    int32_t Year = 0, Month = 0, Day = 0;
    DecodeDayNumber(DayNumberOf(Moment), Year, Month, Day);
    // The sign belongs to the day alone, so it is dropped from the fraction: -1.25 gives 0.25,
    // which is 21600 seconds or 06:00:00. Rounding is needed because the fraction for 23:59:59 has
    // no exact binary form and could come out a second short if cut.
    const int Seconds = int(std::lround(std::fabs(Moment - std::trunc(Moment)) * 86400));
    // For 86399 seconds the parts are 86399 / 3600 = 23, 1439 % 60 = 59 and 86399 % 60 = 59.
    return QString::asprintf("%04d-%02d-%02d %02d:%02d:%02d", Year, Month, Day, Seconds / 3600,
                             Seconds / 60 % 60, Seconds % 60);
}

// Each parser's value written back as text, so that one table holds them all.
const std::map<std::string, std::function<QString(const QString&)>> Parsers{
    {"ParseDate", [](const QString& Text) { return MomentText(ParseDate(Text)); }},
    {"ParseMoment", [](const QString& Text) { return MomentText(ParseMoment(Text)); }},
    {"ParsePeriod", [](const QString& Text) { return QString::number(ParsePeriod(Text)); }},
    {"ParseSize",
     [](const QString& Text) {
         const QSize Size = ParseSize(Text);
         return QStringLiteral("%1x%2").arg(Size.width()).arg(Size.height());
     }},
    {"ParseCycles",
     [](const QString& Text) {
         // One digit for each cycle in the order the parser returns them: "0,1,2" reads 1110000,
         // and the length of the text also checks how many cycles there are.
         QString Flags;
         for (const bool Shown : ParseCycles(Text))
             Flags += Shown ? u'1' : u'0';
         return Flags;
     }},
    {"ParseName", [](const QString& Text) { return ParseName(Text); }},
    {"ParseScale", [](const QString& Text) { return QString::number(ParseScale(Text)); }},
    {"ParseTheme",
     [](const QString& Text) {
         return ParseTheme(Text) == TChartTheme::Dark ? QStringLiteral("dark") : QStringLiteral("light");
     }},
    {"ParsePalette",
     [](const QString& Text) {
         return ParsePalette(Text) == TChartPalette::Safe ? QStringLiteral("safe")
                                                          : QStringLiteral("classic");
     }},
};

// Marks a refusal in both the outcomes and the expected texts. It must stay above Cases, which is
// built from it at program start: such objects in one source file are initialised in the order
// they are written.
const QString Refused = QStringLiteral("refused: ");

// Turns a refusal into text by catching ECommandLine alone. Another type of exception leaves the
// function and fails the test, so a parser cannot pass by throwing the wrong error.
QString Outcome(const std::string& Parser, const QString& Text) {
    try {
        // at() throws std::out_of_range for a name the map lacks, so a misspelt row fails.
        return Parsers.at(Parser)(Text);
    } catch (const ECommandLine& Error) {
        return Refused + QString::fromUtf8(Error.what());
    }
}

struct TParse {
    std::string Parser;
    QString Text;
    // The value written back, or Refused and a part of the message.
    QString Expected;
};

// A thumbs-up with a skin tone: four UTF-16 units, one character for a reader.
const QString Thumb = QString::fromUtf8("\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD");

// Rows set limits beside their neighbours: a size takes 50 and 8192 but not 49 or 8193, a name
// takes 255 characters but not 256. A final line break makes a date, moment, period, size or scale
// invalid and is not trimmed away, unlike the spaces around the items of ParseCycles.
const TParse Cases[] = {
    {"ParseDate", "2024-02-29", "2024-02-29 00:00:00"},
    {"ParseDate", "0001-01-01", "0001-01-01 00:00:00"},
    {"ParseDate", "9999-12-31", "9999-12-31 00:00:00"},
    {"ParseDate", "1899-12-29", "1899-12-29 00:00:00"},
    {"ParseDate", "2023-02-29", Refused + "the date '2023-02-29' does not exist"},
    {"ParseDate", "0000-01-01", Refused + "year of '0000-01-01' is outside 1..9999"},
    {"ParseDate", "2023-13-01", Refused + "month of '2023-13-01' is outside 1..12"},
    {"ParseDate", "2023-00-10", Refused + "month of '2023-00-10' is outside 1..12"},
    {"ParseDate", "2023-1-1", Refused + "'2023-1-1' is not a date of the form YYYY-MM-DD"},
    {"ParseDate", "10000-01-01", Refused + "is not a date of the form"},
    {"ParseDate", QString::fromUtf8("２０２３-01-01"), Refused + "is not a date of the form"},
    {"ParseDate", "2000-01-01\n", Refused + "'2000-01-01\\n' is not a date"},
    {"ParseDate", " 2000-01-01", Refused + "is not a date of the form"},
    {"ParseDate", "", Refused + "'' is not a date of the form"},

    {"ParseMoment", "2024-02-29T23:59:59", "2024-02-29 23:59:59"},
    {"ParseMoment", "2024-02-29T00:00", "2024-02-29 00:00:00"},
    {"ParseMoment", "1899-12-29T06:00", "1899-12-29 06:00:00"},
    {"ParseMoment", "9999-12-31T23:59:59", "9999-12-31 23:59:59"},
    {"ParseMoment", "2023-01-01T24:00", Refused + "the time of '2023-01-01T24:00' does not exist"},
    {"ParseMoment", "2023-01-01T12:60", Refused + "the time of"},
    {"ParseMoment", "2023-01-01T12:00:60", Refused + "the time of"},
    {"ParseMoment", "2023-02-29T12:00", Refused + "the date '2023-02-29T12:00' does not exist"},
    // A date alone is the start of that day.
    {"ParseMoment", "2023-01-01", "2023-01-01 00:00:00"},
    {"ParseMoment", "2023-02-29", Refused + "the date '2023-02-29' does not exist"},
    {"ParseMoment", "2023-01-01T", Refused + "is not a moment of the form YYYY-MM-DDTHH:MM[:SS] or a date YYYY-MM-DD"},
    {"ParseMoment", "2023-01-01T12", Refused + "is not a moment of the form"},
    {"ParseMoment", "2023-01-01 12:00", Refused + "is not a moment of the form"},
    {"ParseMoment", "2024-01-01T12:00\n", Refused + "'2024-01-01T12:00\\n' is not a moment"},
    {"ParseMoment", "\x1b[31mRED", Refused + "'\\e[31mRED' is not a moment"},

    {"ParsePeriod", "10", "10"},
    {"ParsePeriod", "365", "365"},
    {"ParsePeriod", "015", "15"},
    {"ParsePeriod", "12", Refused + "period '12' is not one of 10, 15, ..., 365 days"},
    {"ParsePeriod", "5", Refused + "is not one of"},
    {"ParsePeriod", "370", Refused + "is not one of"},
    {"ParsePeriod", "-10", Refused + "is not one of"},
    {"ParsePeriod", "30\n", Refused + "'30\\n' is not one of"},
    {"ParsePeriod", "9999999999", Refused + "is not one of"},
    {"ParsePeriod", "", Refused + "is not one of"},

    {"ParseSize", "800x400", "800x400"},
    {"ParseSize", "50x8192", "50x8192"},
    {"ParseSize", "49x400", Refused + "size '49x400' is outside 50..8192 each way"},
    {"ParseSize", "800x8193", Refused + "is outside 50..8192"},
    {"ParseSize", "0x0", Refused + "is outside 50..8192"},
    {"ParseSize", "800X400", Refused + "'800X400' is not a size of the form WIDTHxHEIGHT"},
    {"ParseSize", "800*400", Refused + "is not a size of the form"},
    {"ParseSize", "800x400\n", Refused + "is not a size of the form"},
    {"ParseSize", "9999999999x400", Refused + "is not a size of the form"},

    {"ParseScale", "1", "1"},
    {"ParseScale", "4", "4"},
    {"ParseScale", "0", Refused + "scale '0' is not a whole number 1..4"},
    {"ParseScale", "5", Refused + "is not a whole number 1..4"},
    {"ParseScale", "-2", Refused + "is not a whole number"},
    {"ParseScale", "2.0", Refused + "is not a whole number"},
    {"ParseScale", "2\n", Refused + "is not a whole number"},
    {"ParseScale", "", Refused + "is not a whole number"},

    {"ParseTheme", "light", "light"},
    {"ParseTheme", "Dark", "dark"},
    {"ParseTheme", "dim", Refused + "theme 'dim' is not light or dark"},
    {"ParsePalette", "classic", "classic"},
    {"ParsePalette", "SAFE", "safe"},
    {"ParsePalette", "", Refused + "palette '' is not classic or safe"},

    {"ParseCycles", "", "0000000"},
    {"ParseCycles", " ", "0000000"},
    {"ParseCycles", "0,1,2", "1110000"},
    {"ParseCycles", "physical,1,INTELLECTUAL", "1110000"},
    {"ParseCycles", " 3 , self-awareness ", "0001010"},
    {"ParseCycles", "6,6", "0000001"},
    {"ParseCycles", "0,7", Refused + "unknown cycle '7': give 0..6 or a name such as Physical"},
    {"ParseCycles", "0,,1", Refused + "unknown cycle ''"},
    {"ParseCycles", "Physical,Mood", Refused + "unknown cycle 'Mood'"},
    {"ParseCycles", "-1", Refused + "unknown cycle '-1'"},

    {"ParseName", "Ann", "Ann"},
    {"ParseName", "", ""},
    {"ParseName", QString("n").repeated(255), QString("n").repeated(255)},
    {"ParseName", QString("n").repeated(256), Refused + "the name is longer than 255 characters"},
    // Characters as a reader counts them: an emoji with its modifier, a letter with its
    // accent.
    {"ParseName", Thumb.repeated(255), Thumb.repeated(255)},
    {"ParseName", Thumb.repeated(256), Refused + "longer than 255 characters"},
    {"ParseName", QStringLiteral("e\u0301").repeated(255), QStringLiteral("e\u0301").repeated(255)},
};

// Goes by the Unicode category Cc, which holds tab, line feed, escape, delete and U+0080 to
// U+009F. Single UTF-16 units are enough, since none of these needs a surrogate pair. Direction
// marks such as U+202E are in another category and are not reported.
bool HasControlCharacter(const QString& Text) {
    return std::any_of(Text.begin(), Text.end(),
                       [](QChar C) { return C.category() == QChar::Other_Control; });
}

TEST(Parsers, TableOfTexts) {
    for (const TParse& Case : Cases) {
        const QString Got = Outcome(Case.Parser, Case.Text);
        // Cut to 60 units so that the rows with hundreds of characters keep a failure readable.
        const std::string Call = Case.Parser + "(" + Quoted(Case.Text).left(60).toStdString() + ")";
        if (Case.Expected.startsWith(Refused)) {
            EXPECT_TRUE(Got.startsWith(Refused)) << Call << " took the text: " << Got.toStdString();
            // mid() drops the marker, and the rest may stand anywhere in the message, so "the time
            // of" is enough for a row.
            EXPECT_TRUE(Got.contains(Case.Expected.mid(Refused.size())))
                << Call << " said: " << Got.toStdString();
            // What the user typed is quoted: the message stays one line and cannot steer
            // the terminal.
            EXPECT_FALSE(HasControlCharacter(Got)) << Call << " said: " << Got.toStdString();
        } else {
            // A refusal fails here too, as Got then holds the marker and the message. EXPECT lets
            // the loop go on to the remaining rows.
            EXPECT_EQ(Got, Case.Expected) << Call;
        }
    }
}

}  // namespace
