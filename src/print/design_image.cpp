#include "design_image.h"

#include "utils/errors.h"

#include <QBuffer>
#include <QImageReader>
#include <QRegularExpression>

namespace vexo {

QByteArray designImageFormat(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    const QByteArray format = QImageReader::imageFormat(&buffer);
    if (format == "png" || format == "jpeg")
        return format;
    // The SVG reader takes only what it can parse as SVG; SVGZ is not taken.
    if (format == "svg" && !bytes.startsWith("\x1f\x8b"))
        return format;
    return {};
}

QImage readDesignImage(const QByteArray &bytes, const QString &source)
{
    if (bytes.size() > maximumDesignImageBytes)
        throw VexoError(
            QStringLiteral("%1 is larger than %2 MB").arg(source).arg(maximumDesignImageBytes >> 20));
    const QByteArray format = designImageFormat(bytes);
    if (format.isEmpty())
        throw VexoError(QStringLiteral("%1 is no PNG, JPEG or SVG picture").arg(source));
    // The SVG reader would draw a picture file an SVG names: a picture chosen for the page must
    // not bring along others from wherever it points.
    static const QRegularExpression outsideReference(
        QStringLiteral("href\\s*=\\s*[\"']\\s*(?!#|data:)"), QRegularExpression::CaseInsensitiveOption);
    if (format == "svg" && QString::fromUtf8(bytes).contains(outsideReference))
        throw VexoError(
            QStringLiteral("%1 refers to files outside it; embed its pictures instead").arg(source));

    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    // A picture whose header claims more pixels than this is refused before it is decoded.
    reader.setAllocationLimit(256);
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    if (size.isEmpty())
        throw VexoError(QStringLiteral("%1 cannot be read: %2").arg(source, reader.errorString()));
    // Drawing is sharp on paper at this size; an SVG is drawn at it whatever size it declares.
    constexpr int svgSide = 1000;
    if (format == "svg")
        reader.setScaledSize(size.scaled(svgSide, svgSide, Qt::KeepAspectRatio));
    else if (size.width() > maximumDesignImageSide || size.height() > maximumDesignImageSide)
        reader.setScaledSize(
            size.scaled(maximumDesignImageSide, maximumDesignImageSide, Qt::KeepAspectRatio));
    QImage image = reader.read();
    if (image.isNull())
        throw VexoError(QStringLiteral("%1 cannot be read: %2").arg(source, reader.errorString()));
    return image;
}

} // namespace vexo
