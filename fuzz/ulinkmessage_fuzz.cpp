// The link between the program in the notification area and its window's process, over
// arbitrary bytes: the reader gives the same messages however the bytes are cut, each
// message survives being sent again, and a window's memory read from one survives it too.

#include "fuzzsupport.h"

#include "app/settings/uwindowmemory.h"
#include "lang/ulinkmessage.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    const QByteArray Bytes = InputBytes(Data, Size);
    TLinkReader Whole;
    const QList<TLinkMessage> Messages = Whole.Feed(Bytes);
    // The same bytes in pieces of a length the input itself gives.
    TLinkReader Pieces;
    QList<TLinkMessage> Again;
    const qsizetype Step = Bytes.isEmpty() ? 1 : 1 + uint8_t(Bytes[0]) % 7;
    for (qsizetype I = 0; I < Bytes.size(); I += Step)
        Again += Pieces.Feed(Bytes.mid(I, Step));
    Require(Again.size() == Messages.size(), "cut bytes give another number of messages");
    for (qsizetype I = 0; I < Messages.size(); ++I) {
        const TLinkMessage& Message = Messages[I];
        Require(Again[I].Verb == Message.Verb && Again[I].Args == Message.Args,
                "cut bytes give another message");
        if (Message.Verb.contains(' '))
            continue;
        TLinkReader Sent;
        const QList<TLinkMessage> Read = Sent.Feed(EncodeLinkMessage(Message.Verb, Message.Args));
        Require(Read.size() == 1 && Read[0].Verb == Message.Verb && Read[0].Args == Message.Args,
                "a message sent again reads as another");
        for (const QByteArray& Arg : Message.Args) {
            const std::optional<TWindowMemory> Memory = DecodeWindowMemory(Arg);
            if (!Memory)
                continue;
            const std::optional<TWindowMemory> Back = DecodeWindowMemory(EncodeWindowMemory(*Memory));
            Require(Back && *Back == *Memory, "a window's memory changes when sent again");
        }
    }
    return 0;
}
