/*
 * Turns stored certificates into one PDF document. The command line is checked in full first, so a
 * usage error surfaces before the store is opened. The store then gets the signing key, the
 * contents are loaded, and the writer receives them with the language, design and page layout. The
 * writer calls back into the store for a certificate's archive, so the store has to live until the
 * writer returns.
 */
#include "commands.h"
#include "progress_lines.h"
#include "signing_key_access.h"
#include "stored_content_lookup.h"

#include "archive/exported_archive.h"
#include "certificate_design_settings.h"
#include "certificate_document.h"
#include "document_language.h"
#include "paper.h"
#include "preference_store.h"
#include "store/content_service.h"
#include "utils/errors.h"

namespace vexo::cli {

namespace {

// The language the window is set to, when the document's is not given.
QString defaultLanguage()
{
    // A stored "en_US" is cut to "en". A missing preference, or a value codes() does not list,
    // falls through to English.
    const QString stored
        = PreferenceStore().value(QStringLiteral("app_language")).value_or(QString()).left(2);
    return DocumentLanguage::codes().contains(stored) ? stored : QStringLiteral("en");
}

QList<PortableContent> chosenContents(ContentService &store, const QStringList &ids, bool all)
{
    QList<PortableContent> contents;
    if (all) {
        // Only this branch needs the full load, because allContents() reads what it brought in.
        // Ids are loaded one by one instead.
        loadStore(store);
        contents = store.allContents();
        if (contents.isEmpty())
            throw VexoError(QStringLiteral("The store %1 holds no certificates").arg(store.storageDir()));
        return contents;
    }
    // Every id is looked up before anything is written, so a wrong one leaves no file behind.
    for (const QString &id : ids)
        contents.append(loadStoredContent(store, id).content);
    // The contents keep the order of the ids, and an id given twice gives two entries.
    return contents;
}

} // namespace

int runPdfCommand(const CliContext &context, const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Writes stored certificates as one PDF document, a page per certificate, with the QR code\n"
        "of UR:VERIFY-PROFILE/{hash}, the hash in full and the code of the certificate data on every\n"
        "page, in the institution's design as 'vexocert design' sets it. Each page carries the\n"
        "certificate's .pcontent archive, as 'vexocert export' writes it, as an attached file. The\n"
        "file is replaced only when the whole document is written. On a terminal it shows\n"
        "'Processing: N of M' on stderr."));
    parser.addPositionalArgument(QStringLiteral("ID"),
        QStringLiteral("Ids of stored certificates, one page each."), QStringLiteral("ID..."));
    const QCommandLineOption outOption(
        QStringLiteral("out"), QStringLiteral("The PDF file to write."), QStringLiteral("FILE.pdf"));
    const QCommandLineOption allOption(QStringLiteral("all"), QStringLiteral("Every stored certificate."));
    const QCommandLineOption langOption(QStringLiteral("lang"),
        QStringLiteral("Language of the document: en, tr or ar (default: the window's language)."),
        QStringLiteral("CODE"));
    const QCommandLineOption paperOption(QStringLiteral("paper"),
        QStringLiteral("a4 or letter (default: the paper of the system's locale)."), QStringLiteral("SIZE"));
    const QCommandLineOption portraitOption(
        QStringLiteral("portrait"), QStringLiteral("Portrait pages instead of landscape."));
    const QCommandLineOption progressOption(QStringLiteral("progress"),
        QStringLiteral("Print progress on stderr even when it is no terminal or with --quiet."));
    parser.addOptions({ outOption, allOption, langOption, paperOption, portraitOption, progressOption });
    if (!parseCommandLine(parser, arguments))
        return 0;

    const QStringList ids = parser.positionalArguments();
    const bool all = parser.isSet(allOption);
    // True for both wrong forms: --all with ids (true == true), and neither of them (false ==
    // false).
    if (all == !ids.isEmpty())
        throw UsageError("give certificate ids or --all, not both");
    // Covers a missing option as well as --out with an empty value, since value() is empty in both
    // cases.
    if (parser.value(outOption).isEmpty())
        throw UsageError("--out FILE.pdf is required");
    const QString code = parser.isSet(langOption) ? parser.value(langOption) : defaultLanguage();
    // A code given with --lang has to match in full. It is not cut to two letters as the stored
    // preference is, so "en_US" is refused.
    if (!DocumentLanguage::codes().contains(code))
        throw UsageError(QStringLiteral("unknown language %1 (en, tr or ar)").arg(code).toStdString());
    QPageSize::PageSizeId paper = paperForLocale(QLocale::system());
    if (parser.isSet(paperOption)) {
        try {
            paper = paperFromName(parser.value(paperOption));
        } catch (const VexoError &error) {
            // Rethrown as a usage error, because the mistake is in the command line. The text is
            // lowercased to read like the other usage messages.
            throw UsageError(error.message().toLower().toStdString());
        }
    }

    ContentService store(context.documentsDir);
    // The archives the document carries are signed as `export` signs them.
    store.setSigningKey(storedSigningKey());
    const QList<PortableContent> contents = chosenContents(store, ids, all);
    DocumentProgress progress;
    if (showsProgress(context, parser.isSet(progressOption))) {
        // The lambda owns its ProgressLines and is mutable, because each call may change the timer
        // that spaces the lines. When no progress is to be shown, the callback stays empty.
        progress = [lines = ProgressLines()](qsizetype done, qsizetype total) mutable {
            lines(done, total);
            return true;
        };
    }
    const QString out = parser.value(outOption);
    PreferenceStore prefs;
    const CertificateDesignSettings design(prefs, CertificateDesignSettings::defaultFolder());
    QPageLayout layout = certificatePageLayout(paper);
    if (parser.isSet(portraitOption))
        layout.setOrientation(QPageLayout::Portrait);
    writeCertificatePdf(
        out, contents, DocumentLanguage(code), design.design(), layout,
        [&store](const PortableContent &content) { return exportedArchive(store, content); }, progress);
    // Reached only when the writer did not throw, so the line is never printed for a failed
    // document.
    printLine(QStringLiteral("%1 page(s) written to %2").arg(contents.size()).arg(out));
    return 0;
}

} // namespace vexo::cli
