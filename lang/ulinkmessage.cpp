/*
 * Turns messages into newline-ended lines of base64 words and back, whatever pieces the stream
 * arrives in.
 */
#include "lang/ulinkmessage.h"

QByteArray EncodeLinkMessage(const QByteArray& Verb, const QList<QByteArray>& Args) {
    QByteArray line = Verb;
    for (const QByteArray& arg : Args)
        line += ' ' + arg.toBase64();
    return line + '\n';
}

QList<TLinkMessage> TLinkReader::Feed(const QByteArray& Bytes) {
    FPending += Bytes;
    QList<TLinkMessage> messages;
    qsizetype start = 0;
    for (qsizetype end; (end = FPending.indexOf('\n', start)) >= 0; start = end + 1) {
        const QList<QByteArray> words = FPending.mid(start, end - start).split(' ');
        // An empty line still splits into one empty word, so front() is valid.
        TLinkMessage message{words.front(), {}};
        for (qsizetype i = 1; i < words.size(); ++i)
            message.Args += QByteArray::fromBase64(words[i]);
        messages += message;
    }
    // An unfinished line stays here for the next call.
    FPending.remove(0, start);
    return messages;
}
