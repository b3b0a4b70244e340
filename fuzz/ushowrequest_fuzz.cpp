// The line a later start sends the running tray program, over arbitrary bytes: what reads
// as a request carries a token that can travel and reads the same when sent again, and a
// line is never cut off as no request when it reads as one whole. Read as it comes, in
// pieces of sizes the first byte chooses, the bytes end as their first line read whole does.

#include "fuzzsupport.h"

#include "app/tray/ushowrequest.h"

#include <cstdint>

namespace {

void ReadInPieces(const QByteArray& Bytes) {
    const qsizetype piece = Bytes.isEmpty() ? 1 : 1 + uint8_t(Bytes[0]) % 64;
    TShowRequestReader reader;
    TShowRequestReader::TState state = TShowRequestReader::TState::Reading;
    for (qsizetype at = 0; at < Bytes.size(); at += piece)
        state = reader.Feed(Bytes.mid(at, piece));
    const qsizetype end = Bytes.indexOf('\n');
    if (end < 0) {
        Require((state == TShowRequestReader::TState::Reading) == MayBecomeShowRequest(Bytes),
                "a line not yet ended is refused, or kept, against what it may become");
        return;
    }
    const std::optional<QByteArray> whole = DecodeShowRequest(Bytes.left(end + 1));
    Require((state == TShowRequestReader::TState::Request) == whole.has_value(),
            "a line read in pieces ends otherwise than read whole");
    Require(!whole || reader.Token() == *whole, "a token read in pieces is changed");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    const QByteArray Bytes = InputBytes(Data, Size);
    const std::optional<QByteArray> Token = DecodeShowRequest(Bytes);
    if (Token) {
        Require(Token->isEmpty() || ValidActivationToken(*Token), "a request carries a token that cannot travel");
        Require(Bytes.size() <= MaxShowRequest, "an oversized line reads as a request");
        Require(EncodeShowRequest(*Token) == Bytes, "a request sent again reads as another");
        Require(MayBecomeShowRequest(Bytes.chopped(1)), "the start of a request is refused before its end");
    }
    // Whatever the bytes, a token made of them travels only when it is a valid one.
    const std::optional<QByteArray> Again = DecodeShowRequest(EncodeShowRequest(Bytes));
    Require(Again && *Again == (ValidActivationToken(Bytes) ? Bytes : QByteArray()),
            "a token is changed on its way");
    ReadInPieces(Bytes);
    return 0;
}
