#pragma once

#include "chain_lookup.h"
#include "further_nodes.h"
#include "node_settings.h"
#include "signing/trusted_issuers.h"

#include <QFuture>
#include <QHash>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <optional>

namespace vexo {

class CredentialStore;
class ElectrumService;
class PreferenceStore;

// The ElectrumX node settings and the interface language, kept in the preference store under
// "node_settings" and "app_language"; the node password lives in the credential store.
// changed() is the notification of every step the window may care about.
class SettingsProvider : public QObject {
    Q_OBJECT
    // host, port, username and password; empty while there are no settings
    Q_PROPERTY(QVariantMap nodeSettings READ nodeSettingsMap NOTIFY changed)
    Q_PROPERTY(QVariantMap defaultNodeSettings READ defaultNodeSettingsMap CONSTANT)
    Q_PROPERTY(QString locale READ locale NOTIFY changed)
    // An entry of an earlier version still holds the node password in clear text (no credential
    // store could take it).
    Q_PROPERTY(bool cleartextPasswordStored READ cleartextPasswordStored NOTIFY changed)
    // The nodes a chain check asks besides the main one: {host, port, node}, node being the
    // "host:port" dialled, which keys its pinned certificate.
    Q_PROPERTY(QVariantList furtherNodes READ furtherNodesList NOTIFY changed)
    // The list's profile lookup asks every node too, not only the main one.
    Q_PROPERTY(bool askEveryNode READ askEveryNode NOTIFY changed)
    // node ("host:port") -> pinned SHA-256 fingerprint
    Q_PROPERTY(QVariantMap certificates READ certificatesMap NOTIFY changed)
    // node -> the other certificate it showed in this run, waiting to be accepted
    Q_PROPERTY(QVariantMap offeredCertificates READ offeredCertificatesMap NOTIFY changed)
    // One map per trusted issuer: fingerprint, label, addresses (a list of texts).
    Q_PROPERTY(QVariantList trustedIssuers READ trustedIssuerMaps NOTIFY trustedIssuersChanged)

public:
    // Starts loading at once; without a password member in the stored entry, the settings and
    // the language are in place when the constructor returns.
    SettingsProvider(PreferenceStore &prefs, CredentialStore &credentials, QObject *parent = nullptr);

    // None until loaded, and when the stored entry could not be read.
    const std::optional<NodeSettings> &nodeSettings() const { return m_nodeSettings; }
    // The interface language code ("en", "ar", "tr", or whatever was stored).
    const QString &locale() const { return m_locale; }

    // Writes the password to the credential store, then the entry; the settings are taken only
    // when both writes succeeded. Fails with the write's error.
    QFuture<void> saveNodeSettings(const NodeSettings &settings);
    // An unsupported code falls back to "en"; a failing write keeps the language. Never throws.
    Q_INVOKABLE void setLanguage(const QString &code);

    // The window's save: answers with nodeSettingsSaveFinished, "" on success, else the error text.
    Q_INVOKABLE void requestSaveNodeSettings(
        const QString &host, int port, const QString &username, const QString &password);

    bool cleartextPasswordStored() const;
    // Removes that password from the stored entry and keeps the rest; true when it is gone.
    // The node then has no password until one is saved to a credential store.
    Q_INVOKABLE bool removeCleartextPassword();

    // Finishes when loading has ended, the password read from the credential store included.
    QFuture<void> whenLoaded() const { return m_loaded; }

    TrustedIssuers trustedIssuers() const;
    // Adds (or relabels) a key by its fingerprint, as typed or pasted; the error text, "" when saved.
    // `addresses`: the issuer's addresses on the chain, separated by commas or spaces.
    Q_INVOKABLE QString trustIssuer(
        const QString &fingerprint, const QString &label, const QString &addresses = {});
    Q_INVOKABLE QString removeTrustedIssuer(const QString &fingerprint);
    QVariantList trustedIssuerMaps() const;

    QVariantMap nodeSettingsMap() const;
    static QVariantMap defaultNodeSettingsMap();

    // Further nodes, kept under "further_nodes". The setters persist at once and throw VexoError
    // when the write fails; the window's forms answer with the error text, "" when saved.
    const QList<NodeAddress> &furtherNodes() const { return m_furtherNodes; }
    void setFurtherNodes(const QList<NodeAddress> &nodes);
    Q_INVOKABLE QString addFurtherNode(const QString &host, int port);
    Q_INVOKABLE QString removeFurtherNode(int index);
    QVariantList furtherNodesList() const;

    bool askEveryNode() const { return m_askEveryNode; }
    void setAskEveryNode(bool ask);
    Q_INVOKABLE QString requestAskEveryNode(bool ask);

    // Certificates pinned per node ("host:port" as dialled), kept under "node_certificates".
    Q_INVOKABLE static QString nodeKey(const QString &host, int port);
    QString pinnedCertificate(const QString &node) const { return m_certificatePins.value(node); }
    // What the node showed instead of its pinned certificate in this run, until accepted.
    QString offeredCertificate(const QString &node) const { return m_offeredCertificates.value(node); }
    const QHash<QString, QString> &certificatePins() const { return m_certificatePins; }
    QVariantMap certificatesMap() const;
    QVariantMap offeredCertificatesMap() const;
    // Pins `fingerprint` (any letter case, colons optional) for the node; "" forgets the pin, so
    // the next certificate is taken on first use. Throws VexoError for a malformed fingerprint or
    // a failing write.
    void pinCertificate(const QString &node, const QString &fingerprint);
    // The window's "accept the new certificate": pins the offered one. "" or the error text.
    Q_INVOKABLE QString acceptOfferedCertificate(const QString &node);
    Q_INVOKABLE QString forgetCertificate(const QString &node);

    // The main node, then the further ones, each with its pin; empty while there are no node settings.
    QList<NodeTarget> chainNodes() const;
    // Keeps what lookups learn of certificates: first-use pins, and refused ones to offer.
    void followCertificatesOf(ElectrumService &service);
    void followCertificatesOf(ChainLookup &lookup);

signals:
    void changed();
    void nodeSettingsSaveFinished(const QString &errorText);
    void trustedIssuersChanged();

private:
    QFuture<void> loadSettings();
    QFuture<void> finishLoadingAfter(QFuture<void> pending, std::function<void()> onSuccess);
    void loadLanguage();
    void setNodeSettings(const NodeSettings &settings);
    void loadNodeList();
    void keepPin(const QString &node, const QString &fingerprint);
    void offerCertificate(const QString &node, const QString &presented);
    template <typename Source> void followCertificates(Source &source);

    PreferenceStore &m_prefs;
    CredentialStore &m_credentials;
    std::optional<NodeSettings> m_nodeSettings;
    quint64 m_nodeSettingsRevision = 0; // a late password read must not undo a save
    QString m_locale = QStringLiteral("en");
    QFuture<void> m_loaded;
    QList<NodeAddress> m_furtherNodes;
    bool m_askEveryNode = false;
    QHash<QString, QString> m_certificatePins;
    QHash<QString, QString> m_offeredCertificates;
};

} // namespace vexo
