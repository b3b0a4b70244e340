#include "app/common/ulookmenu.h"

#include <QActionGroup>
#include <QApplication>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QEvent>
#include <QMenu>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOption>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <exception>
#include <functional>
#include <utility>

#include "app/settings/usettings.h"

#include "lang/utext.h"
#include "lang/utranslations.h"

#include <QCoreApplication>

namespace {

// As kept in the settings file, and as shown in the menu.
constexpr std::array<std::pair<const char*, const char*>, 3> ThemeNames{{
    {"auto", QT_TRANSLATE_NOOP("TLookMenu", "&Automatic")},
    {"light", QT_TRANSLATE_NOOP("TLookMenu", "&Light")},
    {"dark", QT_TRANSLATE_NOOP("TLookMenu", "&Dark")},
}};
constexpr std::array<std::pair<const char*, const char*>, 2> PaletteNames{{
    {"classic", QT_TRANSLATE_NOOP("TLookMenu", "&Classic")},
    {"safe", QT_TRANSLATE_NOOP("TLookMenu", "Colour-&blind safe")},
}};

QString LookWords(const char* Text) {
    return QCoreApplication::translate("TLookMenu", Text);
}

// The index of Text among the kept names; Fallback for a name this version does not know.
template <size_t N>
size_t IndexOf(const std::array<std::pair<const char*, const char*>, N>& Names, const QString& Text,
               size_t Fallback) {
    for (size_t i = 0; i < N; ++i) {
        if (Text == QLatin1String(Names[i].first))
            return i;
    }
    return Fallback;
}

// A submenu of exclusive choices, Names[Current] ticked; Choose gets the index picked.
template <size_t N>
void AddChoiceMenu(QMenu& Menu, QAction* Before, const char* Title, const QString& Name,
                   const std::array<std::pair<const char*, const char*>, N>& Names, size_t Current,
                   const std::function<void(size_t)>& Choose) {
    auto* sub = new QMenu(&Menu);
    sub->setObjectName(Name + QStringLiteral("Menu"));
    Retranslated(sub, [sub, Title] { sub->setTitle(LookWords(Title)); });
    auto* group = new QActionGroup(sub);
    for (size_t i = 0; i < N; ++i) {
        QAction* item = sub->addAction(QString());
        const char* words = Names[i].second;
        Retranslated(item, [item, words] { item->setText(LookWords(words)); });
        item->setObjectName(Name + u'_' + QLatin1String(Names[i].first));
        item->setCheckable(true);
        item->setChecked(Current == i);
        group->addAction(item);
        QObject::connect(item, &QAction::triggered, sub, [Choose, i] { Choose(i); });
    }
    Menu.insertMenu(Before, sub);
}

double Luminance(const QColor& Color) {
    const auto channel = [](double V) {
        return V <= 0.03928 ? V / 12.92 : std::pow((V + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(Color.redF()) + 0.7152 * channel(Color.greenF()) +
           0.0722 * channel(Color.blueF());
}

// The contrast ratio of the accessibility guidelines: 1 for one colour, 21 for black on white.
double ContrastOf(const QColor& A, const QColor& B) {
    const double a = Luminance(A) + 0.05;
    const double b = Luminance(B) + 0.05;
    return std::max(a, b) / std::min(a, b);
}

// The text colour taken towards the window's until it keeps just over the 3 : 1 that marks
// out a control's edge: plain text would make the edges look heavy.
QColor EdgeColor(const QPalette& Palette) {
    const QColor window = Palette.color(QPalette::Window);
    const QColor text = Palette.color(QPalette::Text);
    for (int percent = 40; percent < 100; percent += 5) {
        const double t = percent / 100.0;
        const QColor edge = QColor::fromRgbF(
            float(window.redF() + (text.redF() - window.redF()) * t),
            float(window.greenF() + (text.greenF() - window.greenF()) * t),
            float(window.blueF() + (text.blueF() - window.blueF()) * t));
        if (ContrastOf(edge, window) >= 3.5)
            return edge;
    }
    return text;
}

// The style's check boxes and radio buttons, with an edge that stands out from the window by
// 3 : 1 or more: their own edge is the window colour a little darker, which all but vanishes
// on a dark window and is faint on a light one.
class TVisibleIndicators : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        if (element != PE_IndicatorCheckBox && element != PE_IndicatorRadioButton)
            return;
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        QColor edge = EdgeColor(option->palette);
        // A disabled control's edge fades, as its text does.
        if (!(option->state & State_Enabled))
            edge.setAlphaF(0.5);
        painter->setPen(QPen(edge, 1));
        painter->setBrush(Qt::NoBrush);
        const QRectF box = QRectF(option->rect).adjusted(0.5, 0.5, -0.5, -0.5);
        if (element == PE_IndicatorRadioButton)
            painter->drawEllipse(box);
        else
            painter->drawRect(box);
        painter->restore();
    }
};

// Once for the application, over whichever style it has.
void UseVisibleIndicators() {
    if (dynamic_cast<TVisibleIndicators*>(QApplication::style()))
        return;
    QApplication::setStyle(new TVisibleIndicators(QApplication::style()->name()));
}

// Text on its background well above the 4.5 : 1 that body text needs, edges and disabled text
// at 3 : 1 or more.
QPalette MakeDarkPalette() {
    const QColor window(0x2B, 0x2B, 0x2B);
    const QColor text(0xE6, 0xE6, 0xE6);
    const QColor disabled(0x8A, 0x8A, 0x8A);
    QPalette palette(text, window);
    palette.setColor(QPalette::Base, QColor(0x1E, 0x1E, 0x1E));
    palette.setColor(QPalette::AlternateBase, QColor(0x26, 0x26, 0x26));
    palette.setColor(QPalette::Button, QColor(0x38, 0x38, 0x38));
    palette.setColor(QPalette::Light, QColor(0x5A, 0x5A, 0x5A));
    palette.setColor(QPalette::Midlight, QColor(0x48, 0x48, 0x48));
    palette.setColor(QPalette::Mid, QColor(0x30, 0x30, 0x30));
    palette.setColor(QPalette::Dark, QColor(0x1A, 0x1A, 0x1A));
    palette.setColor(QPalette::Shadow, QColor(0x0A, 0x0A, 0x0A));
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::BrightText, QColor(0xFF, 0x6B, 0x6B));
    palette.setColor(QPalette::Highlight, QColor(0x3D, 0xAE, 0xE9));
    palette.setColor(QPalette::HighlightedText, QColor(0x10, 0x10, 0x10));
    palette.setColor(QPalette::Link, QColor(0x6C, 0xC0, 0xFF));
    palette.setColor(QPalette::LinkVisited, QColor(0xC0, 0x9C, 0xFF));
    palette.setColor(QPalette::ToolTipBase, QColor(0x3C, 0x3C, 0x3C));
    palette.setColor(QPalette::ToolTipText, text);
    palette.setColor(QPalette::PlaceholderText, QColor(0xA0, 0xA0, 0xA0));
    for (const QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, disabled);
    palette.setColor(QPalette::Disabled, QPalette::Highlight, QColor(0x50, 0x50, 0x50));
    return palette;
}

const QString PortalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString PortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString SettingsInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString Appearance = QStringLiteral("org.freedesktop.appearance");
const QString ColorScheme = QStringLiteral("color-scheme");

// A portal's value comes wrapped in a variant, by the old Read once more.
QVariant Unwrapped(QVariant Value) {
    while (Value.userType() == qMetaTypeId<QDBusVariant>())
        Value = Value.value<QDBusVariant>().variant();
    return Value;
}

}  // namespace

// ---------------------------------------------------------------------------------------
// TColorSchemePortal

TColorSchemePortal::TColorSchemePortal(const QDBusConnection& Bus, QObject* Parent, int TimeoutMs)
    : QObject(Parent), FBus(Bus), FTimeout(TimeoutMs) {
    if (!FBus.isConnected()) {
        Settle();
        return;
    }
    // The slot is found by its parameters' type names, which only registered types have.
    qRegisterMetaType<QDBusVariant>();
    // Matched by the portal's path and interface, not by its name: a match on a name first
    // asks the bus, waiting, who owns it.
    FBus.connect(QString(), PortalPath, SettingsInterface, QStringLiteral("SettingChanged"), this,
                 SLOT(SettingChanged(QString, QString, QDBusVariant)));
    Ask(QStringLiteral("ReadOne"));
}

// ReadOne is the portal's current method; a portal older than it has Read alone.
void TColorSchemePortal::Ask(const QString& Method) {
    QDBusMessage call =
        QDBusMessage::createMethodCall(PortalService, PortalPath, SettingsInterface, Method);
    call << Appearance << ColorScheme;
    auto* watcher = new QDBusPendingCallWatcher(FBus.asyncCall(call, FTimeout), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, Method](QDBusPendingCallWatcher* W) { Answered(W, Method); });
}

void TColorSchemePortal::Answered(QDBusPendingCallWatcher* Call, const QString& Method) {
    Call->deleteLater();
    const QDBusMessage reply = Call->reply();
    if (reply.type() == QDBusMessage::ErrorMessage) {
        if (Method == QLatin1String("ReadOne") &&
            reply.errorName() == QLatin1String("org.freedesktop.DBus.Error.UnknownMethod")) {
            Ask(QStringLiteral("Read"));
            return;
        }
        // No portal, no such setting, or no answer in time: the palette decides.
        Settle();
        return;
    }
    if (!reply.arguments().isEmpty())
        Take(reply.arguments().constFirst());
    Settle();
}

void TColorSchemePortal::SettingChanged(const QString& Namespace, const QString& Key,
                                        const QDBusVariant& Value) {
    if (Namespace == Appearance && Key == ColorScheme)
        Take(Value.variant());
}

// A value the portal does not define counts as no preference.
void TColorSchemePortal::Take(const QVariant& Value) {
    bool ok = false;
    const uint number = Unwrapped(Value).toUInt(&ok);
    const TScheme scheme = ok && number <= 2 ? TScheme(number) : TScheme::NoPreference;
    if (FScheme == scheme)
        return;
    FScheme = scheme;
    emit SchemeChanged();
}

void TColorSchemePortal::Settle() {
    if (FSettled)
        return;
    FSettled = true;
    emit SettledNow();
}

// ---------------------------------------------------------------------------------------
// TLookMenu

TLookMenu::TLookMenu(QMenu& Menu, QAction* Before, TSettings* Settings, QObject* Parent)
    : QObject(Parent), FSettings(Settings), FMenu(Menu) {
    ReadSettings();
    AddChoiceMenu(Menu, Before, QT_TRANSLATE_NOOP("TLookMenu", "&Theme"), QStringLiteral("Theme"),
                  ThemeNames, size_t(FTheme), [this](size_t I) { ChooseTheme(TThemeChoice(I)); });
    AddChoiceMenu(Menu, Before, QT_TRANSLATE_NOOP("TLookMenu", "&Colours"),
                  QStringLiteral("Colours"), PaletteNames, size_t(FPalette),
                  [this](size_t I) { ChoosePalette(TChartPalette(I)); });
    // The style first: a new style may give the application its own palette.
    UseVisibleIndicators();
    FDesktop = QApplication::palette();
    ApplyPalette();
    qApp->installEventFilter(this);
    UsePortal(new TColorSchemePortal(QDBusConnection::sessionBus(), this));
}

void TLookMenu::UsePortal(TColorSchemePortal* Portal) {
    disconnect(FPortalLink);
    FPortal = Portal;
    if (FPortal) {
        FPortalLink = connect(FPortal, &TColorSchemePortal::SchemeChanged, this,
                              &TLookMenu::PortalChanged);
    }
    PortalChanged();
}

// Only Automatic listens to the desktop; the other themes' palettes stay as they are.
void TLookMenu::PortalChanged() {
    ApplyPalette();
    if (FTheme == TThemeChoice::Automatic)
        emit LookChanged();
}

bool TLookMenu::DesktopDark() const {
    using TScheme = TColorSchemePortal::TScheme;
    const std::optional<TScheme> scheme = FPortal ? FPortal->Scheme() : std::nullopt;
    if (scheme && *scheme != TScheme::NoPreference)
        return *scheme == TScheme::Dark;
    return IsDark(FDesktop);
}

TLookMenu::~TLookMenu() {
    if (QApplication::palette() != FDesktop) {
        FApplying = true;
        QApplication::setPalette(FDesktop);
    }
}

QPalette TLookMenu::DarkPalette() {
    return MakeDarkPalette();
}

// A desktop of the chosen kind keeps its own palette; otherwise Dark has its own, and Light
// the style's standard one. Automatic takes the dark or light one that the desktop's colour
// scheme asks for where the desktop's palette is of the other kind.
void TLookMenu::ApplyPalette() {
    const bool dark = FTheme == TThemeChoice::Dark ||
                      (FTheme == TThemeChoice::Automatic && DesktopDark());
    QPalette palette = FDesktop;
    if (dark && !IsDark(FDesktop))
        palette = DarkPalette();
    else if (!dark && IsDark(FDesktop))
        palette = QApplication::style()->standardPalette();
    if (palette == QApplication::palette())
        return;
    FApplying = true;
    QApplication::setPalette(palette);
    FApplying = false;
}

void TLookMenu::ReadSettings() {
    if (!FSettings)
        return;
    const QString theme = FSettings->Value(SettingKey::Theme).toString();
    FTheme = TThemeChoice(IndexOf(ThemeNames, theme, size_t(TThemeChoice::Automatic)));
    const QString palette = FSettings->Value(SettingKey::Palette).toString();
    FPalette = TChartPalette(IndexOf(PaletteNames, palette, size_t(TChartPalette::Classic)));
}

void TLookMenu::FollowSettings() {
    const TThemeChoice theme = FTheme;
    const TChartPalette palette = FPalette;
    ReadSettings();
    if (theme == FTheme && palette == FPalette)
        return;
    const QString themeItem = QStringLiteral("Theme_") + QLatin1String(ThemeNames[size_t(FTheme)].first);
    const QString paletteItem = QStringLiteral("Colours_") + QLatin1String(PaletteNames[size_t(FPalette)].first);
    for (QAction* item : FMenu.findChildren<QAction*>()) {
        if (item->objectName() == themeItem || item->objectName() == paletteItem)
            item->setChecked(true);
    }
    ApplyPalette();
    emit LookChanged();
}

TChartLook TLookMenu::Look() const {
    TChartLook look;
    look.Palette = FPalette;
    const bool dark = FTheme == TThemeChoice::Dark ||
                      (FTheme == TThemeChoice::Automatic && DesktopDark());
    look.Theme = dark ? TChartTheme::Dark : TChartTheme::Light;
    return look;
}

bool TLookMenu::IsDark(const QPalette& Palette) {
    return Palette.color(QPalette::Window).lightness() < 128;
}

// A choice from the menu is a preference to keep, which makes the settings file.
void TLookMenu::ChooseTheme(TThemeChoice Choice) {
    FTheme = Choice;
    Keep(SettingKey::Theme, QString::fromUtf8(ThemeNames[size_t(Choice)].first));
    ApplyPalette();
    emit LookChanged();
}

void TLookMenu::ChoosePalette(TChartPalette Palette) {
    FPalette = Palette;
    Keep(SettingKey::Palette, QString::fromUtf8(PaletteNames[size_t(Palette)].first));
    emit LookChanged();
}

// A file that cannot be written keeps the choice for this session only.
void TLookMenu::Keep(const QString& Key, const QString& Value) {
    if (!FSettings)
        return;
    try {
        FSettings->SetPreference(Key, Value);
    } catch (const std::exception& error) {
        Warn(error.what());
    }
}

// A change that is not the theme's own comes from the desktop: it is the desktop's palette
// from now on, under the chosen theme's as before.
bool TLookMenu::eventFilter(QObject* Watched, QEvent* Event) {
    if (Watched == qApp && Event->type() == QEvent::ApplicationPaletteChange && !FApplying) {
        FDesktop = QApplication::palette();
        ApplyPalette();
        if (FTheme == TThemeChoice::Automatic)
            emit LookChanged();
    }
    return QObject::eventFilter(Watched, Event);
}
