/*
 * Keeps m_rows, the source rows that pass the settings in display order, and resets the proxy when
 * that list has to be rebuilt. Setting changes go through changeFilter and sort changes through
 * sortBy; both begin a reset and hand over to refilter, which stores what acceptedRows returns and
 * ends the reset. Structural changes in the source use the same begin and refilter pair, split
 * over its "about to" and "done" signals. Changed data takes another path: sourceDataChanged
 * filters first and resets only if the outcome differs.
 */
#include "content_filter_model.h"

#include "content_list_model.h"
#include "content_provider.h"

namespace vexo {

ContentFilterModel::ContentFilterModel(ContentListModel &source, ContentProvider &store, QObject *parent)
    : FlatProxyModel(parent)
    , m_store(store)
    , m_order(store)
{
    setSourceModel(&source);
    // Rows come and go in the source: this proxy starts again from its settings.
    const auto begin = [this] {
        // While acceptedRows runs, the source's layout signals come from its own call to the
        // store. Starting a reset here would nest it in the caller's, and refiltering at the end
        // would re-enter the filter.
        if (!m_filtering)
            beginResetModel();
    };
    const auto end = [this] {
        if (m_filtering)
            m_sourceMoved = true;
        else
            refilter();
    };
    connect(&source, &QAbstractItemModel::modelAboutToBeReset, this, begin);
    connect(&source, &QAbstractItemModel::modelReset, this, end);
    connect(&source, &QAbstractItemModel::rowsAboutToBeInserted, this, begin);
    connect(&source, &QAbstractItemModel::rowsInserted, this, end);
    connect(&source, &QAbstractItemModel::rowsAboutToBeRemoved, this, begin);
    connect(&source, &QAbstractItemModel::rowsRemoved, this, end);
    connect(&source, &QAbstractItemModel::layoutAboutToBeChanged, this, begin);
    connect(&source, &QAbstractItemModel::layoutChanged, this, end);
    connect(&source, &QAbstractItemModel::dataChanged, this, &ContentFilterModel::sourceDataChanged);
    // Arrives when the order itself has changed, so the rows are arranged anew although no setting
    // did.
    connect(&m_order, &ContentSortOrder::orderChanged, this, [this] {
        beginResetModel();
        refilter();
    });
    connect(&m_order, &ContentSortOrder::sortingChanged, this, &ContentFilterModel::sortingChanged);
    // Filled directly, since refilter would end a reset that nobody began.
    m_rows = acceptedRows();
}

// Compares the settings before and after the change, so a setter given the present value emits
// nothing and keeps the rows. The signals of the single properties follow refilter, so their
// handlers already read the new rows and count.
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
    if (!(searchChanged || tagsChanged || logicChanged || unifiedChanged || registeredChanged || standardChanged))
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
    // The local flag hides the signal of the same name, hence this->; standardChanged below needs
    // it too.
    if (unifiedChanged)
        emit this->unifiedChanged();
    if (registeredChanged)
        emit registeredOnlyChanged();
    if (standardChanged)
        emit this->standardChanged();
    // Derived from several settings, so it is compared as a whole: adding a second tag changes
    // selectedTags but leaves this true.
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
        // An empty name becomes nullopt; an optional holding "" would still count as an active
        // filter in hasActiveFilters.
        state.selectedStandard = standard.isEmpty() ? std::nullopt : std::optional(standard);
    });
}

QString ContentFilterModel::sortKey() const
{
    // The enum value serves as the index, so the names must stand in the order of ContentSortKey.
    return contentSortKeyNames().at(static_cast<qsizetype>(m_order.key()));
}

void ContentFilterModel::setSortKey(const QString &name)
{
    const std::optional<ContentSortKey> key = contentSortKeyFromName(name);
    // Naming the current key again keeps its direction; only a real change of key goes back to
    // that key's default order.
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
    // Read before setSort overwrites them, to tell afterwards which of the two properties changed.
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
        // removeOne returns false when the tag was absent, which is the case for adding it. A tag
        // switched off and on again moves to the end of the list.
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
    });
}

QList<qsizetype> ContentFilterModel::acceptedRows()
{
    // Filtering may put the collection itself in order; the source announces that as a layout
    // change, which this proxy, resetting anyway, lets pass.
    m_filtering = true;
    // Cleared on each run, so it tells only whether this call to the store moved the collection.
    m_sourceMoved = false;
    m_store.setListUnfiltered(!m_state.hasActiveFilters());
    // The store returns positions newest first; arrange then puts them in the order of the sort
    // key. The positions refer to the collection as it stands after this call, not before it.
    QList<qsizetype> rows = m_store.filter(m_state);
    m_filtering = false;
    return m_order.arrange(std::move(rows));
}

// Ends the reset begun by the caller.
void ContentFilterModel::refilter()
{
    const int before = count();
    m_rows = acceptedRows();
    // The reverse map belongs to the old rows; emptying it makes proxyRow build it again on the
    // next look-up.
    m_proxyRowOf.clear();
    endResetModel();
    if (count() != before)
        emit countChanged();
}

void ContentFilterModel::sourceDataChanged(
    const QModelIndex &topLeft, const QModelIndex &bottomRight, const QList<int> &roles)
{
    // A pick in the selection cannot change what passes; any other change may.
    if (roles != QList<int> { ContentListModel::SelectedRole }) {
        QList<qsizetype> rows = acceptedRows();
        // Equal lists are not enough when the collection moved: unfiltered rows 0, 1, 2 stay 0, 1,
        // 2 while other contents now stand at those positions.
        if (rows != m_rows || m_sourceMoved) {
            beginResetModel();
            const int before = count();
            m_rows = std::move(rows);
            m_proxyRowOf.clear();
            endResetModel();
            if (count() != before)
                emit countChanged();
            return;
        }
    }
    // Neighbouring source rows can lie far apart in the proxy or be filtered out, so each one is
    // mapped and announced by itself.
    for (int row = topLeft.row(); row <= bottomRight.row(); ++row) {
        const QModelIndex mapped = mapFromSource(sourceModel()->index(row, 0));
        if (mapped.isValid())
            emit dataChanged(mapped, mapped, roles);
    }
}

bool ContentFilterModel::filterAcceptsRow(int sourceRow) const
{
    return mapFromSource(sourceModel()->index(sourceRow, 0)).isValid();
}

int ContentFilterModel::proxyRow(int sourceRow) const
{
    // Inverts m_rows in one pass: rows {4, 1} over five source rows give {-1, 1, -1, -1, 0}.
    // Source rows that do not pass keep -1.
    if (m_proxyRowOf.empty()) {
        m_proxyRowOf.assign(static_cast<std::size_t>(sourceModel()->rowCount()), -1);
        for (qsizetype row = 0; row < m_rows.size(); ++row)
            m_proxyRowOf[static_cast<std::size_t>(m_rows.at(row))] = static_cast<int>(row);
    }
    // A negative row turns into a huge unsigned number and so fails the bounds check, giving -1
    // like any row past the end.
    const auto row = static_cast<std::size_t>(sourceRow);
    return row < m_proxyRowOf.size() ? m_proxyRowOf[row] : -1;
}

} // namespace vexo
