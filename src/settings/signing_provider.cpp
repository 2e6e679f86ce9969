#include "signing_provider.h"

#include "preference_store.h"
#include "settings_logging.h"
#include "store/atomic_file.h"
#include "utils/errors.h"

#include <QFile>
#include <QUrl>

namespace vexo {

namespace {

QString localPath(const QString &fileUrlOrPath)
{
    const QUrl url(fileUrlOrPath);
    return url.isLocalFile() ? url.toLocalFile() : fileUrlOrPath;
}

} // namespace

SigningProvider::SigningProvider(PreferenceStore &prefs, CredentialStore &credentials, QObject *parent)
    : QObject(parent)
    , m_keys(prefs, credentials)
{
    if (!hasKey())
        return;
    setBusy(true);
    m_keys.load()
        .then(this,
            [this](const std::optional<SigningKey> &key) {
                m_key = key;
                setBusy(false);
                emit keyChanged();
            })
        .onFailed(this, [this](const std::exception &error) {
            qCWarning(lcSettings).noquote()
                << QStringLiteral("Warning: exports are not signed: %1").arg(errorMessage(error));
            setBusy(false);
        });
}

QString SigningProvider::fingerprint() const
{
    const std::optional<PublicKey> key = m_keys.publicKey();
    return key ? key->fingerprint() : QString();
}

void SigningProvider::setBusy(bool busy)
{
    if (m_busy == busy)
        return;
    m_busy = busy;
    emit busyChanged();
}

void SigningProvider::run(const std::function<void()> &work)
{
    try {
        work();
    } catch (const std::exception &error) {
        setBusy(false);
        emit finished(errorMessage(error));
    }
}

void SigningProvider::answer(QFuture<void> work, const std::optional<SigningKey> &key)
{
    setBusy(true);
    work.then(this,
            [this, key] {
                m_key = key;
                setBusy(false);
                emit keyChanged();
                emit finished({});
            })
        .onFailed(this, [this](const std::exception &error) {
            setBusy(false);
            emit finished(errorMessage(error));
        });
}

void SigningProvider::createKey(const QString &label)
{
    run([&] {
        const SigningKey key = SigningKey::generate();
        answer(m_keys.setUp(key, label), key);
    });
}

void SigningProvider::importKeyPair(
    const QString &fileUrlOrPath, const QString &passphrase, const QString &label)
{
    run([&] {
        QFile file(localPath(fileUrlOrPath));
        if (!file.open(QIODevice::ReadOnly))
            throw VexoError(tr("Cannot read %1: %2").arg(file.fileName(), file.errorString()));
        const QByteArray pem = file.read(64 * 1024);
        if (!pem.contains("-----BEGIN ENCRYPTED PRIVATE KEY-----"))
            throw VexoError(tr("The file is not a passphrase-protected key file"));
        std::optional<SigningKey> key;
        try {
            key = SigningKey::fromEncryptedPem(pem, passphrase);
        } catch (const std::exception &) {
            throw VexoError(tr("The passphrase is wrong, or the key file is damaged"));
        }
        answer(m_keys.setUp(*key, label), key);
    });
}

void SigningProvider::exportKeyPair(const QString &fileUrlOrPath, const QString &passphrase)
{
    run([&] {
        if (!m_key)
            throw VexoError(tr("No signing key is set up"));
        if (passphrase.isEmpty())
            throw VexoError(tr("A key file needs a passphrase"));
        writeFileAtomically(
            localPath(fileUrlOrPath), m_key->toEncryptedPem(passphrase), FileAccess::OwnerOnly);
        emit finished({});
    });
}

void SigningProvider::exportPublicKey(const QString &fileUrlOrPath)
{
    run([&] {
        const std::optional<PublicKey> key = m_keys.publicKey();
        if (!key)
            throw VexoError(tr("No signing key is set up"));
        writeFileAtomically(localPath(fileUrlOrPath), key->toPem());
        emit finished({});
    });
}

void SigningProvider::removeKey()
{
    answer(m_keys.save(std::nullopt), std::nullopt);
}

} // namespace vexo
