/*
 * Runs one profile lookup at a time for the window and keeps the answers by certificate hash.
 * fetchProfile applies the node settings, then asks either the main node or all configured nodes,
 * and both paths deliver a future of JSON that ends in finishFetch. Failures travel inside that
 * future as exceptions and become the error text there. A serial number ties each end to its
 * lookup, so that one cancelled earlier cannot change the state of a later one.
 */
#include "electrum_provider.h"

#include "electrum_logging.h"
#include "settings_provider.h"
#include "utils/errors.h"

#include <QJSEngine>

namespace vexo {

namespace {

// Converts recursively, so nested objects and arrays become script values of their own. Kinds
// without a case, null among them, become script null.
QJSValue toScriptValue(QJSEngine &engine, const Json &value)
{
    switch (value.type()) {
    case Json::value_t::object: {
        QJSValue object = engine.newObject();
        for (const auto &[key, member] : value.items())
            object.setProperty(QString::fromStdString(key), toScriptValue(engine, member));
        return object;
    }
    case Json::value_t::array: {
        QJSValue array = engine.newArray(static_cast<uint>(value.size()));
        for (std::size_t i = 0; i < value.size(); ++i)
            array.setProperty(static_cast<quint32>(i), toScriptValue(engine, value[i]));
        return array;
    }
    case Json::value_t::string:
        return QJSValue(QString::fromStdString(value.get<std::string>()));
    case Json::value_t::boolean:
        return QJSValue(value.get<bool>());
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
    case Json::value_t::number_float:
        // Script numbers are doubles, so whole numbers are exact up to 2 to the power of 53.
        return QJSValue(value.get<double>());
    default:
        return QJSValue(QJSValue::NullValue);
    }
}

} // namespace

ElectrumProvider::ElectrumProvider(QObject *parent)
    : QObject(parent)
{
    // The connection opens and closes inside a lookup; the window shows it while it lasts.
    connect(
        &m_electrumService, &ElectrumService::isConnectedChanged, this, &ElectrumProvider::connectedChanged);
}

ElectrumProvider::~ElectrumProvider()
{
    // Ends a running lookup while this object is still whole.
    m_electrumService.dispose();
}

void ElectrumProvider::setSettingsProvider(SettingsProvider *settingsProvider)
{
    // Drops the connection made below for the earlier provider, so that only the current one's
    // changes reach this object.
    if (m_settingsProvider)
        m_settingsProvider->disconnect(this);
    m_settingsProvider = settingsProvider;
    if (!settingsProvider)
        return;
    settingsProvider->followCertificatesOf(m_electrumService);
    settingsProvider->followCertificatesOf(m_chainLookup);
    connect(settingsProvider, &SettingsProvider::changed, this, &ElectrumProvider::forgetErrorOfOtherNode);
}

namespace {

// The nodes a lookup would ask now and the certificates they must show, as one text to compare.
QString configuredNodes(const SettingsProvider *settings)
{
    if (!settings)
        return {};
    QStringList nodes;
    for (const NodeTarget &node : settings->chainNodes())
        nodes << QStringLiteral("%1:%2 %3").arg(node.host).arg(node.port).arg(node.pinnedCertificate);
    return nodes.join(QLatin1Char(' '));
}

QString answerLine(const ChainAnswer &answer)
{
    switch (answer.status) {
    case ChainAnswer::Status::Found:
        return ElectrumProvider::tr("%1: owner %2, creator %3, %4 reputation points")
            .arg(answer.node, answer.owner, answer.creator)
            .arg(answer.rps);
    case ChainAnswer::Status::NotFound:
        return ElectrumProvider::tr("%1: no profile").arg(answer.node);
    case ChainAnswer::Status::Unreachable:
        // Leaves the switch for the return below, which gives the reason in the answer's error.
        break;
    }
    return ElectrumProvider::tr("%1: could not be asked: %2").arg(answer.node, answer.error);
}

} // namespace

void ElectrumProvider::forgetErrorOfOtherNode()
{
    // The settings screen shows the state of the node configured now, not a failure of the one before.
    if (m_error && !m_isLoading && configuredNodes(m_settingsProvider) != m_errorNodes)
        setError(std::nullopt);
}

QFuture<void> ElectrumProvider::fetchProfile(const QString &contentHash)
{
    // A second call starts no lookup of its own. Its signal is queued so that it arrives after
    // this call has returned, and it reports the error state held at that moment.
    if (m_isLoading) {
        QMetaObject::invokeMethod(
            this, [this, contentHash] { emit profileFetchFinished(!m_error, contentHash, errorText()); },
            Qt::QueuedConnection);
        return QtFuture::makeReadyFuture();
    }
    setLoading(true);
    setError(std::nullopt);
    m_fetchingHash = contentHash;
    // Example: the first lookup gets 1, cancelling it raises the counter to 2, and the next lookup
    // gets 3. When the first one ends late, 1 differs from 3 and its result is dropped.
    const quint64 serial = ++m_fetchSerial;

    // Must come before the lookup, which uses the node and certificate set here.
    initializeWithSettings();
    // With a single node there is nothing to compare, so the plain lookup serves. This check also
    // guarantees the settings provider that lookUpOnEveryNode dereferences.
    const bool everyNode = m_settingsProvider && m_settingsProvider->askEveryNode()
        && m_settingsProvider->chainNodes().size() > 1;
    QFuture<Json> lookup
        = everyNode ? lookUpOnEveryNode(contentHash) : m_electrumService.verifyProfile(contentHash);
    // Taking the future instead of its value makes this run after a failure too, and the exception
    // stays inside until finishFetch reads it. With this object as context it runs on the object's
    // thread, where the members may be changed.
    return lookup.then(this, [this, contentHash, serial](QFuture<Json> done) {
        if (serial == m_fetchSerial)
            finishFetch(contentHash, done);
    });
}

QFuture<Json> ElectrumProvider::lookUpOnEveryNode(const QString &contentHash)
{
    // This continuation has no context object, so it may run on another thread; it works on the
    // quorum alone and touches no member.
    return m_chainLookup.lookUp(m_settingsProvider->chainNodes(), contentHash)
        .then([](const ChainQuorum &quorum) {
            // The agreed answer may be that there is no profile; its JSON is passed on as it is,
            // and finishFetch tells the two apart by null.
            if (const ChainAnswer *agreed = quorum.agreedAnswer())
                return agreed->profile;
            QStringList answers;
            for (const ChainAnswer &answer : quorum.answers)
                answers << answerLine(answer);
            // Stored in the future and thrown again by result() in finishFetch, so a disagreement
            // is reported like any other failed lookup.
            throw VexoError((quorum.outcome() == ChainQuorum::Outcome::NoAnswer
                    ? ElectrumProvider::tr("No node could be asked: %1")
                    : ElectrumProvider::tr("The nodes disagree: %1"))
                                .arg(answers.join(QStringLiteral("; "))));
        });
}

void ElectrumProvider::finishFetch(const QString &contentHash, const QFuture<Json> &lookup)
{
    try {
        // Throws the lookup's exception, if it has one, before m_profiles is touched; a failure
        // therefore keeps the profile stored earlier.
        const Json answer = lookup.result();
        // The node answered that it holds no profile: an earlier one is no longer true.
        if (answer.is_null())
            m_profiles.remove(contentHash);
        else
            m_profiles.insert(contentHash, answer);
        setError(std::nullopt);
        // Emitted after the insertion, so a receiver can already read the new profile through
        // profile().
        if (!answer.is_null())
            emit profileFound(contentHash, answer);
    } catch (const std::exception &error) {
        // Noted before the error is set, as forgetErrorOfOtherNode compares against it to decide
        // whether the error still concerns the configured nodes.
        m_errorNodes = configuredNodes(m_settingsProvider);
        setError(tr("Exception: %1").arg(errorMessage(error)));
        qCDebug(lcElectrum).noquote() << QStringLiteral("Error fetching profile: %1").arg(*m_error);
    }
    // Loading ends before the signal, so a receiver may start the next lookup from it; in the
    // other order that call would be taken for one made during a lookup.
    setLoading(false);
    emit profileFetchFinished(!m_error, contentHash, errorText());
}

void ElectrumProvider::cancelFetch()
{
    if (!m_isLoading)
        return;
    ++m_fetchSerial; // the lookup's own end, when it comes, is no longer reported
    // Both are told to stop, because which of the two is running is not recorded.
    m_electrumService.cancel();
    m_chainLookup.cancel();
    qCDebug(lcElectrum).noquote() << QStringLiteral("Profile lookup cancelled");
    setLoading(false);
    emit profileFetchFinished(false, m_fetchingHash, QString());
}

void ElectrumProvider::setLoading(bool loading)
{
    if (loading == m_isLoading)
        return;
    m_isLoading = loading;
    emit loadingChanged();
}

void ElectrumProvider::setError(std::optional<QString> error)
{
    // fetchProfile clears the error first, so the same failure twice in a row still emits
    // errorChanged for the second one.
    if (error == m_error)
        return;
    m_error = std::move(error);
    emit errorChanged();
}

void ElectrumProvider::initializeWithSettings()
{
    if (!m_settingsProvider)
        return;
    if (const std::optional<NodeSettings> &settings = m_settingsProvider->nodeSettings()) {
        m_electrumService.initialize(
            settings->host(), settings->port(), settings->username(), settings->password());
        // The certificate is looked up by the address the service reports, so initialize has to
        // come first.
        m_electrumService.setPinnedCertificate(
            m_settingsProvider->pinnedCertificate(m_electrumService.nodeAddress()));
    }
}

std::optional<Json> ElectrumProvider::profile(const QString &contentHash) const
{
    const auto found = m_profiles.constFind(contentHash);
    // Nothing stored also covers a node's answer that it has no profile: finishFetch removes the
    // entry then and does not store a JSON null.
    if (found == m_profiles.constEnd())
        return std::nullopt;
    return *found;
}

QJSValue ElectrumProvider::profileObject(const QString &contentHash) const
{
    QJSEngine *engine = qjsEngine(this);
    const std::optional<Json> found = profile(contentHash);
    // There is no engine when this object has not been made known to QML.
    if (!engine || !found)
        return QJSValue(QJSValue::NullValue);
    return toScriptValue(*engine, *found);
}

} // namespace vexo
