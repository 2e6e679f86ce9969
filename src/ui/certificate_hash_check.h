#pragma once

#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

namespace vexo {

class ContentProvider;

// Shows what a certificate hash was computed from, so anyone can see why a hash is what it is.
class CertificateHashCheck : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    // Reads the certificates of the application serving the engine; QML owns the check.
    static CertificateHashCheck *create(QQmlEngine *engine, QJSEngine *);

    explicit CertificateHashCheck(const ContentProvider &store, QObject *parent = nullptr);

    // The exact text the certificate hash is the SHA-256 of: the canonical JSON of the content's
    // certificate data after validation. Empty when the content is unknown, follows another
    // standard, or its data does not validate.
    Q_INVOKABLE QString canonicalJson(const QString &contentId) const;

    // Recomputes the certificate hash from the content's stored data and compares it with the
    // recorded one; a report map as verification_variant.h describes it, empty when the content
    // is unknown.
    Q_INVOKABLE QVariantMap checkHash(const QString &contentId) const;

private:
    const ContentProvider &m_store;
};

} // namespace vexo
