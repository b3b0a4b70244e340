#pragma once

// The window's date field (the birth date, the day shown, the critical days' span, the second
// person's birth date): a date edit with its calendar pop-up that also takes a whole date
// typed at once, in the locale's short format or as ISO 8601 (2026-12-16). Typing a
// character starts a free entry that replaces the field; the entry becomes the date on
// Enter or when the field loses focus, and only when it names a real date within the
// field's range. Anything else stays in the field marked invalid (a red frame and a
// tooltip) and the date is unchanged: a typed date is never bent into another one.

#include <QDateEdit>

#include <optional>

class TDateField : public QDateEdit {
    Q_OBJECT

public:
    // Every date of the years 1 to 9999 until SetRange says otherwise.
    explicit TDateField(QWidget* Parent = nullptr);

    // The dates the field takes, typed or stepped to. A date outside moves into the range.
    void SetRange(const QDate& First, const QDate& Last);
    // Lets the field hold no date, which it shows as Text; it starts without one. An empty
    // entry then clears the date.
    void AllowNoDate(const QString& Text);
    // The text shown for no date, in a field that allows none, in another language.
    void SetNoDateText(const QString& Text);
    // Whether the field holds a date: false only for a field that allows none and has none.
    bool HasDate() const;
    // No date, in a field that allows none.
    void ClearDate();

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
    bool eventFilter(QObject* Watched, QEvent* Event) override;
    void stepBy(int steps) override;
    bool focusNextPrevChild(bool next) override;
    StepEnabled stepEnabled() const override;
    QValidator::State validate(QString& Input, int& Position) const override;
    void fixup(QString& Input) const override;
    QDateTime dateTimeFromText(const QString& Text) const override;

private:
    // The first date the field takes; the one before it stands for no date.
    QDate FirstDate() const;
    // What the field shows for its date, or for no date.
    QString ShownText() const;
    // Why the entry is refused, for its tooltip.
    QString RefusalText() const;
    void StartTyping();
    // Takes the typed entry as the date when it is one; marks it invalid otherwise.
    // True when the entry became the date.
    bool Commit();
    // Back to the date's own text, nothing marked.
    void StopTyping();
    void SetInvalid(bool Invalid);
    // The current language's date format, calendar and refusal text.
    void FollowLanguage();
    // Whether the key belongs to the free entry rather than to the window or the date edit.
    bool EditsEntry(const QKeyEvent& Event) const;

    void ForwardToEditor(QKeyEvent& Event);

    bool FTyping = false;
    // Set while a key is with the editor.
    bool FForwarding = false;
    bool FInvalid = false;
    QString FToolTip;
    // Shown for no date; empty in a field that always holds one.
    QString FNoDateText;
};
