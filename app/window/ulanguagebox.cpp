/*
 * Fills a combo box whose entries show a language's name and carry its code as item data. The
 * choice is read, set and announced by that code. The static functions only fetch or store a
 * preferred code and never touch the box.
 */
#include "app/window/ulanguagebox.h"

#include "app/settings/usettings.h"
#include "lang/ulanguages.h"
#include "lang/utranslations.h"

#include <optional>

TLanguageBox::TLanguageBox(QWidget* Parent) : QComboBox(Parent) {
    setObjectName(QStringLiteral("LanguageBox"));
    Retranslated(this, [this] {
        setToolTip(tr("The language of the chart, the report and the critical days"));
        setAccessibleName(tr("Language"));
    });
    for (const TLanguage& language : Languages())
        addItem(QString::fromUtf8(language.Name), QString::fromLatin1(language.Code));
    // Qt emits activated for a user's choice but not for setCurrentIndex, which is how SetLang
    // stays silent.
    connect(this, &QComboBox::activated, this, [this](int Index) {
        emit LangChosen(itemData(Index).toString());
    });
}

// With no current entry the item data is an empty string, and English stands in.
QString TLanguageBox::Lang() const {
    const QString code = currentData().toString();
    return code.isEmpty() ? EnglishLang : code;
}

void TLanguageBox::SetLang(const QString& Code) {
    const int index = findData(Code);
    if (index >= 0)
        setCurrentIndex(index);
}

QString TLanguageBox::SavedLang(const TSettings* Settings) {
    std::optional<QString> kept;
    if (Settings)
        kept = Settings->Value(SettingKey::Language).toString();
    return ChosenLang(kept);
}

void TLanguageBox::KeepLang(TSettings* Settings, const QString& Code) {
    if (Settings)
        Settings->SetPreference(SettingKey::Language, Code);
}
