#include "app/window/ucharacterlimit.h"

#include "lang/utext.h"

#include <algorithm>

TCharacterLimit::TCharacterLimit(qsizetype Limit, QObject* Parent)
    : QValidator(Parent), FLimit(Limit) {}

QValidator::State TCharacterLimit::validate(QString& Input, int& Position) const {
    if (CharacterCount(Input) <= FLimit)
        return Acceptable;
    const QString after = Input.mid(Position);
    const qsizetype room = std::max<qsizetype>(0, FLimit - CharacterCount(after));
    const QString before = LeftCharacters(Input.left(Position), room);
    // Joined again, the two parts could still pass the limit where the part after the
    // cursor alone does.
    Input = LeftCharacters(before + after, FLimit);
    Position = int(std::min(before.size(), Input.size()));
    return Acceptable;
}
