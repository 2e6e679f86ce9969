/*
 * Carries the list's sort key, sort order and view choice between the preferences and the running
 * program. The constructor first applies the stored words to the list and then listens to the
 * list's change signals, so each later change of sorting is written back through store(). The view
 * choice is held here instead and is written by setTableView().
 */
#include "list_preferences.h"

#include "app_state.h"
#include "content_filter_model.h"
#include "preference_store.h"
#include "utils/errors.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcListPreferences, "vexo.list")

namespace vexo {

namespace {

const QString sortKeyKey = QStringLiteral("list_sort_key");
const QString sortOrderKey = QStringLiteral("list_sort_order");
const QString viewKey = QStringLiteral("list_view");

const QString ascending = QStringLiteral("ascending");
const QString descending = QStringLiteral("descending");
const QString table = QStringLiteral("table");
const QString cards = QStringLiteral("cards");

} // namespace

ListPreferences::ListPreferences(PreferenceStore &preferences, ContentFilterModel &list, QObject *parent)
    : QObject(parent)
    , m_preferences(preferences)
    , m_list(list)
{
    // A word the list does not know leaves its default in place.
    if (const std::optional<QString> key = m_preferences.value(sortKeyKey))
        m_list.setSortKey(*key);
    // An absent value equals neither word, so the list then keeps the order it already has.
    const std::optional<QString> order = m_preferences.value(sortOrderKey);
    if (order == ascending)
        m_list.setSortOrder(Qt::AscendingOrder);
    else if (order == descending)
        m_list.setSortOrder(Qt::DescendingOrder);
    // Anything but the table word, a missing value included, means cards.
    m_tableView = m_preferences.value(viewKey) == table;

    // Connected only after the stored values were applied, so that restoring them does not write
    // them straight back.
    connect(
        &m_list, &ContentFilterModel::sortKeyChanged, this, [this] { store(sortKeyKey, m_list.sortKey()); });
    connect(&m_list, &ContentFilterModel::sortOrderChanged, this,
        [this] { store(sortOrderKey, m_list.sortOrder() == Qt::AscendingOrder ? ascending : descending); });
}

void ListPreferences::setTableView(bool on)
{
    // Without this check, setting the same value again would write the preference and notify the
    // bindings for nothing.
    if (on == m_tableView)
        return;
    m_tableView = on;
    store(viewKey, on ? table : cards);
    emit tableViewChanged();
}

// Swallows the failure after logging it, so setTableView() still emits its signal when nothing
// could be saved.
void ListPreferences::store(const QString &key, const QString &value)
{
    try {
        m_preferences.setValue(key, value);
    } catch (const std::exception &error) {
        // Only a convenience: the list still shows what was chosen, until the next start.
        qCWarning(lcListPreferences).noquote()
            << "Cannot remember how the list is shown:" << errorText(error);
    }
}

} // namespace vexo
