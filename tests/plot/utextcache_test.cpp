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
    QImage image(Width, Height, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

QFont Font(const char* Family, int Points, bool Smooth = false, bool Bold = false) {
    QFont f{QString::fromLatin1(Family)};
    f.setPointSize(Points);
    f.setBold(Bold);
    if (!Smooth)
        f.setStyleStrategy(QFont::NoAntialias);
    return f;
}

// What the painter draws for the text by itself.
QImage Expected(const QFont& F, const QString& Text) {
    QImage image = Blank();
    QPainter painter(&image);
    painter.setFont(F);
    painter.setPen(Qt::black);
    painter.drawText(Baseline, Text);
    return image;
}

// The text drawn from the cache on a fresh painter.
QImage Cached(TTextCache& Cache, const QFont& F, const QString& Text) {
    QImage image = Blank();
    QPainter painter(&image);
    painter.setPen(Qt::black);
    Cache.PainterReset();
    Cache.UseFont(painter, F, QFont::PreferDefault);
    Cache.Draw(painter, Baseline, Text);
    return image;
}

const std::vector<QFont>& Fonts() {
    static const std::vector<QFont> all = {
        Font("Arial", 8),         Font("Arial", 10),
        Font("Tahoma", 10),       Font("DejaVu Sans", 9, false, true),
        Font("DejaVu Serif", 12), Font("Arial", 8, true),
    };
    return all;
}

// Labels of the chart, names in several Latin languages, and texts that only the painter's
// own text drawing may handle.
const std::vector<QString>& Texts() {
    static const std::vector<QString> all = {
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
    return all;
}

TEST(TextCache, DrawsTheSamePixelsAsThePainter) {
    TTextCache cache;
    // Twice: once shaping the texts, once from what was kept.
    for (int pass = 0; pass < 2; ++pass) {
        for (const QFont& f : Fonts()) {
            for (const QString& text : Texts()) {
                const QImage want = Expected(f, text);
                ASSERT_EQ(Differences(Cached(cache, f, text), want), std::vector<TPixel>{})
                    << text.toStdString() << " in " << f.toString().toStdString() << ", pass "
                    << pass;
            }
        }
    }
}

TEST(TextCache, MetricsAreThoseOfTheFont) {
    TTextCache cache;
    QImage device = Blank();
    QPainter painter(&device);
    for (const QFont& f : Fonts()) {
        cache.UseFont(painter, f, QFont::PreferDefault);
        const QFontMetrics metrics(f, &device);
        EXPECT_EQ(cache.Ascent(), metrics.ascent()) << f.toString().toStdString();
        EXPECT_EQ(cache.Height(), metrics.height()) << f.toString().toStdString();
        for (const QString& text : Texts()) {
            EXPECT_EQ(cache.Width(text), metrics.horizontalAdvance(text)) << text.toStdString();
            EXPECT_EQ(cache.Width(text), metrics.horizontalAdvance(text))
                << text.toStdString() << ", again";
        }
    }
}

// The added strategy is part of the font: the same font with and without smoothing keeps
// apart, and the painter gets the font with the strategy added.
TEST(TextCache, AddedStrategyMakesAnotherFont) {
    TTextCache cache;
    const QFont smooth = Font("DejaVu Sans", 11, true);
    QFont sharp = smooth;
    sharp.setStyleStrategy(QFont::NoAntialias);
    const QString text = QStringLiteral("Aesthetic 42");
    for (const QFont::StyleStrategy added : {QFont::NoAntialias, QFont::PreferDefault}) {
        QImage image = Blank();
        QPainter painter(&image);
        painter.setPen(Qt::black);
        cache.PainterReset();
        cache.UseFont(painter, smooth, added);
        EXPECT_EQ(painter.font().styleStrategy(), smooth.styleStrategy() | added);
        cache.Draw(painter, Baseline, text);
        painter.end();
        const QFont& want = added == QFont::NoAntialias ? sharp : smooth;
        EXPECT_EQ(Differences(image, Expected(want, text)), std::vector<TPixel>{}) << added;
    }
}

// Each font keeps its own texts: the same string measures and draws by the font in use.
TEST(TextCache, FontsKeepTheirOwnTexts) {
    TTextCache cache;
    const QFont small = Font("Arial", 8);
    const QFont large = Font("Arial", 14);
    const QString text = QStringLiteral("Jun 2024");
    for (const QFont& f : {small, large, small, large}) {
        EXPECT_EQ(Differences(Cached(cache, f, text), Expected(f, text)), std::vector<TPixel>{});
        EXPECT_EQ(cache.Width(text), QFontMetrics(f).horizontalAdvance(text));
    }
    // More fonts than the cache keeps at once push the first out and bring it back.
    for (int points = 6; points < 20; ++points) {
        const QFont f = Font("DejaVu Sans", points);
        EXPECT_EQ(Differences(Cached(cache, f, text), Expected(f, text)), std::vector<TPixel>{})
            << points << " points";
    }
    EXPECT_EQ(Differences(Cached(cache, small, text), Expected(small, text)),
              std::vector<TPixel>{});
}

// The painter gets the current font back when its own text drawing is needed, after the
// cache switched fonts without telling it and after the painter was begun anew.
TEST(TextCache, PainterTextUsesTheCurrentFont) {
    TTextCache cache;
    const QFont small = Font("Arial", 8);
    const QFont large = Font("Arial", 16);
    const QString other = QString::fromUtf8("Ω ש");
    QImage image = Blank();
    QPainter painter(&image);
    painter.setPen(Qt::black);
    cache.UseFont(painter, small, QFont::PreferDefault);
    cache.UseFont(painter, large, QFont::PreferDefault);
    cache.UseFont(painter, small, QFont::PreferDefault);
    cache.Draw(painter, Baseline, other);
    painter.end();
    EXPECT_EQ(Differences(image, Expected(small, other)), std::vector<TPixel>{});

    image = Blank();
    painter.begin(&image);
    painter.setPen(Qt::black);
    cache.PainterReset();
    cache.UseFont(painter, small, QFont::PreferDefault);
    cache.Draw(painter, Baseline, other);
    painter.end();
    EXPECT_EQ(Differences(image, Expected(small, other)), std::vector<TPixel>{});
}

// Texts that change all the time (a mouse readout) are dropped in bulk rather than kept for
// ever, and the dropped ones come back right.
TEST(TextCache, ManyDistinctTextsStayCorrect) {
    TTextCache cache;
    const QFont f = Font("Arial", 8);
    QImage device = Blank();
    QPainter painter(&device);
    cache.UseFont(painter, f, QFont::PreferDefault);
    for (int i = 0; i < 1500; ++i)
        cache.Draw(painter, Baseline, QString::number(i));
    painter.end();
    for (const int i : {0, 511, 512, 1499}) {
        const QString text = QString::number(i);
        EXPECT_EQ(Differences(Cached(cache, f, text), Expected(f, text)), std::vector<TPixel>{})
            << i;
    }
}

// A caller that edits its string in place after drawing it draws the new text next time.
TEST(TextCache, KeysDoNotFollowTheCallersString) {
    TTextCache cache;
    const QFont f = Font("Arial", 10);
    QString label = QStringLiteral("Jan 2024");
    (void)Cached(cache, f, label);
    label[0] = u'F';
    label[1] = u'e';
    label[2] = u'b';
    EXPECT_EQ(Differences(Cached(cache, f, label), Expected(f, QStringLiteral("Feb 2024"))),
              std::vector<TPixel>{});
    EXPECT_EQ(Differences(Cached(cache, f, QStringLiteral("Jan 2024")),
                          Expected(f, QStringLiteral("Jan 2024"))),
              std::vector<TPixel>{});
}

TEST(TextCache, ReusesOnlyPlainLatin1InAPlainFont) {
    TTextCache cache;
    QImage device = Blank();
    QPainter painter(&device);
    QFont f = Font("Arial", 8);
    cache.UseFont(painter, f, QFont::PreferDefault);
    const std::vector<std::pair<QString, bool>> cases = {
        {QStringLiteral("Sep 2024"), true},  {QString::fromUtf8("äñß "), true},
        {QString::fromUtf8("co­op"), false}, {QString::fromUtf8("ש"), false},
        {QString::fromUtf8("€"), false},     {QStringLiteral("a\tb"), false},
        {QStringLiteral("a\nb"), false},     {QString(QChar(0x7F)), false},
    };
    for (const auto& [text, plain] : cases)
        EXPECT_EQ(cache.Reusable(text), plain) << text.toStdString();
    f.setUnderline(true);
    cache.UseFont(painter, f, QFont::PreferDefault);
    EXPECT_FALSE(cache.Reusable(QStringLiteral("Sep 2024")));
    painter.end();
    EXPECT_EQ(Differences(Cached(cache, f, QStringLiteral("Sep 2024")),
                          Expected(f, QStringLiteral("Sep 2024"))),
              std::vector<TPixel>{});
}

}  // namespace
