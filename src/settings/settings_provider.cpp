/*
 * Holds the node, language, further nodes and certificate pins in memory and writes changes to the
 * preference store, while the node password goes to the credential store. Construction reads the
 * node list at once and then starts loading the main node, which may end later, when the
 * credential store answers. The setters write first and change memory afterwards, so a failed
 * write leaves the earlier value in force. Failures are logged or handed to the window as text,
 * and changed() tells listeners to read again. Trusted issuers are not held here but read from the
 * preferences at each call.
 */
#include "settings_provider.h"

#include "signing/signing_key.h"
#include "trusted_issuer_list.h"

#include "credential_store.h"
#include "electrum_service.h"
#include "preference_store.h"
#include "settings_logging.h"
#include "utils/errors.h"

#include <QRegularExpression>

namespace vexo {

namespace {

const QString nodeSettingsKey = QStringLiteral("node_settings");
const QString languageKey = QStringLiteral("app_language");
const QString furtherNodesKey = QStringLiteral("further_nodes");
const QString certificatesKey = QStringLiteral("node_certificates");
const QString askEveryNodeKey = QStringLiteral("ask_every_node");
// "false" once settings without a password were saved: there is nothing to read then, and a
// system without a credential store must not warn about a password no one stored. Entries of
// earlier versions have no such key, and their password is read as before.
const QString passwordStoredKey = QStringLiteral("node_password_stored");

void notePasswordStored(PreferenceStore &prefs, const QString &password)
{
    prefs.setValue(passwordStoredKey, password.isEmpty() ? QStringLiteral("false") : QStringLiteral("true"));
}

// Brings the ways of typing a certificate's fingerprint to one form, so that pins can be compared
// as texts. Colons and outer blanks go, letters become capitals, and exactly 64 digits must
// remain: "ab:cd:..." and "ABCD..." both become "AB:CD:...", 32 pairs joined by 31 colons, 95
// characters. A blank inside the text is not removed and makes it fail.
QString normalisedFingerprint(const QString &typed)
{
    QString hex = typed.trimmed().toUpper();
    hex.remove(QLatin1Char(':'));
    static const QRegularExpression sha256(QStringLiteral("^[0-9A-F]{64}$"));
    if (!sha256.match(hex).hasMatch())
        throw VexoError(
            QStringLiteral("\"%1\" is not a SHA-256 fingerprint (64 hexadecimal digits)").arg(typed));
    QStringList pairs;
    for (qsizetype i = 0; i < hex.size(); i += 2)
        pairs << hex.mid(i, 2);
    return pairs.join(QLatin1Char(':'));
}

// The text of an error for the window's forms, "" when `write` succeeded.
QString failureText(const std::function<void()> &write)
{
    try {
        write();
        return {};
    } catch (const std::exception &error) {
        qCWarning(lcSettings).noquote() << QStringLiteral("Error saving settings: %1").arg(errorText(error));
        return errorText(error);
    }
}

// Fit for the preferences because toJson() leaves the password out.
QString entryText(const NodeSettings &settings)
{
    return QString::fromStdString(toCompactJson(settings.toJson()));
}

// Unlike entryText() this includes the password, so the result must not be stored or logged.
QVariantMap toVariantMap(const NodeSettings &settings)
{
    return { { QStringLiteral("host"), settings.host() }, { QStringLiteral("port"), settings.port() },
        { QStringLiteral("username"), settings.username() },
        { QStringLiteral("password"), settings.password() } };
}

// The map sorts by key, so the window gets a steady order although the hash has none.
QVariantMap toVariantMap(const QHash<QString, QString> &texts)
{
    QVariantMap map;
    for (auto text = texts.cbegin(); text != texts.cend(); ++text)
        map.insert(text.key(), text.value());
    return map;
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
    loadNodeList();
    // Load errors are logged and not thrown, so construction succeeds with a damaged entry too;
    // m_nodeSettings is then left empty, which the methods below allow for.
    m_loaded = loadSettings();
}

void SettingsProvider::loadNodeList()
{
    // Each entry on its own: a damaged list of further nodes must not cost the pins, or the main node.
    try {
        if (const std::optional<QString> stored = m_prefs.value(furtherNodesKey))
            m_furtherNodes = furtherNodesFromJson(parseJson(stored->toStdString()));
    } catch (const std::exception &error) {
        logLoadError(error);
    }
    try {
        if (const std::optional<QString> stored = m_prefs.value(certificatesKey))
            m_certificatePins = certificatePinsFromJson(parseJson(stored->toStdString()));
    } catch (const std::exception &error) {
        logLoadError(error);
    }
    // A missing entry compares unequal to any text, so it means off, as does anything but "true".
    m_askEveryNode = m_prefs.value(askEveryNodeKey) == QStringLiteral("true");
}

// Takes one of three ways. Without an entry the defaults are saved; an entry that still holds a
// password has it moved to the credential store; any other entry is used at once and its password
// fetched in the background. In the last case listeners hear changed() before the password is
// there, and again when a non-empty one arrives. The returned future ends when the way taken has
// ended.
QFuture<void> SettingsProvider::loadSettings()
{
    emit changed();
    QFuture<void> passwordRead = QtFuture::makeReadyFuture();
    try {
        const std::optional<QString> stored = m_prefs.value(nodeSettingsKey);
        if (!stored) {
            // Set before the save, so the defaults are in use even when they cannot be stored.
            m_nodeSettings = NodeSettings::defaults();
            return finishLoadingAfter(saveNodeSettings(*m_nodeSettings), [] {});
        }
        const Json json = parseJson(stored->toStdString());
        const NodeSettings record = NodeSettings::fromJson(json);
        if (json.contains("password")) {
            // An entry of an earlier version: the password moves to the credential store and
            // leaves the entry only once it is safe there.
            return finishLoadingAfter(m_credentials.writePassword(record.password()), [this, record] {
                // If the credential store refuses the password, none of this runs: the entry still
                // holds it and the next start tries the move again.
                m_prefs.setValue(nodeSettingsKey, entryText(record));
                notePasswordStored(m_prefs, record.password());
                setNodeSettings(record);
            });
        }
        setNodeSettings(record);
        // Remembers which settings the password is asked for. If this is 1 and the user saves
        // another node before the answer comes, the counter is 2 by then and the old password is
        // dropped instead of being joined to the new node.
        const quint64 revision = m_nodeSettingsRevision;
        if (m_prefs.value(passwordStoredKey) != QStringLiteral("false"))
            passwordRead = m_credentials.readPassword().then(this, [this, revision](QFuture<QString> read) {
                try {
                    // Throws here when the read failed; the node then stays in use without a
                    // password.
                    const QString password = read.result();
                    if (revision == m_nodeSettingsRevision && !password.isEmpty()) {
                        // Assigned directly and not through setNodeSettings(), because the
                        // password completes the same settings and does not make newer ones.
                        m_nodeSettings = m_nodeSettings->withPassword(password);
                        emit changed();
                    }
                } catch (const std::exception &error) {
                    qCWarning(lcSettings).noquote()
                        << QStringLiteral("Warning: Could not read the node password: %1")
                               .arg(errorText(error));
                }
            });
        loadLanguage();
    } catch (const std::exception &error) {
        logLoadError(error);
    }
    emit changed();
    return passwordRead;
}

// Ends a load that had to wait for a write. The continuation takes the future itself and not its
// value, so it runs after a failure as well; errors are logged and the returned future succeeds.
// With this object as context it runs on this object's thread.
QFuture<void> SettingsProvider::finishLoadingAfter(QFuture<void> pending, std::function<void()> onSuccess)
{
    return pending.then(this, [this, onSuccess = std::move(onSuccess)](QFuture<void> done) {
        try {
            // The future is finished already; the call is there to throw the error it may hold.
            done.waitForFinished();
            onSuccess();
            loadLanguage();
        } catch (const std::exception &error) {
            logLoadError(error);
        }
        emit changed();
    });
}

// With no stored code m_locale keeps its value.
void SettingsProvider::loadLanguage()
{
    // Any code is taken as stored; the window resolves one it does not speak.
    if (const std::optional<QString> code = m_prefs.value(languageKey))
        m_locale = *code;
}

// Every replacement of the settings raises the revision, by which a password read under way finds
// out that it is out of date. It emits nothing; its callers do so once their own work is done.
void SettingsProvider::setNodeSettings(const NodeSettings &settings)
{
    m_nodeSettings = settings;
    ++m_nodeSettingsRevision;
}

// Writes in a fixed order: the password, the entry, the note whether there is a password, and last
// the copy in memory. A refused password therefore stops the save before the preferences are
// touched, and the settings in use change only when all three writes have succeeded.
QFuture<void> SettingsProvider::saveNodeSettings(const NodeSettings &settings)
{
    emit changed();
    return m_credentials.writePassword(settings.password())
        .then(this, [this, settings](QFuture<void> written) {
            try {
                written.waitForFinished();
                m_prefs.setValue(nodeSettingsKey, entryText(settings));
                notePasswordStored(m_prefs, settings.password());
            } catch (const std::exception &error) {
                qCWarning(lcSettings).noquote()
                    << QStringLiteral("Error saving settings: %1").arg(errorText(error));
                emit changed();
                // Passed on so that the future fails too: requestSaveNodeSettings() takes the
                // window's error text from it.
                throw;
            }
            setNodeSettings(settings);
            emit changed();
        });
}

// An unknown code is replaced, not refused: "de" is stored and used as "en".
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
        // The old language stays in use, so the window does not switch to one that the next start
        // would not find.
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

// Asks the stored entry and not m_nodeSettings, which does not tell where its password came from.
// It stays true after a load whose move to the credential store was refused.
bool SettingsProvider::cleartextPasswordStored() const
{
    const std::optional<Json> entry = storedEntry(m_prefs);
    return entry && entry->contains("password");
}

// Drops the password from the entry without moving it anywhere. It edits the JSON itself, so other
// keys stay as they are and the entry need not pass NodeSettings::fromJson(). The answer is false
// only when a write fails, and true also when there was nothing to remove.
bool SettingsProvider::removeCleartextPassword()
{
    std::optional<Json> entry = storedEntry(m_prefs);
    if (!entry || !entry->contains("password"))
        return true;
    entry->erase("password");
    try {
        m_prefs.setValue(nodeSettingsKey, QString::fromStdString(toCompactJson(*entry)));
        // Noted as no password, so the next load does not ask the credential store.
        notePasswordStored(m_prefs, QString());
    } catch (const std::exception &error) {
        qCWarning(lcSettings).noquote() << QStringLiteral("Error saving settings: %1").arg(errorText(error));
        return false;
    }
    // Empty when loading failed. Going through setNodeSettings() also makes a password read still
    // under way count as out of date, so it cannot bring a password back.
    if (m_nodeSettings)
        setNodeSettings(m_nodeSettings->withPassword(QString()));
    emit changed();
    return true;
}

// Returns before anything is stored. The outcome comes later through nodeSettingsSaveFinished(),
// with "" for success and the error text otherwise.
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

// An unchanged list is neither written nor announced. A failed write throws before m_furtherNodes
// is touched.
void SettingsProvider::setFurtherNodes(const QList<NodeAddress> &nodes)
{
    if (nodes == m_furtherNodes)
        return;
    m_prefs.setValue(furtherNodesKey, QString::fromStdString(toCompactJson(furtherNodesToJson(nodes))));
    m_furtherNodes = nodes;
    emit changed();
}

QString SettingsProvider::addFurtherNode(const QString &host, int port)
{
    return failureText([&] {
        // The cleaned host serves this test only; the list keeps the address as typed.
        if (ElectrumService::cleanHost(host).trimmed().isEmpty())
            throw VexoError(QStringLiteral("The node address is empty"));
        if (port < 1 || port > 65535)
            throw VexoError(QStringLiteral("The port %1 is not between 1 and 65535").arg(port));
        const QString key = nodeKey(host, port);
        // Two entries are the same node when address and port agree and both use TLS or both do
        // not. One host and port may thus be listed once with TLS and once without.
        const auto sameNode = [&](const QString &otherHost, int otherPort) {
            return nodeKey(otherHost, otherPort) == key
                && ElectrumService::usesTls(otherHost) == ElectrumService::usesTls(host);
        };
        if (m_nodeSettings && sameNode(m_nodeSettings->host(), m_nodeSettings->port()))
            throw VexoError(QStringLiteral("%1 is the main node already").arg(key));
        for (const NodeAddress &node : m_furtherNodes) {
            if (sameNode(node.host, node.port))
                throw VexoError(QStringLiteral("%1 is in the list already").arg(key));
        }
        // Changed in a copy, because setFurtherNodes() compares it with the present list and
        // replaces that only after the write.
        QList<NodeAddress> nodes = m_furtherNodes;
        nodes.append({ host, port });
        setFurtherNodes(nodes);
    });
}

QString SettingsProvider::removeFurtherNode(int index)
{
    return failureText([&] {
        // The index counts from 0 but the message from 1: index 3 in a list of three gives "There
        // is no further node 4".
        if (index < 0 || index >= m_furtherNodes.size())
            throw VexoError(QStringLiteral("There is no further node %1").arg(index + 1));
        QList<NodeAddress> nodes = m_furtherNodes;
        nodes.removeAt(index);
        setFurtherNodes(nodes);
    });
}

// Beside the address as typed, "node" carries the key under which chainNodes() looks up the pin,
// so the window can match a row with its certificate.
QVariantList SettingsProvider::furtherNodesList() const
{
    QVariantList list;
    for (const NodeAddress &node : m_furtherNodes)
        list.append(
            QVariantMap { { QStringLiteral("host"), node.host }, { QStringLiteral("port"), node.port },
                { QStringLiteral("node"), nodeKey(node.host, node.port) } });
    return list;
}

// As with setFurtherNodes(), the write comes first and may throw, and setting the same value again
// does nothing.
void SettingsProvider::setAskEveryNode(bool ask)
{
    if (ask == m_askEveryNode)
        return;
    m_prefs.setValue(askEveryNodeKey, ask ? QStringLiteral("true") : QStringLiteral("false"));
    m_askEveryNode = ask;
    emit changed();
}

QString SettingsProvider::requestAskEveryNode(bool ask)
{
    return failureText([&] { setAskEveryNode(ask); });
}

// The one place that forms a node's key. Pins, the search for duplicates and the window's list
// have to agree on it, or a pin would not be found again.
QString SettingsProvider::nodeKey(const QString &host, int port)
{
    return ElectrumService::nodeAddress(host, port);
}

// Sets, replaces or, with an empty fingerprint, removes the pin of a node. The fingerprint is
// checked and the new pins are written before any member changes, so after an exception both the
// old pin and a pending offer are still there.
void SettingsProvider::pinCertificate(const QString &node, const QString &fingerprint)
{
    QHash<QString, QString> pins = m_certificatePins;
    if (fingerprint.isEmpty())
        pins.remove(node);
    else
        pins.insert(node, normalisedFingerprint(fingerprint));
    // Only the write is skipped when the pins stay the same; the offer is still cleared and
    // changed() still sent.
    if (pins != m_certificatePins)
        m_prefs.setValue(certificatesKey, QString::fromStdString(toCompactJson(certificatePinsToJson(pins))));
    m_certificatePins = pins;
    m_offeredCertificates.remove(node);
    emit changed();
}

QVariantMap SettingsProvider::certificatesMap() const
{
    return toVariantMap(m_certificatePins);
}

QVariantMap SettingsProvider::offeredCertificatesMap() const
{
    return toVariantMap(m_offeredCertificates);
}

QString SettingsProvider::acceptOfferedCertificate(const QString &node)
{
    return failureText([&] {
        // The window names just the node; the fingerprint is the one last offered for it. An
        // unknown node gives an empty text here, which must not reach pinCertificate(), where it
        // would remove the pin.
        const QString offered = m_offeredCertificates.value(node);
        if (offered.isEmpty())
            throw VexoError(QStringLiteral("%1 has shown no new certificate").arg(node));
        pinCertificate(node, offered);
    });
}

QString SettingsProvider::forgetCertificate(const QString &node)
{
    return failureText([&] { pinCertificate(node, QString()); });
}

// Runs as the handler of a signal, and Qt does not support exceptions leaving a slot, so a failed
// write ends here.
void SettingsProvider::keepPin(const QString &node, const QString &fingerprint)
{
    try {
        pinCertificate(node, fingerprint);
    } catch (const std::exception &error) {
        // The lookup goes on; the certificate is taken on first use again next time.
        qCWarning(lcSettings).noquote() << QStringLiteral("Error saving settings: %1").arg(errorText(error));
    }
}

// Offers live in memory only, and a newer one replaces the last. The pin itself stays as it is
// until acceptOfferedCertificate() is called.
void SettingsProvider::offerCertificate(const QString &node, const QString &presented)
{
    m_offeredCertificates.insert(node, presented);
    emit changed();
}

// The main node comes first, then the further nodes in their listed order, each with its pin.
// Without a main node the answer is empty even if further nodes are listed.
QList<NodeTarget> SettingsProvider::chainNodes() const
{
    if (!m_nodeSettings)
        return {};
    QList<NodeTarget> nodes { { m_nodeSettings->host(), m_nodeSettings->port(),
        pinnedCertificate(nodeKey(m_nodeSettings->host(), m_nodeSettings->port())) } };
    for (const NodeAddress &node : m_furtherNodes)
        nodes.append({ node.host, node.port, pinnedCertificate(nodeKey(node.host, node.port)) });
    return nodes;
}

// Works for any source with these two signals. A certificate pinned by the source is stored at
// once, while a refused one becomes an offer that waits for the user; the second argument of the
// refusal is not needed for that.
template <typename Source> void SettingsProvider::followCertificates(Source &source)
{
    connect(&source, &Source::certificatePinned, this, &SettingsProvider::keepPin);
    connect(&source, &Source::certificateRefused, this,
        [this](const QString &node, const QString &, const QString &presented) {
            offerCertificate(node, presented);
        });
}

void SettingsProvider::followCertificatesOf(ElectrumService &service)
{
    followCertificates(service);
}

void SettingsProvider::followCertificatesOf(ChainLookup &lookup)
{
    followCertificates(lookup);
}

} // namespace vexo

namespace vexo {

// Loaded afresh at each call, so there is no copy in memory to keep in step after a save.
TrustedIssuers SettingsProvider::trustedIssuers() const
{
    return TrustedIssuerList(m_prefs).load();
}

QString SettingsProvider::trustIssuer(
    const QString &fingerprint, const QString &label, const QString &addresses)
{
    // Not the normalisedFingerprint() above, which takes the 64 digits of a certificate and
    // throws: this one is for the 20 digits of a key and answers with an empty text when they are
    // malformed.
    const QString normalized = normalizedFingerprint(fingerprint);
    if (normalized.isEmpty())
        return tr("A key's fingerprint is 20 hexadecimal digits, such as 3F2A 91C0 5B7E D4A8 0C61");
    if (label.trimmed().isEmpty())
        return tr("Give the issuer a name, such as the institution and office");
    try {
        // The whole list is read, extended and saved again. Both steps stand inside the try, so an
        // exception from either becomes the text for the window, and the signal is sent only after
        // a successful save.
        TrustedIssuerList::save(
            m_prefs, trustedIssuers().with({ normalized, label.trimmed(), addressesFromText(addresses) }));
    } catch (const std::exception &error) {
        return tr("The trusted issuers could not be saved: %1").arg(errorMessage(error));
    }
    emit trustedIssuersChanged();
    return {};
}

// The fingerprint is passed on as given, so it should have the form that trustedIssuerMaps() hands
// out.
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
    // Held in a local variable so that it outlives the loop; looping over the issuers of a
    // temporary could read an object already destroyed.
    const TrustedIssuers trusted = trustedIssuers();
    for (const TrustedIssuer &issuer : trusted.issuers())
        list.append(QVariantMap { { QStringLiteral("fingerprint"), issuer.fingerprint },
            { QStringLiteral("label"), issuer.label }, { QStringLiteral("addresses"), issuer.addresses } });
    return list;
}

} // namespace vexo
