#pragma once

// A paint device that writes what a painter draws as an SVG document, in the short form a
// drawing of thousands of points deserves: one group per change of colour or font, path data
// in relative steps ("l2-3", "h6", "z") with coordinates to a thousandth of a unit, and the
// size in pixels. Qt's own generator writes every point as an absolute "L x,y" formatted
// through a locale, and every group with every attribute, which makes a chart's file three
// times as large and slower to write than its PNG.

#include <QByteArray>
#include <QPaintDevice>
#include <QSize>
#include <QString>

#include <memory>

class TSvgEngine;

// Draws in units of the picture's pixels, Size of them, at the resolution of a screen (that
// of an image), so that a font of so many points is as many pixels as on the bitmap. Solid
// pens and brushes only; clipping is left to the view box, which shows the picture alone.
class TSvgDevice : public QPaintDevice {
public:
    TSvgDevice(QSize Size, const QString& Title);
    ~TSvgDevice() override;

    QPaintEngine* paintEngine() const override;

    // The document, complete once the painter on the device has ended.
    const QByteArray& Svg() const;

protected:
    int metric(PaintDeviceMetric Metric) const override;

private:
    QSize FSize;
    int FDpi;
    std::unique_ptr<TSvgEngine> FEngine;
};
