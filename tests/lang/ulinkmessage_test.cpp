/*
 * Checks that a verb and its byte arguments survive being encoded as one line and read back from a
 * stream cut anywhere. Cases() supplies the messages for the three tests, which encode them with
 * EncodeLinkMessage() and feed the bytes to a TLinkReader whole or in pieces. A reader keeps the
 * unfinished end of a line between calls to Feed(), so every trial starts with a new one.
 */
#include "lang/ulinkmessage.h"

#include <gtest/gtest.h>

#include "qtprinters.h"

#include <QString>

#include <vector>

namespace {

struct TLinkCase {
    const char* Name;
    QByteArray Verb;
    QList<QByteArray> Args;
};

QByteArray AllBytes() {
    QByteArray bytes;
    // The counter is an int because a char cannot reach 256 and the loop would never end.
    for (int i = 0; i < 256; ++i)
        bytes += char(i);
    return bytes;
}

// Arguments that would end a line or split it into more arguments if sent as they are.
std::vector<TLinkCase> Cases() {
    return {
        {"no arguments", "ready", {}},
        {"one empty argument", "text", {""}},
        {"empty arguments around a full one", "size", {"", "640", ""}},
        {"line ends", "html", {"<p>one\ntwo\r\nthree\n</p>\n", "\n"}},
        {"spaces and tabs", "load", {"about:blank?q=a b", "  \t  "}},
        {"non-ASCII text", "text", {QString::fromUtf8("Grüße — 日本語 ✓").toUtf8()}},
        {"every byte", "text", {AllBytes(), QByteArray(3, '\0')}},
        {"base64's own characters", "key", {"Ctrl++", "a/b=c", "=="}},
    };
}

void ExpectMessage(const TLinkMessage& Got, const TLinkCase& Want) {
    EXPECT_EQ(Got.Verb, Want.Verb);
    EXPECT_EQ(Got.Args, Want.Args);
}

TEST(BrowserLink, EveryMessageIsOneLineThatReadsBackAsSent) {
    for (const TLinkCase& c : Cases()) {
        SCOPED_TRACE(c.Name);
        const QByteArray line = EncodeLinkMessage(c.Verb, c.Args);
        ASSERT_TRUE(line.endsWith('\n'));
        // The first line feed is also the last byte, so none inside an argument was sent as it is.
        EXPECT_EQ(line.indexOf('\n'), line.size() - 1);
        // One space for each argument, even an empty one: "", "640", "" must give three, which
        // keeps no argument apart from one empty argument.
        EXPECT_EQ(line.count(' '), c.Args.size());

        TLinkReader reader;
        const QList<TLinkMessage> got = reader.Feed(line);
        ASSERT_EQ(got.size(), 1);
        ExpectMessage(got.front(), c);
        EXPECT_TRUE(reader.Feed({}).isEmpty());
    }
}

TEST(BrowserLink, ALineCutAtAnyByteWaitsForItsEnd) {
    for (const TLinkCase& c : Cases()) {
        SCOPED_TRACE(c.Name);
        const QByteArray line = EncodeLinkMessage(c.Verb, c.Args);
        // The cut stays short of the whole line, so the first piece lacks the line feed and must
        // give nothing; at 0 that piece is empty.
        for (qsizetype cut = 0; cut < line.size(); ++cut) {
            SCOPED_TRACE(testing::Message() << "cut after byte " << cut);
            TLinkReader reader;
            EXPECT_TRUE(reader.Feed(line.left(cut)).isEmpty());
            const QList<TLinkMessage> got = reader.Feed(line.mid(cut));
            ASSERT_EQ(got.size(), 1);
            ExpectMessage(got.front(), c);
        }
    }
}

// All the messages in one stream, handed over in pieces of every size from one byte to the
// whole: the ends of lines fall anywhere in a piece, and several lines share one.
TEST(BrowserLink, AStreamInPiecesOfAnySizeGivesEveryMessageInOrder) {
    const std::vector<TLinkCase> cases = Cases();
    QByteArray stream;
    for (const TLinkCase& c : cases)
        stream += EncodeLinkMessage(c.Verb, c.Args);

    for (qsizetype piece = 1; piece <= stream.size(); ++piece) {
        TLinkReader reader;
        QList<TLinkMessage> got;
        // mid() shortens the last piece: 10 bytes in pieces of 4 would arrive as 4, 4 and 2.
        for (qsizetype at = 0; at < stream.size(); at += piece)
            got += reader.Feed(stream.mid(at, piece));
        ASSERT_EQ(got.size(), qsizetype(cases.size())) << "pieces of " << piece << " bytes";
        for (size_t i = 0; i < cases.size(); ++i) {
            SCOPED_TRACE(testing::Message() << cases[i].Name << ", pieces of " << piece << " bytes");
            ExpectMessage(got[qsizetype(i)], cases[i]);
        }
    }
}

}  // namespace
