// The window at its minimum size and at 1280 x 800, in the light and the dark theme, looked
// at for what matters to a reader: no label of the chart is cut off at the chart's edge, and
// every indicator (the compare box's check, its radio buttons, the focus frame) stands out
// from its background by at least 3 : 1. The same tests run again at QT_SCALE_FACTOR=2 (their
// second CTest entry). With TRIVANE_PICTURES set to a folder, the pictures are saved there.

#include "windowtesting.h"

#include "bio/umainbio.h"
#include "contrasttesting.h"
#include "plot/udscene.h"
#include "plot/uotherpanels.h"
#include "plot/uvectoroutput.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QPainter>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTabWidget>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Pixels round the chart that the picture is drawn into; the device clips nothing.
constexpr int Margin = 40;

// The window's chart drawn again as it is shown, as shapes and text in the middle of a larger
// transparent picture: whatever ink lands outside the chart's rectangle is cut off on screen.
QImage ChartWithMargin(const TChartInputs& Inputs) {
    const QSize size = Inputs.Size;
    QImage picture(size + QSize(2 * Margin, 2 * Margin), QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    TMainBio chart;
    ApplyChartInputs(chart, Inputs);
    QPainter painter(&picture);
    painter.translate(Margin, Margin);
    {
        TVectorOutput canvas(&painter, size.width(), size.height());
        chart.Scene()->RenderPicture(canvas, size.width(), size.height());
    }
    return picture;
}

// Ink two pixels or more outside the chart: the frame's own antialiased edge may reach one.
int InkOutside(const QImage& Picture, QSize Chart) {
    const QRect inside = QRect(QPoint(Margin, Margin), Chart).adjusted(-2, -2, 2, 2);
    int ink = 0;
    for (int y = 0; y < Picture.height(); ++y) {
        for (int x = 0; x < Picture.width(); ++x)
            ink += !inside.contains(x, y) && qAlpha(Picture.pixel(x, y)) > 0;
    }
    return ink;
}

// The largest contrast of a pixel of Area of Image against Background.
double BestContrast(const QImage& Image, const QRect& Area, QRgb Background) {
    double best = 1;
    const QRect area = Area.intersected(Image.rect());
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            best = std::max(best, Contrast(Image.pixel(x, y), Background));
    }
    return best;
}

// A widget as the screen shows it, in device pixels, with a rectangle of its own in them.
QImage Shot(QWidget& Widget) {
    QImage image = Widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
    image.setDevicePixelRatio(1);
    return image;
}

QRect InDevicePixels(const QWidget& Widget, const QRect& R) {
    const qreal ratio = Widget.devicePixelRatioF();
    return QRectF(R.x() * ratio, R.y() * ratio, R.width() * ratio, R.height() * ratio).toRect();
}

struct TLookCase {
    const char* Name;
    // Empty for the window's minimum size.
    QSize Size;
    const char* Theme;
};

class WindowPicturesTest : public WindowTest {
protected:
    void ShowAs(const TLookCase& C) {
        ShowActive();
        QAction* theme = Window->findChild<QAction*>(QString::fromLatin1(C.Theme));
        ASSERT_NE(theme, nullptr);
        theme->trigger();
        Window->resize(C.Size.isEmpty() ? Window->minimumSize() : C.Size);
        QTest::qWait(100);
    }

    void Save(const QImage& Image, const TLookCase& C, const char* What) const {
        const QByteArray folder = qgetenv("TRIVANE_PICTURES");
        if (folder.isEmpty())
            return;
        const QString scale = QString::number(qApp->devicePixelRatio());
        Image.save(QStringLiteral("%1/%2-%3-x%4.png")
                       .arg(QString::fromLocal8Bit(folder), QLatin1String(What),
                            QLatin1String(C.Name), scale));
    }
};

const std::vector<TLookCase> Cases = {
    {"smallest-light", {}, "Theme_light"},
    {"smallest-dark", {}, "Theme_dark"},
    {"1280x800-light", {1280, 800}, "Theme_light"},
    {"1280x800-dark", {1280, 800}, "Theme_dark"},
};

}  // namespace

// Also with a second person, whose legend and title take more room.
TEST_F(WindowPicturesTest, NoLabelOfTheChartIsCutOff) {
    for (const TLookCase& c : Cases) {
        SCOPED_TRACE(c.Name);
        ShowAs(c);
        auto* view = Control<QWidget>("ChartView");
        ASSERT_NE(view, nullptr);
        EXPECT_GE(view->height(), 200);
        Save(Shot(*Window), c, "window");
        for (const bool second : {false, true}) {
            TChartInputs inputs = Window->ChartInputs();
            inputs.Size = view->size();
            if (second)
                inputs.Second = TPerson{QStringLiteral("Bo"), EncodeDayNumber(1985, 7, 20)};
            const QImage picture = ChartWithMargin(inputs);
            EXPECT_EQ(InkOutside(picture, inputs.Size), 0) << (second ? "compared" : "alone");
            Save(picture, c, second ? "chart-compared" : "chart");
        }
    }
}

TEST_F(WindowPicturesTest, IndicatorsStandOutFromTheirBackground) {
    for (const TLookCase& c : Cases) {
        SCOPED_TRACE(c.Name);
        ShowAs(c);
        auto* compare = Control<QGroupBox>("CompareWith");
        ASSERT_NE(compare, nullptr);
        const QRgb window = compare->palette().color(QPalette::Window).rgb();

        // The compare box's own check box, unticked and then ticked with a click on it.
        QStyleOptionGroupBox option;
        option.initFrom(compare);
        option.subControls = QStyle::SC_GroupBoxCheckBox | QStyle::SC_GroupBoxLabel;
        option.text = compare->title();
        option.state |= QStyle::State_Off;
        const QRect check = compare->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                             QStyle::SC_GroupBoxCheckBox, compare);
        ASSERT_TRUE(check.isValid());
        EXPECT_GE(BestContrast(Shot(*compare), InDevicePixels(*compare, check), window), 3.0)
            << "unticked";
        if (!compare->isChecked())
            QTest::mouseClick(compare, Qt::LeftButton, {}, check.center());
        ASSERT_TRUE(compare->isChecked());
        QTest::qWait(50);
        EXPECT_GE(BestContrast(Shot(*compare), InDevicePixels(*compare, check), window), 3.0)
            << "ticked";

        for (const char* name : {"SideBySide", "Combined"}) {
            SCOPED_TRACE(name);
            auto* radio = Control<QRadioButton>(name);
            ASSERT_NE(radio, nullptr);
            ASSERT_TRUE(radio->isVisible());
            QStyleOptionButton button;
            button.initFrom(radio);
            const QRect dot =
                radio->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &button, radio);
            const QImage shot = Shot(*radio);
            Save(shot, c, name);
            EXPECT_GE(BestContrast(shot, InDevicePixels(*radio, dot), window), 3.0);
        }

        // The focus frame: what Tab's arrival changes on the radio button.
        auto* combined = Control<QRadioButton>("Combined");
        Control<QRadioButton>("SideBySide")->setFocus(Qt::TabFocusReason);
        QTest::qWait(50);
        const QImage before = Shot(*combined);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::qWait(50);
        if (QApplication::focusWidget() != combined) {
            // Radio buttons of one group share a Tab stop; the arrow keys move within it.
            Control<QRadioButton>("SideBySide")->setFocus(Qt::TabFocusReason);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
            QTest::qWait(50);
        }
        ASSERT_EQ(QApplication::focusWidget(), combined);
        const QImage after = Shot(*combined);
        Save(after, c, "focus");
        double frame = 1;
        int changed = 0;
        for (int y = 0; y < after.height(); ++y) {
            for (int x = 0; x < after.width(); ++x) {
                if (before.pixel(x, y) == after.pixel(x, y))
                    continue;
                ++changed;
                frame = std::max(frame, Contrast(after.pixel(x, y), window));
            }
        }
        EXPECT_GT(changed, 0) << "no visible focus";
        EXPECT_GE(frame, 3.0);
        // Unticked again for the next case.
        QTest::mouseClick(compare, Qt::LeftButton, {}, check.center());
    }
}
