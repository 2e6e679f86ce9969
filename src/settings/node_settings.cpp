/*
 * Builds node settings from JSON, from build-time defaults or from single values, and writes them
 * to JSON without the password. fromJson() checks host, port, username and password in that order
 * and throws at the first that fails, so no partly filled object comes out.
 */
#include "node_settings.h"

#include "utils/errors.h"

namespace vexo {

namespace {

QString stringMember(const Json &map, const char *key)
{
    const auto member = map.find(key);
    if (member == map.end())
        throw VexoError(QStringLiteral("The node settings have no \"%1\"").arg(QLatin1String(key)));
    if (!member->is_string())
        throw VexoError(QStringLiteral("The node settings' \"%1\" is not a string").arg(QLatin1String(key)));
    return QString::fromStdString(member->get<std::string>());
}

int portMember(const Json &map)
{
    const auto member = map.find("port");
    if (member == map.end())
        throw VexoError(QStringLiteral("The node settings have no \"port\""));
    // A number with a fraction, or digits written as a string, is refused.
    if (!member->is_number_integer())
        throw VexoError(QStringLiteral("The node settings' \"port\" is not an integer"));
    // get<int>() narrows without an error, so the result is compared with the stored number. With
    // a 32-bit int, 4294967297 becomes 1, which differs from the member and is refused.
    const int port = member->get<int>();
    if (Json(port) != *member)
        throw VexoError(QStringLiteral("The node settings' \"port\" is out of range"));
    return port;
}

} // namespace

NodeSettings::NodeSettings(QString host, int port, QString username, QString password)
    : m_host(std::move(host))
    , m_port(port)
    , m_username(std::move(username))
    , m_password(std::move(password))
{
}

NodeSettings NodeSettings::defaults()
{
    return NodeSettings(QStringLiteral(VEXO_DEFAULT_NODE_HOST), VEXO_DEFAULT_NODE_PORT, QString(), QString());
}

Json NodeSettings::toJson() const
{
    // A braced list of pairs that each begin with a string becomes a JSON object, not an array.
    return Json { { "host", m_host.toStdString() }, { "port", m_port },
        { "username", m_username.toStdString() } };
}

NodeSettings NodeSettings::fromJson(const Json &map)
{
    if (!map.is_object())
        throw VexoError(QStringLiteral("The node settings are not a JSON object"));
    const QString host = stringMember(map, "host");
    const int port = portMember(map);
    const QString username = stringMember(map, "username");
    // Entries written by toJson() have no password, so a missing one is read as empty and can be
    // filled in later through withPassword().
    const QString password = map.contains("password") ? stringMember(map, "password") : QString();
    return NodeSettings(host, port, username, password);
}

NodeSettings NodeSettings::withPassword(QString password) const
{
    return NodeSettings(m_host, m_port, m_username, std::move(password));
}

} // namespace vexo
