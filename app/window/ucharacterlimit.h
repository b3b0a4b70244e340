#pragma once

// A limit on a line edit's length in characters as readers count them. A line edit's own
// limit counts UTF-16 units, which cuts an emoji or an accented letter in half.

#include <QValidator>

class TCharacterLimit : public QValidator {
    Q_OBJECT

public:
    TCharacterLimit(qsizetype Limit, QObject* Parent);

    // An edit that would pass the limit keeps as much of what was typed or pasted (the
    // text before the cursor) as fits, in whole characters; the rest of the text stays.
    State validate(QString& Input, int& Position) const override;

private:
    qsizetype FLimit;
};
