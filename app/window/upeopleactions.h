#pragma once

// "Import people…" and "Export people…" for the window: the saved people from and to a
// vCard file (.vcf) or a JSON file (.json), as `--import-people` and `--export-people` read
// and write them. Each tells its outcome in one line: the import's summary of added,
// updated, unchanged and skipped people, where the export went, or why nothing was done. A
// file that cannot be read or is damaged changes nothing; an existing file is replaced only
// when the user says so.

#include <QObject>
#include <QString>

#include <functional>

class QAction;
class QWidget;
class TSettings;

class TPeopleActions : public QObject {
    Q_OBJECT

public:
    // The actions belong to Window, which the dialogs are centred on. Settings gives the
    // window's settings file, asked afresh for each import or export (none when it could not
    // be opened); Tell says one line to the user.
    TPeopleActions(QWidget* Window, std::function<TSettings*()> Settings,
                   std::function<void(const QString&)> Tell);

    QAction* ImportAction() const { return FImport; }
    QAction* ExportAction() const { return FExport; }

    // Imports the people of the file Path, in the format its suffix names; whether any saved
    // person changed.
    bool ImportFrom(const QString& Path);
    // Writes the saved people to Path, in the format its suffix names, whole or not at all;
    // whether the file was written.
    bool ExportTo(const QString& Path);

    // Asks which file to import, or where to export to starting on Proposed; empty when the
    // user cancels. File dialogs unless replaced. A name to export to without a suffix gets
    // ".vcf".
    std::function<QString()> AskOpenName;
    std::function<QString(const QString& Proposed)> AskSaveName;
    // Asks whether to replace the existing file Path. A message box unless replaced.
    std::function<bool(const QString& Path)> AskReplace;

signals:
    // An import added or changed saved people; the window shows them afresh.
    void PeopleChanged();

private:
    void ImportClick();
    void ExportClick();

    QWidget* FWindow;
    std::function<TSettings*()> FSettings;
    std::function<void(const QString&)> FTell;
    QAction* FImport = nullptr;
    QAction* FExport = nullptr;
};
