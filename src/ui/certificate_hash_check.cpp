/*
 * Looks a certificate up by content id and either checks its hash or returns the canonical JSON
 * behind it. Both methods ask the store on each call and turn away content of another standard,
 * but differently: checkHash returns a report naming that standard, canonicalJson an empty string.
 * The store is held by reference and must outlive this object.
 */
#include "certificate_hash_check.h"

#include "app_state.h"
#include "content_provider.h"
#include "standards/z5_certificate_standard.h"
#include "verification_variant.h"

namespace vexo {

CertificateHashCheck *CertificateHashCheck::create(QQmlEngine *engine, QJSEngine *)
{
    return new CertificateHashCheck(*AppState::of(engine).content());
}

CertificateHashCheck::CertificateHashCheck(const ContentProvider &store, QObject *parent)
    : QObject(parent)
    , m_store(store)
{
}

QVariantMap CertificateHashCheck::checkHash(const QString &contentId) const
{
    const std::optional<PortableContent> content = m_store.contentById(contentId);
    if (!content)
        return {};
    if (content->standardName() != Z5CertificateStandard::standardName)
        return toVariantMap(
            { .failure = VerificationReport::Failure::UnknownStandard, .subject = content->standardName() });
    return toVariantMap(checkCertificateData(Z5CertificateStandard(), *content));
}

QString CertificateHashCheck::canonicalJson(const QString &contentId) const
{
    const std::optional<PortableContent> content = m_store.contentById(contentId);
    if (!content || content->standardName() != Z5CertificateStandard::standardName)
        return {};
    // A standard exception from validation or serialising ends as an empty string, so the QML
    // caller needs no error handling.
    try {
        const Json validated = Z5CertificateStandard().validateData(content->standardData());
        return QString::fromStdString(Z5CertificateStandard::canonicalJson(validated));
    } catch (const std::exception &) {
        return {};
    }
}

} // namespace vexo
