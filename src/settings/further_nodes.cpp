/*
 * Converts the list of further nodes and the pinned certificates between the JSON of their
 * preference entries and Qt containers. Each pair of functions is meant to round-trip: what the
 * writer lays out, the reader accepts. The readers check while they build a local result and throw
 * at the first bad element, so a caller gets a whole list or none.
 */
#include "further_nodes.h"

#include "utils/errors.h"

#include <algorithm>

namespace vexo {

QList<NodeAddress> furtherNodesFromJson(const Json &entry)
{
    if (!entry.is_array())
        throw VexoError(QStringLiteral("The further nodes are not a JSON array"));
    QList<NodeAddress> nodes;
    for (const Json &node : entry) {
        // The order of these tests matters: the type and the key are checked before the value is
        // read, as [] on a constant object needs an existing key. The port is compared as 64 bits,
        // before it is narrowed to int, so 65536 is refused and not cut short.
        if (!node.is_object() || !node.contains("host") || !node["host"].is_string() || !node.contains("port")
            || !node["port"].is_number_integer() || node["port"].get<qint64>() < 1
            || node["port"].get<qint64>() > 65535)
            throw VexoError(QStringLiteral("A further node is not {\"host\": text, \"port\": 1-65535}"));
        nodes.append({ QString::fromStdString(node["host"].get<std::string>()), node["port"].get<int>() });
    }
    return nodes;
}

Json furtherNodesToJson(const QList<NodeAddress> &nodes)
{
    Json entry = Json::array();
    for (const NodeAddress &node : nodes)
        entry.push_back(Json { { "host", node.host.toStdString() }, { "port", node.port } });
    return entry;
}

QHash<QString, QString> certificatePinsFromJson(const Json &entry)
{
    if (!entry.is_object())
        throw VexoError(QStringLiteral("The pinned certificates are not a JSON object"));
    QHash<QString, QString> pins;
    for (const auto &[node, fingerprint] : entry.items()) {
        // Only the type is checked here, not the form of the fingerprint.
        if (!fingerprint.is_string())
            throw VexoError(QStringLiteral("The pinned certificate of %1 is not a text")
                                .arg(QString::fromStdString(node)));
        pins.insert(QString::fromStdString(node), QString::fromStdString(fingerprint.get<std::string>()));
    }
    return pins;
}

Json certificatePinsToJson(const QHash<QString, QString> &pins)
{
    // Sorted, so the entry does not change when nothing in it did.
    QStringList nodes = pins.keys();
    std::sort(nodes.begin(), nodes.end());
    Json entry = Json::object();
    for (const QString &node : nodes)
        entry[node.toStdString()] = pins.value(node).toStdString();
    return entry;
}

} // namespace vexo
