#pragma once

#include "models/portable_content.h"

#include <QString>
#include <QStringList>
#include <QStringMatcher>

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

// What the type, issuer and date criteria read of a certificate, taken from its data once, so
// that a list holding many certificates can keep them beside each one.
struct CertificateFacts {
    QString foldedType; // case-folded, so that letter case never counts
    QString foldedIssuer; // searchFold of the issuer
    QString date; // yyyy-MM-dd as stored

    static CertificateFacts of(const Json &data);
};

// The type, issuer and date criteria of a filter, prepared once to test many certificates.
class CertificateFactsRule {
public:
    explicit CertificateFactsRule(const CertificateFilter &filter);

    bool isEmpty() const { return m_foldedType.isEmpty() && m_issuer.pattern().isEmpty() && !hasDateRange(); }
    bool matches(const CertificateFacts &facts) const;

private:
    bool hasDateRange() const { return !m_from.isEmpty() || !m_to.isEmpty(); }

    QString m_foldedType;
    QStringMatcher m_issuer; // the folded issuer text, searched for without setting up at each certificate
    QString m_from;
    QString m_to;
};

} // namespace vexo
