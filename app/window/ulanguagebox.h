#pragma once

// The language choice of the window: a combo box of the phrase files' languages, named
// in their own words, and the preference that keeps the choice in the settings file.

#include <QComboBox>
#include <QString>

class TSettings;

class TLanguageBox : public QComboBox {
    Q_OBJECT

public:
    explicit TLanguageBox(QWidget* Parent = nullptr);

    // The phrase-file code of the chosen language, one of Languages() ("Eng", "Deu" ...).
    QString Lang() const;
    // Chooses the language of a code; an unknown code leaves the choice as it is.
    // Says nothing: only the user's choice is announced.
    void SetLang(const QString& Code);

    // The language kept in Settings; when none (or an unknown one) is kept, the desktop's
    // language when Trivane has it, else English.
    static QString SavedLang(const TSettings* Settings);
    // Keeps Code as the user's preference; the settings file is made for it. Throws
    // std::runtime_error when the file cannot be written.
    static void KeepLang(TSettings* Settings, const QString& Code);

signals:
    // The user chose a language (the code), with the mouse or the keyboard.
    void LangChosen(const QString& Code);
};
