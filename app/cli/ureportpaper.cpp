#include "app/cli/ureportpaper.h"

#include <QAbstractTextDocumentLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextOption>
#include <QTextTable>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

// A browser's medium text: 16 pixels, which a font of 12 points is on a screen of 96 dots to
// the inch, where the document is laid out.
constexpr double BrowserPoints = 12;

void ForEachTable(QTextFrame* Frame, int Depth,
                  const std::function<void(QTextTable*, int)>& Visit) {
    for (QTextFrame* child : Frame->childFrames()) {
        auto* table = qobject_cast<QTextTable*>(child);
        if (table)
            Visit(table, Depth);
        ForEachTable(child, table ? Depth + 1 : Depth, Visit);
    }
}

// Every line of the table's cells stays whole: a cell grows instead, as a browser's cell
// grows round a word it cannot break.
void KeepLinesWhole(QTextTable* Table) {
    QTextBlockFormat whole;
    whole.setNonBreakableLines(true);
    for (int row = 0; row < Table->rows(); ++row) {
        for (int column = 0; column < Table->columns(); ++column) {
            const QTextTableCell cell = Table->cellAt(row, column);
            QTextCursor cursor = cell.firstCursorPosition();
            cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
            cursor.mergeBlockFormat(whole);
        }
    }
}

// The widest line of the table's cells, laid out without breaks.
double WidestLine(const QTextTable* Table) {
    double widest = 0;
    for (int row = 0; row < Table->rows(); ++row) {
        for (int column = 0; column < Table->columns(); ++column) {
            const QTextTableCell cell = Table->cellAt(row, column);
            for (QTextBlock block = cell.firstCursorPosition().block();
                 block.isValid() && block.position() <= cell.lastPosition(); block = block.next()) {
                const QTextLayout* lines = block.layout();
                for (int i = 0; lines && i < lines->lineCount(); ++i)
                    widest = std::max(widest, lines->lineAt(i).naturalTextWidth());
            }
        }
    }
    return widest;
}

// A table that its unbroken lines no longer fit grows round them, as a browser's does.
void WidenRound(QTextTable* Table, double TextWidth) {
    QTextTableFormat format = Table->format();
    const double frame = 2 * (format.border() + format.padding() + format.cellPadding()) + 4;
    const double needed = WidestLine(Table) + frame;
    const QTextLength width = format.width();
    const double given = width.type() == QTextLength::PercentageLength
                             ? width.rawValue() * TextWidth / 100
                         : width.type() == QTextLength::FixedLength ? width.rawValue()
                                                                    : 0;
    if (given > 0 && needed > given) {
        format.setWidth(QTextLength(QTextLength::FixedLength, std::min(needed, TextWidth)));
        Table->setFormat(format);
    }
}

// What the rich-text engine does otherwise than a browser: it centres no table that a
// centred division holds, and it breaks a row of squares, which a browser never breaks, and
// the heading's line in its box, which a browser's window is wide enough for. And it draws a
// rule across a centred division as a short dash off its right edge: the rules are left to
// PrintReportPage, and their blocks are returned.
std::vector<QTextBlock> LayOutLikeABrowser(QTextDocument& Document) {
    std::vector<QTextTable*> whole;
    int outer = 0;
    ForEachTable(Document.rootFrame(), 0, [&](QTextTable* Table, int Depth) {
        if (Depth > 0) {
            // A bar: its squares and its figure.
            KeepLinesWhole(Table);
            return;
        }
        QTextTableFormat format = Table->format();
        format.setAlignment(Qt::AlignHCenter);
        Table->setFormat(format);
        if (outer++ == 0) {
            KeepLinesWhole(Table);
            whole.push_back(Table);
        }
    });
    std::vector<QTextBlock> rules;
    for (QTextBlock block = Document.begin(); block.isValid(); block = block.next()) {
        if (!block.blockFormat().hasProperty(QTextFormat::BlockTrailingHorizontalRulerWidth))
            continue;
        QTextBlockFormat format = block.blockFormat();
        format.clearProperty(QTextFormat::BlockTrailingHorizontalRulerWidth);
        QTextCursor(block).setBlockFormat(format);
        rules.push_back(block);
    }
    Document.setTextWidth(ReportPaperWidth);
    // Lays the document out, so that its lines can be measured.
    Document.size();
    for (QTextTable* table : whole)
        WidenRound(table, ReportPaperWidth);
    return rules;
}

// A rule as a browser draws it: a grey line across the page, in the middle of its block.
void DrawRules(QPainter& Painter, const QTextDocument& Document,
               const std::vector<QTextBlock>& Rules) {
    const double margin = Document.documentMargin();
    Painter.save();
    Painter.setPen(QPen(QColor(0x80, 0x80, 0x80), 1));
    for (const QTextBlock& block : Rules) {
        const double y = Document.documentLayout()->blockBoundingRect(block).center().y();
        Painter.drawLine(QLineF(margin, y, ReportPaperWidth - margin, y));
    }
    Painter.restore();
}

double BlockTop(const QTextDocument& Document, const QTextBlock& Block) {
    return Document.documentLayout()->blockBoundingRect(Block).top();
}

// Where a page may end, in the document's pixels: before each paragraph and table of the
// page and before each row of its tables, but for a row whose cells sit at its top: the
// report's advice, which stays with the trend above it.
std::vector<double> BreakPoints(const QTextDocument& Document) {
    std::vector<double> points;
    QAbstractTextDocumentLayout* layout = Document.documentLayout();
    for (auto it = Document.rootFrame()->begin(); !it.atEnd(); ++it) {
        if (it.currentBlock().isValid()) {
            points.push_back(BlockTop(Document, it.currentBlock()));
            continue;
        }
        QTextFrame* frame = it.currentFrame();
        points.push_back(layout->frameBoundingRect(frame).top());
        auto* table = qobject_cast<QTextTable*>(frame);
        if (!table)
            continue;
        for (int row = 1; row < table->rows(); ++row) {
            const QTextTableCell first = table->cellAt(row, 0);
            if (first.format().verticalAlignment() == QTextCharFormat::AlignTop)
                continue;
            points.push_back(BlockTop(Document, first.firstCursorPosition().block()));
        }
    }
    std::sort(points.begin(), points.end());
    return points;
}

// The end of the page that starts at Top and holds at most Height: the last break point on
// it, or the page's full height when none is (a block taller than a page).
double PageEnd(const std::vector<double>& Points, double Top, double Height, double End) {
    const double limit = Top + Height;
    if (limit >= End)
        return End;
    const auto after = std::upper_bound(Points.begin(), Points.end(), limit);
    if (after != Points.begin() && *std::prev(after) > Top + 1)
        return *std::prev(after);
    return limit;
}

}  // namespace

void PrintReportPage(const QString& Page, QPagedPaintDevice& Device) {
    QTextDocument document;
    QFont font = document.defaultFont();
    font.setPointSizeF(BrowserPoints);
    document.setDefaultFont(font);
    // A browser breaks lines between words only; a word too long for its cell widens it.
    QTextOption wrapping = document.defaultTextOption();
    wrapping.setWrapMode(QTextOption::WordWrap);
    document.setDefaultTextOption(wrapping);
    document.setHtml(Page);
    const std::vector<QTextBlock> rules = LayOutLikeABrowser(document);

    // The layout's pixels onto the paper's width.
    const double scale = Device.width() / double(ReportPaperWidth);
    const double pageHeight = Device.height() / scale;
    const double end = document.size().height();
    const std::vector<double> points = BreakPoints(document);
    const QBrush background = document.rootFrame()->frameFormat().background();

    QPainter painter(&Device);
    painter.scale(scale, scale);
    for (double top = 0; top < end;) {
        const double bottom = PageEnd(points, top, pageHeight, end);
        if (top > 0)
            Device.newPage();
        if (background.style() != Qt::NoBrush)
            painter.fillRect(QRectF(0, 0, ReportPaperWidth, pageHeight), background);
        painter.save();
        painter.translate(0, -top);
        const QRectF shown(0, top, ReportPaperWidth, bottom - top);
        document.drawContents(&painter, shown);
        painter.setClipRect(shown);
        DrawRules(painter, document, rules);
        painter.restore();
        top = bottom;
    }
}
