#pragma once

#include "chain_lookup.h"
#include "credential_store.h"
#include "preference_store.h"
#include "settings_provider.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

#include <memory>
#include <optional>

namespace vexo {
class ElectrumService;
}

namespace vexo::cli {

class StoredNodes;

// --host and --port, which point a lookup at another node than the one in the settings.
class NodeOptions {
public:
    NodeOptions();
    void addTo(QCommandLineParser &parser) const;
    // The stored node settings (the default node when none is stored), with what --host and
    // --port override.
    std::unique_ptr<StoredNodes> open(const QCommandLineParser &parser) const;

private:
    QCommandLineOption m_host;
    QCommandLineOption m_port;
};

// The nodes of one command, read once and kept while its lookups run, so that the certificates
// they pin on first use are saved to the settings.
class StoredNodes {
public:
    StoredNodes(std::optional<QString> host, std::optional<int> port);

    // Points `service` at the main node (or the one given), with its pinned certificate.
    void configure(ElectrumService &service);
    // The nodes a chain check asks: the main node and the further ones, or only the node given
    // on the command line.
    QList<NodeTarget> chainNodes() const;
    void follow(ChainLookup &lookup) { m_settings.followCertificatesOf(lookup); }

private:
    // A lookup sends no password, so it reads none: a system without a credential store has
    // nothing to warn about here.
    class NoPasswordNeeded : public CredentialStore {
    public:
        QFuture<QString> readPassword() override { return QtFuture::makeReadyFuture(QString()); }
        QFuture<void> writePassword(const QString &password) override;
    };

    NodeTarget mainNode() const;

    std::optional<QString> m_host;
    std::optional<int> m_port;
    PreferenceStore m_prefs;
    NoPasswordNeeded m_credentials;
    SettingsProvider m_settings;
};

} // namespace vexo::cli
