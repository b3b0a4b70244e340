#pragma once

// What Qt's SVG generator writes, made shorter and exact. It writes every point of a path as
// an absolute "L x,y"; a chart's curves and markers are thousands of points a few pixels
// apart, which relative steps ("l2-3", "h6", "z") write in a third of the bytes. And it gives
// the picture's size in millimetres to six digits, which a renderer turns back into one
// pixel too many. The shapes stay exactly as they were.

#include <QByteArray>
#include <QByteArrayView>
#include <QSize>

#include <optional>

// Path data made of absolute M, L and C commands, each followed by its coordinates as the
// generator writes them, rewritten with relative commands: h and v for level and upright
// steps, z for a line back to the start of its subpath that ends it, a command letter only
// where it changes. Coordinates are kept to a thousandth of a unit, finer than the
// generator's six digits ever write them in a picture of up to 99999 units. None for data
// with anything else, which is then best left as it is.
std::optional<QByteArray> ShortPathData(QByteArrayView Data);

// Svg with the data of every path element that ShortPathData can rewrite rewritten.
QByteArray ShortSvgPaths(const QByteArray& Svg);

// Svg with the width and height of its root element given as Size in pixels.
QByteArray PixelSizedSvg(const QByteArray& Svg, QSize Size);
