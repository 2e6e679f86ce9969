#pragma once

#include "signing/trusted_issuers.h"

namespace vexo {

class PreferenceStore;

// The trusted issuers in the preferences, under "trusted_issuers". Only fingerprints and labels
// are kept: both are public.
class TrustedIssuerList {
public:
    explicit TrustedIssuerList(const PreferenceStore &prefs)
        : m_prefs(prefs)
    {
    }

    TrustedIssuers load() const;
    // Throws VexoError when the list cannot be written.
    static void save(PreferenceStore &prefs, const TrustedIssuers &issuers);

private:
    const PreferenceStore &m_prefs;
};

} // namespace vexo
