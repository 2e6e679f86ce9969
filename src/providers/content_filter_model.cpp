#include "content_filter_model.h"

#include "content_collection.h"
#include "content_list_model.h"

#include <QDate>

#include <algorithm>

namespace vexo {

ContentFilterModel::ContentFilterModel(ContentListModel &source, QObject *parent)
    : FlatProxyModel(parent)
    , m_collection(source.collection())
    , m_order(source.collection())
{
    setSourceModel(&source);
    connect(&source, &QAbstractItemModel::modelAboutToBeReset, this, &ContentFilterModel::beginResetModel);
    connect(&source, &QAbstractItemModel::modelReset, this, [this] {
        m_order.collectionReset();
        refilter();
    });
    connect(&source, &QAbstractItemModel::rowsAboutToBeRemoved, this,
        [this](const QModelIndex &, int first, int last) { sourceRowsAboutToBeRemoved(first, last); });
    connect(&source, &QAbstractItemModel::rowsRemoved, this,
        [this](const QModelIndex &, int first, int last) { sourceRowsRemoved(first, last); });
    connect(&source, &QAbstractItemModel::rowsInserted, this,
        [this](const QModelIndex &, int first, int last) { sourceRowsInserted(first, last); });
    connect(&source, &QAbstractItemModel::dataChanged, this, &ContentFilterModel::sourceDataChanged);
    connect(&m_order, &ContentSortOrder::orderChanged, this, [this] {
        beginResetModel();
        refilter();
    });
    connect(&m_order, &ContentSortOrder::sortingChanged, this, &ContentFilterModel::sortingChanged);
    m_rows = acceptedRows();
}

template <typename Change> void ContentFilterModel::changeFilter(Change change)
{
    const ContentFilterState before = m_state;
    change(m_state);
    const bool searchChanged = before.searchQuery != m_state.searchQuery;
    const bool tagsChanged = before.selectedTags != m_state.selectedTags;
    const bool logicChanged = before.useAndLogic != m_state.useAndLogic;
    const bool unifiedChanged = before.includeContentInTagFilter != m_state.includeContentInTagFilter;
    const bool registeredChanged = before.showRegisteredOnly != m_state.showRegisteredOnly;
    const bool standardChanged = before.selectedStandard != m_state.selectedStandard;
    const bool typeChanged = before.certificateType != m_state.certificateType;
    const bool issuerChanged = before.issuer != m_state.issuer;
    const bool fromChanged = before.dateFrom != m_state.dateFrom;
    const bool toChanged = before.dateTo != m_state.dateTo;
    if (!(searchChanged || tagsChanged || logicChanged || unifiedChanged || registeredChanged
            || standardChanged || typeChanged || issuerChanged || fromChanged || toChanged))
        return;
    emit filterChanged();
    beginResetModel();
    refilter();
    if (searchChanged)
        emit searchTextChanged();
    if (tagsChanged)
        emit selectedTagsChanged();
    if (logicChanged)
        emit useAndLogicChanged();
    if (unifiedChanged)
        emit this->unifiedChanged();
    if (registeredChanged)
        emit registeredOnlyChanged();
    if (standardChanged)
        emit this->standardChanged();
    if (typeChanged)
        emit certificateTypeChanged();
    if (issuerChanged)
        emit this->issuerChanged();
    if (fromChanged)
        emit dateFromChanged();
    if (toChanged)
        emit dateToChanged();
    if (before.hasActiveFilters() != m_state.hasActiveFilters())
        emit hasActiveFiltersChanged();
}

void ContentFilterModel::setSearchText(const QString &text)
{
    changeFilter([&](ContentFilterState &state) { state.searchQuery = text; });
}

void ContentFilterModel::setSelectedTags(const QStringList &tags)
{
    changeFilter([&](ContentFilterState &state) { state.selectedTags = tags; });
}

void ContentFilterModel::setUseAndLogic(bool on)
{
    changeFilter([&](ContentFilterState &state) { state.useAndLogic = on; });
}

void ContentFilterModel::setUnified(bool on)
{
    changeFilter([&](ContentFilterState &state) { state.includeContentInTagFilter = on; });
}

void ContentFilterModel::setRegisteredOnly(bool on)
{
    changeFilter([&](ContentFilterState &state) { state.showRegisteredOnly = on; });
}

void ContentFilterModel::setStandard(const QString &standard)
{
    changeFilter([&](ContentFilterState &state) {
        state.selectedStandard = standard.isEmpty() ? std::nullopt : std::optional(standard);
    });
}

void ContentFilterModel::setCertificateType(const QString &type)
{
    changeFilter([&](ContentFilterState &state) { state.certificateType = type; });
}

void ContentFilterModel::setIssuer(const QString &issuer)
{
    changeFilter([&](ContentFilterState &state) { state.issuer = issuer; });
}

namespace {

bool isIsoDateOrEmpty(const QString &text)
{
    return text.isEmpty() || QDate::fromString(text, QStringLiteral("yyyy-MM-dd")).isValid();
}

} // namespace

void ContentFilterModel::setDateFrom(const QString &isoDate)
{
    if (isIsoDateOrEmpty(isoDate))
        changeFilter([&](ContentFilterState &state) { state.dateFrom = isoDate; });
}

void ContentFilterModel::setDateTo(const QString &isoDate)
{
    if (isIsoDateOrEmpty(isoDate))
        changeFilter([&](ContentFilterState &state) { state.dateTo = isoDate; });
}

QString ContentFilterModel::sortKey() const
{
    return contentSortKeyNames().at(static_cast<qsizetype>(m_order.key()));
}

void ContentFilterModel::setSortKey(const QString &name)
{
    const std::optional<ContentSortKey> key = contentSortKeyFromName(name);
    if (key && *key != m_order.key())
        sortBy(*key, defaultSortOrder(*key));
}

void ContentFilterModel::setSortOrder(Qt::SortOrder order)
{
    if (order != m_order.order())
        sortBy(m_order.key(), order);
}

void ContentFilterModel::sortBy(ContentSortKey key, Qt::SortOrder order)
{
    const ContentSortKey keyBefore = m_order.key();
    const Qt::SortOrder orderBefore = m_order.order();
    m_order.setSort(key, order);
    // The first page of the new order; a key computed off this thread rearranges the rows again
    // when it lands.
    emit filterChanged();
    beginResetModel();
    refilter();
    if (key != keyBefore)
        emit sortKeyChanged();
    if (order != orderBefore)
        emit sortOrderChanged();
}

void ContentFilterModel::toggleTag(const QString &tag)
{
    changeFilter([&](ContentFilterState &state) {
        if (!state.selectedTags.removeOne(tag))
            state.selectedTags.append(tag);
    });
}

void ContentFilterModel::removeTag(const QString &tag)
{
    changeFilter([&](ContentFilterState &state) { state.selectedTags.removeOne(tag); });
}

void ContentFilterModel::clear()
{
    changeFilter([](ContentFilterState &state) {
        state.searchQuery.clear();
        state.selectedStandard.reset();
        state.showRegisteredOnly = false;
        state.selectedTags.clear();
        state.certificateType.clear();
        state.issuer.clear();
        state.dateFrom.clear();
        state.dateTo.clear();
    });
}

QList<qsizetype> ContentFilterModel::acceptedRows() const
{
    return m_order.arrange(m_collection.filter(m_state));
}

void ContentFilterModel::setRows(QList<qsizetype> rows)
{
    m_rows = std::move(rows);
    m_proxyRowOf.clear();
}

// Ends the reset begun by the caller.
void ContentFilterModel::refilter()
{
    const int before = count();
    setRows(acceptedRows());
    endResetModel();
    if (count() != before)
        emit countChanged();
}

void ContentFilterModel::sourceRowsAboutToBeRemoved(int first, int last)
{
    // The proxy lets its rows go while the source still holds them, as views expect.
    const int before = count();
    for (int row = count() - 1; row >= 0; --row) {
        const qsizetype source = m_rows.at(row);
        if (source < first || source > last)
            continue;
        beginRemoveRows({}, row, row);
        m_rows.removeAt(row);
        m_proxyRowOf.clear();
        endRemoveRows();
    }
    if (count() != before)
        emit countChanged();
}

void ContentFilterModel::sourceRowsRemoved(int first, int last)
{
    const int removed = last - first + 1;
    for (qsizetype &row : m_rows) {
        if (row > last)
            row -= removed;
    }
    m_proxyRowOf.clear();
    m_order.rowsRemoved(first, last);
}

void ContentFilterModel::sourceRowsInserted(int first, int last)
{
    const int inserted = last - first + 1;
    for (qsizetype &row : m_rows) {
        if (row >= first)
            row += inserted;
    }
    m_proxyRowOf.clear();
    m_order.rowsInserted(first, last);
    changeRowsTo(acceptedRows());
}

void ContentFilterModel::sourceDataChanged(
    const QModelIndex &topLeft, const QModelIndex &bottomRight, const QList<int> &roles)
{
    // A pick in the selection cannot change what passes or the order; any other change may.
    if (roles != QList<int> { ContentListModel::SelectedRole }) {
        m_order.rowsReplaced(topLeft.row(), bottomRight.row());
        changeRowsTo(acceptedRows());
    }
    for (int row = topLeft.row(); row <= bottomRight.row(); ++row) {
        const QModelIndex mapped = mapFromSource(sourceModel()->index(row, 0));
        if (mapped.isValid())
            emit dataChanged(mapped, mapped, roles);
    }
}

void ContentFilterModel::changeRowsTo(const QList<qsizetype> &rows)
{
    if (rows == m_rows)
        return;
    const int before = count();
    std::vector<char> kept(static_cast<std::size_t>(m_collection.size()), 0);
    for (const qsizetype row : rows)
        kept[static_cast<std::size_t>(row)] = 1;
    const auto staying = std::count_if(m_rows.cbegin(), m_rows.cend(),
        [&kept](qsizetype row) { return kept[static_cast<std::size_t>(row)]; });
    // Beyond a few rows, views rebuild faster from a reset than from row after row.
    constexpr qsizetype fewRows = 16;
    if (m_rows.size() - staying > fewRows || rows.size() - staying > fewRows) {
        beginResetModel();
        setRows(rows);
        endResetModel();
        if (count() != before)
            emit countChanged();
        return;
    }
    for (int row = count() - 1; row >= 0; --row) {
        if (kept[static_cast<std::size_t>(m_rows.at(row))])
            continue;
        beginRemoveRows({}, row, row);
        m_rows.removeAt(row);
        m_proxyRowOf.clear();
        endRemoveRows();
    }
    // What stays must keep its order for the new rows to be plain insertions.
    qsizetype at = 0;
    QList<qsizetype> added; // positions in `rows` of the rows that are new
    for (qsizetype i = 0; i < rows.size(); ++i) {
        if (at < m_rows.size() && rows.at(i) == m_rows.at(at))
            ++at;
        else
            added.append(i);
    }
    if (at == m_rows.size()) {
        for (const qsizetype i : std::as_const(added)) {
            beginInsertRows({}, static_cast<int>(i), static_cast<int>(i));
            m_rows.insert(i, rows.at(i));
            m_proxyRowOf.clear();
            endInsertRows();
        }
    } else {
        emit layoutAboutToBeChanged();
        const QModelIndexList persistent = persistentIndexList();
        QList<qsizetype> sourceRows;
        for (const QModelIndex &index : persistent)
            sourceRows.append(m_rows.at(index.row()));
        setRows(rows);
        QModelIndexList moved;
        for (const qsizetype source : std::as_const(sourceRows))
            moved.append(index(proxyRow(static_cast<int>(source)), 0));
        changePersistentIndexList(persistent, moved);
        emit layoutChanged();
    }
    if (count() != before)
        emit countChanged();
}

bool ContentFilterModel::filterAcceptsRow(int sourceRow) const
{
    return mapFromSource(sourceModel()->index(sourceRow, 0)).isValid();
}

int ContentFilterModel::proxyRow(int sourceRow) const
{
    if (m_proxyRowOf.empty()) {
        m_proxyRowOf.assign(static_cast<std::size_t>(sourceModel()->rowCount()), -1);
        for (qsizetype row = 0; row < m_rows.size(); ++row)
            m_proxyRowOf[static_cast<std::size_t>(m_rows.at(row))] = static_cast<int>(row);
    }
    const auto row = static_cast<std::size_t>(sourceRow);
    return row < m_proxyRowOf.size() ? m_proxyRowOf[row] : -1;
}

} // namespace vexo
