#include "app/window/ureportpicture.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextDocument>
#include <QTextFrame>

// Not marked opaque, though it paints every pixel: the panel under it is still painted, and
// its paint is where the panel makes a browser again after the engine's page ended. The
// mouse goes through to the page under it, which may have loaded before it has drawn.
TReportPicture::TReportPicture(QWidget* Parent) : QWidget(Parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TReportPicture::SetHtml(const QString& Html) {
    if (Html == FHtml)
        return;
    FHtml = Html;
    FStale = true;
    update();
}

QString TReportPicture::PlainText() {
    return Document().toPlainText();
}

QTextDocument& TReportPicture::Document() {
    if (!FDocument) {
        FDocument = new QTextDocument(this);
        // The page's own margins are the body's, as a browser has them.
        FDocument->setDocumentMargin(8);
    }
    if (FStale) {
        FDocument->setHtml(FHtml);
        FDocument->setTextWidth(width());
        FStale = false;
    }
    return *FDocument;
}

void TReportPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QTextDocument& document = Document();
    // The page's background as its body gives it (the look's colour), white as a browser's
    // where it gives none.
    const QBrush background = document.rootFrame()->frameFormat().background();
    painter.fillRect(rect(), background.style() == Qt::NoBrush ? QBrush(Qt::white) : background);
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = rect();
    // Text without a colour of its own is the page's black, not the window theme's.
    context.palette.setColor(QPalette::Text, Qt::black);
    document.documentLayout()->draw(&painter, context);
}

void TReportPicture::resizeEvent(QResizeEvent* Event) {
    QWidget::resizeEvent(Event);
    if (FDocument && !FStale)
        FDocument->setTextWidth(width());
}
