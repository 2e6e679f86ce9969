#pragma once

#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace vexo {

// Who vouches for a stored certificate, for its page.
class CertificateSigner : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // "origin": "here" (created in this store: its exports carry the institution's signature
    // when a key is set up), "issuer" (imported with its issuer's signature) or "unsigned"
    // (imported without one); for "issuer" also "fingerprint", "trusted" and the trusted "label".
    Q_INVOKABLE QVariantMap signer(const QString &contentId) const;
};

} // namespace vexo
