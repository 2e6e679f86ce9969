#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace vexo {

// What the content list filters by.
struct ContentFilterState {
    QString searchQuery;
    std::optional<QString> selectedStandard;
    bool showRegisteredOnly = false;
    QStringList selectedTags;
    bool useAndLogic = false;
    bool includeContentInTagFilter = true; // "Unified": search and tags combine as a union

    // Whether any filter step runs (the logic and "Unified" flags alone filter nothing).
    bool hasActiveFilters() const
    {
        return !searchQuery.isEmpty() || selectedStandard || showRegisteredOnly || !selectedTags.isEmpty();
    }
};

} // namespace vexo
