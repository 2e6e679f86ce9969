#include "settings_provider.h"

#include "signing/signing_key.h"
#include "trusted_issuer_list.h"

#include "credential_store.h"
#include "preference_store.h"
#include "settings_logging.h"
#include "utils/errors.h"

namespace vexo {

namespace {

const QString nodeSettingsKey = QStringLiteral("node_settings");
const QString languageKey = QStringLiteral("app_language");

QString entryText(const NodeSettings &settings)
{
    return QString::fromStdString(toCompactJson(settings.toJson()));
}

QVariantMap toVariantMap(const NodeSettings &settings)
{
    return { { QStringLiteral("host"), settings.host() }, { QStringLiteral("port"), settings.port() },
        { QStringLiteral("username"), settings.username() },
        { QStringLiteral("password"), settings.password() } };
}

void logLoadError(const std::exception &error)
{
    qCWarning(lcSettings).noquote() << QStringLiteral("Error loading settings: %1").arg(errorText(error));
}

} // namespace

SettingsProvider::SettingsProvider(PreferenceStore &prefs, CredentialStore &credentials, QObject *parent)
    : QObject(parent)
    , m_prefs(prefs)
    , m_credentials(credentials)
{
    m_loaded = loadSettings();
}

QFuture<void> SettingsProvider::loadSettings()
{
    emit changed();
    QFuture<void> passwordRead = QtFuture::makeReadyFuture();
    try {
        const std::optional<QString> stored = m_prefs.value(nodeSettingsKey);
        if (!stored) {
            m_nodeSettings = NodeSettings::defaults();
            return finishLoadingAfter(saveNodeSettings(*m_nodeSettings), [] {});
        }
        const Json json = parseJson(stored->toStdString());
        const NodeSettings record = NodeSettings::fromJson(json);
        if (json.contains("password")) {
            // An entry of an earlier version: the password moves to the credential store and
            // leaves the entry only once it is safe there.
            return finishLoadingAfter(m_credentials.writePassword(record.password()), [this, record] {
                m_prefs.setValue(nodeSettingsKey, entryText(record));
                setNodeSettings(record);
            });
        }
        setNodeSettings(record);
        const quint64 revision = m_nodeSettingsRevision;
        passwordRead = m_credentials.readPassword().then(this, [this, revision](QFuture<QString> read) {
            try {
                const QString password = read.result();
                if (revision == m_nodeSettingsRevision && !password.isEmpty()) {
                    m_nodeSettings = m_nodeSettings->withPassword(password);
                    emit changed();
                }
            } catch (const std::exception &error) {
                qCWarning(lcSettings).noquote()
                    << QStringLiteral("Warning: Could not read the node password: %1").arg(errorText(error));
            }
        });
        loadLanguage();
    } catch (const std::exception &error) {
        logLoadError(error);
    }
    emit changed();
    return passwordRead;
}

QFuture<void> SettingsProvider::finishLoadingAfter(QFuture<void> pending, std::function<void()> onSuccess)
{
    return pending.then(this, [this, onSuccess = std::move(onSuccess)](QFuture<void> done) {
        try {
            done.waitForFinished();
            onSuccess();
            loadLanguage();
        } catch (const std::exception &error) {
            logLoadError(error);
        }
        emit changed();
    });
}

void SettingsProvider::loadLanguage()
{
    // Any code is taken as stored; the window resolves one it does not speak.
    if (const std::optional<QString> code = m_prefs.value(languageKey))
        m_locale = *code;
}

void SettingsProvider::setNodeSettings(const NodeSettings &settings)
{
    m_nodeSettings = settings;
    ++m_nodeSettingsRevision;
}

QFuture<void> SettingsProvider::saveNodeSettings(const NodeSettings &settings)
{
    emit changed();
    return m_credentials.writePassword(settings.password())
        .then(this, [this, settings](QFuture<void> written) {
            try {
                written.waitForFinished();
                m_prefs.setValue(nodeSettingsKey, entryText(settings));
            } catch (const std::exception &error) {
                qCWarning(lcSettings).noquote()
                    << QStringLiteral("Error saving settings: %1").arg(errorText(error));
                emit changed();
                throw;
            }
            setNodeSettings(settings);
            emit changed();
        });
}

void SettingsProvider::setLanguage(const QString &code)
{
    static const QStringList supported { QStringLiteral("en"), QStringLiteral("ar"), QStringLiteral("tr") };
    QString language = code;
    if (!supported.contains(code)) {
        qCWarning(lcSettings).noquote()
            << QStringLiteral("Warning: Language %1 not supported, using English").arg(code);
        language = QStringLiteral("en");
    }
    try {
        m_prefs.setValue(languageKey, language);
    } catch (const std::exception &error) {
        qCWarning(lcSettings).noquote()
            << QStringLiteral("Error saving language setting: %1").arg(errorText(error));
        return;
    }
    m_locale = language;
    emit changed();
}

namespace {

// The stored entry as JSON, or nothing when there is none or it is no JSON object.
std::optional<Json> storedEntry(const PreferenceStore &prefs)
{
    const std::optional<QString> stored = prefs.value(nodeSettingsKey);
    if (!stored)
        return std::nullopt;
    try {
        Json json = parseJson(stored->toStdString());
        if (json.is_object())
            return json;
    } catch (const std::exception &) {
    }
    return std::nullopt;
}

} // namespace

bool SettingsProvider::cleartextPasswordStored() const
{
    const std::optional<Json> entry = storedEntry(m_prefs);
    return entry && entry->contains("password");
}

bool SettingsProvider::removeCleartextPassword()
{
    std::optional<Json> entry = storedEntry(m_prefs);
    if (!entry || !entry->contains("password"))
        return true;
    entry->erase("password");
    try {
        m_prefs.setValue(nodeSettingsKey, QString::fromStdString(toCompactJson(*entry)));
    } catch (const std::exception &error) {
        qCWarning(lcSettings).noquote() << QStringLiteral("Error saving settings: %1").arg(errorText(error));
        return false;
    }
    if (m_nodeSettings)
        setNodeSettings(m_nodeSettings->withPassword(QString()));
    emit changed();
    return true;
}

void SettingsProvider::requestSaveNodeSettings(
    const QString &host, int port, const QString &username, const QString &password)
{
    saveNodeSettings(NodeSettings(host, port, username, password)).then(this, [this](QFuture<void> saved) {
        try {
            saved.waitForFinished();
            emit nodeSettingsSaveFinished(QString());
        } catch (const std::exception &error) {
            emit nodeSettingsSaveFinished(errorText(error));
        }
    });
}

QVariantMap SettingsProvider::nodeSettingsMap() const
{
    return m_nodeSettings ? toVariantMap(*m_nodeSettings) : QVariantMap();
}

QVariantMap SettingsProvider::defaultNodeSettingsMap()
{
    return toVariantMap(NodeSettings::defaults());
}

} // namespace vexo

namespace vexo {

TrustedIssuers SettingsProvider::trustedIssuers() const
{
    return TrustedIssuerList(m_prefs).load();
}

QString SettingsProvider::trustIssuer(const QString &fingerprint, const QString &label)
{
    const QString normalized = normalizedFingerprint(fingerprint);
    if (normalized.isEmpty())
        return tr("A key's fingerprint is 20 hexadecimal digits, such as 3F2A 91C0 5B7E D4A8 0C61");
    if (label.trimmed().isEmpty())
        return tr("Give the issuer a name, such as the institution and office");
    try {
        TrustedIssuerList::save(m_prefs, trustedIssuers().with({normalized, label.trimmed()}));
    } catch (const std::exception &error) {
        return tr("The trusted issuers could not be saved: %1").arg(errorMessage(error));
    }
    emit trustedIssuersChanged();
    return {};
}

QString SettingsProvider::removeTrustedIssuer(const QString &fingerprint)
{
    try {
        TrustedIssuerList::save(m_prefs, trustedIssuers().without(fingerprint));
    } catch (const std::exception &error) {
        return tr("The trusted issuers could not be saved: %1").arg(errorMessage(error));
    }
    emit trustedIssuersChanged();
    return {};
}

QVariantList SettingsProvider::trustedIssuerMaps() const
{
    QVariantList list;
    const TrustedIssuers trusted = trustedIssuers();
    for (const TrustedIssuer &issuer : trusted.issuers())
        list.append(QVariantMap{{QStringLiteral("fingerprint"), issuer.fingerprint},
                                {QStringLiteral("label"), issuer.label}});
    return list;
}

} // namespace vexo
