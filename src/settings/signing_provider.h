#pragma once

#include "signing_key_store.h"

#include <QObject>
#include <QString>

#include <optional>

namespace vexo {

// The institution's signing key for the settings screen: creates it, shows its fingerprint and
// moves it in and out as a passphrase-protected file. Each action answers with finished(), ""
// on success, else the error text; keyChanged() hands the key to whatever signs exports.
class SigningProvider : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool hasKey READ hasKey NOTIFY keyChanged)
    // Groups of hex digits, "" without a key.
    Q_PROPERTY(QString fingerprint READ fingerprint NOTIFY keyChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)

public:
    // Loads the key from the credential store at once when the preferences say one is set up.
    SigningProvider(PreferenceStore &prefs, CredentialStore &credentials, QObject *parent = nullptr);

    bool hasKey() const { return m_keys.publicKey().has_value(); }
    QString fingerprint() const;
    bool busy() const { return m_busy; }
    // The key itself, once loaded.
    const std::optional<SigningKey> &key() const { return m_key; }

    // The new key goes on the trusted issuers' list under `label`.
    Q_INVOKABLE void createKey(const QString &label);
    Q_INVOKABLE void importKeyPair(
        const QString &fileUrlOrPath, const QString &passphrase, const QString &label);
    Q_INVOKABLE void exportKeyPair(const QString &fileUrlOrPath, const QString &passphrase);
    Q_INVOKABLE void exportPublicKey(const QString &fileUrlOrPath);
    Q_INVOKABLE void removeKey();

signals:
    void keyChanged();
    void busyChanged();
    void finished(const QString &errorText);

private:
    // Ends an action that changes the key: `key` is the key once `work` has finished.
    void answer(QFuture<void> work, const std::optional<SigningKey> &key);
    void run(const std::function<void()> &work);
    void setBusy(bool busy);

    SigningKeyStore m_keys;
    std::optional<SigningKey> m_key;
    bool m_busy = false;
};

} // namespace vexo
