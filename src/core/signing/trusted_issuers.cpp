#include "signing/trusted_issuers.h"

#include "signing/signing_key.h"
#include "utils/json.h"

#include <QRegularExpression>

#include <algorithm>

namespace vexo {

bool TrustedIssuer::hasAddress(const QString &address) const
{
    return !address.isEmpty() && addresses.contains(address);
}

QStringList addressesFromText(const QString &text)
{
    static const QRegularExpression separators(QStringLiteral("[,\\s]+"));
    QStringList addresses = text.split(separators, Qt::SkipEmptyParts);
    addresses.removeDuplicates();
    return addresses;
}

std::optional<TrustedIssuer> TrustedIssuers::holderOf(const QStringList &addresses) const
{
    for (const TrustedIssuer &issuer : m_issuers) {
        if (std::any_of(addresses.cbegin(), addresses.cend(),
                [&issuer](const QString &address) { return issuer.hasAddress(address); }))
            return issuer;
    }
    return std::nullopt;
}

std::optional<TrustedIssuer> TrustedIssuers::find(const QString &fingerprint) const
{
    const QString wanted = normalizedFingerprint(fingerprint);
    const auto found = std::find_if(m_issuers.cbegin(), m_issuers.cend(),
        [&wanted](const TrustedIssuer &issuer) { return issuer.fingerprint == wanted; });
    return found == m_issuers.cend() ? std::nullopt : std::optional(*found);
}

TrustedIssuers TrustedIssuers::with(const TrustedIssuer &issuer) const
{
    QList<TrustedIssuer> issuers = without(issuer.fingerprint).m_issuers;
    issuers.append({ normalizedFingerprint(issuer.fingerprint), issuer.label, issuer.addresses });
    return TrustedIssuers(std::move(issuers));
}

TrustedIssuers TrustedIssuers::without(const QString &fingerprint) const
{
    const QString unwanted = normalizedFingerprint(fingerprint);
    QList<TrustedIssuer> issuers = m_issuers;
    issuers.removeIf([&unwanted](const TrustedIssuer &issuer) { return issuer.fingerprint == unwanted; });
    return TrustedIssuers(std::move(issuers));
}

QString TrustedIssuers::toJsonText() const
{
    Json list = Json::array();
    for (const TrustedIssuer &issuer : m_issuers) {
        Json item { { "fingerprint", issuer.fingerprint.toStdString() },
            { "label", issuer.label.toStdString() } };
        if (!issuer.addresses.isEmpty()) {
            Json addresses = Json::array();
            for (const QString &address : issuer.addresses)
                addresses.push_back(address.toStdString());
            item["addresses"] = std::move(addresses);
        }
        list.push_back(std::move(item));
    }
    return QString::fromStdString(toCompactJson(list));
}

TrustedIssuers TrustedIssuers::fromJsonText(const QString &text)
{
    QList<TrustedIssuer> issuers;
    try {
        const Json list = parseJson(text.toStdString());
        for (const Json &item : list) {
            const QString fingerprint
                = normalizedFingerprint(QString::fromStdString(item.value("fingerprint", "")));
            if (fingerprint.isEmpty())
                continue;
            QStringList addresses;
            const auto stored = item.find("addresses");
            if (stored != item.end() && stored->is_array()) {
                for (const Json &address : *stored) {
                    if (address.is_string() && !address.get<std::string>().empty())
                        addresses << QString::fromStdString(address.get<std::string>());
                }
            }
            issuers.append({ fingerprint, QString::fromStdString(item.value("label", "")), addresses });
        }
    } catch (const std::exception &) {
        return {};
    }
    return TrustedIssuers(std::move(issuers));
}

} // namespace vexo
