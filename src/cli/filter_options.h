#pragma once

#include "models/certificate_filter.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

namespace vexo::cli {

// --search, --tag, --type, --issuer, --from and --to: the certificates a command works on.
class FilterOptions {
public:
    FilterOptions();
    void addTo(QCommandLineParser &parser) const;
    // Throws UsageError for a date that is not YYYY-MM-DD.
    CertificateFilter filter(const QCommandLineParser &parser) const;

private:
    QCommandLineOption m_search;
    QCommandLineOption m_tag;
    QCommandLineOption m_type;
    QCommandLineOption m_issuer;
    QCommandLineOption m_from;
    QCommandLineOption m_to;
};

} // namespace vexo::cli
