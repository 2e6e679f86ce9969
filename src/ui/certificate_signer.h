#pragma once

#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

namespace vexo {

class AppState;

// Who vouches for a stored certificate, for its page.
class CertificateSigner : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    // Reads the certificates and trusted issuers of the application serving the engine; QML owns it.
    static CertificateSigner *create(QQmlEngine *engine, QJSEngine *);

    explicit CertificateSigner(AppState &state, QObject *parent = nullptr);

    // "origin": "here" (created in this store: its exports carry the institution's signature
    // when a key is set up), "issuer" (imported with its issuer's signature) or "unsigned"
    // (imported without one); for "issuer" also "fingerprint", "trusted" and the trusted "label".
    Q_INVOKABLE QVariantMap signer(const QString &contentId) const;

private:
    AppState &m_state;
};

} // namespace vexo
