/*
 * Forwards to Z5CertificateStandard, so the name and type list shown in QML have a single source.
 */
#include "certificate_standard_info.h"

#include "standards/z5_certificate_standard.h"

namespace vexo {

QString CertificateStandardInfo::name()
{
    return Z5CertificateStandard::standardName;
}

QStringList CertificateStandardInfo::types()
{
    return Z5CertificateStandard::certificateTypeNames();
}

} // namespace vexo
