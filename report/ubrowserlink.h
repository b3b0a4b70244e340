#pragma once

// The messages between the report view and the browser process that shows the report for
// it: one line each, a word and its arguments, every argument in base64 so that no text of
// a page can end a line or split an argument.

#include <QByteArray>
#include <QList>

struct TBrowserMessage {
    QByteArray Verb;
    QList<QByteArray> Args;
};

// The line that carries Verb and Args, with its end of line.
QByteArray EncodeBrowserMessage(const QByteArray& Verb, const QList<QByteArray>& Args = {});

// Collects the bytes of a stream as they come and gives back the whole messages in them.
class TBrowserMessageReader {
public:
    // The messages that Bytes completes, in order; a part line waits for the rest.
    QList<TBrowserMessage> Feed(const QByteArray& Bytes);

private:
    QByteArray FPending;
};
