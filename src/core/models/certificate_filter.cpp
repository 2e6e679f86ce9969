/*
 * Tests certificates against a filter in which an empty criterion passes everything and the others
 * must all hold. The free-text search reads the record itself, while type, issuer and date are
 * copied into facts and compared by a rule prepared from the filter. Type and issuer are folded by
 * the same functions on both sides, so a plain text comparison is enough afterwards.
 */
#include "models/certificate_filter.h"

#include "models/content_search.h"
#include "models/content_tags.h"

#include <algorithm>

namespace vexo {

bool CertificateFilter::isEmpty() const
{
    return search.isEmpty() && tags.isEmpty() && type.isEmpty() && issuer.isEmpty() && from.isEmpty()
        && to.isEmpty();
}

bool CertificateFilter::matches(const PortableContent &content) const
{
    if (!search.isEmpty() && !matchesSearch(content, search))
        return false;
    // Each call of standardData() parses the text, so one result serves both the facts and the
    // tags.
    const Json data = content.standardData();
    const CertificateFactsRule facts(*this);
    if (!facts.isEmpty() && !facts.matches(CertificateFacts::of(data)))
        return false;
    if (!tags.isEmpty()) {
        const QStringList own = certificateTags(data);
        if (!std::all_of(tags.begin(), tags.end(), [&own](const QString &tag) { return own.contains(tag); }))
            return false;
    }
    return true;
}

CertificateFacts CertificateFacts::of(const Json &data)
{
    return { certificateText(data, "type").toCaseFolded(), searchFold(certificateText(data, "issuer")),
        certificateText(data, "date") };
}

CertificateFactsRule::CertificateFactsRule(const CertificateFilter &filter)
    : m_foldedType(filter.type.trimmed().toCaseFolded())
    , m_issuer(searchFold(filter.issuer.trimmed()))
    , m_from(filter.from)
    , m_to(filter.to)
{
}

bool CertificateFactsRule::matches(const CertificateFacts &facts) const
{
    if (!m_foldedType.isEmpty() && facts.foldedType != m_foldedType)
        return false;
    if (!m_issuer.pattern().isEmpty() && m_issuer.indexIn(facts.foldedIssuer) < 0)
        return false;
    // An empty bound leaves its side open, and both bounds count as inside: from 2024-03-01 keeps
    // 2024-03-01 and drops 2024-02-29.
    if (hasDateRange()) {
        // Stored dates are yyyy-MM-dd, which order as texts do.
        if (facts.date.isEmpty() || (!m_from.isEmpty() && facts.date < m_from)
            || (!m_to.isEmpty() && facts.date > m_to))
            return false;
    }
    return true;
}

} // namespace vexo
