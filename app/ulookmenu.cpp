/*
 * Turns two saved names into enum choices, offers them as exclusive submenus and works out the
 * look from them. Index and enumerator are cast into each other, so the rows of each name table
 * must stand in the order of their enum. A pick goes through ChooseTheme or ChoosePalette, which
 * set the field before LookChanged is emitted, so a slot that calls Look() sees the new choice. A
 * change of the application's palette arrives through an event filter and emits the same signal
 * while the theme is Automatic.
 */
#include "app/ulookmenu.h"

#include <QActionGroup>
#include <QApplication>
#include <QEvent>
#include <QMenu>

#include <array>
#include <cstdio>
#include <exception>
#include <functional>
#include <utility>

#include "app/usettings.h"

namespace {

const QString ThemeKey = QStringLiteral("look/theme");
const QString PaletteKey = QStringLiteral("look/palette");

// As kept in the settings file, and as shown in the menu.
constexpr std::array<std::pair<const char*, const char*>, 3> ThemeNames{{
    {"auto", "&Automatic"},
    {"light", "&Light"},
    {"dark", "&Dark"},
}};
constexpr std::array<std::pair<const char*, const char*>, 2> PaletteNames{{
    {"classic", "&Classic"},
    {"safe", "Colour-&blind safe"},
}};

// The index of Text among the kept names; Fallback for a name this version does not know.
template <size_t N>
size_t IndexOf(const std::array<std::pair<const char*, const char*>, N>& Names, const QString& Text,
               size_t Fallback) {
    for (size_t i = 0; i < N; ++i) {
        // The match is exact, letter case included: "Dark" is not found and yields Fallback.
        if (Text == QLatin1String(Names[i].first))
            return i;
    }
    return Fallback;
}

// A submenu of exclusive choices, Names[Current] ticked; Choose gets the index picked.
template <size_t N>
void AddChoiceMenu(QMenu& Menu, QAction* Before, const QString& Title, const QString& Name,
                   const std::array<std::pair<const char*, const char*>, N>& Names, size_t Current,
                   const std::function<void(size_t)>& Choose) {
    auto* sub = new QMenu(Title, &Menu);
    sub->setObjectName(Name + QStringLiteral("Menu"));
    // An action group is exclusive by default, so ticking one item clears the other. It belongs to
    // sub, and sub to Menu, so they go when Menu does.
    auto* group = new QActionGroup(sub);
    for (size_t i = 0; i < N; ++i) {
        QAction* item = sub->addAction(QString::fromUtf8(Names[i].second));
        // Gives names such as Theme_dark and Colours_safe, inside ThemeMenu and ColoursMenu.
        item->setObjectName(Name + u'_' + QLatin1String(Names[i].first));
        item->setCheckable(true);
        item->setChecked(Current == i);
        group->addAction(item);
        // triggered fires once for a pick, while toggled would fire for the item cleared as well
        // as for the one ticked.
        QObject::connect(item, &QAction::triggered, sub, [Choose, i] { Choose(i); });
    }
    // Both submenus go in before the same action, so the one added first, Theme, stands above
    // Colours.
    Menu.insertMenu(Before, sub);
}

}  // namespace

TLookMenu::TLookMenu(QMenu& Menu, QAction* Before, TSettings* Settings, QObject* Parent)
    : QObject(Parent), FSettings(Settings) {
    // Must precede the submenus: FTheme and FPalette decide which items start ticked.
    ReadSettings();
    AddChoiceMenu(Menu, Before, QStringLiteral("&Theme"), QStringLiteral("Theme"), ThemeNames,
                  size_t(FTheme), [this](size_t I) { ChooseTheme(TThemeChoice(I)); });
    AddChoiceMenu(Menu, Before, QStringLiteral("&Colours"), QStringLiteral("Colours"), PaletteNames,
                  size_t(FPalette), [this](size_t I) { ChoosePalette(TChartPalette(I)); });
    qApp->installEventFilter(this);
}

void TLookMenu::ReadSettings() {
    if (!FSettings)
        return;
    const QString theme = FSettings->Value(ThemeKey).toString();
    FTheme = TThemeChoice(IndexOf(ThemeNames, theme, size_t(TThemeChoice::Automatic)));
    const QString palette = FSettings->Value(PaletteKey).toString();
    FPalette = TChartPalette(IndexOf(PaletteNames, palette, size_t(TChartPalette::Classic)));
}

TChartLook TLookMenu::Look() const {
    TChartLook look;
    look.Palette = FPalette;
    const bool dark = FTheme == TThemeChoice::Dark ||
                      (FTheme == TThemeChoice::Automatic && IsDark(QApplication::palette()));
    look.Theme = dark ? TChartTheme::Dark : TChartTheme::Light;
    return look;
}

bool TLookMenu::IsDark(const QPalette& Palette) {
    // Lightness runs from 0 to 255: a window grey of 45 counts as dark, one of 128 already as
    // light.
    return Palette.color(QPalette::Window).lightness() < 128;
}

// A choice from the menu is a preference to keep, which makes the settings file.
void TLookMenu::ChooseTheme(TThemeChoice Choice) {
    FTheme = Choice;
    Keep(ThemeKey, QString::fromUtf8(ThemeNames[size_t(Choice)].first));
    emit LookChanged();
}

void TLookMenu::ChoosePalette(TChartPalette Palette) {
    FPalette = Palette;
    Keep(PaletteKey, QString::fromUtf8(PaletteNames[size_t(Palette)].first));
    emit LookChanged();
}

// A file that cannot be written keeps the choice for this session only.
void TLookMenu::Keep(const QString& Key, const QString& Value) {
    if (!FSettings)
        return;
    // Caught here so that the caller still goes on to emit LookChanged when saving fails.
    try {
        FSettings->SetPreference(Key, Value);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "trivane: %s\n", error.what());
    }
}

bool TLookMenu::eventFilter(QObject* Watched, QEvent* Event) {
    // A filter on the application sees the events of its other objects too, hence the test of
    // Watched. Under Light or Dark the palette has no say in Look(), so no redraw is asked for.
    if (Watched == qApp && Event->type() == QEvent::ApplicationPaletteChange &&
        FTheme == TThemeChoice::Automatic)
        emit LookChanged();
    return QObject::eventFilter(Watched, Event);
}
