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
    QString kindWords = Phrases.Lookup(CriticalKindKey(Kind));
    kindWords[0] = kindWords[0].toLower();
    //: The notification of a critical day: the person, the kind of day, the cycles.
    return QCoreApplication::translate("TTrayState", "%1: a %2 today (%3)")
        .arg(DirectionIsolated(Name), kindWords, Critical.join(QStringLiteral(", ")));
}

}  // namespace

TTrayState TrayStateOf(const TPerson& Person, const std::vector<bool>& Shown, DayNumber Today,
                       const TColorScale& Scale) {
    TLang phrases;
    phrases.Resource = QStringLiteral("rep_lng");
    // The words of the program's language; the pseudo-language's come from English.
    phrases.Lang = TTranslations::Current();
    phrases.Fallback = EnglishLang;
    TReportRequest request;
    request.BirthDate = Person.Birth - DayNumberOffset;
    request.Today = Today - DayNumberOffset;

    const QString name = LeftCharacters(Person.Name, SavedNameMaxLength);
    QString toolTip = DirectionIsolated(name) + QStringLiteral(" — ") + DayString(Today);

    TTrayState state;
    std::vector<int32_t> periods;
    for (size_t i = 0; i < Shown.size() && i < DefaultCycles.size(); ++i) {
        if (!Shown[i])
            continue;
        const int32_t period = DefaultCycles[i].Period;
        const QString cycleName = phrases.Lookup(QString::fromLatin1(DefaultCycles[i].Name));
        periods.push_back(period);
        //: The tray's tooltip: a cycle's name and its value, "Physical: 75.74%".
        toolTip +=
            u'\n' +
            QCoreApplication::translate("TChartReadout", "%1: %2")
                .arg(cycleName, QLocale().toString(ReportPercent(request, period), 'f', 2) + u'%');
        if (IsCriticalDay(Person.Birth, Today, period))
            state.CriticalCycles.append(cycleName);
    }
    state.Kind = CriticalKind(int32_t(state.CriticalCycles.size()));
    if (state.Kind != TCriticalKind::None) {
        toolTip += u'\n' + QCoreApplication::translate("TChartReadout", "%1: %2")
                               .arg(phrases.Lookup(CriticalKindKey(state.Kind)),
                                    Listed(state.CriticalCycles));
    }
    state.ToolTip = toolTip;
    state.Color = SummaryColor(DaySummary(Person.Birth, periods, Today), Scale);
    state.Notification = NotificationOf(name, state.CriticalCycles, state.Kind, phrases);
    return state;
}

QImage TrayPicture(const QImage& Base, TColor Color, bool Critical) {
    QImage picture = Base.convertToFormat(QImage::Format_ARGB32);
    QPainter painter(&picture);
    const int width = picture.width() - 1;
    const int height = picture.height() - 1;
    painter.fillRect(QRect(0, 0, width, height), ToQColor(Color));
    if (Critical) {
        painter.setRenderHint(QPainter::Antialiasing);
        const QPointF centre(width / 2.0, height / 2.0);
        const double radius = std::min(width, height) * 0.4;
        const QPolygonF diamond{centre + QPointF(0, -radius), centre + QPointF(radius, 0),
                                centre + QPointF(0, radius), centre + QPointF(-radius, 0)};
        painter.setPen(QPen(Qt::white, std::max(1.0, radius / 5)));
        painter.setBrush(Qt::black);
        painter.drawPolygon(diamond);
    }
    return picture;
}
