#pragma once

// What the user typed and chose in the window, saved or not: the window's process hands it
// to the tray program while it runs and when it ends, and the next window starts from it.
// Nothing of it is written to the disk unless remembering is on.

#include <QByteArray>
#include <QDate>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

// The second person of "Compare with", as the row shows them.
struct TCompareChoice {
    bool On = false;
    QString Name;
    // Invalid while no birth date is given.
    QDate Birth;
    bool Combine = false;

    bool operator==(const TCompareChoice&) const = default;
};

struct TWindowMemory {
    // The name as typed, and the birth date shown (invalid: none).
    QString Name;
    QDate Birth;
    // Days; 0 when the window had none to give.
    int32_t Period = 0;
    // The cycle list's ticks in catalogue order, as "1110000".
    QString Cycles;
    // The day the chart is made for; invalid while it follows today.
    QDate Day;
    int32_t Tab = 0;
    TCompareChoice Compare;
    // The window's place and size (QWidget::saveGeometry), empty before it was first shown.
    QByteArray Geometry;

    bool operator==(const TWindowMemory&) const = default;
};

// One JSON object of the fields above.
QByteArray EncodeWindowMemory(const TWindowMemory& Memory);

// The memory in Bytes, or none when they are no JSON object. Fields of the wrong type or out
// of range are left at their defaults, so that a damaged memory never puts the window in a
// state it could not reach itself.
std::optional<TWindowMemory> DecodeWindowMemory(const QByteArray& Bytes);

// The cycles' ticks as the memory and the settings file keep them, one "1" or "0" a cycle
// in catalogue order ("1110000"), readable in the file.
QString FlagsText(const std::vector<bool>& Flags);
// Flags with the ticks of Text put over them; a shorter text leaves the rest as they are,
// and extra characters are ignored.
std::vector<bool> FlagsOf(const QString& Text, std::vector<bool> Flags);
