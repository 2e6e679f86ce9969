/*
 * Puts the prefix of a mode before a value and takes it off scanned text again. payloadValue()
 * gets its prefixes from qrPayload() with an empty value, so both directions stay in step.
 */
#include "qr_payload.h"

namespace vexo {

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
    for (const QrPayloadMode mode : {QrPayloadMode::Register, QrPayloadMode::Verify}) {
        const QString prefix = qrPayload(mode, {});
        // Case is ignored for the prefix only: "ur:send-rps/AbC" gives "AbC".
        if (text.startsWith(prefix, Qt::CaseInsensitive))
            return text.mid(prefix.size());
    }
    return text;
}

} // namespace vexo
