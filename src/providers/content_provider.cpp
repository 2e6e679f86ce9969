#include "content_provider.h"

#include "content_list_model.h"
#include "services/atomic_file.h"
#include "services/certificate_csv_export.h"
#include "services/content_service.h"
#include "services/export_paths.h"
#include "standards/z5_certificate_standard.h"
#include "store_worker.h"
#include "utils/errors.h"
#include "variant_json.h"
#include "verification_variant.h"

#include <QLoggingCategory>
#include <QUrl>
#include <QtNumeric>

#include <limits>

Q_LOGGING_CATEGORY(lcContentProvider, "vexo.provider")

namespace vexo {

namespace {

void providerLog(const QString &line)
{
    qCInfo(lcContentProvider).noquote() << line;
}

QString traceJson(const Json &data)
{
    return QString::fromStdString(toCompactJson(data));
}

// The create dialog's keys in the order it lists them; QML hands the result over as a map
// sorted by key, and the stored certificate data keeps its members in order.
const QStringList &dialogKeyOrder()
{
    static const QStringList order { QStringLiteral("name"), QStringLiteral("description"),
        QStringLiteral("type"), QStringLiteral("recipient"), QStringLiteral("issuer"), QStringLiteral("date"),
        QStringLiteral("duration"), QStringLiteral("event"), QStringLiteral("location"),
        QStringLiteral("certificate_id"), QStringLiteral("tags") };
    return order;
}

// The dialog result without "standard", in the dialog's order, unknown keys after.
Json certificateDataFromDialog(const QVariantMap &result)
{
    Json data = Json::object();
    for (const QString &key : dialogKeyOrder()) {
        if (result.contains(key))
            data[key.toStdString()] = jsonFromVariant(result.value(key));
    }
    for (auto it = result.cbegin(); it != result.cend(); ++it) {
        if (it.key() != QLatin1String("standard") && !dialogKeyOrder().contains(it.key()))
            data[it.key().toStdString()] = jsonFromVariant(it.value());
    }
    return data;
}

QString requireText(const QVariantMap &result, const QString &key)
{
    const QVariant value = result.value(key);
    if (value.typeId() != QMetaType::QString)
        throw VexoError(QStringLiteral("The create dialog's \"%1\" must be text").arg(key));
    return value.toString();
}

// A FileDialog answer (file URL) or a plain path.
QString localPath(const QString &fileUrlOrPath)
{
    if (fileUrlOrPath.startsWith(QLatin1String("file:")))
        return QUrl(fileUrlOrPath).toLocalFile();
    return fileUrlOrPath;
}

// An integer as read from a text by the usual rules: optional sign, decimal digits or "0x" and
// hexadecimal digits, blanks around allowed.
std::optional<qint64> parseInteger(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return value.toLongLong();
    case QMetaType::QString:
        break;
    default:
        return std::nullopt; // a fractional number's text (e.g. "12.0") is no integer
    }
    QString text = value.toString().trimmed();
    bool ok = false;
    const qint64 decimal = text.toLongLong(&ok, 10);
    if (ok)
        return decimal;
    const bool negative = text.startsWith(QLatin1Char('-'));
    if (negative || text.startsWith(QLatin1Char('+')))
        text.remove(0, 1);
    if (!text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        return std::nullopt;
    const qint64 hex = QStringView(text).mid(2).toLongLong(&ok, 16);
    if (!ok || text.size() == 2 || text.at(2) == QLatin1Char('+') || text.at(2) == QLatin1Char('-'))
        return std::nullopt;
    return negative ? -hex : hex;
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
};

struct BatchCreation {
    BatchCreationResult result;
    SharedContents contents;
};

} // namespace

ContentProvider::ContentProvider(const QString &documentsDir, QObject *parent)
    : QObject(parent)
    , m_contentService(std::make_unique<ContentService>(documentsDir))
    , m_worker(std::make_unique<StoreWorker>(*m_contentService))
{
    m_model = new ContentListModel(this, this); // reads the (empty) page: every member is set by now
    initialize();
}

ContentProvider::~ContentProvider()
{
    // The worker needs the store until its last job has run.
    m_worker.reset();
}

// --- notifications -------------------------------------------------------------------------

void ContentProvider::notifyListeners()
{
    emit changed();
}

void ContentProvider::_setLoading(bool loading)
{
    if (loading) {
        ++m_busyCount;
        m_lastError.clear();
    } else if (m_busyCount > 0) {
        --m_busyCount;
    }
    notifyListeners();
}

void ContentProvider::_setError(const QString &text)
{
    m_lastError = text;
    notifyListeners();
}

// --- the collection --------------------------------------------------------------------------

void ContentProvider::setContents(ContentCollection::Prepared contents)
{
    m_contents.reset(std::move(contents));
    m_filtered.reset();
    m_availableTags.reset();
    m_availableStandards.reset();
}

void ContentProvider::appendContent(PortableContent content)
{
    m_contents.append(std::move(content));
    m_filtered.reset();
    m_availableTags.reset();
    m_availableStandards.reset();
}

void ContentProvider::replaceContent(qsizetype position, PortableContent content)
{
    m_contents.replace(position, std::move(content));
    m_filtered.reset();
    m_availableTags.reset();
    m_availableStandards.reset();
}

void ContentProvider::filterChanged()
{
    m_filtered.reset();
    notifyListeners();
}

void ContentProvider::clearSelectedContentIf(const QString &id)
{
    if (m_selectedContent && m_selectedContent->id() == id) {
        m_selectedContent.reset();
        m_selectedFiles.reset();
    }
}

QFuture<void> ContentProvider::initialize()
{
    providerLog(QStringLiteral("\nInitializing ContentProvider..."));
    _setLoading(true);
    return m_worker->run(
        this,
        [](ContentService &store) {
            store.initialize();
            return prepare(store.getAllContents());
        },
        [this](QFuture<SharedContents> loaded) {
            try {
                setContents(std::move(*loaded.result()));
                providerLog(QStringLiteral("Loaded %1 contents").arg(m_contents.size()));
                notifyListeners();
            } catch (const std::exception &error) {
                providerLog(QStringLiteral("Error initializing ContentProvider: %1").arg(errorText(error)));
                _setError(QStringLiteral("Failed to load contents: %1").arg(errorText(error)));
            }
            _setLoading(false);
        });
}

void ContentProvider::refresh()
{
    providerLog(QStringLiteral("\nRefreshing contents..."));
    initialize();
}

QList<PortableContent> ContentProvider::getAllContents() const
{
    return m_contents.contents();
}

void ContentProvider::createContentFromDialogResult(const QVariantMap &result)
{
    if (result.isEmpty())
        return; // the dialog was dismissed
    _setLoading(true);
    try {
        const QString standardName = requireText(result, QStringLiteral("standard"));
        const Json data = certificateDataFromDialog(result);
        providerLog(QStringLiteral("Initial standardData: %1").arg(traceJson(data)));
        const QString name = requireText(result, QStringLiteral("name"));
        const QString description = requireText(result, QStringLiteral("description"));
        m_worker->run(
            this,
            [=](ContentService &store) {
                return store.createContent(name, description, {}, standardName, data);
            },
            [this](QFuture<PortableContent> created) {
                QString id;
                QString error;
                try {
                    PortableContent content = created.result();
                    id = content.id();
                    appendContent(std::move(content));
                    notifyListeners();
                } catch (const std::exception &failure) {
                    error = errorText(failure);
                    _setError(error);
                }
                _setLoading(false);
                emit createContentFinished(error.isEmpty(), id, error);
            });
    } catch (const std::exception &failure) {
        const QString error = errorText(failure);
        _setError(error);
        _setLoading(false);
        emit createContentFinished(false, {}, error);
    }
}

QFuture<PortableContent> ContentProvider::createContentDirect(
    const QString &name, const QString &description, const QStringList &files, const Json &standardData)
{
    _setLoading(true);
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
                appendContent(content);
                notifyListeners();
                _setLoading(false);
                return content;
            } catch (const std::exception &failure) {
                _setError(errorText(failure));
                _setLoading(false);
                throw;
            }
        });
}

QString ContentProvider::computeContentHash(const Json &data) const
{
    // The standards registry never changes after construction, so reading it here is safe.
    const ContentStandard *standard = m_contentService->getStandard();
    if (!standard)
        throw VexoError(QStringLiteral("Unknown standard: %1").arg(Z5CertificateStandard::standardName));
    return standard->computeHash(standard->validateData(data));
}

void ContentProvider::deleteContent(const QString &id)
{
    _setLoading(true);
    m_worker->run(
        this,
        [id](ContentService &store) {
            store.deleteContent(id);
            return prepare(store.getAllContents());
        },
        [this, id](QFuture<SharedContents> remaining) {
            try {
                SharedContents contents = remaining.result();
                clearSelectedContentIf(id);
                setContents(std::move(*contents));
                notifyListeners();
            } catch (const std::exception &error) {
                _setError(QStringLiteral("Failed to delete content: %1").arg(errorText(error)));
            }
            _setLoading(false);
        });
}

void ContentProvider::selectContent(const QString &id)
{
    providerLog(QStringLiteral("\nSelecting content: %1").arg(id));
    // The store's cache is guarded, so it may be read from this thread.
    std::optional<StoredContent> stored = m_contentService->getContent(id);
    if (!stored) {
        providerLog(QStringLiteral("Content not found: %1").arg(id));
        return;
    }
    m_selectedContent = std::move(stored->content);
    m_selectedFiles = std::move(stored->files);
    providerLog(QStringLiteral("Selected content: %1").arg(m_selectedContent->name()));
    providerLog(QStringLiteral("Number of files: %1").arg(m_selectedFiles->size()));
    notifyListeners();
}

QString ContentProvider::selectedContentId() const
{
    return m_selectedContent ? m_selectedContent->id() : QString();
}

std::optional<PortableContent> ContentProvider::getContentById(const QString &id) const
{
    const qsizetype position = m_contents.indexOf(id);
    if (position < 0)
        return std::nullopt;
    return m_contents.at(position);
}

QVariantMap ContentProvider::contentMap(const QString &id) const
{
    const std::optional<PortableContent> content = getContentById(id);
    return content ? contentToVariantMap(*content) : QVariantMap();
}

void ContentProvider::updateContentTags(const QString &id, const QStringList &tags)
{
    _setLoading(true);
    const auto finish = [this, id](const QString &error) {
        if (!error.isEmpty())
            _setError(QStringLiteral("Failed to update tags: %1").arg(error));
        _setLoading(false);
        emit updateContentTagsFinished(id, error.isEmpty(), error);
    };

    const qsizetype position = m_contents.indexOf(id);
    if (position < 0) {
        finish(errorText(VexoError(QStringLiteral("Content not found"))));
        return;
    }
    // Tags are outside the certificate hash: the data is not validated again and the hash stays.
    PortableContent::Fields fields = m_contents.at(position).fields();
    fields.standardData["tags"] = tags.join(QLatin1Char(',')).toStdString();
    fields.updatedAt = DateTime::currentLocal();
    fields.tags.clear();
    const PortableContent updated(std::move(fields));
    replaceContent(position, updated);
    if (m_selectedContent && m_selectedContent->id() == id)
        m_selectedContent = updated;

    m_worker->run(
        this, [updated](ContentService &store) { store.updateContent(updated); },
        [this, finish](QFuture<void> written) {
            try {
                written.waitForFinished();
                notifyListeners();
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
                const qsizetype position = m_contents.indexOf(content.id());
                if (position >= 0)
                    replaceContent(position, content);
                notifyListeners();
            } catch (const std::exception &error) {
                providerLog(QStringLiteral("Error updating certificate: %1").arg(errorText(error)));
                _setError(QStringLiteral("Failed to update certificate: %1").arg(errorText(error)));
            }
        });
}

bool ContentProvider::updateCertificateFromProfile(const QString &contentHash, const QVariantMap &profile)
{
    const QList<PortableContent> page = contents();
    const auto found = std::find_if(page.cbegin(), page.cend(),
        [&contentHash](const PortableContent &content) { return content.contentHash() == contentHash; });
    if (found == page.cend())
        return false;

    PortableContent::Fields fields = found->fields();
    const auto present = [&profile](const char *key) {
        const QVariant value = profile.value(QLatin1String(key));
        return value.isValid() && !value.isNull();
    };
    if (present("owner"))
        fields.owner = profile.value(QStringLiteral("owner")).toString();
    if (present("creator"))
        fields.creator = profile.value(QStringLiteral("creator")).toString();
    if (present("rps")) {
        if (const std::optional<qint64> rps = parseInteger(profile.value(QStringLiteral("rps"))))
            fields.rps = *rps;
    }
    fields.updatedAt = DateTime::currentLocal();
    updateCertificate(PortableContent(std::move(fields)));
    return true;
}

QFuture<BatchCreationResult> ContentProvider::createCertificatesInBatch(
    const QList<Json> &rows, const QStringList &commonTags)
{
    _setLoading(true);
    const auto progress = [this](qsizetype processed, qsizetype total) {
        QMetaObject::invokeMethod(
            this, [this, processed, total] { emit batchProgress(processed, total); }, Qt::QueuedConnection);
    };
    return m_worker->run(
        this,
        [rows, commonTags, progress](ContentService &store) {
            BatchCreation creation;
            creation.result = BatchCertificateCreator(store).processCertificates(rows, commonTags, progress);
            creation.contents = prepare(store.getAllContents());
            return creation;
        },
        [this](QFuture<BatchCreation> done) {
            try {
                BatchCreation creation = done.result();
                setContents(std::move(*creation.contents));
                notifyListeners();
                _setLoading(false);
                return creation.result;
            } catch (const std::exception &error) {
                _setError(errorText(error));
                _setLoading(false);
                throw;
            }
        });
}

// --- search, filters and pages ---------------------------------------------------------------

const QList<qsizetype> &ContentProvider::filteredPositions() const
{
    if (!m_filtered)
        m_filtered = m_contents.filter(m_filter);
    return *m_filtered;
}

namespace {

// Page bounds that saturate instead of overflowing for absurd page sizes or indexes.
struct PageBounds {
    qint64 start;
    qint64 end;
};

PageBounds pageBounds(qint64 page, qint64 pageSize)
{
    constexpr qint64 maximum = std::numeric_limits<qint64>::max();
    qint64 start = 0;
    if (qMulOverflow(page, pageSize, &start))
        start = maximum;
    qint64 end = 0;
    if (qAddOverflow(start, pageSize, &end))
        end = maximum;
    return { start, end };
}

} // namespace

QList<PortableContent> ContentProvider::contents() const
{
    const QList<qsizetype> &positions = filteredPositions();
    const PageBounds page = pageBounds(m_currentPage, m_pageSize);
    const qint64 count = positions.size();
    QList<PortableContent> result;
    if (page.start >= count)
        return result;
    const qint64 end = std::min(page.end, count);
    result.reserve(end - page.start);
    for (qint64 i = page.start; i < end; ++i)
        result.append(m_contents.at(positions.at(i)));
    return result;
}

bool ContentProvider::hasMore() const
{
    return pageBounds(m_currentPage, m_pageSize).end < filteredPositions().size();
}

qint64 ContentProvider::totalItemCount() const
{
    return filteredPositions().size();
}

qint64 ContentProvider::totalPages() const
{
    const qint64 count = filteredPositions().size();
    return count / m_pageSize + (count % m_pageSize != 0 ? 1 : 0);
}

QVariant ContentProvider::selectedStandardValue() const
{
    return m_filter.selectedStandard ? QVariant(*m_filter.selectedStandard) : QVariant();
}

QStringList ContentProvider::availableTags() const
{
    if (!m_availableTags)
        m_availableTags = m_contents.availableTags();
    return *m_availableTags;
}

QStringList ContentProvider::availableStandards() const
{
    if (!m_availableStandards)
        m_availableStandards = m_contents.availableStandards();
    return *m_availableStandards;
}

void ContentProvider::setSearchQuery(const QString &query)
{
    m_filter.searchQuery = query;
    filterChanged();
}

void ContentProvider::clearSearch()
{
    m_filter.searchQuery.clear();
    filterChanged();
}

void ContentProvider::toggleTagFilter(const QString &tag)
{
    const qsizetype position = m_filter.selectedTags.indexOf(tag);
    if (position >= 0)
        m_filter.selectedTags.removeAt(position);
    else
        m_filter.selectedTags.append(tag);
    filterChanged();
}

void ContentProvider::removeTagFilter(const QString &tag)
{
    const qsizetype position = m_filter.selectedTags.indexOf(tag);
    if (position < 0)
        return;
    m_filter.selectedTags.removeAt(position);
    filterChanged();
}

void ContentProvider::setSelectedTags(const QStringList &tags)
{
    m_filter.selectedTags = tags;
    filterChanged();
}

void ContentProvider::clearFilters()
{
    m_filter.searchQuery.clear();
    m_filter.selectedStandard.reset();
    m_filter.showRegisteredOnly = false;
    m_filter.selectedTags.clear();
    filterChanged();
}

void ContentProvider::setSelectedStandard(const QVariant &standardOrNull)
{
    if (standardOrNull.isNull())
        m_filter.selectedStandard.reset();
    else
        m_filter.selectedStandard = standardOrNull.toString();
    filterChanged();
}

void ContentProvider::setShowRegisteredOnly(bool registeredOnly)
{
    m_filter.showRegisteredOnly = registeredOnly;
    filterChanged();
}

void ContentProvider::toggleTagFilterLogic()
{
    m_filter.useAndLogic = !m_filter.useAndLogic;
    filterChanged();
}

void ContentProvider::toggleIncludeContentInTagFilter()
{
    m_filter.includeContentInTagFilter = !m_filter.includeContentInTagFilter;
    filterChanged();
}

void ContentProvider::goToPage(qint64 page)
{
    if (page < 0 || page >= totalPages() || page == m_currentPage)
        return;
    m_currentPage = page;
    notifyListeners();
}

void ContentProvider::loadNextPage()
{
    if (!hasMore())
        return;
    ++m_currentPage;
    notifyListeners();
}

void ContentProvider::loadPreviousPage()
{
    if (m_currentPage <= 0)
        return;
    --m_currentPage;
    notifyListeners();
}

void ContentProvider::setPageSize(qint64 size)
{
    if (size <= 0 || size == m_pageSize)
        return;
    m_pageSize = size;
    notifyListeners();
}

QStringList ContentProvider::getContentTags(const QVariant &contentOrId) const
{
    if (contentOrId.typeId() == QMetaType::QString) {
        const std::optional<PortableContent> content = getContentById(contentOrId.toString());
        return content ? vexo::getContentTags(*content) : QStringList();
    }
    return vexo::getContentTags(jsonFromVariant(contentOrId.toMap().value(QStringLiteral("standardData"))));
}

// --- multi-selection and batch operations ----------------------------------------------------

void ContentProvider::toggleContentSelection(const QString &id)
{
    if (m_selectedIdSet.remove(id)) {
        m_selectedContentIds.removeOne(id);
        if (m_selectedContentIds.isEmpty())
            m_isMultiSelectMode = false;
    } else {
        m_selectedIdSet.insert(id);
        m_selectedContentIds.append(id);
        m_isMultiSelectMode = true;
    }
    notifyListeners();
}

void ContentProvider::toggleMultiSelectMode()
{
    m_isMultiSelectMode = !m_isMultiSelectMode;
    if (!m_isMultiSelectMode) {
        m_selectedContentIds.clear();
        m_selectedIdSet.clear();
    }
    notifyListeners();
}

QStringList ContentProvider::commonTagsOfSelectedContents() const
{
    std::optional<QStringList> common;
    for (const QString &id : m_selectedContentIds) {
        const std::optional<PortableContent> content = getContentById(id);
        if (!content)
            continue;
        const QStringList tags = vexo::getContentTags(*content);
        if (!common)
            common = tags;
        else
            common->removeIf([&tags](const QString &tag) { return !tags.contains(tag); });
    }
    return common.value_or(QStringList());
}

void ContentProvider::deleteMultipleContents()
{
    if (m_selectedContentIds.isEmpty())
        return;
    _setLoading(true);
    m_worker->run(
        this,
        [ids = m_selectedContentIds](ContentService &store) {
            BatchDeletion deletion;
            for (const QString &id : ids) {
                try {
                    store.deleteContent(id);
                    deletion.deleted.append(id);
                } catch (const std::exception &error) {
                    ++deletion.failed;
                    providerLog(QStringLiteral("Error deleting content %1: %2").arg(id, errorText(error)));
                }
            }
            deletion.contents = prepare(store.getAllContents());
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
                m_selectedContentIds.clear();
                m_selectedIdSet.clear();
                m_isMultiSelectMode = false;
                deleted = static_cast<int>(deletion.deleted.size());
                failed = deletion.failed;
                message = failed == 0
                    ? QStringLiteral("%1 certificates deleted successfully").arg(deleted)
                    : QStringLiteral("%1 certificates deleted, %2 failed").arg(deleted).arg(failed);
                notifyListeners();
            } catch (const std::exception &error) {
                message = QStringLiteral("Failed to delete contents: %1").arg(errorText(error));
                _setError(message);
            }
            _setLoading(false);
            emit deleteMultipleContentsFinished(deleted, failed, message);
        });
}

void ContentProvider::updateTagsForSelectedContents(const QStringList &tags)
{
    if (m_selectedContentIds.isEmpty())
        return;
    Json tagList = Json::array();
    for (const QString &tag : tags)
        tagList.push_back(tag.toStdString());
    QList<PortableContent> updated;
    for (const QString &id : std::as_const(m_selectedContentIds)) {
        const std::optional<PortableContent> content = getContentById(id);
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

QFuture<QByteArray> ContentProvider::exportSelectedCertificatesToCSV()
{
    return m_worker->run([collection = m_contents.contents(), ids = m_selectedContentIds](ContentService &) {
        return CertificateCsvExport::exportSelectedCertificatesToCSV(collection, ids);
    });
}

void ContentProvider::exportSelectedCertificatesToCSVFile()
{
    m_worker->run(
        this,
        [collection = m_contents.contents(), ids = m_selectedContentIds](ContentService &store) {
            const QByteArray text = CertificateCsvExport::exportSelectedCertificatesToCSV(collection, ids);
            const QString folder = vexo::getExportDirectory(store.documentsDir());
            const QString fileName = CertificateCsvExport::exportFileName(DateTime::currentLocal());
            writeFileAtomically(folder + QLatin1Char('/') + fileName, text);
            return fileName;
        },
        [this](QFuture<QString> written) {
            try {
                emit csvExportFinished(true, written.result(), {});
            } catch (const std::exception &error) {
                emit csvExportFinished(false, {}, errorText(error));
            }
        });
}

QFuture<QString> ContentProvider::getExportDirectory()
{
    return m_worker->run(
        [](ContentService &store) { return vexo::getExportDirectory(store.documentsDir()); });
}

// --- archives and verification ---------------------------------------------------------------

void ContentProvider::importContent(const QString &fileUrlOrPath)
{
    _setLoading(true);
    const auto finish = [this](const QString &id, const QString &error) {
        if (!error.isEmpty())
            _setError(QStringLiteral("Failed to import content: %1").arg(error));
        _setLoading(false);
        emit importContentFinished(error.isEmpty(), id, error);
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
            outcome.contents = prepare(store.getAllContents());
            return outcome;
        },
        [this, finish](QFuture<ImportOutcome> done) {
            try {
                ImportOutcome outcome = done.result();
                const QString id = outcome.imported.content.id();
                m_selectedContent = std::move(outcome.imported.content);
                m_selectedFiles = std::move(outcome.imported.temporaryFiles);
                setContents(std::move(*outcome.contents));
                notifyListeners();
                finish(id, {});
            } catch (const std::exception &error) {
                finish({}, errorText(error));
            }
        });
}

void ContentProvider::exportContent(const QString &id, const QString &targetFile)
{
    // Found in the whole collection, not only on the page shown.
    const std::optional<PortableContent> content = getContentById(id);
    if (!content) {
        emit exportContentFinished(id, false, {}, errorText(VexoError(QStringLiteral("Content not found"))));
        return;
    }
    m_worker->run(
        this,
        [content = *content, target = localPath(targetFile)](ContentService &store) {
            const QString file = target.isEmpty() ? _createExportFile(content, store.documentsDir()) : target;
            store.exportContent(content, file);
            return file;
        },
        [this, id](QFuture<QString> written) {
            try {
                emit exportContentFinished(id, true, written.result(), {});
            } catch (const std::exception &error) {
                emit exportContentFinished(id, false, {}, errorText(error));
            }
        });
}

void ContentProvider::verifyContent()
{
    providerLog(QStringLiteral("\nStarting content verification..."));
    if (!m_selectedContent || !m_selectedFiles) {
        providerLog(QStringLiteral("No content to verify"));
        _setError(QStringLiteral("No content to verify"));
        emit verifyContentFinished(false, {});
        return;
    }
    _setLoading(true);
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
                    _setError(QStringLiteral("Content verification failed"));
                }
            } catch (const std::exception &error) {
                providerLog(QStringLiteral("Error during verification: %1").arg(errorText(error)));
                _setError(QStringLiteral("Content verification failed: %1").arg(errorText(error)));
            }
            _setLoading(false);
            emit verifyContentFinished(verified, details);
        });
}

} // namespace vexo
