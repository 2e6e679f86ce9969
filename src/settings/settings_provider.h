#pragma once

#include "node_settings.h"
#include "signing/trusted_issuers.h"

#include <QFuture>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <optional>

namespace vexo {

class CredentialStore;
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
    // One map per trusted issuer: fingerprint, label.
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
    Q_INVOKABLE QString trustIssuer(const QString &fingerprint, const QString &label);
    Q_INVOKABLE QString removeTrustedIssuer(const QString &fingerprint);
    QVariantList trustedIssuerMaps() const;

    QVariantMap nodeSettingsMap() const;
    static QVariantMap defaultNodeSettingsMap();

signals:
    void changed();
    void nodeSettingsSaveFinished(const QString &errorText);
    void trustedIssuersChanged();

private:
    QFuture<void> loadSettings();
    QFuture<void> finishLoadingAfter(QFuture<void> pending, std::function<void()> onSuccess);
    void loadLanguage();
    void setNodeSettings(const NodeSettings &settings);

    PreferenceStore &m_prefs;
    CredentialStore &m_credentials;
    std::optional<NodeSettings> m_nodeSettings;
    quint64 m_nodeSettingsRevision = 0; // a late password read must not undo a save
    QString m_locale = QStringLiteral("en");
    QFuture<void> m_loaded;
};

} // namespace vexo
