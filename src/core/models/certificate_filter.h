#pragma once

#include "models/portable_content.h"

#include <QString>
#include <QStringList>

namespace vexo {

// What a registrar narrows a list of certificates to: free text, tags, type, issuer and a range
// of certificate dates. An empty criterion lets everything through; a content must pass all.
struct CertificateFilter {
    QString search; // as matchesSearch
    QStringList tags; // the content has every one of them, compared exactly
    QString type; // the certificate type, in any letter case
    QString issuer; // part of the issuer, folded as the search folds
    QString from; // yyyy-MM-dd: certificate dates on or after it
    QString to; // yyyy-MM-dd: on or before it

    bool isEmpty() const;
    // A content without a certificate date passes no date range.
    bool matches(const PortableContent &content) const;
};

} // namespace vexo
