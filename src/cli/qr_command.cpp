/*
 * Encodes one value as a QR code, writes it as a square PNG and prints the encoded text. The value
 * first passes resolveValue(), which swaps a content id for its certificate hash, and then
 * qrPayload(), which shapes it for the mode. Whether the image is large enough can be judged only
 * after encoding, because the symbol's size depends on the payload. The image is written after
 * that check.
 */
#include "commands.h"

#include "qr_payload.h"
#include "qr_symbol.h"
#include "stored_content_lookup.h"
#include "utils/errors.h"
#include "utils/uuid.h"

#include <QImageWriter>

namespace vexo::cli {

namespace {

// The dialog draws a 240-unit symbol with an 8-unit margin; a PNG keeps that proportion.
constexpr int defaultSize = 240;
// 240 / 30 gives the 8 units. The division is in whole numbers, so an image under 30 pixels has no
// margin.
constexpr int marginDivisor = 30;

// Pixels left for the modules once the margin is taken off both sides.
int room(int size)
{
    // For 240 pixels this is 240 - 2 * 8 = 224.
    return size - 2 * (size / marginDivisor);
}

// The names are matched exactly, so "Hash" is refused.
QrPayloadMode parseMode(const QString &name)
{
    if (name == QLatin1String("hash"))
        return QrPayloadMode::Hash;
    if (name == QLatin1String("register"))
        return QrPayloadMode::Register;
    if (name == QLatin1String("verify"))
        return QrPayloadMode::Verify;
    throw UsageError(QStringLiteral("unknown mode %1 (hash, register or verify)").arg(name).toStdString());
}

// A content id stands for its certificate hash; anything else is encoded as written.
QString resolveValue(const CliContext &context, const QString &value)
{
    // A hash or an address returns here, before a store is opened. An id the store does not hold
    // throws below and is not encoded as text.
    if (!isCanonicalUuid(value))
        return value;
    ContentService store(context.documentsDir);
    return loadStoredContent(store, value).content.contentHash();
}

} // namespace

int runQrCommand(const CliContext &context, const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Render a certificate hash, an address or a content's certificate hash as a QR code PNG.\n"
        "Modes: hash (the value itself), register (UR:SEND-RPS/{value}), verify "
        "(UR:VERIFY-PROFILE/{value})."));
    parser.addPositionalArgument(
        QStringLiteral("VALUE"), QStringLiteral("Certificate hash, address, or id of a stored content."));
    const QCommandLineOption modeOption(QStringLiteral("mode"),
        QStringLiteral("hash, register or verify (default hash)."), QStringLiteral("MODE"),
        QStringLiteral("hash"));
    const QCommandLineOption outOption(
        QStringLiteral("out"), QStringLiteral("The PNG file to write."), QStringLiteral("FILE.png"));
    const QCommandLineOption sizeOption(QStringLiteral("size"),
        QStringLiteral("Width and height of the image in pixels (default %1).").arg(defaultSize),
        QStringLiteral("PIXELS"), QString::number(defaultSize));
    parser.addOptions({ modeOption, outOption, sizeOption });
    if (!parseCommandLine(parser, arguments))
        return 0;

    const QStringList positional = parser.positionalArguments();
    if (positional.size() != 1)
        throw UsageError("expected exactly one VALUE");
    if (!parser.isSet(outOption) || parser.value(outOption).isEmpty())
        throw UsageError("--out FILE.png is required");
    bool sizeOk = false;
    const int size = parser.value(sizeOption).toInt(&sizeOk);
    // This bounds the number itself; whether the symbol fits is checked once it is encoded.
    if (!sizeOk || size < 1 || size > 20000)
        throw UsageError("--size must be a number of pixels from 1 to 20000");
    const QrPayloadMode mode = parseMode(parser.value(modeOption));
    // An empty argument still counts as one positional argument, so the count above lets it
    // through.
    if (positional.first().isEmpty())
        throw UsageError("VALUE is empty");

    const QString payload = qrPayload(mode, resolveValue(context, positional.first()));
    const QrSymbol symbol = QrSymbol::encode(payload);
    if (room(size) < symbol.size()) {
        // The search starts at one pixel per module and grows until the margin fits too. For a
        // symbol of size 33 it stops at 35, where room(35) = 35 - 2 = 33.
        int needed = symbol.size();
        while (room(needed) < symbol.size())
            ++needed;
        throw UsageError(QStringLiteral("--size %1 is too small for this QR code (at least %2 pixels)")
                             .arg(size)
                             .arg(needed)
                             .toStdString());
    }

    const QString out = parser.value(outOption);
    // The format is named, so the file's extension does not choose it.
    QImageWriter writer(out, "png");
    // The margin has to be the one room() took off, or the size check above would not hold for
    // this image.
    if (!writer.write(symbol.toImage(size, size / marginDivisor)))
        throw VexoError(QStringLiteral("Cannot write %1: %2").arg(out, writer.errorString()));
    printLine(payload);
    return 0;
}

} // namespace vexo::cli
