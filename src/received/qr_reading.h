#pragma once

#include <QStringList>

class QImage;

namespace vexo {

// The texts of every QR code found in the image, wherever it sits, turned or photographed at a
// slant, in the order found; the same text found twice counts once.
QStringList readQrCodes(const QImage &image);

} // namespace vexo
