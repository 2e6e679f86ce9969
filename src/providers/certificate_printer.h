#pragma once

#include "archive/exported_archive.h"
#include "models/portable_content.h"

#include <QList>
#include <QObject>
#include <QPageLayout>
#include <QString>
#include <QStringList>
#include <QtQmlIntegration/qqmlintegration.h>

#include <atomic>
#include <functional>
#include <memory>

class QDialog;
class QJSEngine;
class QPrinter;
class QQmlEngine;
class QThread;

namespace vexo {

class CertificateDesignSettings;
class ContentProvider;
class PreferenceStore;

// Puts certificates on paper, a page each: the print dialog, PDF files and the page layout
// (paper size and orientation, shared by both and kept in the preferences as "print_paper" and
// "print_orientation"). The pages are drawn with the institution's design as it is when a run
// starts. The pages are drawn on a thread of their own, so the window stays
// responsive and a long run can be followed and cancelled; one run at a time, each ending with
// finished(). The dialogs are the platform's own and need a QApplication.
class CertificatePrinter : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    Q_PROPERTY(int done READ done NOTIFY progressChanged)
    Q_PROPERTY(int total READ total NOTIFY progressChanged)
    // Where the save dialog starts: the folder archives are exported to (empty until known).

public:
    // QML's instance is the application's own (see AppState).
    static CertificatePrinter *create(QQmlEngine *, QJSEngine *);

    CertificatePrinter(ContentProvider &contents, PreferenceStore &prefs,
        const CertificateDesignSettings &design, QObject *parent = nullptr);
    ~CertificatePrinter() override; // cancels a run under way and waits for it

    bool busy() const { return m_thread != nullptr; }
    int done() const { return m_done; }
    int total() const { return m_total; }
    QPageLayout pageLayout() const;

    // The language the documents are written in: "en", "tr" or "ar" (others are ignored).
    void setLanguage(const QString &code);

    // Opens the print dialog for the stored certificates with those ids; prints when accepted.
    Q_INVOKABLE void print(const QStringList &ids);
    // Writes the stored certificates with those ids as one PDF (a file URL or a path). The file
    // is replaced only when the whole document is written.
    Q_INVOKABLE void saveAsPdf(const QStringList &ids, const QString &fileUrlOrPath);
    // The same for a certificate that is not in the store, read from the archive at archivePath,
    // which the PDF then carries.
    void savePdfFor(const PortableContent &record, const QString &archivePath, const QString &fileUrlOrPath);
    Q_INVOKABLE void pageSetup();
    Q_INVOKABLE void cancel();
    // A file name for the save dialog: the certificate's name, or "certificates" for several.
    Q_INVOKABLE QString suggestedFileName(const QStringList &ids) const;

signals:
    void busyChanged();
    void progressChanged();
    // ok: everything was written or sent; cancelled: the user stopped it and nothing was.
    // filePath: the saved file's path ("" when sent to a printer); error: why it failed.
    void finished(bool ok, bool cancelled, const QString &filePath, const QString &error);
    // The print dialog was closed without printing: no run, no finished().
    void printDismissed();

private:
    using Job = std::function<bool(const std::function<bool(qsizetype, qsizetype)> &progress)>;

    // The stored certificates of a new run; none while a run is under way, or when one of them is
    // missing (finished() then tells why).
    QList<PortableContent> contentsToPrint(const QStringList &ids);
    void savePdf(const QList<PortableContent> &contents, const QString &fileUrlOrPath,
        std::function<ExportedArchive(const PortableContent &)> archiveOf);
    void printAccepted(QList<PortableContent> contents);
    QPrinter &printer();
    bool canShowDialogs();
    void showOverWindow(QDialog *dialog);
    void rememberPageLayout();
    void start(qsizetype pages, const QString &savedPath, Job job);
    void setProgress(int done, int total);

    ContentProvider &m_contents;
    PreferenceStore &m_prefs;
    const CertificateDesignSettings &m_design;
    QPageLayout m_layout;
    // The chosen printer; made when first needed, as finding the printers may take a while.
    std::unique_ptr<QPrinter> m_printer;
    QString m_language = QStringLiteral("en");
    QThread *m_thread = nullptr;
    std::shared_ptr<std::atomic_bool> m_cancelled;
    int m_done = 0;
    int m_total = 0;
};

} // namespace vexo
