#pragma once

// The birth-date field: a date edit with its calendar pop-up that also takes a whole date
// typed at once, in the locale's short format or as ISO 8601 (2026-12-16). Typing a
// character starts a free entry that replaces the field; the entry becomes the date on
// Enter or when the field loses focus, and only when it names a real date. Anything else
// stays in the field marked invalid (a red frame and a tooltip) and the date is unchanged.

#include <QDateEdit>

#include <optional>

class TDateField : public QDateEdit {
    Q_OBJECT

public:
    explicit TDateField(QWidget* Parent = nullptr);

    // The date Text names, within the field's range: the short format of the current
    // locale (one- or two-digit day and month, four-digit year) or ISO 8601; none for
    // anything else, an impossible date included.
    std::optional<QDate> ParseDate(const QString& Text) const;
    // Whether the field shows an entry that is not a date.
    bool EntryInvalid() const;
    // Whether a typed entry is under way.
    bool Typing() const { return FTyping; }
    // Takes a typed entry as the date, as Enter does, for a command that reads the date
    // while the entry is under way; false when the entry is refused (it stays, marked).
    bool TakeEntry();

protected:
    void keyPressEvent(QKeyEvent* Event) override;
    void focusInEvent(QFocusEvent* Event) override;
    void focusOutEvent(QFocusEvent* Event) override;
    void paintEvent(QPaintEvent* Event) override;
    bool event(QEvent* Event) override;
    QValidator::State validate(QString& Input, int& Position) const override;
    void fixup(QString& Input) const override;
    QDateTime dateTimeFromText(const QString& Text) const override;

private:
    void StartTyping();
    // Takes the typed entry as the date when it is one; marks it invalid otherwise.
    // True when the entry became the date.
    bool Commit();
    // Back to the date's own text, nothing marked.
    void StopTyping();
    void SetInvalid(bool Invalid);
    // Whether the key belongs to the free entry rather than to the window or the date edit.
    bool EditsEntry(const QKeyEvent& Event) const;

    void ForwardToEditor(QKeyEvent& Event);

    bool FTyping = false;
    // Set while a key is with the editor.
    bool FForwarding = false;
    bool FInvalid = false;
    QString FToolTip;
};
