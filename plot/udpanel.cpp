#include "plot/udpanel.h"

#include <QDataStream>
#include <QFontMetrics>
#include <QPainter>
#include <QPalette>
#include <QStringDecoder>

#include <bit>
#include <cmath>
#include <utility>
#include <vector>

namespace {

// The narrowest window span in world units, both when rendering and when setting a window.
constexpr double MinSpan = 0.1;

// Sorts a pair and widens it to MinSpan from its lower end, as a render sees the window.
void NormaliseForRender(double& Lo, double& Hi) {
    if (Lo > Hi)
        std::swap(Lo, Hi);
    if (std::fabs(Hi - Lo) < MinSpan)
        Hi = Lo + MinSpan;
}

// Sorts a pair and widens it to MinSpan about its centre, as a window is set.
void NormaliseForWindow(double A, double B, double& Lo, double& Hi) {
    Lo = A < B ? A : B;
    Hi = A < B ? B : A;
    if (Hi - Lo < MinSpan) {
        const double middle = Lo + (Hi - Lo) / 2;
        Lo = middle - MinSpan / 2;
        Hi = middle + MinSpan / 2;
    }
}

}  // namespace

// ---------------------------------------------------------------------------------------
// TLastScales

TLastScales::TLastScales() : FItems(sizeof(TScaleRect)) {}

void TLastScales::SetCount(int32_t N) {
    if (N < 0 || N > Count())
        throw EOutofRange("Out of range!");
    FItems.SetCount(N);
}

TScaleRect TLastScales::Get(int32_t Index) const {
    if (Index < 0 || Index >= Count())
        throw EOutofRange("Out of range!");
    TScaleRect result;
    FItems.Get(Index, &result);
    return result;
}

void TLastScales::Push(const TScaleRect& R) {
    FItems.Add(&R);
    if (Count() > MaxCount)
        FItems.Delete(0);
}

// ---------------------------------------------------------------------------------------
// TDPanel: life and the world window

TDPanel::TDPanel(QWidget* Parent) : QWidget(Parent) {
    // paintEvent covers every pixel, so Qt need not clear the area first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Moves without a button held feed the readout and the drawers too.
    setMouseTracking(true);
    Color = FromQColor(palette().color(QPalette::Button));
    Drawers.Scale = {
        .Kx = 0, .Ky = 0, .X0 = 0, .Y0 = 0, .X1 = 1, .Y1 = 1, .Width = width(), .Height = height()};
    FReady = true;
    FConverter = std::make_unique<TDrawer>();
}

TDPanel::~TDPanel() {
    FReady = false;
}

void TDPanel::SetWorldWindow(double AX0, double AY0, double AX1, double AY1) {
    if (!ScaleAllowed)
        return;
    TScaleRect window;
    NormaliseForWindow(AX0, AX1, window.X0, window.X1);
    NormaliseForWindow(AY0, AY1, window.Y0, window.Y1);
    Drawers.Scale.X0 = window.X0;
    Drawers.Scale.Y0 = window.Y0;
    Drawers.Scale.X1 = window.X1;
    Drawers.Scale.Y1 = window.Y1;
    History.Push(window);
    Redraw();
}

void TDPanel::Redraw() {
    Paint();
}

// Every Paint of this class consumes the request, and it is withdrawn afterwards in case a
// descendant's Paint ignores it, so that it never saves a later render.
void TDPanel::Repaint() {
    FPictureCurrent = true;
    Paint();
    FPictureCurrent = false;
}

// ---------------------------------------------------------------------------------------
// TDPanel: rendering

void TDPanel::Paint() {
    const bool copyOnly = std::exchange(FPictureCurrent, false);
    if (!FReady || !Output || width() <= 0 || height() <= 0)
        return;
    if (!copyOnly) {
        // The device is one pixel wider and higher than the panel. The panel sizes it, so
        // it also makes the drawing rectangle its size: a rectangle left from an earlier
        // size would leave part of the picture uncleared.
        Output->SetSize(width() + 1, height() + 1);
        Output->Area = {0, 0, width(), height()};
        RenderTo(*Output, width(), height(), false);
    }
    if (OutputAllowed)
        ShowPicture();
}

void TDPanel::RenderTo(TBaseOutput& Device, int32_t W, int32_t H, bool KeepBackground) {
    TDrawScale scale = Drawers.Scale;
    scale.Width = W;
    scale.Height = H;
    Device.SetBrushColor(Color);
    if (!KeepBackground)
        Device.Clear();
    NormaliseForRender(scale.X0, scale.X1);
    NormaliseForRender(scale.Y0, scale.Y1);
    scale.Kx = std::fabs(W / (scale.X1 - scale.X0));
    scale.Ky = std::fabs(H / (scale.Y1 - scale.Y0));
    // One scale for both axes keeps the top-left corner (X0, Y1) in place.
    if (MaintainAspect)
        scale.Kx = scale.Ky = std::fmin(scale.Kx, scale.Ky);
    Drawers.Scale = scale;
    Drawers.Output = &Device;
    Drawers.BWColors = BWColors;
    Drawers.PaintAll();
}

void TDPanel::ShowPicture() {
    FShownFrame.reset();
    FShownDragLine.reset();
    FReadoutPixels.clear();
    FReadoutWorld.clear();
    update();
}

void TDPanel::resizeEvent(QResizeEvent*) {
    Paint();
}

// ---------------------------------------------------------------------------------------
// TDPanel: showing the picture

void TDPanel::paintEvent(QPaintEvent*) {
    QPainter canvas(this);
    PaintPicture(canvas);
    PaintRubberFigures(canvas);
    PaintReadout(canvas);
}

// Whatever the picture does not cover (before the first render, or after a resize that
// could not render) shows the background instead of stale screen contents.
void TDPanel::PaintPicture(QPainter& Canvas) const {
    const TBaseOutput* picture = Picture();
    if (!picture || picture->FWidth < width() || picture->FHeight < height()) {
        Canvas.fillRect(rect(), ToQColor(Color));
    }
    if (picture)
        picture->CopyToCanvas({0, 0, width(), height()}, Canvas, 0, 0);
}

namespace {

// The one-pixel outline of Frame (end-exclusive) as rectangles that do not overlap, so
// that an inverting fill touches every outline pixel exactly once.
std::vector<QRect> FramePieces(const QRect& Frame) {
    const int l = Frame.x(), t = Frame.y(), w = Frame.width(), h = Frame.height();
    std::vector<QRect> pieces;
    if (w <= 0 || h <= 0)
        return pieces;
    pieces.emplace_back(l, t, w, 1);
    if (h > 1)
        pieces.emplace_back(l, t + h - 1, w, 1);
    if (h > 2)
        pieces.emplace_back(l, t + 1, 1, h - 2);
    if (h > 2 && w > 1)
        pieces.emplace_back(l + w - 1, t + 1, 1, h - 2);
    return pieces;
}

}  // namespace

// The rubber figures invert the picture under them (NOT-XOR with their colour), so they
// show on any background: on white the frame is red and the drag line blue.
void TDPanel::PaintRubberFigures(QPainter& Canvas) const {
    if (!FShownFrame && !FShownDragLine)
        return;
    Canvas.save();
    Canvas.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
    if (FShownFrame) {
        for (const QRect& piece : FramePieces(*FShownFrame)) {
            Canvas.fillRect(piece, ToQColor(0x0000FF));
        }
    }
    if (FShownDragLine) {
        QPen pen(ToQColor(0xFF0000));
        pen.setStyle(Qt::DashDotLine);
        pen.setWidth(0);
        Canvas.setPen(pen);
        Canvas.drawLine(*FShownDragLine);
    }
    Canvas.restore();
}

// Each line's top-left corner is fixed, (5, 5) and (5, 20), on a box of the background.
void TDPanel::PaintReadout(QPainter& Canvas) const {
    if (FReadoutPixels.isEmpty())
        return;
    const QFontMetrics metrics(font());
    Canvas.setFont(font());
    Canvas.setPen(ToQColor(0x000000));
    const std::pair<const QString*, int> lines[] = {{&FReadoutPixels, 5}, {&FReadoutWorld, 20}};
    for (const auto& [text, top] : lines) {
        if (text->isEmpty())
            continue;
        const QRect box(5, top, metrics.horizontalAdvance(*text), metrics.height());
        Canvas.fillRect(box, ToQColor(Color));
        Canvas.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, *text);
    }
}

// ---------------------------------------------------------------------------------------
// TDPanel: storing and restoring

// What WriteState stores and ReadState restores.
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

namespace {

// "TDP1": the stream holds a panel.
constexpr quint32 StreamMagic = 0x54445031;
constexpr quint16 StreamVersion = 1;
// Bounds on what a stream may claim, so that a damaged one cannot make us allocate much:
// property names are short identifiers, drawer names object names.
constexpr int MaxPropertyName = 64;
constexpr quint32 MaxStoredDrawers = 65536;
constexpr int MaxDrawerName = 1024;
constexpr qint32 MaxBorderWidth = 65535;

// Reads the primitive values of a panel stream, refusing any that ends early.
class TStateReader {
public:
    explicit TStateReader(QDataStream& Stream) : FStream(Stream) { Check(); }

    template <typename T>
    T Read() {
        T value{};
        FStream >> value;
        Check();
        return value;
    }

    QByteArray ReadBytes(int Length) {
        QByteArray bytes(Length, Qt::Uninitialized);
        if (Length > 0 && FStream.readRawData(bytes.data(), Length) != Length)
            Fail();
        return bytes;
    }

    bool ReadBool(const char* Name) {
        const quint8 value = Read<quint8>();
        if (value > 1)
            Refuse(Name, "is not a Boolean");
        return value == 1;
    }

    double ReadDouble(const char* Name) {
        const double value = std::bit_cast<double>(Read<quint64>());
        if (!std::isfinite(value))
            Refuse(Name, "is not a finite number");
        return value;
    }

    [[noreturn]] static void Refuse(const char* Name, const char* Problem) {
        throw EReadError(QStringLiteral("Panel stream: property %1 %2")
                             .arg(QLatin1String(Name), QLatin1String(Problem))
                             .toStdString());
    }

private:
    void Check() {
        if (FStream.status() != QDataStream::Ok)
            Fail();
    }
    [[noreturn]] static void Fail() { throw EReadError("Panel stream ended early"); }

    QDataStream& FStream;
};

QString ReadDrawerName(TStateReader& Reader) {
    const quint16 length = Reader.Read<quint16>();
    if (length > MaxDrawerName)
        TStateReader::Refuse("Drawers", "holds a name that is too long");
    const QByteArray bytes = Reader.ReadBytes(length);
    QStringDecoder decoder(QStringDecoder::Utf8);
    QString name = decoder(bytes);
    if (decoder.hasError())
        TStateReader::Refuse("Drawers", "holds a name that is not UTF-8");
    return name;
}

QStringList ReadDrawerNames(TStateReader& Reader) {
    const quint32 count = Reader.Read<quint32>();
    if (count > MaxStoredDrawers)
        TStateReader::Refuse("Drawers", "holds too many names");
    // No reserve: the count is only a claim, and each name must arrive before it is kept.
    QStringList names;
    for (quint32 i = 0; i < count; ++i)
        names.append(ReadDrawerName(Reader));
    return names;
}

void WriteName(QDataStream& Stream, const QByteArray& Utf8, int Width) {
    if (Width == 1) {
        Stream << static_cast<quint8>(Utf8.size());
    } else {
        Stream << static_cast<quint16>(Utf8.size());
    }
    Stream.writeRawData(Utf8.constData(), static_cast<int>(Utf8.size()));
}

void WriteProperty(QDataStream& Stream, const char* Name) {
    WriteName(Stream, QByteArray(Name), 1);
}

void WriteBool(QDataStream& Stream, const char* Name, bool Value) {
    WriteProperty(Stream, Name);
    Stream << static_cast<quint8>(Value ? 1 : 0);
}

void WriteDouble(QDataStream& Stream, const char* Name, double Value) {
    WriteProperty(Stream, Name);
    Stream << std::bit_cast<quint64>(Value);
}

struct TBoolProperty {
    const char* Name;
    bool TPanelState::*Field;
};

const TBoolProperty BoolProperties[] = {
    {"PrintMouseCoords", &TPanelState::PrintMouseCoords},
    {"MaintainAspect", &TPanelState::MaintainAspect},
    {"BWColors", &TPanelState::BWColors},
    {"ScaleAllowed", &TPanelState::ScaleAllowed},
    {"ImmediateDrag", &TPanelState::ImmediateDrag},
    {"OutputAllowed", &TPanelState::OutputAllowed},
    {"AxisVisible", &TPanelState::AxisVisible},
};

struct TWindowProperty {
    const char* Name;
    double TScaleRect::*Field;
};

const TWindowProperty WindowProperties[] = {
    {"X0", &TScaleRect::X0},
    {"Y0", &TScaleRect::Y0},
    {"X1", &TScaleRect::X1},
    {"Y1", &TScaleRect::Y1},
};

bool ReadBoolProperty(TStateReader& Reader, const QByteArray& Name, TPanelState& State) {
    for (const TBoolProperty& property : BoolProperties) {
        if (Name != property.Name)
            continue;
        State.*property.Field = Reader.ReadBool(property.Name);
        return true;
    }
    return false;
}

bool ReadWindowProperty(TStateReader& Reader, const QByteArray& Name, TPanelState& State) {
    for (const TWindowProperty& property : WindowProperties) {
        if (Name != property.Name)
            continue;
        State.Window.*property.Field = Reader.ReadDouble(property.Name);
        return true;
    }
    return false;
}

bool ReadOtherProperty(TStateReader& Reader, const QByteArray& Name, TPanelState& State) {
    if (Name == "Color") {
        const quint32 color = Reader.Read<quint32>();
        if (color > 0xFFFFFF)
            TStateReader::Refuse("Color", "is not a colour 0x00BBGGRR");
        State.Color = color;
    } else if (Name == "BorderWidth") {
        const qint32 width = Reader.Read<qint32>();
        if (width < 0 || width > MaxBorderWidth) {
            TStateReader::Refuse("BorderWidth", "is out of range");
        }
        State.BorderWidth = width;
    } else if (Name == "Drawers") {
        State.Drawers = ReadDrawerNames(Reader);
    } else {
        return false;
    }
    return true;
}

// The value of one property, stored into State; false for a name no panel has.
bool ReadProperty(TStateReader& Reader, const QByteArray& Name, TPanelState& State) {
    return ReadBoolProperty(Reader, Name, State) || ReadWindowProperty(Reader, Name, State) ||
           ReadOtherProperty(Reader, Name, State);
}

}  // namespace

TPanelState TDPanel::CurrentState() const {
    TPanelState state{PrintMouseCoords,
                      MaintainAspect,
                      BWColors,
                      ScaleAllowed,
                      {X0(), Y0(), X1(), Y1()},
                      Color,
                      ImmediateDrag,
                      OutputAllowed,
                      AxisVisible,
                      BorderWidth,
                      {}};
    for (int32_t i = 0; i < Drawers.Count(); ++i) {
        state.Drawers.append(Drawers.Get(i)->objectName());
    }
    return state;
}

// Property by property in declaration order, each under its name; the drawer list is
// written also when it is empty. A name of length 0 ends the properties.
void TDPanel::WriteState(QDataStream& Stream) const {
    const TPanelState state = CurrentState();
    for (const QString& name : state.Drawers) {
        if (name.toUtf8().size() > MaxDrawerName) {
            throw EWriteError("Panel stream: a drawer name is too long to store");
        }
    }
    Stream << StreamMagic << StreamVersion;
    WriteBool(Stream, "PrintMouseCoords", state.PrintMouseCoords);
    WriteBool(Stream, "MaintainAspect", state.MaintainAspect);
    WriteBool(Stream, "BWColors", state.BWColors);
    WriteBool(Stream, "ScaleAllowed", state.ScaleAllowed);
    WriteDouble(Stream, "X0", state.Window.X0);
    WriteDouble(Stream, "Y0", state.Window.Y0);
    WriteDouble(Stream, "X1", state.Window.X1);
    WriteDouble(Stream, "Y1", state.Window.Y1);
    // The top byte of a colour carries nothing.
    WriteProperty(Stream, "Color");
    Stream << static_cast<quint32>(state.Color & 0xFFFFFF);
    WriteBool(Stream, "ImmediateDrag", state.ImmediateDrag);
    WriteBool(Stream, "OutputAllowed", state.OutputAllowed);
    WriteBool(Stream, "AxisVisible", state.AxisVisible);
    WriteProperty(Stream, "BorderWidth");
    Stream << static_cast<qint32>(state.BorderWidth);
    WriteProperty(Stream, "Drawers");
    Stream << static_cast<quint32>(state.Drawers.size());
    for (const QString& name : state.Drawers)
        WriteName(Stream, name.toUtf8(), 2);
    Stream << static_cast<quint8>(0);
    if (Stream.status() != QDataStream::Ok)
        throw EWriteError("Panel stream could not be written");
}

// Everything is read into a copy first, so that a refused stream changes nothing.
void TDPanel::ReadState(QDataStream& Stream) {
    TStateReader reader(Stream);
    if (reader.Read<quint32>() != StreamMagic)
        throw EReadError("Not a panel stream");
    const quint16 version = reader.Read<quint16>();
    if (version != StreamVersion) {
        throw EReadError(
            QStringLiteral("Panel stream version %1 is not supported").arg(version).toStdString());
    }
    TPanelState state = CurrentState();
    state.Drawers = FPendingNames;
    for (;;) {
        const quint8 length = reader.Read<quint8>();
        if (length == 0)
            break;
        if (length > MaxPropertyName)
            throw EReadError("Panel stream: property name too long");
        const QByteArray name = reader.ReadBytes(length);
        if (!ReadProperty(reader, name, state)) {
            throw EReadError(QStringLiteral("Panel stream: unknown property \"%1\"")
                                 .arg(QString::fromLatin1(name))
                                 .toStdString());
        }
    }
    ApplyState(state);
}

void TDPanel::ApplyState(const TPanelState& State) {
    PrintMouseCoords = State.PrintMouseCoords;
    MaintainAspect = State.MaintainAspect;
    BWColors = State.BWColors;
    ScaleAllowed = State.ScaleAllowed;
    SetX0(State.Window.X0);
    SetY0(State.Window.Y0);
    SetX1(State.Window.X1);
    SetY1(State.Window.Y1);
    Color = State.Color;
    ImmediateDrag = State.ImmediateDrag;
    OutputAllowed = State.OutputAllowed;
    AxisVisible = State.AxisVisible;
    BorderWidth = State.BorderWidth;
    FPendingNames = State.Drawers;
}

namespace {

// The first child of Owner that is a drawer named Name, ignoring letter case.
TDrawer* FindDrawer(const QObject& Owner, const QString& Name) {
    if (Name.isEmpty())
        return nullptr;
    for (QObject* child : Owner.children()) {
        auto* drawer = qobject_cast<TDrawer*>(child);
        if (drawer && child->objectName().compare(Name, Qt::CaseInsensitive) == 0)
            return drawer;
    }
    return nullptr;
}

}  // namespace

void TDPanel::Loaded() {
    const QObject* owner = parent();
    if (!owner)
        return;
    const QStringList names = std::exchange(FPendingNames, {});
    for (const QString& name : names) {
        if (TDrawer* drawer = FindDrawer(*owner, name))
            Drawers.Add(drawer);
    }
    SetWorldWindow(X0(), Y0(), X1(), Y1());
}
