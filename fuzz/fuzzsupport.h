#pragma once

// What the fuzz targets share: a Qt application that needs no display, and checks that
// turn a broken promise into a crash libFuzzer keeps.

#include <QByteArray>

// Creates the application once, on the offscreen platform unless QT_QPA_PLATFORM names
// another: a QApplication when the target builds widgets, else a QCoreApplication.
void StartApplication(bool Widgets);

// Prints What and aborts when Condition is false, so that the input is saved as a crash.
void Require(bool Condition, const char* What);

// The fuzzer's bytes as a byte array that shares them; valid for the call only.
QByteArray InputBytes(const uint8_t* Data, size_t Size);
