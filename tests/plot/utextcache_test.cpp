#include "plot/utextcache.h"

#include <gtest/gtest.h>

#include "plottesting.h"
#include "qtprinters.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QString>

#include <vector>

namespace {

constexpr int Width = 260;
constexpr int Height = 40;
const QPointF Baseline(7, 27);

QImage Blank() {
    QImage Image(Width, Height, QImage::Format_RGB32);
    Image.fill(Qt::white);
    return Image;
}

QFont Font(const char* Family, int Points, bool Smooth = false, bool Bold = false) {
    QFont F{QString::fromLatin1(Family)};
    F.setPointSize(Points);
    F.setBold(Bold);
    if (!Smooth)
        F.setStyleStrategy(QFont::NoAntialias);
    return F;
}

// What the painter draws for the text by itself.
QImage Expected(const QFont& F, const QString& Text) {
    QImage Image = Blank();
    QPainter Painter(&Image);
    Painter.setFont(F);
    Painter.setPen(Qt::black);
    Painter.drawText(Baseline, Text);
    return Image;
}

// The text drawn from the cache on a fresh painter.
QImage Cached(TTextCache& Cache, const QFont& F, const QString& Text) {
    QImage Image = Blank();
    QPainter Painter(&Image);
    Painter.setPen(Qt::black);
    Cache.PainterReset();
    Cache.UseFont(Painter, F, QFont::PreferDefault);
    Cache.Draw(Painter, Baseline, Text);
    return Image;
}

const std::vector<QFont>& Fonts() {
    static const std::vector<QFont> All = {
        Font("Arial", 8),         Font("Arial", 10),
        Font("Tahoma", 10),       Font("DejaVu Sans", 9, false, true),
        Font("DejaVu Serif", 12), Font("Arial", 8, true),
    };
    return All;
}

// Labels of the chart, names in several Latin languages, and texts that only the painter's
// own text drawing may handle.
const std::vector<QString>& Texts() {
    static const std::vector<QString> All = {
        QStringLiteral("01"),
        QStringLiteral("31"),
        QStringLiteral("Sep 2024"),
        QStringLiteral("Self-awareness"),
        QStringLiteral("Orvel - 17/05/1990"),
        QStringLiteral("  two  spaces  "),
        QStringLiteral("AVAWAY fi fl ff Tj"),
        QString::fromUtf8("K\u00f6rperlich Sensibilit\u00e4t F\u00edsico Explica\u00e7\u00e3o"),
        QString::fromUtf8("\u00a0\u00bf\u00bfy\u00e9\u00df\u00ff"),
        QString::fromUtf8("co\u00adop"),
        QString::fromUtf8("\u05e9\u05dc\u05d5\u05dd abc"),
        QString::fromUtf8("\u03a9mega \u4e2d\u6587"),
        QStringLiteral("tab\there"),
        QStringLiteral("line\nbreak"),
    };
    return All;
}

TEST(TextCache, DrawsTheSamePixelsAsThePainter) {
    TTextCache Cache;
    // Twice: once shaping the texts, once from what was kept.
    for (int Pass = 0; Pass < 2; ++Pass) {
        for (const QFont& F : Fonts()) {
            for (const QString& Text : Texts()) {
                const QImage Want = Expected(F, Text);
                ASSERT_EQ(Differences(Cached(Cache, F, Text), Want), std::vector<TPixel>{})
                    << Text.toStdString() << " in " << F.toString().toStdString() << ", pass "
                    << Pass;
            }
        }
    }
}

TEST(TextCache, MetricsAreThoseOfTheFont) {
    TTextCache Cache;
    QImage Device = Blank();
    QPainter Painter(&Device);
    for (const QFont& F : Fonts()) {
        Cache.UseFont(Painter, F, QFont::PreferDefault);
        const QFontMetrics Metrics(F, &Device);
        EXPECT_EQ(Cache.Ascent(), Metrics.ascent()) << F.toString().toStdString();
        EXPECT_EQ(Cache.Height(), Metrics.height()) << F.toString().toStdString();
        for (const QString& Text : Texts()) {
            EXPECT_EQ(Cache.Width(Text), Metrics.horizontalAdvance(Text)) << Text.toStdString();
            EXPECT_EQ(Cache.Width(Text), Metrics.horizontalAdvance(Text))
                << Text.toStdString() << ", again";
        }
    }
}

// The added strategy is part of the font: the same font with and without smoothing keeps
// apart, and the painter gets the font with the strategy added.
TEST(TextCache, AddedStrategyMakesAnotherFont) {
    TTextCache Cache;
    const QFont Smooth = Font("DejaVu Sans", 11, true);
    QFont Sharp = Smooth;
    Sharp.setStyleStrategy(QFont::NoAntialias);
    const QString Text = QStringLiteral("Aesthetic 42");
    for (const QFont::StyleStrategy Added : {QFont::NoAntialias, QFont::PreferDefault}) {
        QImage Image = Blank();
        QPainter Painter(&Image);
        Painter.setPen(Qt::black);
        Cache.PainterReset();
        Cache.UseFont(Painter, Smooth, Added);
        EXPECT_EQ(Painter.font().styleStrategy(), Smooth.styleStrategy() | Added);
        Cache.Draw(Painter, Baseline, Text);
        Painter.end();
        const QFont& Want = Added == QFont::NoAntialias ? Sharp : Smooth;
        EXPECT_EQ(Differences(Image, Expected(Want, Text)), std::vector<TPixel>{}) << Added;
    }
}

// Each font keeps its own texts: the same string measures and draws by the font in use.
TEST(TextCache, FontsKeepTheirOwnTexts) {
    TTextCache Cache;
    const QFont Small = Font("Arial", 8);
    const QFont Large = Font("Arial", 14);
    const QString Text = QStringLiteral("Jun 2024");
    for (const QFont& F : {Small, Large, Small, Large}) {
        EXPECT_EQ(Differences(Cached(Cache, F, Text), Expected(F, Text)), std::vector<TPixel>{});
        EXPECT_EQ(Cache.Width(Text), QFontMetrics(F).horizontalAdvance(Text));
    }
    // More fonts than the cache keeps at once push the first out and bring it back.
    for (int Points = 6; Points < 20; ++Points) {
        const QFont F = Font("DejaVu Sans", Points);
        EXPECT_EQ(Differences(Cached(Cache, F, Text), Expected(F, Text)), std::vector<TPixel>{})
            << Points << " points";
    }
    EXPECT_EQ(Differences(Cached(Cache, Small, Text), Expected(Small, Text)),
              std::vector<TPixel>{});
}

// The painter gets the current font back when its own text drawing is needed, after the
// cache switched fonts without telling it and after the painter was begun anew.
TEST(TextCache, PainterTextUsesTheCurrentFont) {
    TTextCache Cache;
    const QFont Small = Font("Arial", 8);
    const QFont Large = Font("Arial", 16);
    const QString Other = QString::fromUtf8("Ω ש");
    QImage Image = Blank();
    QPainter Painter(&Image);
    Painter.setPen(Qt::black);
    Cache.UseFont(Painter, Small, QFont::PreferDefault);
    Cache.UseFont(Painter, Large, QFont::PreferDefault);
    Cache.UseFont(Painter, Small, QFont::PreferDefault);
    Cache.Draw(Painter, Baseline, Other);
    Painter.end();
    EXPECT_EQ(Differences(Image, Expected(Small, Other)), std::vector<TPixel>{});

    Image = Blank();
    Painter.begin(&Image);
    Painter.setPen(Qt::black);
    Cache.PainterReset();
    Cache.UseFont(Painter, Small, QFont::PreferDefault);
    Cache.Draw(Painter, Baseline, Other);
    Painter.end();
    EXPECT_EQ(Differences(Image, Expected(Small, Other)), std::vector<TPixel>{});
}

// Texts that change all the time (a mouse readout) are dropped in bulk rather than kept for
// ever, and the dropped ones come back right.
TEST(TextCache, ManyDistinctTextsStayCorrect) {
    TTextCache Cache;
    const QFont F = Font("Arial", 8);
    QImage Device = Blank();
    QPainter Painter(&Device);
    Cache.UseFont(Painter, F, QFont::PreferDefault);
    for (int I = 0; I < 1500; ++I)
        Cache.Draw(Painter, Baseline, QString::number(I));
    Painter.end();
    for (const int I : {0, 511, 512, 1499}) {
        const QString Text = QString::number(I);
        EXPECT_EQ(Differences(Cached(Cache, F, Text), Expected(F, Text)), std::vector<TPixel>{})
            << I;
    }
}

// A caller that edits its string in place after drawing it draws the new text next time.
TEST(TextCache, KeysDoNotFollowTheCallersString) {
    TTextCache Cache;
    const QFont F = Font("Arial", 10);
    QString Label = QStringLiteral("Jan 2024");
    (void)Cached(Cache, F, Label);
    Label[0] = u'F';
    Label[1] = u'e';
    Label[2] = u'b';
    EXPECT_EQ(Differences(Cached(Cache, F, Label), Expected(F, QStringLiteral("Feb 2024"))),
              std::vector<TPixel>{});
    EXPECT_EQ(Differences(Cached(Cache, F, QStringLiteral("Jan 2024")),
                          Expected(F, QStringLiteral("Jan 2024"))),
              std::vector<TPixel>{});
}

TEST(TextCache, ReusesOnlyPlainLatin1InAPlainFont) {
    TTextCache Cache;
    QImage Device = Blank();
    QPainter Painter(&Device);
    QFont F = Font("Arial", 8);
    Cache.UseFont(Painter, F, QFont::PreferDefault);
    const std::vector<std::pair<QString, bool>> Cases = {
        {QStringLiteral("Sep 2024"), true},  {QString::fromUtf8("äñß "), true},
        {QString::fromUtf8("co­op"), false}, {QString::fromUtf8("ש"), false},
        {QString::fromUtf8("€"), false},     {QStringLiteral("a\tb"), false},
        {QStringLiteral("a\nb"), false},     {QString(QChar(0x7F)), false},
    };
    for (const auto& [Text, Plain] : Cases)
        EXPECT_EQ(Cache.Reusable(Text), Plain) << Text.toStdString();
    F.setUnderline(true);
    Cache.UseFont(Painter, F, QFont::PreferDefault);
    EXPECT_FALSE(Cache.Reusable(QStringLiteral("Sep 2024")));
    Painter.end();
    EXPECT_EQ(Differences(Cached(Cache, F, QStringLiteral("Sep 2024")),
                          Expected(F, QStringLiteral("Sep 2024"))),
              std::vector<TPixel>{});
}

}  // namespace
