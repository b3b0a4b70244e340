#pragma once

// Two people's compatibility as the report, the texts and the JSON answers show it.

#include "bio/uchartinputs.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

struct TCompatCycle {
    QString Name;
    int32_t Period = 0;
    // 0..100, unrounded.
    double Percent = 0;
};

struct TCompatTable {
    TPerson First;
    TPerson Second;
    // Names are phrase keys (or names that are no key).
    std::vector<TCompatCycle> Cycles;
    std::optional<double> Overall;
    QString Lang = QStringLiteral("Eng");
};
