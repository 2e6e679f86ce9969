// Creates contents in a loop until it is killed, printing each id once its creation has
// returned; every third round also rewrites the previous content. With --import, loads the
// store and imports one archive into it; with --delete, loads the store, prints "loaded" and
// deletes every content in one batch, printing each id once the batch has returned; with
// --restore, deletes them the same way and puts them back, printing each id once the restore has
// returned; with --tag, loads the store and gives every content the tags given; with --batch,
// creates the certificates of a CSV file as the batch command does, printing each created row's
// certificate_id once the creator has told it created. Used by the crash and the write-error
// tests.
//   store_crash_writer DOCUMENTS_DIR SOURCE_FILE
//   store_crash_writer --import DOCUMENTS_DIR ARCHIVE
//   store_crash_writer --delete DOCUMENTS_DIR
//   store_crash_writer --restore DOCUMENTS_DIR
//   store_crash_writer --tag DOCUMENTS_DIR TAGS
//   store_crash_writer --batch DOCUMENTS_DIR FILE.csv

#include "csv/batch_certificate_creator.h"
#include "csv/certificate_csv_reader.h"
#include "standards/z5_certificate_standard.h"
#include "store/content_service.h"

#include <QLoggingCategory>

#include <cstdio>
#include <cstring>

using namespace vexo;

namespace {

// One write of a whole line, so a kill never leaves half a line on the pipe.
void printLine(const QString &text)
{
    const std::string line = text.toStdString() + '\n';
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fflush(stdout);
}

void load(ContentService &store)
{
    store.initialize();
    if (!store.loadError().isEmpty())
        throw VexoError(store.loadError());
}

QStringList loadedIds(ContentService &store)
{
    load(store);
    printLine(QStringLiteral("loaded"));
    QStringList ids;
    for (const PortableContent &content : store.allContents())
        ids.append(content.id());
    return ids;
}

int deleteAll(ContentService &store)
{
    const ContentDeletion deletion = store.deleteContents(loadedIds(store));
    for (const QString &id : deletion.deleted)
        printLine(id);
    return deletion.failures.empty() ? 0 : 1;
}

int deleteAndRestoreAll(ContentService &store)
{
    const RestorableDeletion deletion = store.deleteRestorably(loadedIds(store));
    const ContentRestoration restoration = store.restoreContents(deletion.deleted);
    for (const PortableContent &content : restoration.restored)
        printLine(content.id());
    return restoration.refused.empty() ? 0 : 1;
}

int tagAll(ContentService &store, const QString &tags)
{
    load(store);
    for (const PortableContent &content : store.allContents()) {
        PortableContent::Fields fields = content.fields();
        fields.standardData["tags"] = tags.toStdString();
        store.updateContent(PortableContent(std::move(fields)));
    }
    return 0;
}

int createBatch(ContentService &store, const QString &csvFile)
{
    const std::unique_ptr<CertificateCsvReader> reader = CertificateCsvReader::open(csvFile, {});
    QStringList handedOn; // the certificate_id of each row the creator has not settled yet
    const BatchCreationResult result = BatchCertificateCreator(store).processStream(
        [&](Json &row) {
            for (CsvRecord record; reader->next(record);) {
                if (record.problem)
                    continue;
                row = std::move(record.certificate);
                handedOn.append(QString::fromStdString(row.value("certificate_id", std::string())));
                return true;
            }
            return false;
        },
        reader->reading().certificateCount, {},
        [&](qsizetype, BatchCertificateCreator::Outcome outcome, const QString &) {
            const QString id = handedOn.takeFirst();
            if (outcome == BatchCertificateCreator::Outcome::Created)
                printLine(id);
        });
    if (result.failed())
        throw VexoError(result.error);
    return 0;
}

} // namespace

int run(int argc, char *argv[]);

int main(int argc, char *argv[])
{
    QLoggingCategory::setFilterRules(QStringLiteral("vexo.*=false"));
    // A failure is reported as the command line reports it, never as a crash.
    try {
        return run(argc, argv);
    } catch (const std::exception &error) {
        std::fprintf(stderr, "error: %s\n", error.what());
        return 1;
    }
}

int run(int argc, char *argv[])
{
    if (argc == 4 && std::strcmp(argv[1], "--import") == 0) {
        ContentService store(QString::fromLocal8Bit(argv[2]));
        store.initialize();
        store.importContent(QString::fromLocal8Bit(argv[3]));
        return 0;
    }
    if (argc == 3 && std::strcmp(argv[1], "--delete") == 0) {
        ContentService store(QString::fromLocal8Bit(argv[2]));
        return deleteAll(store);
    }
    if (argc == 3 && std::strcmp(argv[1], "--restore") == 0) {
        ContentService store(QString::fromLocal8Bit(argv[2]));
        return deleteAndRestoreAll(store);
    }
    if (argc == 4 && std::strcmp(argv[1], "--tag") == 0) {
        ContentService store(QString::fromLocal8Bit(argv[2]));
        return tagAll(store, QString::fromLocal8Bit(argv[3]));
    }
    if (argc == 4 && std::strcmp(argv[1], "--batch") == 0) {
        ContentService store(QString::fromLocal8Bit(argv[2]));
        return createBatch(store, QString::fromLocal8Bit(argv[3]));
    }
    if (argc != 3) {
        std::fprintf(stderr,
            "usage: store_crash_writer DOCUMENTS_DIR SOURCE_FILE\n"
            "       store_crash_writer --import DOCUMENTS_DIR ARCHIVE\n"
            "       store_crash_writer --delete DOCUMENTS_DIR\n"
            "       store_crash_writer --restore DOCUMENTS_DIR\n"
            "       store_crash_writer --tag DOCUMENTS_DIR TAGS\n"
            "       store_crash_writer --batch DOCUMENTS_DIR FILE.csv\n");
        return 2;
    }
    ContentService store(QString::fromLocal8Bit(argv[1]));
    const QString source = QString::fromLocal8Bit(argv[2]);
    Json data = Json::parse(R"({"type":"degree","recipient":"Jane Doe","issuer":"Example University",)"
                            R"("description":"Bachelor of Science in Physics","date":"2024-06-15"})");
    PortableContent previous;
    for (int round = 0;; ++round) {
        data["certificate_id"] = std::to_string(round);
        const QStringList files = round % 2 == 0 ? QStringList { source } : QStringList {};
        const PortableContent content = store.createContent(
            QStringLiteral("Round %1").arg(round), {}, files, Z5CertificateStandard::standardName, data);
        printLine(content.id());

        if (round % 3 == 2) {
            PortableContent::Fields fields = previous.fields();
            fields.standardData["tags"] = "rewritten, round " + std::to_string(round);
            store.updateContent(PortableContent(std::move(fields)));
        }
        previous = content;
    }
}
