/*
 * Works out which Electrum nodes a lookup uses, from --host and --port or else from the stored
 * settings. NodeOptions hands the two options on as optionals to StoredNodes, whose constructor
 * waits until the settings are loaded, so the other methods can read them at once. mainNode merges
 * the overrides with the stored address, and both configure and chainNodes build on it.
 */
#include "node_options.h"

#include "await_future.h"
#include "port_argument.h"

#include "electrum_service.h"
#include "utils/errors.h"

namespace vexo::cli {

NodeOptions::NodeOptions()
    : m_host(QStringLiteral("host"),
        QStringLiteral("Node address instead of the stored ones (\"ssl://HOST\" for TLS)."),
        QStringLiteral("H"))
    , m_port(
          QStringLiteral("port"), QStringLiteral("Node port instead of the stored one."), QStringLiteral("P"))
{
}

void NodeOptions::addTo(QCommandLineParser &parser) const
{
    parser.addOptions({ m_host, m_port });
}

std::unique_ptr<StoredNodes> NodeOptions::open(const QCommandLineParser &parser) const
{
    // The port is parsed only when --port is given; otherwise nullopt keeps "not given" apart from
    // any number.
    const std::optional<int> port
        = parser.isSet(m_port) ? std::optional(portArgument(parser.value(m_port))) : std::nullopt;
    return std::make_unique<StoredNodes>(
        parser.isSet(m_host) ? std::optional(parser.value(m_host)) : std::nullopt, port);
}

// The refusal travels in the returned future and is not thrown here, so it surfaces where the
// result is waited for.
QFuture<void> StoredNodes::NoPasswordNeeded::writePassword(const QString &password)
{
    // Only the defaults saved on a first start come here, and they carry no password.
    if (!password.isEmpty())
        return QtFuture::makeExceptionalFuture(
            std::make_exception_ptr(VexoError(QStringLiteral("A lookup does not save passwords"))));
    return QtFuture::makeReadyFuture();
}

// m_settings is built from m_prefs and m_credentials, so the class must declare those two before
// it: members are initialized in the order of their declaration.
StoredNodes::StoredNodes(std::optional<QString> host, std::optional<int> port)
    : m_host(std::move(host))
    , m_port(port)
    , m_settings(m_prefs, m_credentials)
{
    awaitFuture(m_settings.whenLoaded());
}

NodeTarget StoredNodes::mainNode() const
{
    const NodeSettings stored = m_settings.nodeSettings().value_or(NodeSettings::defaults());
    const QString host = m_host.value_or(stored.host());
    const int port = m_port.value_or(stored.port());
    // The pinned certificate is looked up for the merged address. If the stored node is A:1 and
    // --port 2 is given, the key is made from A and 2, so a pin kept for A:1 is not applied to
    // another port.
    return { host, port, m_settings.pinnedCertificate(SettingsProvider::nodeKey(host, port)) };
}

void StoredNodes::configure(ElectrumService &service)
{
    const NodeTarget node = mainNode();
    service.initialize(node.host, node.port, QString(), QString());
    service.setPinnedCertificate(node.pinnedCertificate);
    m_settings.followCertificatesOf(service);
}

QList<NodeTarget> StoredNodes::chainNodes() const
{
    QList<NodeTarget> nodes { mainNode() };
    // Either option alone narrows the list to the one merged node, even --port with a stored host.
    // Without them the main node comes first and the further nodes follow in their stored order.
    if (m_host || m_port)
        return nodes;
    for (const NodeAddress &node : m_settings.furtherNodes())
        nodes.append({ node.host, node.port,
            m_settings.pinnedCertificate(SettingsProvider::nodeKey(node.host, node.port)) });
    return nodes;
}

} // namespace vexo::cli
