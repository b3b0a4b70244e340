// A drawing panel's stored state read from arbitrary bytes, its drawers then found by name
// among its owner's children (which renders them into a small bitmap when zooming is
// allowed), and the state written and read back before and after.

#include "fuzzsupport.h"

#include "plot/udpanel.h"
#include "plot/uline.h"
#include "plot/uoutput.h"

#include <QDataStream>
#include <QIODevice>
#include <QWidget>

#include <bit>
#include <cmath>
#include <vector>

namespace {

// The owner of every panel: a curve, a second drawer of the same name in other letters
// (never chosen, being the later one), a plain drawer, an unnamed drawer and an object
// that is no drawer.
struct TOwner {
    TOwner() {
        auto* Curve = new TLine(&Widget);
        Curve->setObjectName(QStringLiteral("Curve"));
        for (int I = 0; I <= 20; ++I)
            Curve->Points().Add(I * 0.05, std::sin(I * 0.3), I == 10 ? 0 : 1);
        Named(new TDrawer(&Widget), "CURVE");
        Named(new TDrawer(&Widget), "Legend");
        Named(new TDrawer(&Widget), "");
        Named(new QObject(&Widget), "Axis");
    }
    static void Named(QObject* Object, const char* Name) {
        Object->setObjectName(QString::fromLatin1(Name));
    }

    QWidget Widget;
};

TOwner* Owner = nullptr;

QByteArray Stored(const TDPanel& Panel) {
    QByteArray Bytes;
    QDataStream Stream(&Bytes, QIODevice::WriteOnly);
    Panel.WriteState(Stream);
    return Bytes;
}

// Every stored property but the drawer list, compared bit for bit.
bool SameProperties(const TDPanel& A, const TDPanel& B) {
    const auto Bits = [](double Value) { return std::bit_cast<quint64>(Value); };
    return A.PrintMouseCoords == B.PrintMouseCoords && A.MaintainAspect() == B.MaintainAspect() &&
           A.BWColors() == B.BWColors() && A.ScaleAllowed == B.ScaleAllowed &&
           Bits(A.X0()) == Bits(B.X0()) && Bits(A.Y0()) == Bits(B.Y0()) &&
           Bits(A.X1()) == Bits(B.X1()) && Bits(A.Y1()) == Bits(B.Y1()) &&
           (A.Color() & 0xFFFFFF) == B.Color() && A.ImmediateDrag == B.ImmediateDrag &&
           A.OutputAllowed == B.OutputAllowed && A.AxisVisible() == B.AxisVisible() &&
           A.BorderWidth() == B.BorderWidth();
}

QStringList DrawerNames(const TDPanel& Panel) {
    QStringList Names;
    for (int32_t I = 0; I < Panel.Drawers()->Count(); ++I)
        Names.append(Panel.Drawers()->Get(I)->objectName());
    return Names;
}

// What the panel writes reads back into a fresh panel as the same properties, with its
// drawers' names waiting for Loaded.
void CheckRoundTrip(const TDPanel& Panel) {
    const QByteArray Bytes = Stored(Panel);
    TDPanel Copy;
    QDataStream Stream(Bytes);
    Copy.ReadState(Stream);
    Require(Stream.atEnd(), "reading back left bytes behind");
    Require(SameProperties(Panel, Copy), "properties changed on their way through a stream");
    Require(Copy.PendingNames() == DrawerNames(Panel), "drawer names changed on their way");
}

// The first drawer among the owner's children with that name in any letter case.
TDrawer* ExpectedDrawer(const QString& Name) {
    if (Name.isEmpty())
        return nullptr;
    for (QObject* Child : Owner->Widget.children()) {
        auto* Drawer = qobject_cast<TDrawer*>(Child);
        if (Drawer && Drawer->objectName().compare(Name, Qt::CaseInsensitive) == 0)
            return Drawer;
    }
    return nullptr;
}

void CheckLoaded(const TDPanel& Panel, const std::vector<TDrawer*>& Before,
                 const QStringList& Names) {
    std::vector<TDrawer*> Expected = Before;
    for (const QString& Name : Names) {
        if (TDrawer* Drawer = ExpectedDrawer(Name))
            Expected.push_back(Drawer);
    }
    std::vector<TDrawer*> Actual;
    for (int32_t I = 0; I < Panel.Drawers()->Count(); ++I)
        Actual.push_back(Panel.Drawers()->Get(I));
    Require(Actual == Expected, "Loaded added other drawers than those named");
    Require(Panel.PendingNames().isEmpty(), "Loaded kept names for later");
    if (Panel.ScaleAllowed) {
        Require(Panel.X0() <= Panel.X1() && Panel.Y0() <= Panel.Y1(), "an unsorted window");
        Require(Panel.History()->Count() == 1, "Loaded recorded no window");
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    StartApplication(true);
    Owner = new TOwner;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    TBitmapOutput Device(1, 1);
    TDPanel Panel(&Owner->Widget);
    Panel.Output = &Device;
    Panel.resize(48, 32);
    const QByteArray Before = Stored(Panel);
    QDataStream Stream(InputBytes(Data, Size));
    try {
        Panel.ReadState(Stream);
    } catch (const EReadError&) {
        Require(Stored(Panel) == Before, "a refused stream changed the panel");
        Require(Panel.PendingNames().isEmpty(), "a refused stream left drawer names");
        return 0;
    }
    CheckRoundTrip(Panel);

    std::vector<TDrawer*> Drawers;
    for (int32_t I = 0; I < Panel.Drawers()->Count(); ++I)
        Drawers.push_back(Panel.Drawers()->Get(I));
    const QStringList Names = Panel.PendingNames();
    Panel.Loaded();
    CheckLoaded(Panel, Drawers, Names);
    CheckRoundTrip(Panel);
    return 0;
}
