/*
 * Lets a command override the address and port of the stored node. The same option objects are
 * registered with the parser and later used to read it, so addTo must come before parsing and
 * configure after it.
 */
#include "node_options.h"

#include "await_future.h"
#include "port_argument.h"

#include "electrum_service.h"
#include "keychain_credential_store.h"
#include "preference_store.h"
#include "settings_provider.h"

#include <optional>

namespace vexo::cli {

NodeOptions::NodeOptions()
    : m_host(QStringLiteral("host"), QStringLiteral("Node address instead of the stored one."), QStringLiteral("H"))
    , m_port(QStringLiteral("port"), QStringLiteral("Node port instead of the stored one."), QStringLiteral("P"))
{
}

void NodeOptions::addTo(QCommandLineParser &parser) const
{
    parser.addOptions({m_host, m_port});
}

void NodeOptions::configure(ElectrumService &service, const QCommandLineParser &parser) const
{
    // The port is checked before the settings are loaded, so a bad one is refused without opening
    // the credential store.
    const std::optional<int> port
        = parser.isSet(m_port) ? std::optional(portArgument(parser.value(m_port))) : std::nullopt;

    PreferenceStore prefs;
    KeychainCredentialStore credentials;
    SettingsProvider settings(prefs, credentials);
    // Loading is asynchronous; the stored node is read only after it has finished.
    awaitFuture(settings.whenLoaded());
    const NodeSettings stored = settings.nodeSettings().value_or(NodeSettings::defaults());
    service.initialize(parser.isSet(m_host) ? parser.value(m_host) : stored.host(), port.value_or(stored.port()),
                       stored.username(), stored.password());
}

} // namespace vexo::cli
