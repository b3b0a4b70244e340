#pragma once

// The catalogue of cycles that the chart and the cycle list share, and the seven cycles
// every chart starts with.

#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "bio/ubiolegend.h"
#include "bio/ubiolines.h"
#include "plot/uoutput.h"

// Longest cycle name kept; a longer one is cut to this many characters.
inline constexpr int32_t MaxCycleNameLength = 127;

// One cycle of the catalogue. Only the catalogue creates and frees entries; it hands them
// out by reference. Whether the cycle is shown is Line->Visible, the one flag that the
// cycle list, the summary band and the legend all read.
struct TBioEntry {
    TBioEntry(const TBioEntry&) = delete;
    TBioEntry& operator=(const TBioEntry&) = delete;

    // Owned by the catalogue: the curve of the (first) person, and of a second person.
    TBioLineDrawer* Line = nullptr;
    TBioLineDrawer* SecondLine = nullptr;
    // Days.
    int32_t CyclePeriod = 0;
    // Also the phrase key of the cycle's name; at most MaxCycleNameLength characters.
    QString CycleName;

private:
    friend class TBioColl;
    TBioEntry() = default;
};

// A cycle as the chart sets it up at start.
struct TDefaultCycle {
    const char* Name;
    int32_t Period;  // days
    TColor Color;
    int32_t MarkerStyle;
    bool ShownAtStart;
};

// Physical, Sensitivity, Intellectual, Intuitional, Aesthetic, Self-awareness, Spiritual;
// the first three shown at start.
extern const std::array<TDefaultCycle, 7> DefaultCycles;

// Name cut to MaxCycleNameLength characters, never between the halves of a surrogate pair.
QString CutCycleName(const QString& Name);

// The ordered entries. Entry i and row i of Legend describe the same cycle: the chart adds
// the row when it sets the entry up, and Delete removes both.
class TBioColl {
public:
    TBioColl();
    // Clears the catalogue, so Legend, if set, must still exist.
    ~TBioColl();
    TBioColl(const TBioColl&) = delete;
    TBioColl& operator=(const TBioColl&) = delete;

    // Appends an entry with two fresh curves that belong to no panel yet; its period and
    // name are the caller's to fill.
    TBioEntry& Add();
    // Removes the entry's legend row, frees Line, then SecondLine (each leaves its panel by
    // itself), then the entry; later entries move down by one. Throws EListError
    // "List index out of bounds (Index)" and changes nothing when there is no such entry.
    // The row is the one that shows the entry's Line, which is row Index as long as every
    // entry got its row; an entry without one leaves the legend alone.
    void Delete(int32_t Index);
    void Clear();
    int32_t Count() const { return static_cast<int32_t>(FEntries.size()); }
    // Throws EListError as Delete does.
    TBioEntry& Entry(int32_t Index) const;

    // The chart's legend; not owned. Without one Delete has no row to remove.
    TBioLegendDrawer* Legend = nullptr;

private:
    void CheckIndex(int32_t Index) const;
    // The legend row of Entry, the entry at Index; -1 when it has none.
    int32_t LegendRowOf(const TBioEntry& Entry, int32_t Index) const;

    std::vector<std::unique_ptr<TBioEntry>> FEntries;
};
