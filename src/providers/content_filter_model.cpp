/*
 * Keeps m_rows, the collection slots that pass m_state in the arrangement of m_order, and turns
 * changes of the source, the settings and the order into model signals. A changed setting goes
 * through changeFilter and a changed sort through sortBy; both rebuild the whole list between
 * beginResetModel and refilter, which ends the reset. Source rows that come, go or change are
 * handled slot by slot while m_order.placesSingly() holds; otherwise changeRowsTo compares a
 * freshly built list with the shown one. m_proxyRowOf is derived from m_rows, so it has to be
 * emptied when m_rows takes a new arrangement.
 */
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
    // The source's reset spans two signals: the proxy's own reset opens with the first and is
    // closed by refilter on the second, after m_order has taken in the new collection.
    connect(&source, &QAbstractItemModel::modelAboutToBeReset, this, &ContentFilterModel::beginResetModel);
    connect(&source, &QAbstractItemModel::modelReset, this, [this] {
        m_order.collectionReset();
        refilter();
    });
    // Removals are followed before they happen, because slotOf(row) needs the rows still in place;
    // insertions afterwards, once the new rows have slots.
    connect(&source, &QAbstractItemModel::rowsAboutToBeRemoved, this,
        [this](const QModelIndex &, int first, int last) { sourceRowsAboutToBeRemoved(first, last); });
    connect(&source, &QAbstractItemModel::rowsInserted, this,
        [this](const QModelIndex &, int first, int last) { sourceRowsInserted(first, last); });
    connect(&source, &QAbstractItemModel::dataChanged, this, &ContentFilterModel::sourceDataChanged);
    // The same contents pass, only their arrangement differs. Unlike sortBy, this path does not
    // emit filterChanged.
    connect(&m_order, &ContentSortOrder::orderChanged, this, [this] {
        beginResetModel();
        refilter();
    });
    connect(&m_order, &ContentSortOrder::sortingChanged, this, &ContentFilterModel::sortingChanged);
    // Assigned without a reset, since nothing can be connected to this model during its
    // construction.
    m_rows = acceptedRows();
}

// Lets `change` edit the live settings, then compares them with a copy taken before. One call may
// edit several settings, as clear does, and still costs a single refilter.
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
    // Writing a value that is already set ends here, with no reset and no signal.
    if (!(searchChanged || tagsChanged || logicChanged || unifiedChanged || registeredChanged
            || standardChanged || typeChanged || issuerChanged || fromChanged || toChanged))
        return;
    // At this point the settings are new but the rows are still the old ones.
    emit filterChanged();
    beginResetModel();
    refilter();
    // Property signals wait until the rows are rebuilt, so a handler that reads the model sees the
    // result of the new setting. The countChanged from refilter comes before them.
    if (searchChanged)
        emit searchTextChanged();
    if (tagsChanged)
        emit selectedTagsChanged();
    if (logicChanged)
        emit useAndLogicChanged();
    // The local bool hides the signal of the same name, hence this->; the same holds for standard
    // and issuer.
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
        // An optional that holds "" would still count as an active filter in hasActiveFilters, so
        // an empty text becomes nullopt.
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
    // The date must exist as well as have the right form: "2024-02-29" is accepted, "2023-02-29"
    // is not.
    return text.isEmpty() || QDate::fromString(text, QStringLiteral("yyyy-MM-dd")).isValid();
}

} // namespace

void ContentFilterModel::setDateFrom(const QString &isoDate)
{
    // A rejected text leaves the previous bound in force and emits nothing.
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
    // The key's enum value is the index into the names, so the names must stand in the order of
    // the enum.
    return contentSortKeyNames().at(static_cast<qsizetype>(m_order.key()));
}

void ContentFilterModel::setSortKey(const QString &name)
{
    const std::optional<ContentSortKey> key = contentSortKeyFromName(name);
    // Choosing the current key again keeps a direction the user has reversed; only a different key
    // brings its default direction with it.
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
    // Read before setSort overwrites them, to tell afterwards which of the two signals is due.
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
        // removeOne reports whether the tag was there, so one call both tests and removes. With
        // "a, b" selected, toggling "a" leaves "b"; toggling it again gives "b, a".
        if (!state.selectedTags.removeOne(tag))
            state.selectedTags.append(tag);
    });
}

void ContentFilterModel::removeTag(const QString &tag)
{
    // A tag that is not selected leaves the list equal, and changeFilter then does nothing.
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
    // The filter decides which slots are in, the order only arranges them; the result holds slots,
    // not source rows.
    return m_order.arrange(m_collection.filterSlots(m_state));
}

void ContentFilterModel::setRows(QList<qsizetype> rows)
{
    m_rows = std::move(rows);
    m_proxyRowOf.clear();
}

// Ends the reset begun by the caller.
void ContentFilterModel::refilter()
{
    // count() reads m_rows, so the old size must be taken before setRows replaces it.
    const int before = count();
    setRows(acceptedRows());
    endResetModel();
    if (count() != before)
        emit countChanged();
}

qsizetype ContentFilterModel::shownAt(qsizetype slot) const
{
    // The order can search only while it places slots singly; until then the list is scanned from
    // the start.
    if (m_order.placesSingly())
        return m_order.find(m_rows, slot);
    const auto at = std::find(m_rows.cbegin(), m_rows.cend(), slot);
    return at == m_rows.cend() ? -1 : at - m_rows.cbegin();
}

void ContentFilterModel::show(qsizetype slot)
{
    // The place is found before the insertion is announced, and the slot must not be in m_rows
    // yet.
    const auto row = static_cast<int>(m_order.placeAmong(m_rows, slot));
    beginInsertRows({}, row, row);
    m_rows.insert(row, slot);
    m_proxyRowOf.clear();
    endInsertRows();
}

void ContentFilterModel::hide(qsizetype row)
{
    beginRemoveRows({}, static_cast<int>(row), static_cast<int>(row));
    m_rows.removeAt(row);
    m_proxyRowOf.clear();
    endRemoveRows();
}

void ContentFilterModel::sourceRowsAboutToBeRemoved(int first, int last)
{
    // The proxy lets its rows go while the source still holds them, as views expect.
    const int before = count();
    for (int row = last; row >= first; --row) {
        const qsizetype slot = m_collection.slotOf(row);
        // The slot is looked up and hidden before m_order hears of its removal, since the lookup
        // may go through that order.
        const qsizetype shown = shownAt(slot);
        if (shown >= 0)
            hide(shown);
        m_order.slotRemoving(slot);
    }
    if (count() != before)
        emit countChanged();
}

void ContentFilterModel::sourceRowsInserted(int first, int last)
{
    const int before = count();
    std::vector<qsizetype> added;
    // All new slots are made known to m_order before the first one is placed.
    for (int row = first; row <= last; ++row) {
        added.push_back(m_collection.slotOf(row));
        m_order.slotAdded(added.back());
    }
    if (!m_order.placesSingly()) {
        // With no single places to be had, the whole list is built anew. changeRowsTo emits
        // countChanged itself, hence the return.
        changeRowsTo(acceptedRows());
        return;
    }
    for (const qsizetype slot : added) {
        if (m_collection.passes(slot, m_state))
            show(slot);
    }
    if (count() != before)
        emit countChanged();
}

void ContentFilterModel::sourceDataChanged(
    const QModelIndex &topLeft, const QModelIndex &bottomRight, const QList<int> &roles)
{
    // A pick in the selection cannot change what passes or the order; any other change may.
    const bool mayMove = roles != QList<int> { ContentListModel::SelectedRole };
    for (int row = topLeft.row(); row <= bottomRight.row(); ++row) {
        const qsizetype slot = m_collection.slotOf(row);
        if (mayMove) {
            // Its place was found by what it was: look for it by its slot.
            const auto wasAt = std::find(m_rows.cbegin(), m_rows.cend(), slot);
            const qsizetype was = wasAt == m_rows.cend() ? -1 : wasAt - m_rows.cbegin();
            m_order.slotReplaced(slot);
            if (!m_order.placesSingly())
                changeRowsTo(acceptedRows());
            else
                moveShown(slot, was);
        }
        // Looked up again because the row may have moved or gone. A move alone does not tell views
        // that the content changed, so dataChanged follows at the new row.
        const qsizetype shown = shownAt(slot);
        if (shown >= 0) {
            const QModelIndex mapped = index(static_cast<int>(shown), 0);
            emit dataChanged(mapped, mapped, roles);
        }
    }
}

void ContentFilterModel::moveShown(qsizetype slot, qsizetype was)
{
    const int before = count();
    const bool passes = m_collection.passes(slot, m_state);
    if (was < 0) {
        if (passes)
            show(slot);
    } else if (!passes) {
        hide(was);
    } else {
        // The place is sought in the list without the slot, then the slot is put back so that
        // moveRow can announce the change before making it. For slots 5, 2, 9 with slot 2 now
        // belonging last, the search runs on 5, 9 and gives 2; moveRow(1, 2) then yields 5, 9, 2.
        m_rows.removeAt(was);
        const qsizetype to = m_order.placeAmong(m_rows, slot);
        m_rows.insert(was, slot);
        if (to != was)
            moveRow(was, to);
    }
    if (count() != before)
        emit countChanged();
}

// `to` counts in the list with the row already taken out, matching the removeAt and insert below.
void ContentFilterModel::moveRow(qsizetype from, qsizetype to)
{
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const qsizetype slot = m_rows.at(from);
    m_rows.removeAt(from);
    m_rows.insert(to, slot);
    m_proxyRowOf.clear();
    // Rows between the two places move up or down by one.
    const auto moved = [from, to](int row) -> int {
        if (row == from)
            return static_cast<int>(to);
        if (from < to && row > from && row <= to)
            return row - 1;
        if (to < from && row >= to && row < from)
            return row + 1;
        return row;
    };
    const QModelIndexList persistent = persistentIndexList();
    QModelIndexList movedTo;
    for (const QModelIndex &index : persistent)
        movedTo.append(this->index(moved(index.row()), 0));
    // Persistent indexes, such as a view's current item, would otherwise point at whatever content
    // now has their old row number.
    changePersistentIndexList(persistent, movedTo);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void ContentFilterModel::changeRowsTo(const QList<qsizetype> &rows)
{
    if (rows == m_rows)
        return;
    const int before = count();
    // Indexed by slot: the values called `row` here are entries of m_rows, that is slots.
    std::vector<char> kept(static_cast<std::size_t>(m_collection.slotCount()), 0);
    for (const qsizetype row : rows)
        kept[static_cast<std::size_t>(row)] = 1;
    const auto staying = std::count_if(m_rows.cbegin(), m_rows.cend(),
        [&kept](qsizetype row) { return kept[static_cast<std::size_t>(row)]; });
    // Beyond a few rows, views rebuild faster from a reset than from row after row.
    constexpr qsizetype fewRows = 16;
    // Removed and added rows are counted apart: 16 of each still go one by one, 17 of either cause
    // a reset.
    if (m_rows.size() - staying > fewRows || rows.size() - staying > fewRows) {
        beginResetModel();
        setRows(rows);
        endResetModel();
        if (count() != before)
            emit countChanged();
        return;
    }
    // Going from the end keeps the numbers of the rows still to be checked unchanged.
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
        // Positions ascend, so when row i is inserted everything before it already matches `rows`.
        for (const qsizetype i : std::as_const(added)) {
            beginInsertRows({}, static_cast<int>(i), static_cast<int>(i));
            m_rows.insert(i, rows.at(i));
            m_proxyRowOf.clear();
            endInsertRows();
        }
    } else {
        emit layoutAboutToBeChanged();
        const QModelIndexList persistent = persistentIndexList();
        // The slots behind the persistent indexes are noted before setRows, as afterwards the old
        // row numbers no longer lead to them.
        QList<qsizetype> shownSlots;
        for (const QModelIndex &index : persistent)
            shownSlots.append(m_rows.at(index.row()));
        setRows(rows);
        QModelIndexList moved;
        for (const qsizetype slot : std::as_const(shownSlots))
            moved.append(index(proxyRow(static_cast<int>(m_collection.rowOf(slot))), 0));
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

int ContentFilterModel::sourceRow(int proxyRow) const
{
    // proxyRow must be a valid row of this model; the slot found there leads to the source row.
    return static_cast<int>(m_collection.rowOf(m_rows.at(proxyRow)));
}

int ContentFilterModel::proxyRow(int sourceRow) const
{
    if (sourceRow < 0 || sourceRow >= m_collection.size())
        return -1;
    const qsizetype slot = m_collection.slotOf(sourceRow);
    if (m_order.placesSingly())
        return static_cast<int>(m_order.find(m_rows, slot));
    // Built on the first lookup after the rows changed, so that later lookups read one entry
    // instead of scanning m_rows. Slots that are not shown keep -1.
    if (m_proxyRowOf.empty()) {
        m_proxyRowOf.assign(static_cast<std::size_t>(m_collection.slotCount()), -1);
        for (qsizetype row = 0; row < m_rows.size(); ++row)
            m_proxyRowOf[static_cast<std::size_t>(m_rows.at(row))] = static_cast<int>(row);
    }
    return m_proxyRowOf[static_cast<std::size_t>(slot)];
}

} // namespace vexo
