/*
 * Checks received certificates in one of three modes: a single archive, a batch of files, or a
 * bare hash. Each check begins with startOver(), which detaches the previous one, and files are
 * then read on a worker thread whose results come back through a future watcher. An intact archive
 * and a bare hash go on to a chain lookup. At each stage report() turns the current mode's state
 * into m_report and the step rows and emits changed(), and the getters answer from that state,
 * mostly with an empty value when the mode is not theirs.
 */
#include "archive_check_provider.h"

#include "archive/content_archive_import.h"
#include "archive/export_paths.h"
#include "certificate_printer.h"
#include "chain_lookup.h"
#include "content_provider.h"
#include "local_path.h"
#include "qr_payload.h"
#include "received_check.h"
#include "received_check_run.h"
#include "received_file.h"
#include "settings_provider.h"
#include "standards/z5_certificate_standard.h"
#include "store/content_service.h"
#include "utils/errors.h"
#include "utils/json.h"
#include "variant_json.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QPromise>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUrl>
#include <QtConcurrent/QtConcurrentRun>

namespace vexo {

ArchiveCheckProvider::ArchiveCheckProvider(QObject *parent)
    : QObject(parent)
    , m_steps(new CheckStepModel(this))
    , m_certificates(new ReceivedCertificateModel(this))
{
}

ArchiveCheckProvider::~ArchiveCheckProvider()
{
    ++m_generation; // a lookup that the client's end finishes now reports to nobody
    // The window's rows go while this object is whole: their bindings read it as they go.
    delete m_steps;
    delete m_certificates;
    // A check still reading must not outlive what it reports to.
    if (m_watcher) {
        // Disconnected first, so that the end of the reading calls no handler of an object being
        // destroyed.
        m_watcher->disconnect(this);
        m_watcher->waitForFinished();
    }
    // A check of received files reads nothing of this object: told to stop, it ends on its own,
    // and closing the page never waits for the file in hand.
    if (m_receivedWatcher) {
        *m_stopReceived = true;
        m_receivedWatcher->disconnect(this);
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
    // storedCertificate() searches this provider's collection, so its answer may differ now.
    emit changed();
}

bool ArchiveCheckProvider::busy() const
{
    // lookUp() sets its flag before it reports, so an archive check shows no idle moment between
    // reading and lookup.
    return m_reading || m_lookingUp;
}

const ReceivedCertificate *ArchiveCheckProvider::selected() const
{
    if (m_mode != Mode::Received || m_selected < 0 || m_selected >= m_certificates->rowCount())
        return nullptr;
    // Points into the model's own list: use it at once and do not keep it across an append or a
    // clear.
    return &m_certificates->certificates().at(m_selected);
}

void ArchiveCheckProvider::selectCertificate(int row)
{
    // Row -1 is allowed and clears the selection; with three rows, 2 is the last one accepted and
    // 3 is ignored.
    if (row == m_selected || row < -1 || row >= m_certificates->rowCount())
        return;
    m_selected = row;
    report();
}

ArchiveCheckProvider::Verdict ArchiveCheckProvider::verdict() const
{
    // For such a row report() fills in Altered only as a placeholder, so the row has to be asked
    // before m_report.
    if (const ReceivedCertificate *row = selected(); row && !row->verdict)
        return Verdict::NoCertificate;
    // The cast goes by number, so the values of the two enumerations must stay in step.
    return static_cast<Verdict>(m_report.verdict);
}

QString ArchiveCheckProvider::filePath() const
{
    if (m_mode == Mode::Received) {
        const ReceivedCertificate *row = selected();
        return row ? row->file : QString();
    }
    return m_filePath;
}

QVariantMap ArchiveCheckProvider::codeData() const
{
    const ReceivedCertificate *row = selected();
    if (!row || row->source != ReceivedCertificate::Source::DataCode)
        return {};
    try {
        return variantFromJson(parseJson(row->data.toStdString())).toMap();
    } catch (const std::exception &) {
        return {}; // the data step says what is wrong with it
    }
}

void ArchiveCheckProvider::report()
{
    // Read from the settings each time, so that an issuer trusted meanwhile counts; a row of
    // received files was weighed when its file was checked.
    const auto trusted
        = [this] { return m_settingsProvider ? m_settingsProvider->trustedIssuers() : TrustedIssuers(); };
    if (m_mode == Mode::Received) {
        m_report = {};
        if (const ReceivedCertificate *row = selected()) {
            // The report's field cannot be empty, so a row without a verdict gets Altered here;
            // verdict() catches that case before reading it.
            m_report.verdict = row->verdict.value_or(CheckVerdict::Altered);
            m_report.title = row->verdictTitle();
            m_report.explanation = row->problem;
            // What a code proves, and what it leaves to the reader.
            if (row->source == ReceivedCertificate::Source::DataCode)
                m_report.explanation = tr("Read from the certificate data code: compare the data below with "
                                          "the printed page before you rely on it.");
            else if (row->source == ReceivedCertificate::Source::HashCode)
                m_report.explanation
                    = tr("Only a verify code was found: it names the certificate by its hash "
                         "and proves nothing of the text printed beside it.");
            m_report.steps = row->steps;
        } else {
            m_report.title = vexo::verdictTitle(CheckVerdict::Checking);
        }
    } else if (m_mode == Mode::Archive && m_check) {
        // m_chain is empty until the lookup has answered, so the same call serves the partial
        // reports during reading and the final one.
        m_report = archiveCheckReport(*m_check, trusted(), true, m_chain);
    } else if (m_mode == Mode::Hash) {
        m_report = hashCheckReport(m_lookedUpHash, m_chain, trusted());
    } else {
        m_report = {};
    }
    // The rows are replaced before the signal, so that a listener reading both finds steps and
    // verdict of the same state.
    m_steps->setSteps(m_report.steps);
    emit changed();
}

QString ArchiveCheckProvider::trustIssuer(const QString &label)
{
    // The fingerprint comes from the report on show. Received mode never fills it in, so an issuer
    // can be trusted only from an archive or hash check.
    if (!m_settingsProvider || m_report.untrustedFingerprint.isEmpty())
        return tr("There is no signature to trust");
    const QString error = m_settingsProvider->trustIssuer(m_report.untrustedFingerprint, label);
    // An empty text means success; the new report fetches the trusted issuers again and so weighs
    // the signature with this one among them.
    if (error.isEmpty())
        report();
    return error;
}

QVariantMap ArchiveCheckProvider::certificate() const
{
    // Being readable is enough to show the certificate; canImport() asks for more.
    if (m_mode != Mode::Archive || !m_check || !m_check->readable())
        return {};
    return contentToVariantMap(m_check->asImported());
}

QString ArchiveCheckProvider::hashedText() const
{
    // A data code's text is what was hashed once its hash is proven recomputed from it.
    if (const ReceivedCertificate *row = selected()) {
        const bool recomputed
            = std::any_of(row->steps.cbegin(), row->steps.cend(), [](const CheckStep &step) {
                  // The step is found by its key, so the key "hash" must stay the same where the
                  // steps are built, or this text would always be empty.
                  return step.key == QLatin1String("hash") && step.status == CheckStep::Status::Passed;
              });
        return row->source == ReceivedCertificate::Source::DataCode && recomputed ? row->data : QString();
    }
    // Only this standard's canonical text can be rebuilt here; a certificate of another standard
    // gives an empty string.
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
    // Packed once before the loop, so that each stored certificate costs one comparison of
    // digests. The first match is returned.
    const PackedDigest wanted(m_lookedUpHash);
    for (qsizetype position = 0; position < stored.size(); ++position) {
        if (stored.at(position).packedContentHash() == wanted)
            return contentToVariantMap(stored.at(position));
    }
    return {};
}

QString ArchiveCheckProvider::contentHash() const
{
    if (m_mode == Mode::Received) {
        const ReceivedCertificate *row = selected();
        return row ? row->contentHash : QString();
    }
    // Gives the hash computed from the data, not the one the archive records, and nothing while
    // the data is not proven valid.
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
    // Neither the chain's answer nor the issuer's trust is asked here; saveAsPdf() also looks at
    // the verdict.
    return m_mode == Mode::Archive && m_check && m_check->readable() && m_check->filesMatch()
        && m_check->dataValid();
}

QVariantList ArchiveCheckProvider::attachments() const
{
    // Indexed by the value of PartFinding::Kind, so the order must follow that enumeration, and a
    // new kind needs an entry here.
    static const char *const statuses[] = { "matches", "changed", "missing", "unreadable" };
    QVariantList list;
    // The stages are compared by order: before FilesProven the files have no finding to show yet.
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
    // The index is a position in m_check->parts, the same order in which attachments() lists them.
    if (m_mode != Mode::Archive || !m_check || index < 0 || index >= m_check->parts.size()
        || m_check->parts.at(index).kind != PartFinding::Kind::Matches)
        return tr("Only a file that matches its recorded hash can be opened");
    try {
        // The temporary folder is made at the first opening and kept by startOver(), as is the
        // count, so a copy opened from an earlier archive keeps its path and no number is used
        // twice.
        if (!m_openedCopies)
            m_openedCopies
                = std::make_unique<QTemporaryDir>(makeTemporaryFolder(QStringLiteral("pcontent_check_")));
        // A folder per opened file, so that files of the same name never meet.
        const QString folder = m_openedCopies->filePath(QString::number(++m_openedCount));
        if (!QDir().mkdir(folder))
            return tr("Cannot create a temporary folder");
        // The part is read from the archive again, so an archive moved or deleted since the check
        // can fail here; the error becomes the returned message.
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
    // A name of blanks alone is trimmed to nothing and falls back to "certificate", like an
    // archive that cannot be imported.
    const QString name = canImport() ? m_check->recorded.name().trimmed() : QString();
    return exportFileName(name.isEmpty() ? QStringLiteral("certificate") : name, QStringLiteral(".pdf"));
}

bool ArchiveCheckProvider::saveAsPdf(CertificatePrinter *printer, const QString &fileUrlOrPath)
{
    // An altered certificate never leaves as a clean page.
    if (!printer || !canImport() || m_report.verdict == CheckVerdict::Altered || printer->busy())
        return false;
    // Returning true means only that the printer was given the job, not that the file has been
    // written.
    printer->savePdfFor(m_check->asImported(), m_filePath, fileUrlOrPath);
    return true;
}

void ArchiveCheckProvider::startOver(Mode mode)
{
    // Makes the answer of a lookup still under way stale; lookUp() compares this number before it
    // uses one.
    ++m_generation;
    if (m_watcher) {
        m_watcher->disconnect(this);
        // Deleted later rather than at once, because a handler of finished() may start a new check
        // while this watcher's own signal is still being delivered.
        m_watcher.release()->deleteLater(); // its reading ends on its own; nobody listens
    }
    if (m_receivedWatcher) {
        *m_stopReceived = true;
        m_receivedWatcher->disconnect(this);
        m_receivedWatcher.release()->deleteLater();
    }
    // Nothing is emitted for the reset itself; the caller sets up its check and then calls
    // report(), directly or through lookUp().
    m_mode = mode;
    m_certificates->clear();
    m_selected = -1;
    m_filesChecked = 0;
    m_fileCount = 0;
    m_cancelled = false;
    m_filePath.clear();
    m_lookedUpHash.clear();
    m_check.reset();
    m_chain.reset();
    m_reading = false;
    m_lookingUp = false;
}

void ArchiveCheckProvider::checkArchive(const QString &fileUrlOrPath)
{
    // The kind of file still decides: one that turns out not to be an archive is checked as a
    // received file.
    checkPaths({ localPath(fileUrlOrPath) });
}

void ArchiveCheckProvider::checkFiles(const QList<QUrl> &files)
{
    QStringList paths;
    // An address that is not a local file is kept as its text, so it still counts among the files
    // instead of vanishing.
    for (const QUrl &file : files)
        paths.append(file.isLocalFile() ? file.toLocalFile() : file.toString());
    checkPaths(paths);
}

void ArchiveCheckProvider::checkPaths(const QStringList &paths)
{
    bool oneArchive = false;
    // Only a single file can take the archive path. Two archives, a folder or an empty list go to
    // checkReceived().
    if (paths.size() == 1 && !QFileInfo(paths.first()).isDir()) {
        try {
            oneArchive = receivedFileKind(paths.first()) == ReceivedFile::Kind::Archive;
        } catch (const std::exception &) {
            // The archive check says why it cannot be read.
            oneArchive = paths.first().endsWith(QStringLiteral(".pcontent"), Qt::CaseInsensitive);
        }
    }
    if (!oneArchive) {
        checkReceived(paths);
        return;
    }

    startOver(Mode::Archive);
    m_filePath = paths.first();
    // An empty check, so that report() below already takes the archive branch before the first
    // result arrives.
    m_check = ArchiveCheck {};
    m_reading = true;
    m_watcher = std::make_unique<QFutureWatcher<ArchiveCheck>>();
    // Each result is a whole snapshot, so only the newest is needed. The end is exclusive: for
    // results 0 to 3 the one read is 2.
    connect(m_watcher.get(), &QFutureWatcherBase::resultsReadyAt, this,
        [this](int, int end) { onArchiveProgress(end - 1); });
    connect(m_watcher.get(), &QFutureWatcherBase::finished, this, [this] {
        m_reading = false;
        // An intact archive is not finished yet: lookUp() reports and emits finished() once the
        // chain has answered. Otherwise the check ends here.
        if (m_check && m_check->intact())
            lookUp(m_check->recomputedHash);
        else {
            report();
            emit finished();
        }
    });
    // Only the standards registry of a store is used; no store folder is opened.
    m_watcher->setFuture(QtConcurrent::run([path = m_filePath](QPromise<ArchiveCheck> &promise) {
        const ContentService standards { QString() };
        checkContentArchive(
            standards, path, [&promise](const ArchiveCheck &partial) { promise.addResult(partial); });
    }));
    report();
}

void ArchiveCheckProvider::checkReceived(const QStringList &paths)
{
    startOver(Mode::Received);
    m_reading = true;
    // What the worker needs is gathered here and shared with it, because the run may outlast this
    // object. Nodes and trusted issuers are those of this moment.
    auto inputs = std::make_shared<ReceivedCheckInputs>();
    inputs->paths = paths;
    if (m_settingsProvider) {
        inputs->nodes = m_settingsProvider->chainNodes();
        inputs->trusted = m_settingsProvider->trustedIssuers();
        inputs->followCertificates = [settings = m_settingsProvider](ChainLookup &lookup) {
            if (settings)
                settings->followCertificatesOf(lookup);
        };
    }
    inputs->connectTimeout = m_chainLookup.connectTimeout();
    inputs->replyTimeout = m_chainLookup.replyTimeout();
    if (m_contentProvider)
        inputs->inStore = m_contentProvider->storeQuestion();
    // A new flag for each run: the previous run keeps its own, already set, and must not be
    // revived by clearing it.
    m_stopReceived = std::make_shared<std::atomic_bool>(false);
    m_receivedWatcher = std::make_unique<QFutureWatcher<QList<ReceivedCertificate>>>();
    connect(
        m_receivedWatcher.get(), &QFutureWatcherBase::progressRangeChanged, this, [this](int, int maximum) {
            m_fileCount = maximum;
            emit changed();
        });
    connect(m_receivedWatcher.get(), &QFutureWatcherBase::resultsReadyAt, this,
        &ArchiveCheckProvider::onReceivedResults);
    connect(m_receivedWatcher.get(), &QFutureWatcherBase::finished, this, [this] {
        m_fileCount = m_receivedWatcher->progressMaximum();
        m_reading = false;
        report();
        emit finished();
    });
    m_receivedWatcher->setFuture(
        QtConcurrent::run([inputs, stop = m_stopReceived](QPromise<QList<ReceivedCertificate>> &promise) {
            checkReceivedFiles(promise, *inputs, *stop);
        }));
    report();
}

void ArchiveCheckProvider::onReceivedResults(int begin, int end)
{
    for (int result = begin; result < end; ++result)
        m_certificates->append(m_receivedWatcher->resultAt(result));
    // Each result stands for one file, though its list may hold several certificates or none:
    // results 2 to 5 add three files.
    m_filesChecked += end - begin;
    // The first certificate to arrive is selected; later ones leave an existing selection alone.
    if (m_selected < 0 && m_certificates->rowCount() > 0)
        m_selected = 0;
    report();
}

void ArchiveCheckProvider::cancel()
{
    if (m_mode != Mode::Received || !m_reading || m_cancelled)
        return;
    *m_stopReceived = true;
    // The check stays busy until the worker notices the flag and its watcher finishes;
    // certificates already listed remain.
    m_cancelled = true;
    emit changed();
}

void ArchiveCheckProvider::onArchiveProgress(int resultIndex)
{
    m_check = m_watcher->resultAt(resultIndex);
    report();
}

bool ArchiveCheckProvider::checkHash(const QString &text)
{
    static const QRegularExpression certificateHash(QStringLiteral("^[0-9a-f]{64}$"));
    // Lowered before matching, so a hash in capitals is accepted, while one of 63 digits is
    // refused.
    const QString hash = payloadValue(text).toLower();
    // Refused before startOver(), so a mistyped hash leaves the current check and its results as
    // they are.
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
    // The continuation runs in this object's thread and keeps the generation by value: if it
    // started as 4 and startOver() has since made it 5, the answer is dropped without touching the
    // newer check.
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
