/*
 * Wraps values in the prefixed texts that QR codes carry and unwraps scanned ones. Each direction
 * takes its prefix from the same place, so writing and reading stay in step.
 */
#include "qr_payload.h"

namespace vexo {

namespace {

const QString dataPrefix = QStringLiteral("UR:CERT-DATA/");
constexpr auto base64url = QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals;

} // namespace

QString qrPayload(QrPayloadMode mode, const QString &value)
{
    switch (mode) {
    case QrPayloadMode::Register:
        return QStringLiteral("UR:SEND-RPS/") + value;
    case QrPayloadMode::Verify:
        return QStringLiteral("UR:VERIFY-PROFILE/") + value;
    case QrPayloadMode::Hash:
        break;
    }
    return value;
}

QString payloadValue(const QString &scanned)
{
    const QString text = scanned.trimmed();
    for (const QrPayloadMode mode : { QrPayloadMode::Register, QrPayloadMode::Verify }) {
        // An empty value leaves just the prefix. The first match returns, so a second prefix
        // inside the value stays part of it.
        const QString prefix = qrPayload(mode, {});
        if (text.startsWith(prefix, Qt::CaseInsensitive))
            return text.mid(prefix.size());
    }
    return text;
}

QString certificateDataPayload(const QByteArray &canonicalJson)
{
    return dataPrefix + QString::fromLatin1(canonicalJson.toBase64(base64url));
}

std::optional<QByteArray> certificateDataOfPayload(const QString &scanned)
{
    const QString text = scanned.trimmed();
    if (!text.startsWith(dataPrefix, Qt::CaseInsensitive))
        return std::nullopt;
    // Without the abort flag, characters outside the alphabet would be skipped and a misread code
    // could decode to different bytes.
    QByteArray::FromBase64Result decoded
        = QByteArray::fromBase64Encoding(text.mid(dataPrefix.size()).toLatin1(),
            QByteArray::Base64UrlEncoding | QByteArray::AbortOnBase64DecodingErrors);
    // A bare prefix decodes without error to no bytes, hence the separate check for empty.
    if (!decoded || decoded.decoded.isEmpty())
        return std::nullopt;
    return std::move(decoded.decoded);
}

} // namespace vexo
