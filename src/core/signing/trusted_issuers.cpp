#include "signing/trusted_issuers.h"

#include "signing/signing_key.h"
#include "utils/json.h"

#include <algorithm>

namespace vexo {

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
    issuers.append({ normalizedFingerprint(issuer.fingerprint), issuer.label });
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
    for (const TrustedIssuer &issuer : m_issuers)
        list.push_back(Json {
            { "fingerprint", issuer.fingerprint.toStdString() }, { "label", issuer.label.toStdString() } });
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
            if (!fingerprint.isEmpty())
                issuers.append({ fingerprint, QString::fromStdString(item.value("label", "")) });
        }
    } catch (const std::exception &) {
        return {};
    }
    return TrustedIssuers(std::move(issuers));
}

} // namespace vexo
