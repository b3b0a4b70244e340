#include "app/cli/utraystate.h"

#include "app/settings/usettings.h"
#include "bio/ubiocoll.h"
#include "bio/ucritical.h"
#include "bio/usummary.h"
#include "lang/ulang.h"
#include "lang/ulanguages.h"
#include "lang/utext.h"
#include "lang/utranslations.h"
#include "plot/uoutput.h"
#include "report/ureport.h"

#include <QCoreApplication>
#include <QLocale>
#include <QPainter>
#include <QPolygonF>

namespace {

// "A", "A and B", "A, B and C".
QString Listed(const QStringList& Names) {
    if (Names.size() < 2)
        return Names.join(QString());
    //: The last two of a list of cycles, "A, B and C".
    return QCoreApplication::translate("TTrayState", "%1 and %2")
        .arg(Names.mid(0, Names.size() - 1).join(QStringLiteral(", ")), Names.back());
}

// "Ann: a double critical day today (Physical, Intellectual)": the kind of day once, in the
// phrase file's words, then the cycles that make it.
QString NotificationOf(const QString& Name, const QStringList& Critical, TCriticalKind Kind,
                       TLang& Phrases) {
    if (Critical.isEmpty())
        return {};
    QString KindWords = Phrases.Lookup(CriticalKindKey(Kind));
    KindWords[0] = KindWords[0].toLower();
    //: The notification of a critical day: the person, the kind of day, the cycles.
    return QCoreApplication::translate("TTrayState", "%1: a %2 today (%3)")
        .arg(DirectionIsolated(Name), KindWords, Critical.join(QStringLiteral(", ")));
}

}  // namespace

TTrayState TrayStateOf(const TPerson& Person, const std::vector<bool>& Shown, DayNumber Today,
                       const TColorScale& Scale) {
    TLang Phrases;
    Phrases.Resource = QStringLiteral("rep_lng");
    // The words of the program's language; the pseudo-language's come from English.
    Phrases.Lang = TTranslations::Current();
    Phrases.Fallback = EnglishLang;
    TReportRequest Request;
    Request.BirthDate = Person.Birth - DayNumberOffset;
    Request.Today = Today - DayNumberOffset;

    const QString Name = LeftCharacters(Person.Name, SavedNameMaxLength);
    QString ToolTip = DirectionIsolated(Name) + QStringLiteral(" — ") + DayString(Today);

    TTrayState State;
    std::vector<int32_t> Periods;
    for (size_t I = 0; I < Shown.size() && I < DefaultCycles.size(); ++I) {
        if (!Shown[I])
            continue;
        const int32_t Period = DefaultCycles[I].Period;
        const QString CycleName = Phrases.Lookup(QString::fromLatin1(DefaultCycles[I].Name));
        Periods.push_back(Period);
        //: The tray's tooltip: a cycle's name and its value, "Physical: 75.74%".
        ToolTip +=
            u'\n' +
            QCoreApplication::translate("TChartReadout", "%1: %2")
                .arg(CycleName, QLocale().toString(ReportPercent(Request, Period), 'f', 2) + u'%');
        if (IsCriticalDay(Person.Birth, Today, Period))
            State.CriticalCycles.append(CycleName);
    }
    State.Kind = CriticalKind(int32_t(State.CriticalCycles.size()));
    if (State.Kind != TCriticalKind::None) {
        ToolTip += u'\n' + QCoreApplication::translate("TChartReadout", "%1: %2")
                               .arg(Phrases.Lookup(CriticalKindKey(State.Kind)),
                                    Listed(State.CriticalCycles));
    }
    State.ToolTip = ToolTip;
    State.Colour = SummaryColour(DaySummary(Person.Birth, Periods, Today), Scale);
    State.Notification = NotificationOf(Name, State.CriticalCycles, State.Kind, Phrases);
    return State;
}

QImage TrayPicture(const QImage& Base, TColor Colour, bool Critical) {
    QImage Picture = Base.convertToFormat(QImage::Format_ARGB32);
    QPainter Painter(&Picture);
    const int Width = Picture.width() - 1;
    const int Height = Picture.height() - 1;
    Painter.fillRect(QRect(0, 0, Width, Height), ToQColor(Colour));
    if (Critical) {
        Painter.setRenderHint(QPainter::Antialiasing);
        const QPointF Centre(Width / 2.0, Height / 2.0);
        const double Radius = std::min(Width, Height) * 0.4;
        const QPolygonF Diamond{Centre + QPointF(0, -Radius), Centre + QPointF(Radius, 0),
                                Centre + QPointF(0, Radius), Centre + QPointF(-Radius, 0)};
        Painter.setPen(QPen(Qt::white, std::max(1.0, Radius / 5)));
        Painter.setBrush(Qt::black);
        Painter.drawPolygon(Diamond);
    }
    return Picture;
}
