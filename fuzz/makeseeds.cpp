// Writes the seeds that the code itself produces: array streams from SaveToStream into
// FOLDER/udarray and panel states from WriteState into FOLDER/udpanel.
//
//   fuzz_seeds FOLDER

#include "fuzzsupport.h"

#include "plot/udpanel.h"

#include <QBuffer>
#include <QDataStream>
#include <QDir>
#include <QFile>

#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {

void Write(const QDir& Folder, const QString& Name, const QByteArray& Bytes) {
    QFile File(Folder.filePath(Name));
    // The && keeps write from running on a file that did not open, and a short write counts as
    // failure too, so a truncated seed ends the program.
    Require(File.open(QIODevice::WriteOnly) && File.write(Bytes) == Bytes.size(),
            "a seed cannot be written");
}

// The streams follow one another in the order of Arrays with nothing between them, so a reader has
// to find the end of each array from its own data.
QByteArray SavedArrays(const std::vector<const TDArray*>& Arrays) {
    QBuffer Buffer;
    Buffer.open(QIODevice::WriteOnly);
    for (const TDArray* Array : Arrays)
        Array->SaveToStream(Buffer);
    return Buffer.data();
}

void WriteArraySeeds(const QDir& Folder) {
    TIntegerArray Empty;
    TIntegerArray Integers;
    for (int32_t Value : {1, -1, INT32_MAX, INT32_MIN, 0})
        Integers.Add(Value);
    // More than one 64-element step of doubles.
    TDArray Doubles(sizeof(double));
    // 64 elements fill the first step and the other 6 start a second one.
    for (int I = 0; I < 70; ++I) {
        const double Value = std::sin(I * 0.1);
        Doubles.Add(&Value);
    }
    TLastScales Windows;
    // Two windows of different scale, so that the element size of this array differs from that of
    // the integers saved behind it.
    Windows.Push({0, 0, 1, 1});
    Windows.Push({-5, 2.5, 30, 1e6});
    TDArray Bytes(1);
    for (char Byte : {'a', 'b', 'c'})
        Bytes.Add(&Byte);

    Write(Folder, "integers_empty", SavedArrays({&Empty.Items()}));
    Write(Folder, "integers", SavedArrays({&Integers.Items()}));
    Write(Folder, "doubles_70", SavedArrays({&Doubles}));
    Write(Folder, "windows_then_integers", SavedArrays({&Windows.Items(), &Integers.Items()}));
    Write(Folder, "bytes", SavedArrays({&Bytes}));
}

// Owner is the parent of the panel and lives on the stack, so the state must be written before the
// return destroys both. Setup receives Owner as well, to give further objects the same lifetime.
QByteArray StoredPanel(const std::function<void(TDPanel&, QWidget&)>& Setup) {
    QWidget Owner;
    auto* Panel = new TDPanel(&Owner);
    Setup(*Panel, Owner);
    QByteArray Bytes;
    QDataStream Stream(&Bytes, QIODevice::WriteOnly);
    Panel->WriteState(Stream);
    return Bytes;
}

// Owner is passed as the parent; the panel's list is then given the same pointer. Name is read as
// UTF-8, which the accented name below relies on.
void AddDrawer(TDPanel& Panel, QWidget& Owner, const char* Name) {
    auto* Drawer = new TDrawer(&Owner);
    Drawer->setObjectName(QString::fromUtf8(Name));
    Panel.Drawers()->Add(Drawer);
}

void WritePanelSeeds(const QDir& Folder) {
    Write(Folder, "default", StoredPanel([](TDPanel&, QWidget&) {}));
    Write(Folder, "chart", StoredPanel([](TDPanel& Panel, QWidget& Owner) {
              // The names mix upper and lower case and include an empty one, and their order here
              // is the order in which the drawers are added.
              for (const char* Name : {"Curve", "legend", "", "Axis", "Gone"})
                  AddDrawer(Panel, Owner, Name);
              Panel.ScaleAllowed = true;
              Panel.SetAxisVisible(true);
              Panel.SetBorderWidth(20);
              Panel.SetX0(-1), Panel.SetY0(-1.5), Panel.SetX1(1), Panel.SetY1(1.5);
          }));
    Write(Folder, "narrow_window", StoredPanel([](TDPanel& Panel, QWidget& Owner) {
              AddDrawer(Panel, Owner, "curve");
              Panel.ScaleAllowed = true;
              Panel.SetMaintainAspect(true);
              // Asks for a degenerate window: X0 equals X1, so the width is 0, and Y0 at 2 lies
              // above Y1 at -3.
              Panel.SetX0(1e6), Panel.SetY0(2), Panel.SetX1(1e6), Panel.SetY1(-3);
          }));
    Write(Folder, "switches", StoredPanel([](TDPanel& Panel, QWidget& Owner) {
              AddDrawer(Panel, Owner, "Légende");
              Panel.PrintMouseCoords = true;
              Panel.SetBWColors(true);
              Panel.ImmediateDrag = true;
              Panel.OutputAllowed = false;
              Panel.SetColor(0x123456);
              Panel.SetBorderWidth(0);
          }));
}

QDir MadeFolder(const QString& Path) {
    // mkpath also succeeds when the folder exists, so a second run overwrites the seeds of the
    // same names.
    Require(QDir().mkpath(Path), "a seed folder cannot be made");
    return QDir(Path);
}

}  // namespace

int main(int Argc, char** Argv) {
    if (Argc != 2) {
        std::fputs("usage: fuzz_seeds FOLDER\n", stderr);
        return 2;
    }
    // The panel seeds construct widgets, which need a QApplication, so it must exist before
    // WritePanelSeeds runs.
    StartApplication(true);
    const QString Root = QString::fromLocal8Bit(Argv[1]);
    WriteArraySeeds(MadeFolder(Root + QStringLiteral("/udarray")));
    WritePanelSeeds(MadeFolder(Root + QStringLiteral("/udpanel")));
    return 0;
}
