#include "bio/ubiocoll.h"

#include <QString>

#include <utility>

#include "plot/uerrors.h"
#include "plot/uline.h"

const std::array<TDefaultCycle, 7> DefaultCycles{{
    {"Physical", 23, 0x0000FF, MarkerSquare, true},
    {"Sensitivity", 28, 0x008000, MarkerCircle, true},
    {"Intellectual", 33, 0xFF0000, MarkerDiagonalCross, true},
    {"Intuitional", 38, 0x000080, MarkerTriangleRight, false},
    {"Aesthetic", 43, 0x800080, MarkerTriangleUp, false},
    {"Self-awareness", 48, 0x808000, MarkerTriangleDown, false},
    {"Spiritual", 53, 0x800000, MarkerFilledSquare, false},
}};

QString CutCycleName(const QString& Name) {
    if (Name.size() <= MaxCycleNameLength)
        return Name;
    qsizetype length = MaxCycleNameLength;
    // Half a character would not survive a later conversion of the name.
    if (Name.at(length - 1).isHighSurrogate())
        --length;
    return Name.left(length);
}

TBioColl::TBioColl() = default;

TBioColl::~TBioColl() {
    Clear();
}

TBioEntry& TBioColl::Add() {
    // Built before anything is appended, so that a failure leaves the catalogue as it was.
    std::unique_ptr<TBioEntry> entry(new TBioEntry);
    auto line = std::make_unique<TBioLineDrawer>();
    auto secondLine = std::make_unique<TBioLineDrawer>();
    FEntries.reserve(FEntries.size() + 1);
    entry->Line = line.release();
    entry->SecondLine = secondLine.release();
    FEntries.push_back(std::move(entry));
    return *FEntries.back();
}

void TBioColl::Delete(int32_t Index) {
    CheckIndex(Index);
    const auto position = FEntries.begin() + Index;
    TBioEntry& entry = **position;
    if (Legend) {
        const int32_t row = LegendRowOf(entry, Index);
        if (row >= 0)
            Legend->DeleteRow(row);
    }
    delete std::exchange(entry.Line, nullptr);
    delete std::exchange(entry.SecondLine, nullptr);
    FEntries.erase(position);
}

void TBioColl::Clear() {
    while (!FEntries.empty()) {
        Delete(0);
    }
}

TBioEntry& TBioColl::Entry(int32_t Index) const {
    CheckIndex(Index);
    return *FEntries[static_cast<size_t>(Index)];
}

// Row Index while every entry has its row; searching by the curve keeps the legend right
// even when an entry was never given one.
int32_t TBioColl::LegendRowOf(const TBioEntry& Entry, int32_t Index) const {
    if (Index < Legend->RowCount() && Legend->Line(Index) == Entry.Line)
        return Index;
    for (int32_t row = 0; row < Legend->RowCount(); ++row) {
        if (Legend->Line(row) == Entry.Line)
            return row;
    }
    return -1;
}

void TBioColl::CheckIndex(int32_t Index) const {
    if (Index < 0 || Index >= Count())
        throw EListError(Index);
}
