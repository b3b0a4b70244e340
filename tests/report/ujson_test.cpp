/*
 * Checks the JSON exports by writing each object out, parsing the bytes again and comparing what a
 * reader would find. The object tests pass through ParsedBack, so escaping, number formatting and
 * the closing newline are tested along with the keys and values. Date and text rules are also
 * checked directly on IsoDate and ExportText, and the object tests rely on the same forms. Inputs
 * are fixed and the tests share only a constant birth date, so they can run in any order.
 */
#include "report/ujson.h"

#include <gtest/gtest.h>

#include "plot/plottesting.h"
#include "qtprinters.h"

#include <QJsonDocument>
#include <QJsonParseError>

#include <vector>

namespace {

const DayNumber Birth = EncodeDayNumber(1990, 5, 17);

// The object as a reader gets it: written out and parsed again.
QJsonObject ParsedBack(const QJsonObject& Object) {
    // A parse failure leaves an empty object, so the caller's lookups then fail too. The checks
    // here are EXPECT rather than ASSERT because ASSERT returns without a value, which a function
    // returning an object can't do.
    const QByteArray text = JsonBytes(Object);
    EXPECT_TRUE(text.endsWith("}\n"));
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    EXPECT_TRUE(document.isObject());
    return document.object();
}

TEST(JsonTest, DatesHaveFourDigitYears) {
    // Day number 0 is the first day of year 1, so the count starts at zero there.
    EXPECT_EQ(IsoDate(0), QStringLiteral("0001-01-01"));
    // Year 999 needs a leading zero: without it the text would be shorter than the other dates and
    // sort after them.
    EXPECT_EQ(IsoDate(EncodeDayNumber(999, 2, 3)), QStringLiteral("0999-02-03"));
    EXPECT_EQ(IsoDate(EncodeDayNumber(2024, 2, 29)), QStringLiteral("2024-02-29"));
    EXPECT_EQ(IsoDate(EncodeDayNumber(9999, 12, 31)), QStringLiteral("9999-12-31"));
}

TEST(JsonTest, TextKeepsLettersAndLineBreaksAndDropsWhatMarkupForbids) {
    const std::vector<std::pair<QString, QString>> cases = {
        {QStringLiteral("Zoë \"Ω\" Борис 李小龙 🎉"), QStringLiteral("Zoë \"Ω\" Борис 李小龙 🎉")},
        {QStringLiteral("a\r\nb\rc\nd"), QStringLiteral("a\nb\nc\nd")},
        {QStringLiteral("nul") + QChar(0) + QStringLiteral(" esc\x1b tab\t"),
         QStringLiteral("nul\uFFFD esc\uFFFD tab\t")},
        {QString(QChar(0xDC00)) + QStringLiteral("x\uFFFE"), QStringLiteral("\uFFFDx\uFFFD")},
    };
    for (const auto& [text, exported] : cases) {
        EXPECT_EQ(ExportText(text), exported) << text.toStdString();
        // The raw text goes in here, so PersonJson has to do the same replacement itself.
        const QJsonObject person = ParsedBack(PersonJson({text, Birth}));
        EXPECT_EQ(person.value(QStringLiteral("name")).toString(), exported) << text.toStdString();
    }
}

TEST(JsonTest, CriticalDays) {
    // The quotes and the trailing line feed must be escaped in the JSON, yet come back unchanged
    // when the name is compared below.
    const TPerson person{QStringLiteral("Ana, \"Bo\"\n"), Birth};
    const DayNumber from = EncodeDayNumber(2024, 3, 1);
    const QStringList names{QStringLiteral("Physical"), QStringLiteral("Sensitivity"),
                            QStringLiteral("Intellectual")};
    // Each entry holds a day and indexes into names: from + 9 with {0, 2} is 10 March with
    // Physical and Intellectual.
    const std::vector<TCriticalDay> days = {{from + 2, {1}}, {from + 9, {0, 2}},
                                            {from + 20, {0, 1, 2}}};
    const QJsonObject json = ParsedBack(CriticalJson(person, from, 30, names, days));

    // QJsonObject returns its keys sorted, so this fixes the exact set of keys, not the order they
    // were inserted in.
    EXPECT_EQ(json.keys(), (QStringList{QStringLiteral("birth"), QStringLiteral("critical"),
                                        QStringLiteral("days"), QStringLiteral("from"),
                                        QStringLiteral("person")}));
    EXPECT_EQ(json.value(QStringLiteral("person")).toString(), person.Name);
    EXPECT_EQ(json.value(QStringLiteral("birth")).toString(), QStringLiteral("1990-05-17"));
    EXPECT_EQ(json.value(QStringLiteral("from")).toString(), QStringLiteral("2024-03-01"));
    // Checked apart from the value, so that the count is known to be a number and not text.
    EXPECT_TRUE(json.value(QStringLiteral("days")).isDouble());
    EXPECT_EQ(json.value(QStringLiteral("days")).toInt(), 30);

    const QJsonArray critical = json.value(QStringLiteral("critical")).toArray();
    // Must stop the test on a mismatch, since the loop below indexes expected by the size of
    // critical.
    ASSERT_EQ(critical.size(), 3);
    // The kind equals the number of cycles critical on that day, from 1 to 3.
    const std::vector<std::tuple<QString, int, QStringList>> expected = {
        {QStringLiteral("2024-03-03"), 1, {QStringLiteral("Sensitivity")}},
        {QStringLiteral("2024-03-10"), 2, {QStringLiteral("Physical"), QStringLiteral("Intellectual")}},
        {QStringLiteral("2024-03-21"), 3, names},
    };
    for (qsizetype i = 0; i < critical.size(); ++i) {
        const QJsonObject day = critical.at(i).toObject();
        const auto& [date, kind, cycles] = expected[static_cast<size_t>(i)];
        EXPECT_EQ(day.value(QStringLiteral("date")).toString(), date);
        EXPECT_EQ(day.value(QStringLiteral("kind")).toInt(), kind);
        QStringList got;
        for (const QJsonValue name : day.value(QStringLiteral("cycles")).toArray())
            got.append(name.toString());
        EXPECT_EQ(got, cycles) << date.toStdString();
    }

    const QJsonObject none = ParsedBack(CriticalJson(person, from, 30, names, {}));
    // toArray gives an empty array for a missing key as well, so the type is checked first.
    EXPECT_TRUE(none.value(QStringLiteral("critical")).isArray());
    EXPECT_TRUE(none.value(QStringLiteral("critical")).toArray().isEmpty());

    // Index 0 is valid and 5 is beyond the three names; the exception must name the index that
    // failed.
    const std::vector<TCriticalDay> unnamed = {{from, {0, 5}}};
    ExpectThrowsWith<EListError>([&] { CriticalJson(person, from, 30, names, unnamed); },
                                 "List index out of bounds (5)");
}

TEST(JsonTest, Compatibility) {
    const TPerson first{QStringLiteral("Ana"), Birth};
    const TPerson second{QStringLiteral("Бо"), EncodeDayNumber(1988, 12, 1)};
    // Percentages are exported with two decimals: 33.333333 becomes 33.33 and 0.004 becomes 0. The
    // overall 44.446 rounds up to 44.45.
    const std::vector<TCompatCycle> cycles = {{QStringLiteral("Physical"), 23, 33.333333},
                                              {QStringLiteral("Sensitivity"), 28, 100.0},
                                              {QStringLiteral("Intellectual"), 33, 0.004}};
    const QJsonObject json = ParsedBack(CompatJson(first, second, cycles, 44.446));

    EXPECT_EQ(json.value(QStringLiteral("first")).toObject(), ParsedBack(PersonJson(first)));
    EXPECT_EQ(json.value(QStringLiteral("second")).toObject().value(QStringLiteral("name")),
              QStringLiteral("Бо"));
    EXPECT_EQ(json.value(QStringLiteral("second")).toObject().value(QStringLiteral("birth")),
              QStringLiteral("1988-12-01"));
    const QJsonArray list = json.value(QStringLiteral("cycles")).toArray();
    ASSERT_EQ(list.size(), 3);
    const std::vector<double> percents{33.33, 100.0, 0.0};
    for (qsizetype i = 0; i < list.size(); ++i) {
        const QJsonObject cycle = list.at(i).toObject();
        const TCompatCycle& given = cycles[static_cast<size_t>(i)];
        EXPECT_EQ(cycle.value(QStringLiteral("name")).toString(), given.Name);
        EXPECT_EQ(cycle.value(QStringLiteral("period")).toInt(), given.Period);
        EXPECT_DOUBLE_EQ(cycle.value(QStringLiteral("percent")).toDouble(),
                         percents[static_cast<size_t>(i)]);
    }
    EXPECT_DOUBLE_EQ(json.value(QStringLiteral("overall")).toDouble(), 44.45);

    const QJsonObject none = ParsedBack(CompatJson(first, second, {}, std::nullopt));
    // Without an overall value the key stays, holding null; a missing key would read as undefined,
    // for which isNull is false.
    EXPECT_TRUE(none.value(QStringLiteral("overall")).isNull());
    EXPECT_TRUE(none.contains(QStringLiteral("overall")));
}

TEST(JsonTest, ReportAndPeople) {
    const TPerson person{QStringLiteral("Ana"), Birth};
    const std::vector<TReportJsonCycle> cycles = {
        {QStringLiteral("Physical"), 23, -9.97, 12.5, QStringLiteral("Low"),
         QStringLiteral("Increasing"), QStringLiteral("Rest.\nSleep.")},
    };
    const QJsonObject report =
        ParsedBack(ReportJson(person, EncodeDayNumber(2024, 3, 1), cycles));
    EXPECT_EQ(report.value(QStringLiteral("person")).toString(), QStringLiteral("Ana"));
    EXPECT_EQ(report.value(QStringLiteral("birth")).toString(), QStringLiteral("1990-05-17"));
    EXPECT_EQ(report.value(QStringLiteral("date")).toString(), QStringLiteral("2024-03-01"));
    const QJsonObject cycle = report.value(QStringLiteral("cycles")).toArray().at(0).toObject();
    EXPECT_EQ(cycle.value(QStringLiteral("name")).toString(), QStringLiteral("Physical"));
    EXPECT_EQ(cycle.value(QStringLiteral("period")).toInt(), 23);
    // Exact comparison works because the number is written with enough digits to parse back to the
    // same double.
    EXPECT_EQ(cycle.value(QStringLiteral("value")).toDouble(), -9.97);
    EXPECT_EQ(cycle.value(QStringLiteral("percent")).toDouble(), 12.5);
    EXPECT_EQ(cycle.value(QStringLiteral("level")).toString(), QStringLiteral("Low"));
    EXPECT_EQ(cycle.value(QStringLiteral("direction")).toString(), QStringLiteral("Increasing"));
    EXPECT_EQ(cycle.value(QStringLiteral("advice")).toString(), QStringLiteral("Rest.\nSleep."));

    const QJsonObject people = ParsedBack(PeopleJson(
        {person, {QStringLiteral("李"), EncodeDayNumber(2001, 1, 31)}}));
    const QJsonArray list = people.value(QStringLiteral("people")).toArray();
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list.at(1).toObject().value(QStringLiteral("name")).toString(), QStringLiteral("李"));
    EXPECT_EQ(list.at(1).toObject().value(QStringLiteral("birth")).toString(),
              QStringLiteral("2001-01-31"));
    EXPECT_TRUE(ParsedBack(PeopleJson({})).value(QStringLiteral("people")).toArray().isEmpty());
}

}  // namespace
