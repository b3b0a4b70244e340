#pragma once

// The period box: days shown, 10 to 365 in steps of 5. The arrows, keys and wheel step it;
// a typed number becomes the nearest allowed period on Enter or when the box is left.

#include <QSpinBox>

class TPeriodBox : public QSpinBox {
    Q_OBJECT

public:
    explicit TPeriodBox(QWidget* Parent = nullptr);

    // The allowed period nearest to Days: a multiple of 5 within 10..365.
    static int NearestPeriod(int Days);

protected:
    QValidator::State validate(QString& Input, int& Position) const override;
    int valueFromText(const QString& Text) const override;
};
