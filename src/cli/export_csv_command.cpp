/*
 * Writes a chosen set of stored certificates to one CSV file and prints its path. The command line
 * is checked before the store is loaded, so a usage error costs no load. Ids come either as typed
 * or from the filter, and both routes end in one id list that goes to the CSV exporter with the
 * collection, sorted newest first. The text is built whole in memory before a path is chosen and
 * the file written.
 */
#include "commands.h"
#include "filter_options.h"
#include "stored_content_lookup.h"

#include "archive/export_paths.h"
#include "csv/certificate_csv_export.h"
#include "store/atomic_file.h"
#include "store/content_service.h"
#include "utils/errors.h"

#include <QFileInfo>

#include <algorithm>

namespace vexo::cli {

int runExportCsvCommand(const CliContext &context, const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Writes the certificates with the given ids, or all of them (--all), or those the filter\n"
        "options select, to a CSV file (UTF-8 with a byte-order mark, newest first, as the window\n"
        "exports them) and prints its path. The file has the template's columns first and reads back\n"
        "through 'vexocert batch' as the same certificates."));
    const QCommandLineOption outOption({ QStringLiteral("o"), QStringLiteral("out") },
        QStringLiteral("Write to FILE instead of certificates_export_{timestamp}.csv in the export folder."),
        QStringLiteral("FILE"));
    parser.addOption(outOption);
    const QCommandLineOption allOption(
        QStringLiteral("all"), QStringLiteral("Export every stored certificate."));
    parser.addOption(allOption);
    const FilterOptions filterOptions;
    filterOptions.addTo(parser);
    const QCommandLineOption force = forceOption();
    parser.addOption(force);
    parser.addPositionalArgument(
        QStringLiteral("ids"), QStringLiteral("Ids of the certificates to export."), QStringLiteral("ID..."));
    if (!parseCommandLine(parser, arguments))
        return 0;
    const CertificateFilter filter = filterOptions.filter(parser);
    // Without --all and with an empty filter the ids typed are the selection. --all combined with
    // a filter option is accepted and the filter still narrows the result; with --all alone the
    // loop below relies on an empty filter matching each content.
    const bool byFilter = parser.isSet(allOption) || !filter.isEmpty();
    if (byFilter && !parser.positionalArguments().isEmpty())
        throw UsageError("give ids, or --all or filter options, not both");

    ContentService store(context.documentsDir);
    // Loading stands outside the try block, so a failure to load keeps its own message and does
    // not get the "Export to CSV" prefix.
    loadStore(store);
    try {
        // The window's list shows, and so exports, the collection newest first.
        QList<PortableContent> collection = store.allContents();
        // The comparison must stay a strict "greater than": with >= two equal times would each
        // sort before the other, which std::stable_sort does not allow. Contents created at the
        // same moment keep the store's order.
        std::stable_sort(collection.begin(), collection.end(),
            [](const PortableContent &a, const PortableContent &b) { return a.createdAt() > b.createdAt(); });
        QStringList ids = parser.positionalArguments();
        if (byFilter) {
            for (const PortableContent &content : collection) {
                if (filter.matches(content))
                    ids.append(content.id());
            }
            if (ids.isEmpty())
                throw VexoError(QStringLiteral("No certificates found for export"));
        }
        const QByteArray text = CertificateCsvExport::exportSelectedCertificatesToCSV(collection, ids);
        // The export folder is asked for only when --out is absent.
        const QString path = parser.isSet(outOption) ? parser.value(outOption)
                                                     : exportDirectory(context.documentsDir)
                + QLatin1Char('/') + CertificateCsvExport::exportFileName(DateTime::currentLocal());
        // Has to come before the write, which would otherwise replace the file without --force.
        refuseToReplace(path, parser.isSet(force));
        writeFileAtomically(path, text);
        // A relative --out is printed in full: "--out a.csv" run in /tmp prints /tmp/a.csv.
        printLine(QFileInfo(path).absoluteFilePath());
    } catch (const std::exception &error) {
        // Failures in the block above leave as VexoError, so main ends with code 1 for them.
        throw VexoError(QStringLiteral("Export to CSV: %1").arg(errorText(error)));
    }
    return 0;
}

} // namespace vexo::cli
