#include "app/cli/ucommandline.h"

#include "commandlinetesting.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

namespace {

// A clock past 31 December 9999 fails as the real one does: the date cannot be made.
TDateTime ClockPastTheLastDay() {
    return EncodeDateTime(10000, 1, 1, 0, 0, 1);
}

TEST(CommandLineClock, PastTheLastDayIsSaidInOneLine) {
    QTemporaryDir Dir;
    const QString Chart = Dir.filePath("chart.png");
    for (const QStringList& Arguments : {QStringList{"--report"}, QStringList{"--chart", Chart}}) {
        SCOPED_TRACE(Arguments.join(' ').toStdString());
        const TOutcome Outcome = RunCaptured(Arguments, ClockPastTheLastDay);
        EXPECT_EQ(Outcome.Status, ExitFailure);
        EXPECT_EQ(Outcome.Err,
                  "trivane: the clock reads a date outside the years 1..9999: give the moment "
                  "with --now\n");
        EXPECT_TRUE(Outcome.Out.empty());
        EXPECT_FALSE(QFile::exists(Chart));
    }
    // With --now the clock is not read.
    const TOutcome Given =
        RunCaptured({"--report", "--now", "9999-12-31T23:59"}, ClockPastTheLastDay);
    EXPECT_EQ(Given.Status, ExitOk) << Given.Err;
    EXPECT_NE(Given.Out.find("</html>"), std::string::npos);
}

}  // namespace
