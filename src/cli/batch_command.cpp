#include "commands.h"
#include "progress_lines.h"

#include "csv/batch_certificate_creator.h"
#include "csv/csv_service.h"
#include "models/content_tags.h"
#include "store/content_service.h"
#include "utils/errors.h"

#include <algorithm>
#include <iostream>

namespace vexo::cli {

namespace {

std::optional<DayMonthOrder> dateOrderOption(const QString &value)
{
    if (value.isEmpty())
        return std::nullopt;
    if (value == QLatin1String("day-first"))
        return DayMonthOrder::DayFirst;
    if (value == QLatin1String("month-first"))
        return DayMonthOrder::MonthFirst;
    throw UsageError("--date-order takes day-first or month-first");
}

std::optional<CsvEncoding> encodingOption(const QString &value)
{
    if (value.isEmpty())
        return std::nullopt;
    if (const std::optional<CsvEncoding> encoding = csvEncodingFromName(value))
        return encoding;
    throw UsageError("--encoding takes UTF-8, Windows-1254, Windows-1256 or ISO-8859-9");
}

CertificateCsvContent readCertificates(const QString &path, const CsvReadOptions &options)
{
    try {
        if (!path.toLower().endsWith(QLatin1String(".csv")))
            throw VexoError(QStringLiteral("Selected file is not a CSV file"));
        return CSVService().parseCertificateCSV(path, options);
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

QString separatorName(char separator)
{
    return separator == '\t' ? QStringLiteral("tab") : QStringLiteral("'%1'").arg(QLatin1Char(separator));
}

QString orderSourceName(ColumnDateOrder::Source source)
{
    switch (source) {
    case ColumnDateOrder::Source::Rows:
        return QStringLiteral("as the rows show");
    case ColumnDateOrder::Source::File:
        return QStringLiteral("as the file's encoding or separator shows");
    case ColumnDateOrder::Source::Chosen:
        return QStringLiteral("as --date-order says");
    default:
        return QStringLiteral("(the order is not known)");
    }
}

// How the file was read, on stderr: what the reader decided must be visible before it counts.
void printReading(const CliContext &context, const CertificateCsvContent &csv)
{
    if (context.quiet)
        return;
    QString line
        = QStringLiteral("Read as %1%2, separated by %3")
              .arg(csvEncodingName(csv.encoding), csv.byteOrderMark ? QStringLiteral(" with BOM") : QString(),
                  separatorName(csv.separator));
    if (csv.dateOrder.source != ColumnDateOrder::Source::NotNeeded)
        line += QStringLiteral(", dates %1 %2")
                    .arg(csv.dateOrder.order == DayMonthOrder::DayFirst ? QStringLiteral("day-first")
                                                                        : QStringLiteral("month-first"),
                        orderSourceName(csv.dateOrder.source));
    std::cerr << printableText(line).toStdString() << '\n';
}

// Every row left out, in file order: by the reader, as a duplicate, or refused by the standard.
// Returns whether any row was left out for a fault of its own.
bool printLeftOut(const CertificateCsvContent &csv, const BatchCreationResult &result)
{
    struct Line {
        qsizetype row;
        QString text;
    };
    QList<Line> lines;
    bool faults = false;
    for (const CsvRowProblem &problem : csv.skippedRows) {
        lines.append({ problem.row, problem.text() });
        faults = faults || problem.kind != CsvRowProblem::Kind::SampleRow;
    }
    for (const qsizetype index : result.duplicates)
        lines.append({ csv.rowNumbers.at(index), QStringLiteral("Duplicate of an existing certificate.") });
    for (const RefusedRow &refused : result.refused)
        lines.append({ csv.rowNumbers.at(refused.index), refused.error });
    faults = faults || !result.refused.isEmpty();
    std::stable_sort(lines.begin(), lines.end(), [](const Line &a, const Line &b) { return a.row < b.row; });
    for (const QString &column : csv.ignoredColumns)
        printLine(QStringLiteral("Column %1: not a certificate field, ignored").arg(column));
    for (const Line &line : lines)
        printLine(QStringLiteral("Row %1: %2").arg(line.row).arg(line.text));
    return faults;
}

} // namespace

int runBatchCommand(const CliContext &context, const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Creates one certificate per data row of a CSV file (see 'vexocert template'), skipping rows\n"
        "whose certificate hash is already in the store. Reads comma, semicolon and tab separated\n"
        "files in UTF-8, Windows-1254, Windows-1256 or ISO-8859-9 and tells on stderr how it read\n"
        "the file. Dates need a four-digit year; a date column written with the year last is read\n"
        "in one order, told by its rows or by --date-order. Prints 'Row N: REASON' for every row\n"
        "left out (N as the spreadsheet numbers its rows), then how many certificates were created;\n"
        "exits with 1 when a row was refused. On a terminal it shows 'Processing: N of M' on stderr."));
    const QCommandLineOption tagsOption(QStringLiteral("tags"),
        QStringLiteral("Comma-separated tags to add to every certificate."), QStringLiteral("a,b"));
    const QCommandLineOption progressOption(QStringLiteral("progress"),
        QStringLiteral("Print progress on stderr even when it is no terminal or with --quiet."));
    const QCommandLineOption dateOrder(QStringLiteral("date-order"),
        QStringLiteral("Read dates such as 06/07/2025 day-first (6 July) or month-first (June 7)."),
        QStringLiteral("day-first|month-first"));
    const QCommandLineOption encoding(QStringLiteral("encoding"),
        QStringLiteral("Read the file in this encoding instead of the detected one."),
        QStringLiteral("NAME"));
    parser.addOptions({ tagsOption, progressOption, dateOrder, encoding });
    parser.addPositionalArgument(
        QStringLiteral("file"), QStringLiteral("The filled-in CSV file."), QStringLiteral("FILE.csv"));
    if (!parseCommandLine(parser, arguments))
        return 0;
    if (parser.positionalArguments().size() != 1)
        throw UsageError("expected one FILE.csv");

    CsvReadOptions options;
    options.dateOrder = dateOrderOption(parser.value(dateOrder));
    options.encoding = encodingOption(parser.value(encoding));
    const CertificateCsvContent csv = readCertificates(parser.positionalArguments().first(), options);
    printReading(context, csv);
    if (!csv.dateOrder.isSettled())
        throw VexoError(QStringLiteral("The dates of the file can be read day-first or month-first; "
                                       "give --date-order day-first or --date-order month-first"));
    if (csv.certificates.isEmpty()) {
        printLeftOut(csv, {});
        throw VexoError(QStringLiteral("No valid certificate data found in the CSV file"));
    }

    ContentService store(context.documentsDir);
    // The duplicate checks see what another program stored up to the moment this run begins.
    const StoreLockHold lock = store.lockStore();
    const bool showProgress = showsProgress(context, parser.isSet(progressOption));
    BatchCertificateCreator::Progress progress;
    if (showProgress)
        progress = ProgressLines();
    const BatchCreationResult result = BatchCertificateCreator(store).processCertificates(
        csv.certificates, commonTags(parser.values(tagsOption)), progress);
    const bool faults = printLeftOut(csv, result);
    if (result.failed() && result.processed < csv.rowNumbers.size())
        throw VexoError(QStringLiteral("%1 (stopped at row %2; %3 certificate(s) created before it)")
                            .arg(result.error)
                            .arg(csv.rowNumbers.at(result.processed))
                            .arg(result.created()));
    if (result.failed())
        throw VexoError(result.error);
    printLine(result.message());
    return faults ? 1 : 0;
}

} // namespace vexo::cli
