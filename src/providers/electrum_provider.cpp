#include "electrum_provider.h"

#include "electrum_logging.h"
#include "settings_provider.h"
#include "utils/errors.h"

#include <QJSEngine>

namespace vexo {

namespace {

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
    connect(&m_electrumService, &ElectrumService::isConnectedChanged, this, &ElectrumProvider::connectedChanged);
}

ElectrumProvider::~ElectrumProvider()
{
    // Ends a running lookup while this object is still whole.
    m_electrumService.dispose();
}

QFuture<void> ElectrumProvider::fetchProfile(const QString &contentHash)
{
    if (m_isLoading) {
        QMetaObject::invokeMethod(
            this, [this, contentHash] { emit profileFetchFinished(!m_error, contentHash, errorText()); },
            Qt::QueuedConnection);
        return QtFuture::makeReadyFuture();
    }
    setLoading(true);
    setError(std::nullopt);

    initializeWithSettings();
    return m_electrumService.verifyProfile(contentHash).then(this, [this, contentHash](QFuture<Json> lookup) {
        try {
            const Json answer = lookup.result();
            // The node answered that it holds no profile: an earlier one is no longer true.
            if (answer.is_null())
                m_profiles.remove(contentHash);
            else
                m_profiles.insert(contentHash, answer);
            setError(std::nullopt);
            if (!answer.is_null())
                emit profileFound(contentHash, answer);
        } catch (const std::exception &error) {
            setError(vexo::errorText(error));
            qCDebug(lcElectrum).noquote() << QStringLiteral("Error fetching profile: %1").arg(*m_error);
        }
        setLoading(false);
        emit profileFetchFinished(!m_error, contentHash, errorText());
    });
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
    if (error == m_error)
        return;
    m_error = std::move(error);
    emit errorChanged();
}

void ElectrumProvider::initializeWithSettings()
{
    if (!m_settingsProvider)
        return;
    if (const std::optional<NodeSettings> &settings = m_settingsProvider->nodeSettings())
        m_electrumService.initialize(
            settings->host(), settings->port(), settings->username(), settings->password());
}

std::optional<Json> ElectrumProvider::profile(const QString &contentHash) const
{
    const auto found = m_profiles.constFind(contentHash);
    if (found == m_profiles.constEnd())
        return std::nullopt;
    return *found;
}

QJSValue ElectrumProvider::profileObject(const QString &contentHash) const
{
    QJSEngine *engine = qjsEngine(this);
    const std::optional<Json> found = profile(contentHash);
    if (!engine || !found)
        return QJSValue(QJSValue::NullValue);
    return toScriptValue(*engine, *found);
}

} // namespace vexo
