// The monitor window's language choice and its "Critical days" page.

#include "app/window/ubmonitor.h"

#include "app/window/ucriticalpage.h"
#include "app/window/ulanguagebox.h"

#include "lang/utext.h"
#include "lang/utranslations.h"

#include <QLayout>
#include <QTabWidget>

void TBMonitor::CreateLanguageControls(QLayout* Row) {
    FLanguageBox = new TLanguageBox(Row->parentWidget());
    Row->addWidget(FLanguageBox);
    Row->setAlignment(FLanguageBox, Qt::AlignTop);
    connect(FLanguageBox, &TLanguageBox::LangChosen, this, &TBMonitor::LanguageChosen);
}

void TBMonitor::CreateCriticalPage() {
    FCriticalPage = new TCriticalPage;
    PageControl1->addTab(FCriticalPage, FCriticalPage->Title());
    // The tab's title follows the page's language.
    connect(FCriticalPage, &TCriticalPage::ListChanged, this, [this] {
        PageControl1->setTabText(PageControl1->indexOf(FCriticalPage), FCriticalPage->Title());
    });
}

void TBMonitor::RestoreLanguage() {
    FLanguageBox->SetLang(TLanguageBox::SavedLang(FSettings.get()));
    if (FLanguageBox->Lang() != TTranslations::Current())
        TTranslations::Use(FLanguageBox->Lang());
}

void TBMonitor::FollowLanguage() {
    if (FLanguageBox->Lang() == TTranslations::Current())
        return;
    FLanguageBox->SetLang(TTranslations::Current());
    FillCycleList();
    RecomputeChart();
    RefreshReport();
}

// Everything with words follows at once: the chart's legend and months, the report, the
// critical days and the cycle list. The choice is kept even before a person is saved.
void TBMonitor::LanguageChosen(const QString& Code) {
    try {
        TLanguageBox::KeepLang(FSettings.get(), Code);
    } catch (const std::exception& error) {
        Warn(QStringLiteral("cannot keep the language"), error);
    }
    TTranslations::Use(Code);
    FillCycleList();
    RecomputeChart();
    RefreshReport();
}
