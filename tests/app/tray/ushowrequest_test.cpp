// A later start's request read as its bytes come, one at a time, as a slow or hostile
// caller may send them: a request is known at its line's end, anything else as soon as
// its first wrong byte is in.

#include "app/tray/ushowrequest.h"

#include <gtest/gtest.h>

namespace {

using TState = TShowRequestReader::TState;

TEST(ShowRequestReader, KnowsEachLineAtTheEarliestByte) {
    const QByteArray token(MaxActivationToken, 'k');
    const struct {
        QByteArray Sent;
        TState Outcome;
        // How many bytes were taken when the outcome was known.
        qsizetype KnownAfter;
        QByteArray Token;
    } cases[] = {
        {"show\n", TState::Request, 5, ""},
        {"show gnome-shell/Trivane/2355\nshow more\n", TState::Request, 30,
         "gnome-shell/Trivane/2355"},
        {"show " + token + '\n', TState::Request, 5 + MaxActivationToken + 1, token},
        {"shoe\n", TState::Refused, 4, ""},
        {"show\r\n", TState::Refused, 5, ""},
        {"show \n", TState::Refused, 6, ""},
        {"show a b\n", TState::Refused, 7, ""},
        {"show " + token + "k\n", TState::Refused, 5 + MaxActivationToken + 1, ""},
        {"show gnome", TState::Reading, 10, ""},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.Sent.left(40).toStdString());
        TShowRequestReader reader;
        TState state = TState::Reading;
        qsizetype taken = 0;
        while (state == TState::Reading && taken < row.Sent.size())
            state = reader.Feed(row.Sent.mid(taken++, 1));
        EXPECT_EQ(state, row.Outcome);
        EXPECT_EQ(taken, row.KnownAfter);
        EXPECT_EQ(reader.Token(), row.Token);
        // Once the line is known, what comes after it changes nothing.
        if (row.Outcome != TState::Reading) {
            EXPECT_EQ(reader.Feed("show\n"), row.Outcome);
        }
    }
}

// A caller that sends more at once than any request is long is refused at once, and the
// reader keeps no more than a request's length of it.
TEST(ShowRequestReader, AFloodIsRefusedInOnePiece) {
    TShowRequestReader reader;
    EXPECT_EQ(reader.Feed("show " + QByteArray(1 << 20, 'k')), TState::Refused);
    EXPECT_TRUE(reader.Token().isEmpty());
}

}  // namespace
