#pragma once

#include "utils/json.h"

#include <QString>

namespace vexo {

// Where the ElectrumX node is and how to log in to it. Immutable; the password never goes into
// the preference entry (toJson) but into the credential store.
class NodeSettings {
public:
    NodeSettings(QString host, int port, QString username, QString password);

    // The network's public ElectrumX server, as configured at build time.
    static NodeSettings defaults();

    // {"host", "port", "username"} in this order; the password is left out.
    Json toJson() const;
    // Requires "host" and "username" as strings and "port" as an integer; an optional "password"
    // must be a string. Throws VexoError otherwise.
    static NodeSettings fromJson(const Json &map);

    const QString &host() const { return m_host; }
    int port() const { return m_port; }
    const QString &username() const { return m_username; }
    const QString &password() const { return m_password; }

    NodeSettings withPassword(QString password) const;

    friend bool operator==(const NodeSettings &, const NodeSettings &) = default;

private:
    QString m_host;
    int m_port;
    QString m_username;
    QString m_password;
};

} // namespace vexo
