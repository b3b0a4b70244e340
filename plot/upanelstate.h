#pragma once

// The stored form of a drawing panel: a versioned stream of its settings, each under its
// property name, and the ordered object names of its drawers.

#include <QStringList>

#include <cstdint>

#include "plot/udscene.h"

class QDataStream;

// What a panel stores and restores.
struct TPanelState {
    bool PrintMouseCoords = false;
    bool MaintainAspect = false;
    bool BWColors = false;
    bool ScaleAllowed = false;
    TScaleRect Window;
    TColor Color = 0;
    bool ImmediateDrag = false;
    bool OutputAllowed = true;
    bool AxisVisible = false;
    int32_t BorderWidth = 0;
    QStringList Drawers;
};

// Writes State property by property in declaration order; the drawer list is written also
// when it is empty. A drawer name of more than 1024 bytes in UTF-8 raises EWriteError before
// anything is written; a stream that takes fewer bytes raises it afterwards.
void WritePanelState(QDataStream& Stream, const TPanelState& State);
// Reads what WritePanelState wrote over a copy of State: what the stream does not mention
// keeps its value. A stream that ends early, is damaged or carries an unknown property or a
// value out of range raises EReadError.
TPanelState ReadPanelState(QDataStream& Stream, TPanelState State);
