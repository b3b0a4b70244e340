#include "app/window/uperiodbox.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

constexpr int Shortest = 10;
constexpr int Longest = 365;
constexpr int Step = 5;

const QRegularExpression Digits(QStringLiteral("^\\s*(\\d{1,6})\\s*$"));

}  // namespace

TPeriodBox::TPeriodBox(QWidget* Parent) : QSpinBox(Parent) {
    setRange(Shortest, Longest);
    setSingleStep(Step);
    setValue(30);
    setWrapping(false);
    // A number being typed is not a period yet: "1" on the way to "120" must not redraw.
    setKeyboardTracking(false);
}

int TPeriodBox::NearestPeriod(int Days) {
    // Five is odd, so no whole number lies halfway between two periods.
    const int nearest = (Days + Step / 2) / Step * Step;
    return std::clamp(nearest, Shortest, Longest);
}

// Any number of days is taken, to be rounded; anything else is refused as it is typed.
QValidator::State TPeriodBox::validate(QString& Input, int& Position) const {
    Q_UNUSED(Position);
    if (Input.trimmed().isEmpty())
        return QValidator::Intermediate;
    return Digits.match(Input).hasMatch() ? QValidator::Acceptable : QValidator::Invalid;
}

int TPeriodBox::valueFromText(const QString& Text) const {
    const QRegularExpressionMatch match = Digits.match(Text);
    return NearestPeriod(match.hasMatch() ? match.captured(1).toInt() : value());
}
