#include "content_provider.h"
#include "local_path.h"

#include "models/profile_record.h"
#include "store/atomic_file.h"
#include "csv/certificate_csv_export.h"
#include "store/content_service.h"
#include "archive/export_paths.h"
#include "standards/z5_certificate_standard.h"
#include "store_worker.h"
#include "utils/errors.h"
#include "variant_json.h"
#include "verification_variant.h"

#include <QDir>
#include <QLoggingCategory>
#include <QUrl>

Q_LOGGING_CATEGORY(lcContentProvider, "vexo.provider")

namespace vexo {

namespace {

void providerLog(const QString &line)
{
    qCDebug(lcContentProvider).noquote() << line;
}

QString traceJson(const Json &data)
{
    return QString::fromStdString(toCompactJson(data));
}

// Whole collections cross from the store thread by pointer: a future hands its result out by copy.
using SharedContents = std::shared_ptr<ContentCollection::Prepared>;

SharedContents prepare(QList<PortableContent> contents)
{
    return std::make_shared<ContentCollection::Prepared>(std::move(contents));
}

struct ImportOutcome {
    ImportedContent imported;
    SharedContents contents;
};

struct BatchDeletion {
    QStringList deleted;
    int failed = 0;
    SharedContents contents;
    QList<DeletedContent> restorable;
};

struct Restoration {
    ContentRestoration restoration;
    SharedContents contents;
};

QVariantList refusedAsVariants(const std::vector<RefusedRestore> &refused)
{
    QVariantList list;
    for (const RefusedRestore &one : refused) {
        list.append(QVariantMap{{QStringLiteral("name"), one.content.name()},
                                {QStringLiteral("files"), one.spoiledParts},
                                {QStringLiteral("error"), errorText(one.error)}});
    }
    return list;
}

struct BatchCreation {
    BatchCreationResult result;
    SharedContents contents;
};

} // namespace

ContentProvider::ContentProvider(const QString &documentsDir, QObject *parent)
    : QObject(parent)
    , m_contentService(std::make_unique<ContentService>(documentsDir))
    , m_worker(std::make_unique<StoreWorker>(*m_contentService))
    , m_deletionUndo(new DeletionUndo(this))
{
    initialize();
}

ContentProvider::~ContentProvider()
{
    // The worker needs the store until its last job has run.
    m_worker.reset();
}

// --- state -----------------------------------------------------------------------------------

void ContentProvider::setLoading(bool loading)
{
    const bool wasLoading = isLoading();
    if (loading) {
        ++m_busyCount;
        setError({});
    } else if (m_busyCount > 0) {
        --m_busyCount;
    }
    if (isLoading() != wasLoading)
        emit loadingChanged();
}

void ContentProvider::setError(const QString &text)
{
    if (text == m_lastError)
        return;
    m_lastError = text;
    emit lastErrorChanged();
}

void ContentProvider::setSelectedContent(std::optional<PortableContent> content, std::optional<QStringList> files)
{
    const QString before = selectedContentId();
    m_selectedContent = std::move(content);
    m_selectedFiles = std::move(files);
    if (selectedContentId() != before)
        emit selectedContentChanged();
}

void ContentProvider::clearSelectedContentIf(const QString &id)
{
    if (m_selectedContent && m_selectedContent->id() == id)
        setSelectedContent(std::nullopt, std::nullopt);
}

QString ContentProvider::selectedContentId() const
{
    return m_selectedContent ? m_selectedContent->id() : QString();
}

// --- the collection --------------------------------------------------------------------------

void ContentProvider::collectionChanged(qint64 countBefore)
{
    if (m_contents.size() != countBefore)
        emit contentCountChanged();
    // Announced only when a value appears or disappears: a keystroke-sized edit must not
    // re-evaluate the filter menus.
    const auto moved = [](quint64 &seen, quint64 now) { return std::exchange(seen, now) != now; };
    if (moved(m_tagsRevision, m_contents.availableTagsRevision()))
        emit availableTagsChanged();
    if (moved(m_standardsRevision, m_contents.availableStandardsRevision()))
        emit availableStandardsChanged();
}

void ContentProvider::setContents(ContentCollection::Prepared contents)
{
    const qint64 before = m_contents.size();
    emit contentsAboutToBeReset();
    m_contents.reset(std::move(contents));
    if (m_listUnfiltered)
        m_contents.putNewestFirst();
    emit contentsReset();
    collectionChanged(before);
}

void ContentProvider::addContent(PortableContent content)
{
    const qint64 before = m_contents.size();
    const QString id = content.id();
    // An unfiltered list keeps the collection itself newest first: the content goes to its place
    // in that order instead of the end.
    const qsizetype position = m_listUnfiltered ? m_contents.newestFirstPlace(content) : m_contents.size();
    emit contentAboutToBeAdded(position);
    m_contents.insert(position, std::move(content));
    emit contentAdded(id);
    collectionChanged(before);
}

void ContentProvider::replaceContent(const PortableContent &content)
{
    const qsizetype position = m_contents.indexOf(content.id());
    if (position < 0)
        return;
    m_contents.replace(position, content);
    if (m_selectedContent && m_selectedContent->id() == content.id())
        m_selectedContent = content;
    emit contentReplaced(content.id());
    collectionChanged(m_contents.size());
}

void ContentProvider::removeContent(const QString &id)
{
    const qsizetype position = m_contents.indexOf(id);
    if (position < 0)
        return;
    const qint64 before = m_contents.size();
    emit contentAboutToBeRemoved(position);
    m_contents.remove(position);
    emit contentRemoved(id);
    clearSelectedContentIf(id);
    collectionChanged(before);
}

QList<qsizetype> ContentProvider::filter(const ContentFilterState &state)
{
    if (!m_contents.filterReorders(state))
        return m_contents.filter(state);
    emit contentsAboutToBeReordered();
    std::vector<qsizetype> newPositionOf;
    QList<qsizetype> kept = m_contents.filter(state, &newPositionOf);
    emit contentsReordered(newPositionOf);
    return kept;
}

QFuture<void> ContentProvider::initialize()
{
    providerLog(QStringLiteral("\nInitializing ContentProvider..."));
    setLoading(true);
    return m_worker->run(
        this,
        [](ContentService &store) {
            store.initialize();
            return prepare(store.allContents());
        },
        [this](QFuture<SharedContents> loaded) {
            try {
                setContents(std::move(*loaded.result()));
                providerLog(QStringLiteral("Loaded %1 contents").arg(m_contents.size()));
            } catch (const std::exception &error) {
                providerLog(QStringLiteral("Error initializing ContentProvider: %1").arg(errorText(error)));
                setError(QStringLiteral("Failed to load contents: %1").arg(errorText(error)));
            }
            setLoading(false);
        });
}

void ContentProvider::refresh()
{
    providerLog(QStringLiteral("\nRefreshing contents..."));
    initialize();
}

void ContentProvider::setSigningKey(std::optional<SigningKey> key)
{
    m_contentService->setSigningKey(std::move(key));
}

storeSignatures::Provenance ContentProvider::provenance(const QString &id) const
{
    return m_contentService->provenance(id);
}

std::optional<PortableContent> ContentProvider::contentById(const QString &id) const
{
    const qsizetype position = m_contents.indexOf(id);
    if (position < 0)
        return std::nullopt;
    return m_contents.at(position);
}

QVariantMap ContentProvider::contentMap(const QString &id) const
{
    const qsizetype position = m_contents.indexOf(id);
    return position < 0 ? QVariantMap() : contentToVariantMap(m_contents.at(position));
}

QStringList ContentProvider::certificateTags(const QString &id) const
{
    const qsizetype position = m_contents.indexOf(id);
    return position < 0 ? QStringList() : m_contents.tagsAt(position);
}

QStringList ContentProvider::commonTags(const QStringList &ids) const
{
    std::optional<QStringList> common;
    for (const QString &id : ids) {
        const qsizetype position = m_contents.indexOf(id);
        if (position < 0)
            continue;
        const QStringList &tags = m_contents.tagsAt(position);
        if (!common)
            common = tags;
        else
            common->removeIf([&tags](const QString &tag) { return !tags.contains(tag); });
    }
    return common.value_or(QStringList());
}

// --- single certificates ---------------------------------------------------------------------

void ContentProvider::createContent(const CertificateForm &form)
{
    setLoading(true);
    const Json data = form.certificateData();
    providerLog(QStringLiteral("Initial standardData: %1").arg(traceJson(data)));
    m_worker->run(
        this,
        [=](ContentService &store) {
            return store.createContent(
                form.name, form.description, {}, Z5CertificateStandard::standardName, data);
        },
        [this](QFuture<PortableContent> created) {
            QString id;
            QString error;
            try {
                PortableContent content = created.result();
                id = content.id();
                addContent(std::move(content));
            } catch (const std::exception &failure) {
                error = errorText(failure);
                setError(error);
            }
            setLoading(false);
            emit createContentFinished(error.isEmpty(), id, error);
        });
}

QFuture<PortableContent> ContentProvider::createContentDirect(
    const QString &name, const QString &description, const QStringList &files, const Json &standardData)
{
    setLoading(true);
    providerLog(QStringLiteral("Creating content directly with data: %1").arg(traceJson(standardData)));
    return m_worker->run(
        this,
        [=](ContentService &store) {
            return store.createContent(
                name, description, files, Z5CertificateStandard::standardName, standardData);
        },
        [this](QFuture<PortableContent> created) {
            try {
                PortableContent content = created.result();
                addContent(content);
                setLoading(false);
                return content;
            } catch (const std::exception &failure) {
                setError(errorText(failure));
                setLoading(false);
                throw;
            }
        });
}

QString ContentProvider::computeContentHash(const Json &data) const
{
    // The standards registry never changes after construction, so reading it here is safe.
    const ContentStandard *standard = m_contentService->certificateStandard();
    if (!standard)
        throw VexoError(QStringLiteral("Unknown standard: %1").arg(Z5CertificateStandard::standardName));
    return standard->computeHash(standard->validateData(data));
}

void ContentProvider::deleteContent(const QString &id)
{
    setLoading(true);
    m_worker->run(
        this,
        [id](ContentService &store) {
            RestorableDeletion deletion = store.deleteRestorably({id});
            if (!deletion.deletion.failures.empty())
                throw deletion.deletion.failures.front().second;
            return deletion.deleted;
        },
        [this, id](QFuture<QList<DeletedContent>> done) {
            QString error;
            try {
                QList<DeletedContent> deleted = done.result();
                removeContent(id);
                m_deletionUndo->offer(std::move(deleted));
            } catch (const std::exception &failure) {
                error = errorText(failure);
                setError(QStringLiteral("Failed to delete content: %1").arg(error));
            }
            setLoading(false);
            emit deleteContentFinished(error.isEmpty(), id, error);
        });
}

void ContentProvider::selectContent(const QString &id)
{
    providerLog(QStringLiteral("\nSelecting content: %1").arg(id));
    // The store's cache is guarded, so it may be read from this thread.
    std::optional<StoredContent> stored = m_contentService->cachedContent(id);
    if (!stored) {
        providerLog(QStringLiteral("Content not found: %1").arg(id));
        return;
    }
    providerLog(QStringLiteral("Selected content: %1").arg(stored->content.name()));
    providerLog(QStringLiteral("Number of files: %1").arg(stored->files.size()));
    setSelectedContent(std::move(stored->content), std::move(stored->files));
}

void ContentProvider::updateContentTags(const QString &id, const QStringList &tags)
{
    setLoading(true);
    const auto finish = [this, id](const QString &error) {
        if (!error.isEmpty())
            setError(QStringLiteral("Failed to update tags: %1").arg(error));
        setLoading(false);
        emit updateContentTagsFinished(error.isEmpty(), id, error);
    };

    const qsizetype position = m_contents.indexOf(id);
    if (position < 0) {
        finish(errorText(VexoError(QStringLiteral("Content not found"))));
        return;
    }
    // Tags are outside the certificate hash: the data is not validated again and the hash stays.
    PortableContent::Fields fields = m_contents.at(position).fields();
    fields.standardData["tags"] = tagTextJson(tags);
    fields.updatedAt = DateTime::currentLocal();
    fields.tags.clear();
    const PortableContent updated(std::move(fields));
    replaceContent(updated);

    m_worker->run(
        this, [updated](ContentService &store) { store.updateContent(updated); },
        [finish](QFuture<void> written) {
            try {
                written.waitForFinished();
                finish({});
            } catch (const std::exception &error) {
                finish(errorText(error));
            }
        });
}

QFuture<void> ContentProvider::updateCertificate(const PortableContent &content)
{
    return m_worker->run(
        this, [content](ContentService &store) { store.updateContent(content); },
        [this, content](QFuture<void> written) {
            try {
                written.waitForFinished();
                replaceContent(content);
            } catch (const std::exception &error) {
                providerLog(QStringLiteral("Error updating certificate: %1").arg(errorText(error)));
                setError(QStringLiteral("Failed to update certificate: %1").arg(errorText(error)));
            }
        });
}

bool ContentProvider::recordProfile(const QString &contentId, const QString &profileJson)
{
    const std::optional<PortableContent> content = contentById(contentId);
    if (!content)
        return false;
    Json profile;
    try {
        profile = parseJson(profileJson.toStdString());
    } catch (const std::exception &error) {
        setError(QStringLiteral("Failed to update certificate: %1").arg(errorText(error)));
        return false;
    }
    updateCertificate(withProfile(*content, profile, DateTime::currentLocal()));
    return true;
}

// --- several certificates --------------------------------------------------------------------

QFuture<BatchCreationResult> ContentProvider::createCertificatesInBatch(
    const QList<Json> &rows, const QStringList &commonTags)
{
    setLoading(true);
    const auto progress = [this](qsizetype processed, qsizetype total) {
        QMetaObject::invokeMethod(
            this, [this, processed, total] { emit batchProgress(processed, total); }, Qt::QueuedConnection);
    };
    return m_worker->run(
        this,
        [rows, commonTags, progress](ContentService &store) {
            BatchCreation creation;
            creation.result = BatchCertificateCreator(store).processCertificates(rows, commonTags, progress);
            creation.contents = prepare(store.allContents());
            return creation;
        },
        [this](QFuture<BatchCreation> done) {
            try {
                BatchCreation creation = done.result();
                setContents(std::move(*creation.contents));
                setLoading(false);
                return creation.result;
            } catch (const std::exception &error) {
                setError(errorText(error));
                setLoading(false);
                throw;
            }
        });
}

void ContentProvider::deleteContents(const QStringList &ids)
{
    if (ids.isEmpty())
        return;
    setLoading(true);
    m_worker->run(
        this,
        [ids](ContentService &store) {
            BatchDeletion deletion;
            RestorableDeletion done = store.deleteRestorably(ids);
            for (const auto &[id, error] : done.deletion.failures)
                providerLog(QStringLiteral("Error deleting content %1: %2").arg(id, errorText(error)));
            deletion.deleted = std::move(done.deletion.deleted);
            deletion.failed = static_cast<int>(done.deletion.failures.size());
            deletion.restorable = std::move(done.deleted);
            deletion.contents = prepare(store.allContents());
            return deletion;
        },
        [this](QFuture<BatchDeletion> done) {
            int deleted = 0;
            int failed = 0;
            QString message;
            try {
                BatchDeletion deletion = done.result();
                for (const QString &id : std::as_const(deletion.deleted))
                    clearSelectedContentIf(id);
                setContents(std::move(*deletion.contents));
                m_deletionUndo->offer(std::move(deletion.restorable));
                deleted = static_cast<int>(deletion.deleted.size());
                failed = deletion.failed;
                message = failed == 0
                    ? QStringLiteral("%1 certificates deleted successfully").arg(deleted)
                    : QStringLiteral("%1 certificates deleted, %2 failed").arg(deleted).arg(failed);
            } catch (const std::exception &error) {
                message = QStringLiteral("Failed to delete contents: %1").arg(errorText(error));
                setError(message);
            }
            setLoading(false);
            emit deleteContentsFinished(deleted, failed, message);
        });
}

void ContentProvider::undoDelete()
{
    QList<DeletedContent> deleted = m_deletionUndo->take();
    if (deleted.isEmpty())
        return;
    setLoading(true);
    m_worker->run(
        this,
        [deleted = std::move(deleted)](ContentService &store) {
            // The store's list holds them in their old places, also among certificates created
            // in the same instant, which an append to the list would not.
            return Restoration{store.restoreContents(deleted), prepare(store.allContents())};
        },
        [this](QFuture<Restoration> finished) {
            int restored = 0;
            QVariantList refused;
            QString error;
            try {
                Restoration done = finished.result();
                restored = static_cast<int>(done.restoration.restored.size());
                refused = refusedAsVariants(done.restoration.refused);
                setContents(std::move(*done.contents));
                if (!refused.isEmpty())
                    setError(QStringLiteral("Failed to restore content: %1")
                                 .arg(refused.first().toMap().value(QStringLiteral("error")).toString()));
            } catch (const std::exception &failure) {
                error = errorText(failure);
                setError(QStringLiteral("Failed to restore content: %1").arg(error));
            }
            setLoading(false);
            emit undoDeleteFinished(refused.isEmpty() && error.isEmpty(), restored, refused, error);
        });
}

void ContentProvider::updateTags(const QStringList &ids, const QStringList &tags)
{
    if (ids.isEmpty())
        return;
    const Json tagList = tagListJson(tags);
    QList<PortableContent> updated;
    for (const QString &id : ids) {
        const std::optional<PortableContent> content = contentById(id);
        if (!content)
            continue;
        PortableContent::Fields fields = content->fields();
        fields.standardData["tags"] = tagList;
        fields.updatedAt = DateTime::currentLocal();
        fields.tags = tags;
        updated.append(PortableContent(std::move(fields)));
    }
    m_worker->run(
        this,
        [updated](ContentService &store) {
            // One failed write leaves that content as it was and does not stop the others.
            for (const PortableContent &content : updated) {
                try {
                    store.updateContent(content);
                } catch (const std::exception &error) {
                    providerLog(QStringLiteral("Error updating tags of content %1: %2")
                                    .arg(content.id(), errorText(error)));
                }
            }
        },
        [this] { refresh(); });
}

QFuture<QByteArray> ContentProvider::exportCertificatesToCsv(const QStringList &ids)
{
    return m_worker->run([collection = m_contents.contents(), ids](ContentService &) {
        return CertificateCsvExport::exportSelectedCertificatesToCSV(collection, ids);
    });
}

void ContentProvider::exportCertificatesToCsvFile(const QStringList &ids, const QString &targetFile)
{
    m_worker->run(
        this,
        [collection = m_contents.contents(), ids, target = localPath(targetFile)](ContentService &store) {
            const QByteArray text = CertificateCsvExport::exportSelectedCertificatesToCSV(collection, ids);
            const QString file = !target.isEmpty() ? target
                : QDir(vexo::exportDirectory(store.documentsDir()))
                      .filePath(CertificateCsvExport::exportFileName(DateTime::currentLocal()));
            writeFileAtomically(file, text);
            return QDir::toNativeSeparators(file);
        },
        [this](QFuture<QString> written) {
            try {
                emit csvExportFinished(true, written.result(), {});
            } catch (const std::exception &error) {
                emit csvExportFinished(false, {}, errorText(error));
            }
        });
}

QFuture<QString> ContentProvider::exportDirectory()
{
    return m_worker->run(
        [](ContentService &store) { return vexo::exportDirectory(store.documentsDir()); });
}

// --- archives and verification ---------------------------------------------------------------

void ContentProvider::importContent(const QString &fileUrlOrPath)
{
    setLoading(true);
    const auto finish = [this](const QString &id, const QString &error, const QStringList &warnings = {}) {
        if (!error.isEmpty())
            setError(QStringLiteral("Failed to import content: %1").arg(error));
        setLoading(false);
        emit importContentFinished(error.isEmpty(), id, warnings, error);
    };

    const QString path = localPath(fileUrlOrPath);
    if (path.isEmpty()) {
        finish({}, errorText(VexoError(QStringLiteral("No file selected"))));
        return;
    }
    if (!path.toLower().endsWith(QLatin1String(".pcontent"))) {
        finish({}, errorText(VexoError(QStringLiteral("Please select a .pcontent file"))));
        return;
    }
    m_worker->run(
        this,
        [path](ContentService &store) {
            ImportOutcome outcome;
            outcome.imported = store.importContent(path);
            outcome.contents = prepare(store.allContents());
            return outcome;
        },
        [this, finish](QFuture<ImportOutcome> done) {
            try {
                ImportOutcome outcome = done.result();
                const QString id = outcome.imported.content.id();
                const QStringList warnings = outcome.imported.notice.warnings();
                setContents(std::move(*outcome.contents));
                setSelectedContent(std::move(outcome.imported.content), std::move(outcome.imported.temporaryFiles));
                finish(id, {}, warnings);
            } catch (const std::exception &error) {
                finish({}, errorText(error));
            }
        });
}

void ContentProvider::exportContent(const QString &id, const QString &targetFile)
{
    // Found in the whole collection, not only on the page shown.
    const std::optional<PortableContent> content = contentById(id);
    if (!content) {
        emit exportContentFinished(false, id, {}, errorText(VexoError(QStringLiteral("Content not found"))));
        return;
    }
    m_worker->run(
        this,
        [content = *content, target = localPath(targetFile)](ContentService &store) {
            const QString file = target.isEmpty() ? createExportFile(content, store.documentsDir()) : target;
            store.exportContent(content, file);
            return file;
        },
        [this, id](QFuture<QString> written) {
            try {
                emit exportContentFinished(true, id, written.result(), {});
            } catch (const std::exception &error) {
                emit exportContentFinished(false, id, {}, errorText(error));
            }
        });
}

void ContentProvider::verifyContent()
{
    providerLog(QStringLiteral("\nStarting content verification..."));
    if (!m_selectedContent || !m_selectedFiles) {
        providerLog(QStringLiteral("No content to verify"));
        setError(QStringLiteral("No content to verify"));
        emit verifyContentFinished(false, {});
        return;
    }
    setLoading(true);
    const PortableContent content = *m_selectedContent;
    const QStringList files = *m_selectedFiles;
    providerLog(QStringLiteral("Verifying content: %1 (%2)").arg(content.name(), content.id()));
    providerLog(QStringLiteral("Number of files: %1").arg(files.size()));
    m_worker->run(
        this, [content, files](ContentService &store) { return store.checkContent(content, files); },
        [this](QFuture<VerificationReport> done) {
            bool verified = false;
            QVariantMap details;
            try {
                const VerificationReport report = done.result();
                verified = report.verified();
                details = toVariantMap(report);
                if (verified) {
                    providerLog(QStringLiteral("Content verification successful"));
                } else {
                    providerLog(QStringLiteral("Content verification failed"));
                    setError(QStringLiteral("Content verification failed"));
                }
            } catch (const std::exception &error) {
                providerLog(QStringLiteral("Error during verification: %1").arg(errorText(error)));
                setError(QStringLiteral("Content verification failed: %1").arg(errorText(error)));
            }
            setLoading(false);
            emit verifyContentFinished(verified, details);
        });
}

} // namespace vexo
