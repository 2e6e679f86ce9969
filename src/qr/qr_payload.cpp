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

} // namespace vexo
