#pragma once

#include "chain_lookup.h"
#include "check/archive_check_report.h"
#include "check_step_model.h"
#include "received_certificate_model.h"

#include <QFutureWatcher>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>
#include <QVariantList>
#include <QVariantMap>
#include <QtQmlIntegration/qqmlintegration.h>

#include <atomic>
#include <memory>
#include <optional>

namespace vexo {

class CertificatePrinter;
class ContentProvider;
class SettingsProvider;

// The state behind the check page: checks a .pcontent archive step by step (on a worker
// thread, each step shown as it completes) and then looks its certificate hash up on the node
// of the settings, or looks up a certificate hash alone, or checks what someone received (PDFs,
// photos and scans, several files, folders) one certificate a row, the steps of the row chosen
// shown as those of an archive are. Reads the files and asks the node, and writes nothing
// anywhere: importing is the content provider's work.
class ArchiveCheckProvider : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("settings_provider.h")
    Q_MOC_INCLUDE("certificate_printer.h")
    Q_MOC_INCLUDE("content_provider.h")
    Q_PROPERTY(vexo::SettingsProvider *settingsProvider READ settingsProvider WRITE setSettingsProvider NOTIFY
            settingsProviderChanged)
    // The user's store, where a hash looked up alone may name a certificate of its own.
    Q_PROPERTY(vexo::ContentProvider *contentProvider READ contentProvider WRITE setContentProvider NOTIFY
            contentProviderChanged)
    Q_PROPERTY(Mode mode READ mode NOTIFY changed)
    // For received files: one row per certificate found, and the row whose steps are shown (-1
    // while there is none).
    Q_PROPERTY(vexo::ReceivedCertificateModel *certificates READ certificates CONSTANT)
    Q_PROPERTY(int selectedCertificate READ selectedCertificate WRITE selectCertificate NOTIFY changed)
    // How many of the received files are checked, of how many (0 while they are being found).
    Q_PROPERTY(int filesChecked READ filesChecked NOTIFY changed)
    Q_PROPERTY(int fileCount READ fileCount NOTIFY changed)
    // The check of received files was stopped before its end.
    Q_PROPERTY(bool cancelled READ cancelled NOTIFY changed)
    // The certificate data the chosen row's data code carries, for a reader to compare with the
    // printed page; empty for any other row.
    Q_PROPERTY(QVariantMap codeData READ codeData NOTIFY changed)
    Q_PROPERTY(QString filePath READ filePath NOTIFY changed)
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    Q_PROPERTY(Verdict verdict READ verdict NOTIFY changed)
    Q_PROPERTY(QString verdictTitle READ verdictTitle NOTIFY changed)
    Q_PROPERTY(QString verdictText READ verdictText NOTIFY changed)
    Q_PROPERTY(vexo::CheckStepModel *steps READ steps CONSTANT)
    // The key of a valid signature that is not on the trusted list; "" otherwise.
    Q_PROPERTY(QString untrustedFingerprint READ untrustedFingerprint NOTIFY changed)
    // The certificate as an import would store it, in the form of ContentProvider.contentMap;
    // empty when the archive could not be read.
    Q_PROPERTY(QVariantMap certificate READ certificate NOTIFY changed)
    // The exact text the recomputed certificate hash is the SHA-256 of; empty when none.
    Q_PROPERTY(QString hashedText READ hashedText NOTIFY changed)
    // For a hash looked up alone: the certificate of the user's store with that hash, in the form
    // of ContentProvider.contentMap; empty when there is none. The store's copy, not checked.
    Q_PROPERTY(QVariantMap storedCertificate READ storedCertificate NOTIFY changed)
    // The certificate hash looked up (or to be looked up) on the chain.
    Q_PROPERTY(QString contentHash READ contentHash NOTIFY changed)
    // What an import would not take over from the archive's claims, beyond the hash the steps
    // report: owner, creator and reputation points.
    Q_PROPERTY(QStringList warnings READ warnings NOTIFY changed)
    // One map per attached file, in the archive's order: name (the file's own), size, status
    // ("matches", "changed", "missing", "unreadable").
    Q_PROPERTY(QVariantList attachments READ attachments NOTIFY changed)
    // An import of this archive would succeed: readable, every file proven, valid data.
    Q_PROPERTY(bool canImport READ canImport NOTIFY changed)

public:
    enum class Mode { None, Archive, Hash, Received };
    Q_ENUM(Mode)
    // As CheckVerdict, for the window, in its order; NoCertificate for a received file that
    // carries none.
    enum class Verdict {
        Checking,
        Verified,
        Intact,
        NotRegistered,
        Altered,
        CouldNotCheck,
        NodesDisagree,
        NoCertificate
    };
    Q_ENUM(Verdict)

    explicit ArchiveCheckProvider(QObject *parent = nullptr);
    ~ArchiveCheckProvider() override;

    SettingsProvider *settingsProvider() const { return m_settingsProvider; }
    void setSettingsProvider(SettingsProvider *provider);
    ContentProvider *contentProvider() const { return m_contentProvider; }
    void setContentProvider(ContentProvider *provider);

    Mode mode() const { return m_mode; }
    ReceivedCertificateModel *certificates() const { return m_certificates; }
    int selectedCertificate() const { return m_selected; }
    void selectCertificate(int row);
    int filesChecked() const { return m_filesChecked; }
    int fileCount() const { return m_fileCount; }
    bool cancelled() const { return m_cancelled; }
    QVariantMap codeData() const;
    QString filePath() const;
    bool busy() const;
    Verdict verdict() const;
    QString verdictTitle() const { return m_report.title; }
    QString verdictText() const { return m_report.explanation; }
    CheckStepModel *steps() const { return m_steps; }
    QString untrustedFingerprint() const { return m_report.untrustedFingerprint; }
    QVariantMap certificate() const;
    QString hashedText() const;
    QVariantMap storedCertificate() const;
    QString contentHash() const;
    QStringList warnings() const;
    bool canImport() const;
    QVariantList attachments() const;

    // Checks the archive (a file URL or a path); changed() after each step. Any other file is
    // checked as checkFiles() does.
    Q_INVOKABLE void checkArchive(const QString &fileUrlOrPath);
    // Checks files and folders someone received (file URLs or paths), on a worker thread: every
    // archive and every archive a PDF carries in full (an attached one also against its page),
    // the codes on a photo or scan or a PDF without an archive, each certificate a row, the chain
    // asked when a node is set up. changed() as each file is done. One archive alone is checked
    // as checkArchive() does.
    Q_INVOKABLE void checkFiles(const QList<QUrl> &files);
    // Stops a check of received files; the rows so far stay.
    Q_INVOKABLE void cancel();
    // Looks a certificate hash up alone. Takes a bare hash or a scanned "UR:VERIFY-PROFILE/…" or
    // "UR:SEND-RPS/…"; returns false, and starts nothing, when the text holds no certificate hash.
    Q_INVOKABLE bool checkHash(const QString &text);

    // Opens an attached file whose bytes the check proved, through the desktop, from a copy in a
    // private temporary folder (removed with this object); the error text, "" when opened.
    Q_INVOKABLE QString openAttachment(int index);

    // Puts the key of the checked archive's signature on the trusted list under `label` and
    // words the check again; the error text, "" when it is trusted.
    Q_INVOKABLE QString trustIssuer(const QString &label);

    // A file name for the PDF's save dialog, after the checked certificate's name.
    Q_INVOKABLE QString suggestedPdfName() const;
    // Writes the checked certificate, as an import would store it, to a PDF through `printer`,
    // whose finished() answers; false, and nothing started, when there is nothing to write.
    Q_INVOKABLE bool saveAsPdf(vexo::CertificatePrinter *printer, const QString &fileUrlOrPath);

    // The client the lookups use, so tests can set its time limits.
    ChainLookup &chainLookup() { return m_chainLookup; }

signals:
    void settingsProviderChanged();
    void contentProviderChanged();
    void changed();
    void finished(); // the last step of the current check has its answer

private:
    void startOver(Mode mode);
    void report(); // words the findings so far, and announces them
    void onArchiveProgress(int resultIndex);
    void onReceivedResults(int begin, int end);
    void lookUp(const QString &contentHash);
    void checkPaths(const QStringList &paths);
    void checkReceived(const QStringList &paths);
    const ReceivedCertificate *selected() const;

    QPointer<SettingsProvider> m_settingsProvider;
    QPointer<ContentProvider> m_contentProvider;
    ChainLookup m_chainLookup;
    Mode m_mode = Mode::None;
    CheckReport m_report;
    CheckStepModel *m_steps; // deleted first by the destructor, as are the rows
    ReceivedCertificateModel *m_certificates;
    int m_selected = -1;
    int m_filesChecked = 0;
    int m_fileCount = 0;
    bool m_cancelled = false;
    QString m_filePath;
    QString m_lookedUpHash;
    std::optional<ArchiveCheck> m_check;
    std::optional<ChainQuorum> m_chain;
    // Until the reading's last answer is taken: the future may be done before that.
    bool m_reading = false;
    bool m_lookingUp = false;
    quint64 m_generation = 0; // answers of an earlier check are dropped
    std::unique_ptr<QFutureWatcher<ArchiveCheck>> m_watcher;
    std::unique_ptr<QFutureWatcher<QList<ReceivedCertificate>>> m_receivedWatcher;
    std::shared_ptr<std::atomic_bool> m_stopReceived; // tells the worker of received files to stop
    std::unique_ptr<QTemporaryDir> m_openedCopies; // made when a first attachment is opened
    int m_openedCount = 0;
};

} // namespace vexo
