#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace vexo {

// The largest picture file a design takes, and the most pixels along either side it is drawn
// with: a logo, a seal or a signature, not a photograph.
constexpr qint64 maximumDesignImageBytes = 8 * 1024 * 1024;
constexpr int maximumDesignImageSide = 1600;

// A design picture (PNG, JPEG or SVG) read from bytes that come from outside: of bounded size,
// decoded by Qt's image readers within a memory limit, larger pictures scaled down to the bound
// and SVG drawn at it. Throws VexoError naming what is wrong, `source` being the file's name.
QImage readDesignImage(const QByteArray &bytes, const QString &source);

// "svg" for an SVG document, "png" or "jpeg" for those pictures, "" for anything else.
QByteArray designImageFormat(const QByteArray &bytes);

} // namespace vexo
