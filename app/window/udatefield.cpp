#include "app/window/udatefield.h"

#include "bio/udays.h"
#include "lang/utranslations.h"

#include <QCalendarWidget>
#include <QCoreApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QToolTip>

#include <algorithm>

namespace {

// Longer than any date in any format; a paste of more is refused whole.
constexpr int LongestEntry = 64;

// Every date the day arithmetic can encode, and no other.
const QDate FirstCalendarDate(1, 1, 1);
const QDate LastCalendarDate(9999, 12, 31);

const QColor InvalidFrame(0xD0, 0x20, 0x20);

// The year of a typed date has four digits: a shorter one is a date still being typed or a
// two-digit year, which would otherwise land in the first century.
QString FieldPattern(QChar Letter, int Count, const QLocale& Locale) {
    if (Letter == u'd' && Count <= 2)
        return QStringLiteral("(?<d>\\d{1,2})");
    if (Letter == u'M' && Count <= 2)
        return QStringLiteral("(?<M>\\d{1,2})");
    if (Letter == u'y' && Count == 4)
        return QStringLiteral("(?<y>\\d{4})");
    if (Letter == u'M') {
        const QLocale::FormatType type = Count == 3 ? QLocale::ShortFormat : QLocale::LongFormat;
        QStringList names;
        for (int month = 1; month <= 12; ++month)
            names << QRegularExpression::escape(Locale.monthName(month, type));
        return QStringLiteral("(?<N>") + names.join(u'|') + u')';
    }
    if (Letter == u'd')
        return QStringLiteral("\\p{L}+\\.?");  // the weekday's name says nothing more
    return {};
}

// The whole of Text read by Format, a date format of day, month and year fields; an invalid
// date for text that does not follow it or names no real day.
QDate ParseByFormat(const QString& Text, const QString& Format, const QLocale& Locale) {
    QString pattern = QStringLiteral("^");
    for (qsizetype i = 0; i < Format.size();) {
        const QChar c = Format[i];
        qsizetype end = i;
        if (c == u'\'') {
            end = Format.indexOf(u'\'', i + 1);
            if (end < 0)
                end = Format.size();
            pattern += QRegularExpression::escape(Format.mid(i + 1, end - i - 1));
            i = end + 1;
            continue;
        }
        while (end < Format.size() && Format[end] == c)
            ++end;
        if (c == u'd' || c == u'M' || c == u'y') {
            const QString field = FieldPattern(c, int(end - i), Locale);
            if (field.isEmpty())
                return {};
            pattern += field;
        } else if (c.isSpace()) {
            pattern += QStringLiteral("\\s+");
        } else {
            pattern += QRegularExpression::escape(Format.mid(i, end - i));
        }
        i = end;
    }
    pattern += u'$';
    const QRegularExpression expression(pattern, QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = expression.match(Text);
    if (!match.hasMatch() || match.captured(u"y").isEmpty() || match.captured(u"d").isEmpty())
        return {};
    int month = match.captured(u"M").toInt();
    if (const QString name = match.captured(u"N"); !name.isEmpty()) {
        for (int m = 1; m <= 12 && month == 0; ++m) {
            const QString full = Locale.monthName(m, QLocale::LongFormat);
            const QString brief = Locale.monthName(m, QLocale::ShortFormat);
            if (name.compare(full, Qt::CaseInsensitive) == 0 ||
                name.compare(brief, Qt::CaseInsensitive) == 0)
                month = m;
        }
    }
    return QDate(match.captured(u"y").toInt(), month, match.captured(u"d").toInt());
}

QDate ParseIso(const QString& Text) {
    static const QRegularExpression Iso(QStringLiteral("^(\\d{4})-(\\d{2})-(\\d{2})$"));
    const QRegularExpressionMatch match = Iso.match(Text);
    if (!match.hasMatch())
        return {};
    return QDate(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt());
}

// The real date Text names in either form, whatever the field's range; an invalid date
// otherwise.
QDate ParseAnyDate(const QString& Text) {
    const QString text = Text.trimmed();
    const QDate date = ParseIso(text);
    return date.isValid() ? date : ParseByFormat(text, ShortDateFormat(), QLocale());
}

}  // namespace

TDateField::TDateField(QWidget* Parent) : QDateEdit(Parent) {
    setCalendarPopup(true);
    calendarWidget()->installEventFilter(this);
    Retranslated(this, [this] { FollowLanguage(); });
    SetRange(FirstCalendarDate, LastCalendarDate);
    // A date is taken on Enter or when the field is left, never halfway through typing.
    setKeyboardTracking(false);
}

// A field that allows no date keeps the day before its first as the stand-in for none,
// shown as its own text.
void TDateField::SetRange(const QDate& First, const QDate& Last) {
    if (FNoDateText.isEmpty()) {
        setDateRange(First, Last);
        return;
    }
    if (!HasDate()) {
        const QSignalBlocker blocker(this);
        setDateRange(First.addDays(-1), Last);
        setDate(minimumDate());
        return;
    }
    setDateRange(First.addDays(-1), Last);
    // A date moved below the range lands on its first day, not on no date.
    if (!HasDate())
        setDate(First);
}

// Month names, the order of day, month and year and the first day of the week are the
// language's, as the default locale now gives them.
void TDateField::FollowLanguage() {
    const QLocale locale;
    setLocale(locale);
    calendarWidget()->setLocale(locale);
    calendarWidget()->setFirstDayOfWeek(locale.firstDayOfWeek());
    setDisplayFormat(ShortDateFormat());
    if (FInvalid) {
        FToolTip = RefusalText();
        setAccessibleDescription(FToolTip);
    }
}

void TDateField::SetNoDateText(const QString& Text) {
    if (FNoDateText.isEmpty())
        return;
    FNoDateText = Text;
    setSpecialValueText(Text);
}

void TDateField::AllowNoDate(const QString& Text) {
    const QDate first = FirstDate();
    FNoDateText = Text;
    setSpecialValueText(Text);
    setDateRange(first.addDays(-1), maximumDate());
    ClearDate();
}

bool TDateField::HasDate() const {
    return FNoDateText.isEmpty() || date() != minimumDate();
}

void TDateField::ClearDate() {
    if (FNoDateText.isEmpty())
        return;
    if (FTyping)
        StopTyping();
    setDate(minimumDate());
}

QDate TDateField::FirstDate() const {
    return FNoDateText.isEmpty() ? minimumDate() : minimumDate().addDays(1);
}

QString TDateField::ShownText() const {
    return HasDate() ? textFromDateTime(dateTime()) : FNoDateText;
}

std::optional<QDate> TDateField::ParseDate(const QString& Text) const {
    const QDate date = ParseAnyDate(Text);
    if (!date.isValid() || date < FirstDate() || date > maximumDate())
        return std::nullopt;
    return date;
}

void TDateField::keyPressEvent(QKeyEvent* Event) {
    // A key the editor left alone comes back here on its way up: it ends with the entry.
    if (FForwarding) {
        Event->accept();
        return;
    }
    // A date set from outside (a chosen person) ends whatever was being typed.
    if (FTyping && lineEdit()->text() == ShownText())
        StopTyping();
    const bool paste = Event->matches(QKeySequence::Paste);
    const bool printable = !Event->text().isEmpty() && Event->text()[0].isPrint() &&
                           !(Event->modifiers() & (Qt::ControlModifier | Qt::AltModifier |
                                                   Qt::MetaModifier));
    if (!FTyping) {
        const bool erase = Event->key() == Qt::Key_Backspace || Event->key() == Qt::Key_Delete;
        if (!printable && !paste && !erase) {
            QDateEdit::keyPressEvent(Event);
            return;
        }
        StartTyping();
        // What is typed or pasted replaces the date; an erasing key edits it in place, but
        // never the text that stands for no date.
        if (!erase || !HasDate())
            lineEdit()->clear();
    }
    switch (Event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (Commit())
            emit editingFinished();
        Event->accept();
        return;
    case Qt::Key_Escape:
        StopTyping();
        Event->accept();
        return;
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        // Stepping has no field to step in a typed entry.
        Event->accept();
        return;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        QDateEdit::keyPressEvent(Event);
        return;
    default:
        ForwardToEditor(*Event);
        SetInvalid(false);
    }
}

// A copy, as the application's own events are: the original has been through the window's
// shortcuts once already.
void TDateField::ForwardToEditor(QKeyEvent& Event) {
    QKeyEvent copy(Event.type(), Event.key(), Event.modifiers(), Event.text(),
                   Event.isAutoRepeat(), ushort(Event.count()));
    FForwarding = true;
    QCoreApplication::sendEvent(lineEdit(), &copy);
    FForwarding = false;
    Event.accept();
}

bool TDateField::TakeEntry() {
    if (FTyping && lineEdit()->text() == ShownText())
        StopTyping();
    return !FTyping || Commit();
}

bool TDateField::EntryInvalid() const {
    // A date set from outside since has replaced the entry.
    return FInvalid && lineEdit()->text() != ShownText();
}

// Back in a refused entry, the whole of it is selected: typing replaces it, the arrows
// edit it.
void TDateField::focusInEvent(QFocusEvent* Event) {
    QDateEdit::focusInEvent(Event);
    if (FTyping)
        lineEdit()->selectAll();
}

void TDateField::focusOutEvent(QFocusEvent* Event) {
    if (FTyping && lineEdit()->text() == ShownText())
        StopTyping();
    if (FTyping && !Commit()) {
        // The base class would put the old date back over the entry; the entry stays,
        // marked, until it is corrected or given up.
        QCoreApplication::sendEvent(lineEdit(), Event);
        QWidget::focusOutEvent(Event);
        return;
    }
    QDateEdit::focusOutEvent(Event);
}

bool TDateField::event(QEvent* Event) {
    // While an entry is typed, its own keys are not the window's shortcuts.
    if (Event->type() == QEvent::ShortcutOverride && FTyping &&
        EditsEntry(*static_cast<QKeyEvent*>(Event))) {
        Event->accept();
        return true;
    }
    if (Event->type() == QEvent::ToolTip && EntryInvalid()) {
        QToolTip::showText(static_cast<QHelpEvent*>(Event)->globalPos(), FToolTip, this);
        return true;
    }
    return QDateEdit::event(Event);
}

// Without a date the calendar opens on this month, not on the stand-in day before the first.
bool TDateField::eventFilter(QObject* Watched, QEvent* Event) {
    if (Watched == calendarWidget() && Event->type() == QEvent::Show && !HasDate()) {
        const QDate today = QDate::currentDate();
        calendarWidget()->setCurrentPage(today.year(), today.month());
    }
    return QDateEdit::eventFilter(Watched, Event);
}

// Stepped, a field without a date starts from today; a date is never stepped into none.
void TDateField::stepBy(int steps) {
    if (FNoDateText.isEmpty()) {
        QDateEdit::stepBy(steps);
        return;
    }
    if (!HasDate()) {
        setDate(std::clamp(QDate::currentDate(), FirstDate(), maximumDate()));
        return;
    }
    QDateEdit::stepBy(steps);
    if (!HasDate())
        setDate(FirstDate());
}

// Tab leaves the field, as it leaves every other control: the date edit would stop at its
// day, month and year in turn, three stops for one field, and not at all from the text that
// stands for no date. The arrow keys still move between the parts.
bool TDateField::focusNextPrevChild(bool next) {
    return QWidget::focusNextPrevChild(next);
}

QAbstractSpinBox::StepEnabled TDateField::stepEnabled() const {
    if (!HasDate())
        return StepUpEnabled | StepDownEnabled;
    return QDateEdit::stepEnabled();
}

bool TDateField::EditsEntry(const QKeyEvent& Event) const {
    if (Event.modifiers() & (Qt::AltModifier | Qt::MetaModifier))
        return false;
    switch (Event.key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
        return true;
    default:
        return !(Event.modifiers() & Qt::ControlModifier) && !Event.text().isEmpty() &&
               Event.text()[0].isPrint();
    }
}

void TDateField::paintEvent(QPaintEvent* Event) {
    QDateEdit::paintEvent(Event);
    if (!EntryInvalid())
        return;
    QPainter painter(this);
    painter.setPen(QPen(InvalidFrame, 2));
    painter.drawRect(rect().adjusted(1, 1, -1, -1));
}

QValidator::State TDateField::validate(QString& Input, int& Position) const {
    if (!FTyping)
        return QDateEdit::validate(Input, Position);
    if (Input.size() > LongestEntry)
        return QValidator::Invalid;
    return ParseDate(Input) ? QValidator::Acceptable : QValidator::Intermediate;
}

// The date edit would bend a typed entry into some date (29 February into the 28th): a
// typed entry is taken as it is or not at all.
void TDateField::fixup(QString& Input) const {
    if (!FTyping)
        QDateEdit::fixup(Input);
}

QDateTime TDateField::dateTimeFromText(const QString& Text) const {
    if (FTyping) {
        if (const std::optional<QDate> date = ParseDate(Text))
            return QDateTime(*date, QTime(0, 0));
    }
    return QDateEdit::dateTimeFromText(Text);
}

// The date edit reads its text section by section as it changes and moves the cursor to
// its sections; a free entry is edited as plain text, so the editor's reports are held back
// until it ends.
void TDateField::StartTyping() {
    FTyping = true;
    lineEdit()->blockSignals(true);
}

bool TDateField::Commit() {
    // Emptied, a field that allows no date has none.
    if (!FNoDateText.isEmpty() && lineEdit()->text().trimmed().isEmpty()) {
        ClearDate();
        return true;
    }
    const std::optional<QDate> date = ParseDate(lineEdit()->text());
    if (!date) {
        SetInvalid(true);
        return false;
    }
    StopTyping();
    setDate(*date);
    return true;
}

void TDateField::StopTyping() {
    // The date's own text goes back while the editor is still quiet, so that it is not read
    // as a new entry; an entry that became the date replaces it just after.
    lineEdit()->setText(ShownText());
    FTyping = false;
    lineEdit()->blockSignals(false);
    SetInvalid(false);
}

void TDateField::SetInvalid(bool Invalid) {
    if (Invalid == FInvalid)
        return;
    FInvalid = Invalid;
    FToolTip = Invalid ? RefusalText() : QString();
    setAccessibleDescription(FToolTip);
    update();
}

QString TDateField::RefusalText() const {
    const QLocale locale;
    if (ParseAnyDate(lineEdit()->text()).isValid()) {
        return tr("Choose a date from %1 to %2")
            .arg(locale.toString(FirstDate(), displayFormat()),
                 locale.toString(maximumDate(), displayFormat()));
    }
    const QDate example = HasDate() ? date() : QDate::currentDate();
    return tr("Not a date: type it as %1 or %2")
        .arg(locale.toString(example, displayFormat()), example.toString(Qt::ISODate));
}
