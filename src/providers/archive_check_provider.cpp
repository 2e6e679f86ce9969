#include "archive_check_provider.h"

#include "archive/content_archive_import.h"
#include "archive/export_paths.h"
#include "certificate_printer.h"
#include "chain_lookup.h"
#include "content_provider.h"
#include "qr_payload.h"
#include "received_check.h"
#include "settings_provider.h"
#include "standards/z5_certificate_standard.h"
#include "store/content_service.h"
#include "utils/errors.h"
#include "variant_json.h"

#include <QDesktopServices>
#include <QDir>
#include <QPromise>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUrl>
#include <QtConcurrent/QtConcurrentRun>

namespace vexo {

ArchiveCheckProvider::ArchiveCheckProvider(QObject *parent)
    : QObject(parent)
    , m_steps(new CheckStepModel(this))
{
}

ArchiveCheckProvider::~ArchiveCheckProvider()
{
    ++m_generation; // a lookup that the client's end finishes now reports to nobody
    // The window's rows go while this object is whole: their bindings read it as they go.
    delete m_steps;
    // A check still reading must not outlive what it reports to.
    if (m_watcher) {
        m_watcher->disconnect(this);
        m_watcher->waitForFinished();
    }
}

void ArchiveCheckProvider::setSettingsProvider(SettingsProvider *provider)
{
    if (m_settingsProvider == provider)
        return;
    m_settingsProvider = provider;
    if (provider)
        provider->followCertificatesOf(m_chainLookup);
    emit settingsProviderChanged();
}

void ArchiveCheckProvider::setContentProvider(ContentProvider *provider)
{
    if (m_contentProvider == provider)
        return;
    m_contentProvider = provider;
    emit contentProviderChanged();
    emit changed();
}

bool ArchiveCheckProvider::busy() const
{
    return m_reading || m_lookingUp;
}

void ArchiveCheckProvider::report()
{
    const TrustedIssuers trusted
        = m_settingsProvider ? m_settingsProvider->trustedIssuers() : TrustedIssuers();
    if (m_mode == Mode::Archive && m_check) {
        m_report = archiveCheckReport(*m_check, trusted, true, m_chain);
    } else if (m_mode == Mode::Hash) {
        m_report = hashCheckReport(m_lookedUpHash, m_chain, trusted);
    } else {
        m_report = {};
    }
    m_steps->setSteps(m_report.steps);
    emit changed();
}

QString ArchiveCheckProvider::trustIssuer(const QString &label)
{
    if (!m_settingsProvider || m_report.untrustedFingerprint.isEmpty())
        return tr("There is no signature to trust");
    const QString error = m_settingsProvider->trustIssuer(m_report.untrustedFingerprint, label);
    if (error.isEmpty())
        report();
    return error;
}

QVariantMap ArchiveCheckProvider::certificate() const
{
    if (m_mode != Mode::Archive || !m_check || !m_check->readable())
        return {};
    return contentToVariantMap(m_check->asImported());
}

QString ArchiveCheckProvider::hashedText() const
{
    if (m_mode != Mode::Archive || !m_check || !m_check->dataValid()
        || m_check->recorded.standardName() != Z5CertificateStandard::standardName)
        return {};
    return QString::fromStdString(Z5CertificateStandard::canonicalJson(m_check->validatedData));
}

QVariantMap ArchiveCheckProvider::storedCertificate() const
{
    if (m_mode != Mode::Hash || !m_contentProvider)
        return {};
    const ContentCollection &stored = m_contentProvider->collection();
    for (qsizetype position = 0; position < stored.size(); ++position) {
        if (stored.at(position).contentHash() == m_lookedUpHash)
            return contentToVariantMap(stored.at(position));
    }
    return {};
}

QString ArchiveCheckProvider::contentHash() const
{
    if (m_mode == Mode::Archive)
        return m_check && m_check->dataValid() ? m_check->recomputedHash : QString();
    return m_lookedUpHash;
}

QStringList ArchiveCheckProvider::warnings() const
{
    if (m_mode != Mode::Archive || !m_check || !m_check->dataValid())
        return {};
    ImportNotice notice = m_check->notice();
    notice.recordedHash = notice.recomputedHash; // the hash step names both hashes already
    return m_report.labelWarnings + notice.warnings();
}

bool ArchiveCheckProvider::canImport() const
{
    return m_mode == Mode::Archive && m_check && m_check->readable() && m_check->filesMatch()
        && m_check->dataValid();
}

QVariantList ArchiveCheckProvider::attachments() const
{
    static const char *const statuses[] = { "matches", "changed", "missing", "unreadable" };
    QVariantList list;
    if (m_mode != Mode::Archive || !m_check || m_check->stage < ArchiveCheck::Stage::FilesProven)
        return list;
    for (const PartFinding &finding : m_check->parts)
        list.append(QVariantMap { { QStringLiteral("name"), finding.part.name() },
            { QStringLiteral("size"), finding.part.size() },
            { QStringLiteral("status"), QLatin1String(statuses[static_cast<int>(finding.kind)]) } });
    return list;
}

QString ArchiveCheckProvider::openAttachment(int index)
{
    if (m_mode != Mode::Archive || !m_check || index < 0 || index >= m_check->parts.size()
        || m_check->parts.at(index).kind != PartFinding::Kind::Matches)
        return tr("Only a file that matches its recorded hash can be opened");
    try {
        if (!m_openedCopies)
            m_openedCopies
                = std::make_unique<QTemporaryDir>(makeTemporaryFolder(QStringLiteral("pcontent_check_")));
        // A folder per opened file, so that files of the same name never meet.
        const QString folder = m_openedCopies->filePath(QString::number(++m_openedCount));
        if (!QDir().mkdir(folder))
            return tr("Cannot create a temporary folder");
        const QString path = extractProvenPart(m_filePath, m_check->parts.at(index).part, folder);
        if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
            return tr("No program is set up to open %1").arg(m_check->parts.at(index).part.name());
    } catch (const std::exception &error) {
        return errorMessage(error);
    }
    return {};
}

QString ArchiveCheckProvider::suggestedPdfName() const
{
    const QString name = canImport() ? m_check->recorded.name().trimmed() : QString();
    return exportFileName(name.isEmpty() ? QStringLiteral("certificate") : name, QStringLiteral(".pdf"));
}

bool ArchiveCheckProvider::saveAsPdf(CertificatePrinter *printer, const QString &fileUrlOrPath)
{
    // An altered certificate never leaves as a clean page.
    if (!printer || !canImport() || m_report.verdict == CheckVerdict::Altered || printer->busy())
        return false;
    printer->savePdfFor(m_check->asImported(), m_archivePath, fileUrlOrPath);
    return true;
}

void ArchiveCheckProvider::startOver(Mode mode)
{
    ++m_generation;
    if (m_watcher) {
        m_watcher->disconnect(this);
        m_watcher.release()->deleteLater(); // its reading ends on its own; nobody listens
    }
    m_mode = mode;
    m_filePath.clear();
    m_lookedUpHash.clear();
    m_check.reset();
    m_chain.reset();
    m_reading = false;
    m_lookingUp = false;
}

void ArchiveCheckProvider::checkArchive(const QString &fileUrlOrPath)
{
    startOver(Mode::Archive);
    const QUrl url(fileUrlOrPath);
    m_filePath = url.isLocalFile() ? url.toLocalFile() : fileUrlOrPath;
    m_archivePath = m_filePath;
    m_check = ArchiveCheck {};
    m_reading = true;

    // A PDF or a picture stands for what it carries: its attached archive, or the certificate its
    // QR code names, which is then looked up as a hash.
    m_receivedCopies = std::make_shared<QTemporaryDir>();
    auto carried = std::make_shared<CarriedInstead>();
    m_watcher = std::make_unique<QFutureWatcher<ArchiveCheck>>();
    connect(m_watcher.get(), &QFutureWatcherBase::resultsReadyAt, this,
        [this](int, int end) { onArchiveProgress(end - 1); });
    connect(m_watcher.get(), &QFutureWatcherBase::finished, this, [this, carried] {
        m_reading = false;
        if (!carried->contentHash.isEmpty()) {
            checkHash(carried->contentHash);
            return;
        }
        if (!carried->archivePath.isEmpty())
            m_archivePath = carried->archivePath;
        if (m_check && m_check->intact())
            lookUp(m_check->recomputedHash);
        else {
            report();
            emit finished();
        }
    });
    // Only the standards registry of a store is used; no store folder is opened.
    m_watcher->setFuture(QtConcurrent::run(
        [path = m_filePath, copies = m_receivedCopies, carried](QPromise<ArchiveCheck> &promise) {
            const ContentService standards { QString() };
            QString archive = path;
            const ReceivedFile received = readReceivedFile(path);
            if (received.kind == ReceivedFile::Kind::Pdf || received.kind == ReceivedFile::Kind::Image) {
                try {
                    if (received.archives.isEmpty()) {
                        const ReceivedCertificate found = checkReceivedFile(standards, received).first();
                        carried->contentHash = found.contentHash;
                        ArchiveCheck nothing;
                        nothing.stage = ArchiveCheck::Stage::Read;
                        const QStringList reasons = found.reasons();
                        nothing.readError = reasons.join(QStringLiteral("; "));
                        promise.addResult(nothing);
                        return;
                    }
                    archive = carried->archivePath = copyArchive(received.archives.first(), copies->path());
                } catch (const std::exception &error) {
                    ArchiveCheck failed;
                    failed.stage = ArchiveCheck::Stage::Read;
                    failed.readError = errorMessage(error);
                    promise.addResult(failed);
                    return;
                }
            }
            checkContentArchive(
                standards, archive, [&promise](const ArchiveCheck &partial) { promise.addResult(partial); });
        }));
    report();
}

void ArchiveCheckProvider::onArchiveProgress(int resultIndex)
{
    m_check = m_watcher->resultAt(resultIndex);
    report();
}

bool ArchiveCheckProvider::checkHash(const QString &text)
{
    static const QRegularExpression certificateHash(QStringLiteral("^[0-9a-f]{64}$"));
    const QString hash = payloadValue(text).toLower();
    if (!certificateHash.match(hash).hasMatch())
        return false;
    startOver(Mode::Hash);
    m_lookedUpHash = hash;
    lookUp(hash);
    return true;
}

void ArchiveCheckProvider::lookUp(const QString &contentHash)
{
    // A lookup of an earlier check gives way to this one.
    const QList<NodeTarget> nodes
        = m_settingsProvider ? m_settingsProvider->chainNodes() : QList<NodeTarget>();
    m_lookingUp = true;
    report();
    m_chainLookup.lookUp(nodes, contentHash)
        .then(this, [this, generation = m_generation](const ChainQuorum &quorum) {
            if (generation != m_generation)
                return;
            m_chain = quorum;
            m_lookingUp = false;
            report();
            emit finished();
        });
}

} // namespace vexo
