/*
 * Draws certificates on a thread of their own, for a printer or into one PDF file. A request first
 * gathers its contents by id, then both paths meet in start(), which hands the thread a job.
 * Progress and the outcome return as queued calls; the outcome joins the thread, clears m_thread
 * and emits finished(). A set m_thread is what marks a run, and new requests are turned away until
 * it is cleared. The cancel flag is shared by both threads, and a job learns of it from what its
 * progress call returns.
 */
#include "certificate_printer.h"

#include "archive/export_paths.h"
#include "certificate_design_settings.h"
#include "certificate_document.h"
#include "content_provider.h"
#include "document_language.h"
#include "local_path.h"
#include "paper.h"
#include "preference_store.h"
#include "utils/errors.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QThread>
#include <QWindow>

namespace vexo {

namespace {

Q_LOGGING_CATEGORY(lcPrint, "vexo.print")

const QString paperKey = QStringLiteral("print_paper");
const QString orientationKey = QStringLiteral("print_orientation");

// The reverse of QPageSize::key(), found by trying the ids in turn. An unknown key gives no size,
// and the caller then falls back to the paper of the locale.
std::optional<QPageSize::PageSizeId> pageSizeFromKey(const QString &key)
{
    for (int id = 0; id <= QPageSize::LastPageSize; ++id) {
        if (id != QPageSize::Custom && QPageSize::key(QPageSize::PageSizeId(id)) == key)
            return QPageSize::PageSizeId(id);
    }
    return std::nullopt;
}

// The layout chosen last time; a certificate's default layout for the system's locale until then.
QPageLayout storedPageLayout(const PreferenceStore &prefs)
{
    const std::optional<QString> paper = prefs.value(paperKey);
    const std::optional<QPageSize::PageSizeId> chosen = paper ? pageSizeFromKey(*paper) : std::nullopt;
    QPageLayout layout = certificatePageLayout(chosen.value_or(paperForLocale(QLocale::system())));
    // Only the exact text "portrait" turns the page; a missing or unknown value keeps the
    // orientation certificatePageLayout() gave.
    if (prefs.value(orientationKey) == QStringLiteral("portrait"))
        layout.setOrientation(QPageLayout::Portrait);
    return layout;
}

} // namespace

CertificatePrinter::CertificatePrinter(ContentProvider &contents, PreferenceStore &prefs,
    const CertificateDesignSettings &design, QObject *parent)
    : QObject(parent)
    , m_contents(contents)
    , m_prefs(prefs)
    , m_design(design)
    , m_layout(storedPageLayout(prefs))
{
}

CertificatePrinter::~CertificatePrinter()
{
    // The thread uses this object, so it has to end before the members go. The outcome it queued
    // is not delivered any more, as Qt drops calls queued for a destroyed object; the thread is
    // therefore deleted here.
    if (m_thread) {
        m_cancelled->store(true);
        m_thread->wait();
        delete m_thread;
    }
}

QPageLayout CertificatePrinter::pageLayout() const
{
    // The page draws its own margins, so a PDF file shows what a printer would.
    return QPageLayout(m_layout.pageSize(), m_layout.orientation(), QMarginsF());
}

void CertificatePrinter::setLanguage(const QString &code)
{
    // A run under way keeps the language copied into its job; a change counts from the next run.
    if (DocumentLanguage::codes().contains(code))
        m_language = code;
}

QList<PortableContent> CertificatePrinter::contentsToPrint(const QStringList &ids)
{
    // No finished() here: the one that comes belongs to the run under way.
    if (busy())
        return {};
    QList<PortableContent> contents;
    for (const QString &id : ids) {
        std::optional<PortableContent> content = m_contents.contentById(id);
        if (!content) {
            // One missing certificate ends the whole request, so a document is never short of a
            // page without notice.
            emit finished(false, false, {}, tr("The certificate %1 is no longer in the store").arg(id));
            return {};
        }
        contents.append(std::move(*content));
    }
    if (contents.isEmpty())
        emit finished(false, false, {}, tr("No certificates selected"));
    return contents;
}

void CertificatePrinter::print(const QStringList &ids)
{
    const QList<PortableContent> contents = contentsToPrint(ids);
    // The dialogs are asked about only when there is something to print, so a refused request
    // emits finished() once at most.
    if (contents.isEmpty() || !canShowDialogs())
        return;
    printer().setDocName(certificateDocumentInfo(contents, DocumentLanguage(m_language)).title);
    auto *dialog = new QPrintDialog(&printer());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setMinMax(1, int(contents.size()));
    // The dialog does not block, so the contents are kept by value until it is answered; what is
    // printed is what was selected, even if the store changes meanwhile.
    connect(dialog, &QDialog::accepted, this, [this, contents] { printAccepted(contents); });
    connect(dialog, &QDialog::rejected, this, &CertificatePrinter::printDismissed);
    showOverWindow(dialog);
}

void CertificatePrinter::printAccepted(QList<PortableContent> contents)
{
    rememberPageLayout();
    // The pages asked for, one certificate each.
    if (m_printer->printRange() == QPrinter::PageRange && m_printer->fromPage() > 0) {
        // Pages count from 1, the list from 0: from 2 to 4 gives first = 1 and mid(1, 3), the
        // second to fourth certificates. An end below the start is raised to it, so from 2 to 0
        // prints page 2 alone.
        const qsizetype first = m_printer->fromPage() - 1;
        contents = contents.mid(first, qMax(m_printer->toPage(), m_printer->fromPage()) - first);
    }
    QPrinter *printer = m_printer.get();
    const QString failure = tr("The printer did not start");
    // Painting on a QPrinter from another thread is supported; the printer is left alone here
    // while busy.
    start(contents.size(), {},
        [printer, contents, failure, language = m_language, design = m_design.design()](
            const auto &progress) {
            QPainter painter;
            if (!painter.begin(printer))
                throw VexoError(failure);
            if (!paintCertificates(
                    painter, *printer, contents, DocumentLanguage(language), design, progress)) {
                // Comes before the painter is destroyed, which would otherwise end the document as
                // if it were complete.
                printer->abort();
                return false;
            }
            if (!painter.end())
                throw VexoError(failure);
            return true;
        });
}

void CertificatePrinter::saveAsPdf(const QStringList &ids, const QString &fileUrlOrPath)
{
    const QList<PortableContent> contents = contentsToPrint(ids);
    if (contents.isEmpty())
        return;
    // The drawing thread waits for each archive while the store's own thread exports it.
    savePdf(contents, fileUrlOrPath, [provider = &m_contents](const PortableContent &content) {
        return provider->exportedArchive(content).result();
    });
}

void CertificatePrinter::savePdfFor(
    const PortableContent &record, const QString &archivePath, const QString &fileUrlOrPath)
{
    if (busy())
        return;
    // The archive is read on the drawing thread when the writer asks for it, not here, so the file
    // has to stay in place until finished(). A failed read throws and becomes the error of the
    // run.
    savePdf({ record }, fileUrlOrPath, [archivePath](const PortableContent &content) {
        QFile file(archivePath);
        if (!file.open(QIODevice::ReadOnly))
            throw VexoError(QStringLiteral("Cannot read %1: %2").arg(archivePath, file.errorString()));
        return ExportedArchive { archiveFileName(content.id(), content.name()), file.readAll() };
    });
}

void CertificatePrinter::savePdf(const QList<PortableContent> &contents, const QString &fileUrlOrPath,
    std::function<ExportedArchive(const PortableContent &)> archiveOf)
{
    const QString path = localPath(fileUrlOrPath);
    if (path.isEmpty()) {
        emit finished(false, false, {}, tr("No file selected"));
        return;
    }
    // Layout, language and design are copied now, so changes made during the run do not reach it.
    // The path with native separators is only what finished() reports.
    start(contents.size(), QDir::toNativeSeparators(path),
        [path, contents, layout = pageLayout(), language = m_language, design = m_design.design(),
            archiveOf = std::move(archiveOf)](const auto &progress) {
            return writeCertificatePdf(
                path, contents, DocumentLanguage(language), design, layout, archiveOf, progress);
        });
}

void CertificatePrinter::pageSetup()
{
    // The drawing thread may be using the printer, so its layout is not to be changed during a
    // run.
    if (busy() || !canShowDialogs())
        return;
    auto *dialog = new QPageSetupDialog(&printer());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::accepted, this, &CertificatePrinter::rememberPageLayout);
    showOverWindow(dialog);
}

void CertificatePrinter::cancel()
{
    // Only raises the flag; the run stops when its job next reports progress. After a run the flag
    // is still that run's, so a late call does not touch the next one.
    if (m_cancelled)
        m_cancelled->store(true);
}

QString CertificatePrinter::suggestedFileName(const QStringList &ids) const
{
    const std::optional<PortableContent> content
        = ids.size() == 1 ? m_contents.contentById(ids.first()) : std::nullopt;
    // Several ids, none, or a single id no longer in the store all get the general name.
    if (!content)
        return QStringLiteral("certificates.pdf");
    const QString name = content->name().trimmed();
    return exportFileName(name.isEmpty() ? QStringLiteral("certificate") : name, QStringLiteral(".pdf"));
}

QPrinter &CertificatePrinter::printer()
{
    if (!m_printer) {
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        m_printer->setPageLayout(m_layout);
    }
    return *m_printer;
}

bool CertificatePrinter::canShowDialogs()
{
    if (qobject_cast<QApplication *>(QCoreApplication::instance()))
        return true;
    emit finished(false, false, {}, tr("The print dialogs cannot be shown here"));
    return false;
}

void CertificatePrinter::showOverWindow(QDialog *dialog)
{
    // A dialog without a parent widget would open wherever the platform puts new windows; it
    // belongs over the window it was asked from.
    dialog->winId();
    // winId() has made the native window by now; without it windowHandle() would be null and the
    // dialog would stay unattached.
    if (QWindow *window = dialog->windowHandle())
        window->setTransientParent(QGuiApplication::focusWindow());
    dialog->open();
}

void CertificatePrinter::rememberPageLayout()
{
    // Needs m_printer, which exists because only accepted dialogs opened on printer() lead here.
    m_layout = m_printer->pageLayout();
    try {
        // A custom size cannot be found again by its key, so the paper stored before stays.
        if (m_layout.pageSize().id() != QPageSize::Custom)
            m_prefs.setValue(paperKey, QPageSize::key(m_layout.pageSize().id()));
        m_prefs.setValue(orientationKey,
            m_layout.orientation() == QPageLayout::Portrait ? QStringLiteral("portrait")
                                                            : QStringLiteral("landscape"));
    } catch (const std::exception &error) {
        // The layout still holds for this session.
        qCWarning(lcPrint).noquote() << errorText(error);
    }
}

// The caller has made sure that no run is under way, as m_thread is overwritten. Each run gets a
// flag of its own, held by the thread too.
void CertificatePrinter::start(qsizetype pages, const QString &savedPath, Job job)
{
    m_cancelled = std::make_shared<std::atomic_bool>(false);
    setProgress(0, int(pages));
    // Progress and the outcome come back to this object's thread as queued calls.
    m_thread = QThread::create([this, savedPath, job = std::move(job), cancelled = m_cancelled] {
        bool ok = false;
        QString error;
        try {
            ok = job([this, cancelled](qsizetype done, qsizetype total) {
                QMetaObject::invokeMethod(
                    this, [this, done, total] { setProgress(int(done), int(total)); }, Qt::QueuedConnection);
                return !cancelled->load();
            });
        } catch (const std::exception &failure) {
            error = errorText(failure);
        }
        // A cancel that comes too late to stop the job leaves ok true, and the run counts as done.
        // An exception after a cancel counts as cancelled, and its text is dropped.
        const bool stopped = !ok && cancelled->load();
        QMetaObject::invokeMethod(
            this,
            [this, ok, stopped, savedPath, error] {
                // The thread may still be returning after queuing this call, and a running QThread
                // must not be deleted. m_thread is cleared before the signals, so a slot of
                // finished() can start the next run.
                m_thread->wait();
                delete m_thread;
                m_thread = nullptr;
                emit busyChanged();
                emit finished(ok, stopped, ok ? savedPath : QString(), stopped ? QString() : error);
            },
            Qt::QueuedConnection);
    });
    m_thread->start();
    emit busyChanged();
}

void CertificatePrinter::setProgress(int done, int total)
{
    if (done == m_done && total == m_total)
        return;
    m_done = done;
    m_total = total;
    emit progressChanged();
}

} // namespace vexo
