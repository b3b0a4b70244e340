#pragma once

// Today's report on paper, laid out as a browser lays the page out in the window: the
// heading on one line in its framed box and every table centred, each bar of squares on one
// line up to 100 %, the table as wide as the page lets it be; then scaled to the width of the
// paper and cut into pages only between the blocks of the report, never inside a cycle's
// trend and advice.

#include <QString>

class QPagedPaintDevice;

// The width in pixels of the window the page is laid out in, as a browser's window showing
// the report beside the chart; the paper then shows it whole at its width.
inline constexpr int ReportPaperWidth = 800;

// Lays Page, the report's HTML, out on Device's pages from the first, which must be empty.
void PrintReportPage(const QString& Page, QPagedPaintDevice& Device);
