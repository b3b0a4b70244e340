// The line a later start sends the running tray program, over arbitrary bytes: what reads
// as a request carries a token that can travel and reads the same when sent again, and a
// line is never cut off as no request when it reads as one whole.

#include "fuzzsupport.h"

#include "app/tray/ushowrequest.h"

#include <cstdint>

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
    return 0;
}
