#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace vexo {

// What a QR code wraps its value in; the numbers are the dialogs' mode indices.
enum class QrPayloadMode { Hash = 0, Register = 1, Verify = 2 };

// The text a wallet scans: the value itself, "UR:SEND-RPS/{value}" or "UR:VERIFY-PROFILE/{value}".
// The value is taken exactly as given (no trimming, no change of case).
QString qrPayload(QrPayloadMode mode, const QString &value);

// The value a scanned text stands for: the text without surrounding white space and without
// one "UR:SEND-RPS/" or "UR:VERIFY-PROFILE/" prefix (in any case, as scanners vary).
QString payloadValue(const QString &scanned);

// The code of a certificate's data on paper: "UR:CERT-DATA/" followed by its canonical JSON (the
// exact bytes the certificate hash is taken of) in base64url without padding.
QString certificateDataPayload(const QByteArray &canonicalJson);
// The canonical JSON a scanned data code carries (prefix in any case, padding optional); none
// when the text is no data code or its base64url does not decode.
std::optional<QByteArray> certificateDataOfPayload(const QString &scanned);

} // namespace vexo
