#include "commands.h"
#include "progress_lines.h"
#include "stored_content_lookup.h"

#include "models/content_tags.h"
#include "csv/batch_certificate_creator.h"
#include "store/content_service.h"
#include "csv/csv_service.h"
#include "utils/errors.h"

#include <algorithm>

namespace vexo::cli {

namespace {

CertificateCsvContent readCertificates(const QString &path)
{
    try {
        if (!path.toLower().endsWith(QLatin1String(".csv")))
            throw VexoError(QStringLiteral("Selected file is not a CSV file"));
        return CSVService().parseCertificateCSV(path);
    } catch (const std::exception &error) {
        throw VexoError(QStringLiteral("Failed to process CSV file: %1").arg(errorText(error)));
    }
}

QStringList commonTags(const QStringList &values)
{
    QStringList tags;
    for (const QString &value : values)
        tags.append(splitTagText(value));
    return tags;
}

// The rows the reader left out, the duplicates and the rows kept with a date that does not
// exist, in file order.
void printSkippedRows(const CertificateCsvContent &csv, const BatchCreationResult &result)
{
    QList<CsvRowWarning> skipped = csv.skippedRows;
    for (const qsizetype index : result.duplicates)
        skipped.append({csv.rowNumbers.at(index), QStringLiteral("Duplicate of an existing certificate")});
    for (const CsvDateWarning &warning : csv.dateWarnings)
        skipped.append({warning.row, QStringLiteral("warning: ") + warning.text()});
    std::stable_sort(skipped.begin(), skipped.end(),
                     [](const CsvRowWarning &a, const CsvRowWarning &b) { return a.row < b.row; });
    for (const CsvRowWarning &row : skipped)
        printLine(QStringLiteral("Row %1: %2").arg(row.row).arg(row.reason));
}

} // namespace

int runBatchCommand(const CliContext &context, const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Creates one certificate per data row of a CSV file (see 'vexocert template'), skipping rows\n"
        "whose certificate hash is already in the store. Prints 'Row N: REASON' for every row left\n"
        "out, then how many certificates were created. A row that cannot be created stops the run;\n"
        "the certificates created before it are kept. On a terminal it shows 'Processing: N of M'\n"
        "on stderr as it goes."));
    const QCommandLineOption tagsOption(QStringLiteral("tags"),
                                        QStringLiteral("Comma-separated tags to add to every certificate."),
                                        QStringLiteral("a,b"));
    const QCommandLineOption progressOption(
        QStringLiteral("progress"),
        QStringLiteral("Print progress on stderr even when it is no terminal or with --quiet."));
    parser.addOptions({tagsOption, progressOption});
    parser.addPositionalArgument(QStringLiteral("file"), QStringLiteral("The filled-in CSV file."),
                                 QStringLiteral("FILE.csv"));
    if (!parseCommandLine(parser, arguments))
        return 0;
    if (parser.positionalArguments().size() != 1)
        throw UsageError("expected one FILE.csv");

    const CertificateCsvContent csv = readCertificates(parser.positionalArguments().first());
    if (csv.certificates.isEmpty()) {
        printSkippedRows(csv, {});
        throw VexoError(QStringLiteral("No valid certificate data found in the CSV file"));
    }

    ContentService store(context.documentsDir);
    // The duplicate checks see what another program stored up to the moment this run begins.
    const StoreLockHold lock = store.lockStore();
    loadStore(store);
    const bool showProgress = showsProgress(context, parser.isSet(progressOption));
    BatchCertificateCreator::Progress progress;
    if (showProgress)
        progress = ProgressLines();
    const BatchCreationResult result = BatchCertificateCreator(store).processCertificates(
        csv.certificates, commonTags(parser.values(tagsOption)), progress);
    printSkippedRows(csv, result);
    if (result.failed() && result.processed < csv.rowNumbers.size())
        throw VexoError(QStringLiteral("%1 (stopped at row %2; %3 certificate(s) created before it)")
                            .arg(result.error)
                            .arg(csv.rowNumbers.at(result.processed))
                            .arg(result.created()));
    if (result.failed())
        throw VexoError(result.error);
    printLine(result.message());
    return 0;
}

} // namespace vexo::cli
