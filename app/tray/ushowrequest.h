#pragma once

// The one line a later start sends the running tray program on its socket: "show", then,
// where the launcher gave the start an activation token (XDG_ACTIVATION_TOKEN on Wayland,
// DESKTOP_STARTUP_ID on X11), a space and that token, so that the compositor lets the
// window that shows take the focus. The line comes from any process of the user, so the
// reader takes nothing but this form.

#include <QByteArray>

#include <optional>

// The longest token that is passed on, in bytes; launchers' tokens are well under it.
inline constexpr qsizetype MaxActivationToken = 512;
// The longest request line, its end of line included.
inline constexpr qsizetype MaxShowRequest = 4 + 1 + MaxActivationToken + 1;

// Whether Token can travel in a request: 1 to MaxActivationToken printable ASCII
// characters other than a space.
bool ValidActivationToken(const QByteArray& Token);

// The line for Token; a token that cannot travel is left out, and the window then shows
// without one.
QByteArray EncodeShowRequest(const QByteArray& Token = {});

// The token of a whole request line (with its end of line), empty for a plain "show";
// none for anything else.
std::optional<QByteArray> DecodeShowRequest(const QByteArray& Line);

// Whether Part, the start of a line not yet ended, can still become a request.
bool MayBecomeShowRequest(const QByteArray& Part);

// The token this process was started with, from the environment; empty when it has none
// that can travel.
QByteArray StartActivationToken();

// One request read as its bytes come, in pieces of any size: it tells at the line's end
// whether the line is a request, and refuses it at the first byte that shows it to be none.
// It keeps no more than a request's length, whatever it is fed.
class TShowRequestReader {
public:
    enum class TState { Reading, Request, Refused };

    // Takes the next bytes; once the line is read or refused, more bytes change nothing.
    TState Feed(const QByteArray& Bytes);
    // The request's token once the state is Request, empty for a plain "show".
    const QByteArray& Token() const { return FToken; }

private:
    QByteArray FLine;
    QByteArray FToken;
    TState FState = TState::Reading;
};
