#pragma once

// The messages between two of Trivane's processes (the tray and its window, the report view
// and its browser): one line each, a word and its arguments, every argument in base64 so
// that no text of a page or a name can end a line or split an argument.

#include <QByteArray>
#include <QList>

struct TLinkMessage {
    QByteArray Verb;
    QList<QByteArray> Args;
};

// The line that carries Verb and Args, with its end of line.
QByteArray EncodeLinkMessage(const QByteArray& Verb, const QList<QByteArray>& Args = {});

// Collects the bytes of a stream as they come and gives back the whole messages in them.
class TLinkReader {
public:
    // The messages that Bytes completes, in order; a part line waits for the rest.
    QList<TLinkMessage> Feed(const QByteArray& Bytes);

private:
    QByteArray FPending;
};
