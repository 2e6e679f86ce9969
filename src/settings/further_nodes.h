#pragma once

#include "utils/json.h"

#include <QHash>
#include <QList>
#include <QString>

namespace vexo {

// A node the chain check asks besides the main one. It carries no login: no request sends one.
struct NodeAddress {
    QString host; // as typed, like the main node's
    int port = 0;
    friend bool operator==(const NodeAddress &, const NodeAddress &) = default;
};

// The preference entry "further_nodes": [{"host": "...", "port": 50002}, ...]. Throws VexoError
// for anything else, so a damaged entry is never half read.
QList<NodeAddress> furtherNodesFromJson(const Json &entry);
Json furtherNodesToJson(const QList<NodeAddress> &nodes);

// The preference entry "node_certificates": {"host:port": "AB:CD:...", ...}, the SHA-256
// fingerprint pinned for each TLS node whose certificate the system does not vouch for.
QHash<QString, QString> certificatePinsFromJson(const Json &entry);
Json certificatePinsToJson(const QHash<QString, QString> &pins);

} // namespace vexo
