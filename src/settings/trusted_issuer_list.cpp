#include "trusted_issuer_list.h"

#include "preference_store.h"

namespace vexo {

namespace {
const QString kKey = QStringLiteral("trusted_issuers");
}

TrustedIssuers TrustedIssuerList::load() const
{
    return TrustedIssuers::fromJsonText(m_prefs.value(kKey).value_or(QString()));
}

void TrustedIssuerList::save(PreferenceStore &prefs, const TrustedIssuers &issuers)
{
    prefs.setValue(kKey, issuers.toJsonText());
}

} // namespace vexo
