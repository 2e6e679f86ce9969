/*
 * Declares the filter options that the list and export-csv commands share and turns their parsed
 * values into a CertificateFilter. addTo has to run before the command line is parsed, and filter
 * afterwards, on the same parser. Dates are the only values checked here; the other texts enter
 * the filter as typed.
 */
#include "filter_options.h"

#include "cli_command.h"

#include <QDate>

namespace vexo::cli {

namespace {

// Gives back the text itself once it is proven to be a real calendar day: 2024-02-30 has the right
// shape but is refused. An option that is absent or empty gives an empty string and no error.
QString isoDate(const QCommandLineParser &parser, const QCommandLineOption &option)
{
    const QString value = parser.value(option);
    if (value.isEmpty())
        return {};
    if (!QDate::fromString(value, QStringLiteral("yyyy-MM-dd")).isValid())
        throw UsageError(QStringLiteral("--%1 takes a date written YYYY-MM-DD, not %2")
                             .arg(option.names().first(), value)
                             .toStdString());
    return value;
}

} // namespace

FilterOptions::FilterOptions()
    : m_search(QStringLiteral("search"),
        QStringLiteral("Only contents whose name, certificate hash, standard, description, recipient, issuer "
                       "or certificate id holds TEXT, ignoring case and diacritics (the window's search)."),
        QStringLiteral("TEXT"))
    , m_tag(QStringLiteral("tag"),
          QStringLiteral("Only certificates tagged TAG; may be repeated (all of them)."),
          QStringLiteral("TAG"))
    , m_type(QStringLiteral("type"), QStringLiteral("Only certificates of this type (degree, honor, ...)."),
          QStringLiteral("TYPE"))
    , m_issuer(QStringLiteral("issuer"), QStringLiteral("Only certificates whose issuer holds TEXT."),
          QStringLiteral("TEXT"))
    , m_from(QStringLiteral("from"), QStringLiteral("Only certificates dated on or after DATE."),
          QStringLiteral("YYYY-MM-DD"))
    , m_to(QStringLiteral("to"), QStringLiteral("Only certificates dated on or before DATE."),
          QStringLiteral("YYYY-MM-DD"))
{
}

void FilterOptions::addTo(QCommandLineParser &parser) const
{
    parser.addOptions({ m_search, m_tag, m_type, m_issuer, m_from, m_to });
}

CertificateFilter FilterOptions::filter(const QCommandLineParser &parser) const
{
    CertificateFilter filter;
    filter.search = parser.value(m_search);
    // values() collects each repeat, so "--tag a --tag b" gives both. The options read with
    // value() keep the last one given: "--type a --type b" filters by b.
    filter.tags = parser.values(m_tag);
    filter.type = parser.value(m_type);
    filter.issuer = parser.value(m_issuer);
    filter.from = isoDate(parser, m_from);
    filter.to = isoDate(parser, m_to);
    return filter;
}

} // namespace vexo::cli
