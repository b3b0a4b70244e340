/*
 * Offers the chart and report languages in a combo box whose items pair a visible label with a
 * stored code. Only the code leaves the box: LangChosen and Lang report it, and KeepLang and
 * SavedLang carry it to and from the settings. English stands in wherever no usable code is found.
 */
#include "app/ulanguagebox.h"

#include "app/usettings.h"

#include <array>

namespace {

const QString English = QStringLiteral("Eng");

struct TLanguage {
    const char* Code;
    const char* Label;
};

constexpr std::array<TLanguage, 4> Languages{{
    {"Eng", "English"},
    {"Deu", "Deutsch"},
    {"Spa", "Español"},
    {"Por", "Português"},
}};

}  // namespace

TLanguageBox::TLanguageBox(QWidget* Parent) : QComboBox(Parent) {
    setObjectName(QStringLiteral("LanguageBox"));
    setToolTip(QStringLiteral("The language of the chart, the report and the critical days"));
    setAccessibleName(QStringLiteral("Language"));
    for (const TLanguage& language : Languages)
        addItem(QString::fromUtf8(language.Label), QString::fromLatin1(language.Code));
    // QComboBox::activated fires for the user's choice only, so a SetLang call does not come back
    // as LangChosen.
    connect(this, &QComboBox::activated, this, [this](int Index) {
        emit LangChosen(itemData(Index).toString());
    });
}

QString TLanguageBox::Lang() const {
    const QString code = currentData().toString();
    return code.isEmpty() ? English : code;
}

// An unknown code leaves the selection as it was.
void TLanguageBox::SetLang(const QString& Code) {
    const int index = findData(Code);
    if (index >= 0)
        setCurrentIndex(index);
}

QString TLanguageBox::SavedLang(const TSettings* Settings) {
    if (!Settings)
        return English;
    const QString code = Settings->Value(SettingKey::Language).toString();
    for (const TLanguage& language : Languages) {
        // A stored code counts only when it matches the table exactly, letter case included; "deu"
        // gives English.
        if (code == QLatin1String(language.Code))
            return code;
    }
    return English;
}

void TLanguageBox::KeepLang(TSettings* Settings, const QString& Code) {
    if (Settings)
        Settings->SetPreference(SettingKey::Language, Code);
}
