#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace vexo {

// An issuer the user trusts: a key, known by its fingerprint, and the user's label for it.
struct TrustedIssuer {
    QString fingerprint; // as PublicKey::fingerprint() writes it
    QString label; // "Ankara University, registrar's office"
    // The institution's addresses on the chain, any of which may own or create its registrations.
    QStringList addresses = {};

    bool hasAddress(const QString &address) const;
};

// Addresses as a user types or pastes them: separated by commas or white space, each once.
QStringList addressesFromText(const QString &text);

// The user's list of trusted issuers. Immutable; kept as one JSON array text in the preferences.
class TrustedIssuers {
public:
    TrustedIssuers() = default;
    explicit TrustedIssuers(QList<TrustedIssuer> issuers)
        : m_issuers(std::move(issuers))
    {
    }

    const QList<TrustedIssuer> &issuers() const { return m_issuers; }
    std::optional<TrustedIssuer> find(const QString &fingerprint) const;
    // The first issuer holding one of these addresses (an owner, a creator); empty ones match none.
    std::optional<TrustedIssuer> holderOf(const QStringList &addresses) const;
    // The list with this issuer added, or replaced when its fingerprint is on it already.
    TrustedIssuers with(const TrustedIssuer &issuer) const;
    TrustedIssuers without(const QString &fingerprint) const;

    // [{"fingerprint":"…","label":"…","addresses":["…"]},…]; "addresses" is left out when there are
    // none, as lists written before addresses were kept have it. A damaged text reads as an empty list.
    QString toJsonText() const;
    static TrustedIssuers fromJsonText(const QString &text);

private:
    QList<TrustedIssuer> m_issuers;
};

} // namespace vexo
