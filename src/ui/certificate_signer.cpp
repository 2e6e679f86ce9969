/*
 * Turns the provenance the store gives for a content id into a small map. Content created here or
 * imported unsigned yields only its origin; content signed by an issuer also yields the
 * signature's fingerprint, which is looked up among the trusted issuers in the settings. The
 * AppState is held by reference and must outlive this object.
 */
#include "certificate_signer.h"

#include "app_state.h"
#include "content_provider.h"
#include "settings_provider.h"

namespace vexo {

CertificateSigner *CertificateSigner::create(QQmlEngine *engine, QJSEngine *)
{
    return new CertificateSigner(AppState::of(engine));
}

CertificateSigner::CertificateSigner(AppState &state, QObject *parent)
    : QObject(parent)
    , m_state(state)
{
}

QVariantMap CertificateSigner::signer(const QString &contentId) const
{
    if (contentId.isEmpty())
        return {};
    AppState *state = &m_state;
    const storeSignatures::Provenance provenance = state->content()->provenance(contentId);
    switch (provenance.origin) {
    case storeSignatures::Origin::CreatedHere:
        return { { QStringLiteral("origin"), QStringLiteral("here") } };
    case storeSignatures::Origin::ImportedUnsigned:
        return { { QStringLiteral("origin"), QStringLiteral("unsigned") } };
    case storeSignatures::Origin::SignedByIssuer:
        break;
    }
    // Only SignedByIssuer breaks out of the switch, so a signature must be present for that origin
    // alone.
    const QString fingerprint = provenance.signature->fingerprint();
    // Without settings the issuer counts as not trusted and the label stays empty.
    const std::optional<TrustedIssuer> trusted
        = state->settings() ? state->settings()->trustedIssuers().find(fingerprint) : std::nullopt;
    return { { QStringLiteral("origin"), QStringLiteral("issuer") },
        { QStringLiteral("fingerprint"), fingerprint }, { QStringLiteral("trusted"), trusted.has_value() },
        { QStringLiteral("label"), trusted ? trusted->label : QString() } };
}

} // namespace vexo
