#pragma once

// The newest report drawn without the web engine, from the same HTML text the page gets,
// for the moments while the engine starts and loads it: the Report tab shows the report at
// once and never an empty or a black area. The text is laid out only when it is drawn.

#include <QString>
#include <QWidget>

class QTextDocument;

class TReportPicture : public QWidget {
public:
    explicit TReportPicture(QWidget* Parent);

    // The report to draw; the same text again changes nothing.
    void SetHtml(const QString& Html);
    QString Html() const { return FHtml; }
    // The picture as a screen reader reads it: the report's plain text.
    QString PlainText();

protected:
    void paintEvent(QPaintEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;

private:
    QTextDocument& Document();

    QString FHtml;
    // Made the first time the text is needed; a child of the picture.
    QTextDocument* FDocument = nullptr;
    // FDocument holds an older text than FHtml.
    bool FStale = true;
};
