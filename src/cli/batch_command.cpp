/*
 * Creates one certificate per data row of a CSV file, streaming the rows from the reader to the
 * creator. How the file is read is settled and printed before the store is opened and locked. The
 * creator then pulls rows through one callback and reports their outcomes through another. Both
 * callbacks share one LeftOutLines, which puts the reader's and the creator's messages back into
 * file order and relies on outcomes arriving in the order the rows were pulled. Refused rows only
 * change the exit code, while a failure of the run itself is thrown.
 */
#include "commands.h"
#include "progress_lines.h"

#include "csv/batch_certificate_creator.h"
#include "csv/certificate_csv_reader.h"
#include "csv/csv_service.h"
#include "models/content_tags.h"
#include "store/content_service.h"
#include "utils/errors.h"

#include <iostream>
#include <memory>

namespace vexo::cli {

namespace {

// An absent or empty option gives no order and leaves the decision to the reader. The comparison
// is case-sensitive: "Day-First" is a usage error, not a silent default.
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

// No value leaves the encoding to the reader's detection; a name that is not recognised is a usage
// error.
std::optional<CsvEncoding> encodingOption(const QString &value)
{
    if (value.isEmpty())
        return std::nullopt;
    if (const std::optional<CsvEncoding> encoding = csvEncodingFromName(value))
        return encoding;
    throw UsageError("--encoding takes UTF-8, Windows-1254, Windows-1256 or ISO-8859-9");
}

// The suffix test ignores case, so "List.CSV" passes. It sits inside the try block so that its
// message gets the same "Failed to process CSV file:" prefix as the errors of the reader.
std::unique_ptr<CertificateCsvReader> readCertificates(const QString &path, const CsvReadOptions &options)
{
    try {
        if (!path.toLower().endsWith(QLatin1String(".csv")))
            throw VexoError(QStringLiteral("Selected file is not a CSV file"));
        return CertificateCsvReader::open(path, options);
    } catch (const std::exception &error) {
        throw VexoError(QStringLiteral("Failed to process CSV file: %1").arg(errorText(error)));
    }
}

// The option may be repeated: "--tags a,b --tags c" arrives as two values, each split on its own
// and joined in the order given. Tags named twice are not dropped here.
QStringList commonTags(const QStringList &values)
{
    QStringList tags;
    for (const QString &value : values)
        tags.append(splitTagText(value));
    return tags;
}

// A tab is named in words because printableText would turn the character itself into \t between
// the quotes.
QString separatorName(char separator)
{
    return separator == '\t' ? QStringLiteral("tab") : QStringLiteral("'%1'").arg(QLatin1Char(separator));
}

// printReading leaves NotNeeded out before calling this, so the default text stands for the other
// sources without a case of their own.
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
void printReading(const CliContext &context, const CsvReading &csv)
{
    if (context.quiet)
        return;
    QString line
        = QStringLiteral("Read as %1%2, separated by %3")
              .arg(csvEncodingName(csv.encoding), csv.byteOrderMark ? QStringLiteral(" with BOM") : QString(),
                  separatorName(csv.separator));
    // A file whose dates need no order gets no date clause at all.
    if (csv.dateOrder.source != ColumnDateOrder::Source::NotNeeded)
        line += QStringLiteral(", dates %1 %2")
                    .arg(csv.dateOrder.order == DayMonthOrder::DayFirst ? QStringLiteral("day-first")
                                                                        : QStringLiteral("month-first"),
                        orderSourceName(csv.dateOrder.source));
    std::cerr << printableText(line).toStdString() << '\n';
}

// Prints "Row N: REASON" for every row left out, in file order: by the reader at once, as a
// duplicate or refused once the creator has settled the row. A row the reader leaves out after
// a certificate row still unsettled waits for it, so the lines keep the order of the file; what
// waits is at most a group of the creator.
class LeftOutLines {
public:
    // The reader left the row out.
    void readerLeftOut(const CsvRowProblem &problem)
    {
        // A sample row is printed like the others but is no fault, so it does not turn the exit
        // code into 1.
        m_faults = m_faults || problem.kind != CsvRowProblem::Kind::SampleRow;
        if (m_waiting.isEmpty())
            printRow(problem.row, problem.text());
        else
            m_waiting.append({ problem.row, problem.text(), false });
    }
    // A certificate row went to the creator.
    void handedOn(qsizetype row) { m_waiting.append({ row, {}, true }); }
    // The creator settled the oldest certificate row handed on.
    void settled(BatchCertificateCreator::Outcome outcome, const QString &error)
    {
        // The head of the queue is a certificate row here: readerLeftOut queues only behind
        // something, and the loop below stops at the next certificate row. Each call therefore
        // needs a preceding handedOn that has not been settled yet.
        const Waiting row = m_waiting.takeFirst();
        if (outcome == BatchCertificateCreator::Outcome::Duplicate)
            printRow(row.row, QStringLiteral("Duplicate of an existing certificate."));
        else if (outcome == BatchCertificateCreator::Outcome::Refused)
            printRow(row.row, error);
        // A duplicate is printed but does not count as a fault, so running the same file again can
        // still exit with 0.
        m_faults = m_faults || outcome == BatchCertificateCreator::Outcome::Refused;
        // Releases the reader's rows that were held up by the one just settled. With 5
        // (certificate), 6 (left out) and 7 (certificate) waiting, settling 5 also prints 6 and
        // stops at 7, whose outcome is still open.
        while (!m_waiting.isEmpty() && !m_waiting.first().certificate) {
            const Waiting left = m_waiting.takeFirst();
            printRow(left.row, left.text);
        }
    }
    // The row of the oldest certificate row not settled, 0 for none.
    qsizetype firstUnsettled() const { return m_waiting.isEmpty() ? 0 : m_waiting.first().row; }
    // Whether a row was left out for a fault of its own.
    bool faults() const { return m_faults; }

private:
    // For a certificate row the text stays empty, as its reason arrives only with settled().
    struct Waiting {
        qsizetype row;
        QString text;
        bool certificate;
    };
    static void printRow(qsizetype row, const QString &text)
    {
        // The text is filled in last, so a "%1" inside it is not taken for a placeholder.
        printLine(QStringLiteral("Row %1: %2").arg(row).arg(text));
    }

    // Oldest row first; either empty or starting with a certificate row.
    QList<Waiting> m_waiting;
    bool m_faults = false;
};

} // namespace

// Returns 0 when no row was at fault and 1 when at least one was; usage errors and failures of the
// whole run leave as exceptions.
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

    // Both options are converted before the file is opened, so a misspelt value ends the command
    // without reading it.
    CsvReadOptions options;
    options.dateOrder = dateOrderOption(parser.value(dateOrder));
    options.encoding = encodingOption(parser.value(encoding));
    // The reader goes through the file before the store is touched: how it is read, and whether
    // any row reads as a certificate, is settled first.
    const std::unique_ptr<CertificateCsvReader> csv
        = readCertificates(parser.positionalArguments().first(), options);
    const CsvReading &reading = csv->reading();
    printReading(context, reading);
    // Thrown after printReading, so the user has seen how the file was read, and before the store
    // is opened.
    if (!reading.dateOrder.isSettled())
        throw VexoError(QStringLiteral("The dates of the file can be read day-first or month-first; "
                                       "give --date-order day-first or --date-order month-first"));
    for (const QString &column : reading.ignoredColumns)
        printLine(QStringLiteral("Column %1: not a certificate field, ignored").arg(column));
    LeftOutLines leftOut;
    // Gives the creator the next certificate row and reports the rows left out on the way to it;
    // false means the end of the file.
    const auto nextCertificate = [&](Json &row) {
        for (CsvRecord record; csv->next(record);) {
            if (record.problem) {
                leftOut.readerLeftOut(*record.problem);
                continue;
            }
            // Must happen before the row is returned, because settled() expects to find it in the
            // queue.
            leftOut.handedOn(record.row);
            row = std::move(record.certificate);
            return true;
        }
        return false;
    };
    if (reading.certificateCount == 0) {
        // Runs through the file only to print why each row was left out. No row is handed on, so
        // the queue stays empty and each line is printed at once. The store is never opened in
        // this case.
        for (Json row; nextCertificate(row);) { }
        throw VexoError(QStringLiteral("No valid certificate data found in the CSV file"));
    }

    ContentService store(context.documentsDir);
    // The duplicate checks see what another program stored up to the moment this run begins.
    const StoreLockHold lock = store.lockStore();
    const bool showProgress = showsProgress(context, parser.isSet(progressOption));
    BatchCertificateCreator::Progress progress;
    if (showProgress)
        progress = ProgressLines();
    BatchCertificateCreator creator(store);
    creator.setCaching(false); // the command ends with the run
    // The count comes from the reader's earlier pass, so the total is known although the rows are
    // streamed.
    const BatchCreationResult result = creator.processStream(
        nextCertificate, reading.certificateCount, commonTags(parser.values(tagsOption)),
        [&](qsizetype, BatchCertificateCreator::Outcome outcome, const QString &error) {
            leftOut.settled(outcome, error);
        },
        progress);
    // The run itself broke off, which differs from single rows being refused. The oldest row
    // without an outcome tells where: if rows 2 to 4 were settled and 5 was handed on, the message
    // says "stopped at row 5". With no row open, only the error is given.
    if (result.failed() && leftOut.firstUnsettled() > 0)
        throw VexoError(QStringLiteral("%1 (stopped at row %2; %3 certificate(s) created before it)")
                            .arg(result.error)
                            .arg(leftOut.firstUnsettled())
                            .arg(result.created()));
    if (result.failed())
        throw VexoError(result.error);
    printLine(result.message());
    return leftOut.faults() ? 1 : 0;
}

} // namespace vexo::cli
