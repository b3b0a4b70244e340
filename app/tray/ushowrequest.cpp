/*
 * Builds and parses the one-line show request, with one token check for both directions.
 * EncodeShowRequest drops an unfit token, while DecodeShowRequest refuses the whole line for it.
 * TShowRequestReader gathers pieces until a newline lets DecodeShowRequest settle the line; before
 * that, MayBecomeShowRequest can end it early.
 */
#include "app/tray/ushowrequest.h"

#include <QtGlobal>

#include <algorithm>

namespace {

const QByteArray ShowVerb = "show";

}  // namespace

bool ValidActivationToken(const QByteArray& Token) {
    // Bytes from 0x80 up fail whether char is signed or not: they are either negative or above
    // 0x7f.
    return !Token.isEmpty() && Token.size() <= MaxActivationToken &&
           std::all_of(Token.begin(), Token.end(), [](char C) { return C > ' ' && C < 0x7f; });
}

QByteArray EncodeShowRequest(const QByteArray& Token) {
    return ValidActivationToken(Token) ? ShowVerb + ' ' + Token + '\n' : ShowVerb + '\n';
}

std::optional<QByteArray> DecodeShowRequest(const QByteArray& Line) {
    if (Line.size() > MaxShowRequest || !Line.endsWith('\n'))
        return std::nullopt;
    const QByteArray body = Line.chopped(1);
    if (body == ShowVerb)
        return QByteArray();
    if (!body.startsWith(ShowVerb + ' '))
        return std::nullopt;
    QByteArray token = body.mid(ShowVerb.size() + 1);
    // "show \n" ends here too: its token is empty, and a plain request has no space.
    if (!ValidActivationToken(token))
        return std::nullopt;
    return token;
}

bool MayBecomeShowRequest(const QByteArray& Part) {
    // "sh" and an empty Part pass, "shx" does not.
    if (Part.size() <= ShowVerb.size())
        return ShowVerb.startsWith(Part);
    // What may follow "show " is a token's first characters.
    const QByteArray token = Part.mid(ShowVerb.size() + 1);
    return Part.startsWith(ShowVerb + ' ') && token.size() <= MaxActivationToken &&
           (token.isEmpty() || ValidActivationToken(token));
}

QByteArray StartActivationToken() {
    // Wayland's token where both are set: the compositor is the one to ask for the focus.
    for (const char* name : {"XDG_ACTIVATION_TOKEN", "DESKTOP_STARTUP_ID"}) {
        // A variable set to an unfit value counts as unset, so the next one is still tried.
        if (const QByteArray token = qgetenv(name); ValidActivationToken(token))
            return token;
    }
    return {};
}

TShowRequestReader::TState TShowRequestReader::Feed(const QByteArray& Bytes) {
    if (FState != TState::Reading)
        return FState;
    // Past a request's length the line is refused whatever follows, so no more is kept.
    FLine += Bytes.left(MaxShowRequest + 1 - FLine.size());
    if (const qsizetype end = FLine.indexOf('\n'); end >= 0) {
        // Bytes after the newline are dropped: "show\nabc" is read as "show\n".
        const std::optional<QByteArray> token = DecodeShowRequest(FLine.left(end + 1));
        FState = token ? TState::Request : TState::Refused;
        FToken = token.value_or(QByteArray());
    } else if (!MayBecomeShowRequest(FLine)) {
        FState = TState::Refused;
    }
    return FState;
}
