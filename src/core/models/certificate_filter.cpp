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
    const Json data = content.standardData();
    if (!type.isEmpty() && certificateText(data, "type").compare(type.trimmed(), Qt::CaseInsensitive) != 0)
        return false;
    if (!issuer.isEmpty()
        && !searchFold(certificateText(data, "issuer")).contains(searchFold(issuer.trimmed())))
        return false;
    if (!from.isEmpty() || !to.isEmpty()) {
        // Stored dates are yyyy-MM-dd, which order as texts do.
        const QString date = certificateText(data, "date");
        if (date.isEmpty() || (!from.isEmpty() && date < from) || (!to.isEmpty() && date > to))
            return false;
    }
    if (!tags.isEmpty()) {
        const QStringList own = certificateTags(data);
        if (!std::all_of(tags.begin(), tags.end(), [&own](const QString &tag) { return own.contains(tag); }))
            return false;
    }
    return true;
}

} // namespace vexo
