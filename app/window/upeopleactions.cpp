/*
 * Provides the window's import and export actions for the saved people. A click asks for a file
 * name and, unless the answer is empty, passes it to ImportFrom or ExportTo. Both take the format
 * from the name, fetch the settings anew through FSettings, and report success or failure as one
 * line through FTell. Exceptions derived from std::exception that reading, saving or writing
 * throws are caught there and turned into such a line.
 */
#include "app/window/upeopleactions.h"

#include "app/window/uexportmenu.h"
#include "app/cli/upeoplefiles.h"
#include "app/settings/usavefile.h"
#include "app/settings/usettings.h"
#include "lang/utext.h"
#include "lang/utranslations.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QWidget>

#include <exception>
#include <optional>

namespace {

// The free functions here have no tr of their own, so they look texts up under the same context
// that QT_TRANSLATE_NOOP marks them with.
QString Words(const char* Text) {
    return QCoreApplication::translate("TPeopleActions", Text);
}

QString VCardFilter() {
    return Words(QT_TRANSLATE_NOOP("TPeopleActions", "vCard files (*.vcf *.vcard)"));
}

QString JsonFilter() {
    return Words(QT_TRANSLATE_NOOP("TPeopleActions", "JSON files (*.json)"));
}

QString ExportCaption() {
    return Words(QT_TRANSLATE_NOOP("TPeopleActions", "Export people"));
}

// A message of the command line's ("cannot import 'x': ...") as a line of the status line:
// a capital first letter and a full stop.
QString Sentence(const char* Message) {
    // "cannot read" becomes "Cannot read."; a message that already ends in a full stop gets no
    // second one, and an empty message becomes just ".".
    QString text = QString::fromUtf8(Message);
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    if (!text.endsWith(u'.'))
        text += u'.';
    return text;
}

// Starts in lower case because callers insert it after "Nothing imported: " or "Not exported: ",
// which also supply the full stop.
QString NotPeopleFile(const QString& Path) {
    return Words(QT_TRANSLATE_NOOP("TPeopleActions", "the file %1 must end in .vcf or .json"))
        .arg(Quoted(Path));
}

// The combined filter comes first, so the dialog opens showing both formats. Cancelling gives an
// empty string, which ImportClick takes as nothing to do.
QString AskImportFile(QWidget* Parent) {
    QFileDialog dialog(
        Parent, Words(QT_TRANSLATE_NOOP("TPeopleActions", "Import people")), QString(),
        Words(QT_TRANSLATE_NOOP("TPeopleActions", "Contacts (*.vcf *.vcard *.json)")) +
            QStringLiteral(";;") + VCardFilter() + QStringLiteral(";;") + JsonFilter());
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

// The save dialog of both formats; the one chosen is the suffix the dialog gives a name
// typed without one.
QString AskExportFile(QWidget* Parent, const QString& Proposed) {
    const QString json = JsonFilter();
    QFileDialog dialog(Parent, ExportCaption(), QString(),
                       VCardFilter() + QStringLiteral(";;") + json);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QStringLiteral("vcf"));
    // ChooseSaveName asks about an existing file once the name has its suffix.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    // The handler compares the chosen filter with the very string given to the dialog, so both
    // must come from the same json value. Capturing the dialog by reference is sound because the
    // dialog is also the sender: the connection ends with it.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog, json](const QString& Filter) {
                         dialog.setDefaultSuffix(Filter == json ? QStringLiteral("json")
                                                                : QStringLiteral("vcf"));
                     });
    if (!Proposed.isEmpty()) {
        dialog.selectFile(Proposed);
        if (PeopleFormatOf(Proposed) == TPeopleFormat::Json)
            dialog.selectNameFilter(json);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

}  // namespace

TPeopleActions::TPeopleActions(QWidget* Window, std::function<TSettings*()> Settings,
                               std::function<void(const QString&)> Tell)
    : QObject(Window), FWindow(Window), FSettings(std::move(Settings)), FTell(std::move(Tell)) {
    FImport = new QAction(Window);
    FImport->setObjectName(QStringLiteral("ImportPeopleAction"));
    FExport = new QAction(Window);
    FExport->setObjectName(QStringLiteral("ExportPeopleAction"));
    Retranslated(this, [this] {
        FImport->setText(tr("&Import people…"));
        FImport->setToolTip(tr("Save the people of a vCard or JSON file"));
        FExport->setText(tr("E&xport people…"));
        FExport->setToolTip(tr("Write the saved people to a vCard or JSON file"));
    });

    // The click handlers reach the dialogs only through these function members, so the questions
    // can be exchanged without touching the import or export itself.
    AskOpenName = [this] { return AskImportFile(FWindow); };
    AskSaveName = [this](const QString& Proposed) { return AskExportFile(FWindow, Proposed); };
    AskReplace = [this](const QString& Path) {
        return AskReplaceFile(FWindow, ExportCaption(), Path);
    };

    connect(FImport, &QAction::triggered, this, &TPeopleActions::ImportClick);
    connect(FExport, &QAction::triggered, this, &TPeopleActions::ExportClick);
}

// Returns true only when a person was added or updated; an import that succeeds but changes
// nothing gives false, as a failure does. When both the name and the settings are unusable, the
// message is about the name.
bool TPeopleActions::ImportFrom(const QString& Path) {
    const std::optional<TPeopleFormat> format = PeopleFormatOf(Path);
    TSettings* settings = FSettings();
    if (!format || !settings) {
        FTell(tr("Nothing imported: %1.")
                  .arg(format ? tr("the settings file cannot be used") : NotPeopleFile(Path)));
        return false;
    }
    TPeopleImport done;
    try {
        // The file is read completely before SaveImportedPeople is entered, so a read that throws
        // leaves the settings untouched.
        done = SaveImportedPeople(*settings, ReadPeopleFile(Path, *format));
    } catch (const std::exception& error) {
        // ReadPeopleFile's message names the file and says that nothing changed; the
        // settings file's names its own file.
        FTell(Sentence(error.what()));
        return false;
    }
    // Both values go into one arg call, so a file name that itself contains "%2" is not mistaken
    // for the place of the summary.
    FTell(tr("Imported %1: %2.").arg(QFileInfo(Path).fileName(), done.Summary()));
    // For example, 0 added and 2 updated gives 2 > 0, so PeopleChanged is emitted; 0 and 0 emits
    // nothing.
    const bool changed = done.Added + done.Updated > 0;
    if (changed)
        emit PeopleChanged();
    return changed;
}

// Asks nothing about replacing an existing file; ExportClick settles that through ChooseSaveName
// before it calls this.
bool TPeopleActions::ExportTo(const QString& Path) {
    const std::optional<TPeopleFormat> format = PeopleFormatOf(Path);
    TSettings* settings = FSettings();
    // Missing settings count as an empty list, so they end in the same "no person is saved"
    // message.
    const std::vector<TPerson> people = settings ? settings->People() : std::vector<TPerson>{};
    if (!format || people.empty()) {
        FTell(
            tr("Not exported: %1.").arg(!format ? NotPeopleFile(Path) : tr("no person is saved")));
        return false;
    }
    try {
        // The bytes are built before SaveFileWhole is called, so an error while building them
        // leaves the target file alone.
        SaveFileWhole(Path, PeopleFileBytes(people, *format));
    } catch (const std::exception& error) {
        FTell(Sentence(error.what()));
        return false;
    }
    // tr fills %n with the count and picks the plural form; the path goes into %1 afterwards.
    FTell(tr("Exported %n person(s) to %1.", nullptr, int(people.size()))
              .arg(QDir::toNativeSeparators(Path)));
    return true;
}

void TPeopleActions::ImportClick() {
    const QString path = AskOpenName();
    if (!path.isEmpty())
        ImportFrom(path);
}

void TPeopleActions::ExportClick() {
    const QString path = ChooseSaveName(AskSaveName, AskReplace, QStringLiteral("vcf"),
                                        QStringLiteral("people.vcf"));
    if (!path.isEmpty())
        ExportTo(path);
}
