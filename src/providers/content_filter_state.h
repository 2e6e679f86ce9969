#pragma once

#include "models/certificate_filter.h"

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
    QString certificateType; // "" for every type
    QString issuer; // part of the issuer, "" for every issuer
    QString dateFrom; // yyyy-MM-dd or ""
    QString dateTo; // yyyy-MM-dd or ""

    // The type, issuer and date criteria, as the command line's list applies them.
    CertificateFilter certificateCriteria() const
    {
        CertificateFilter criteria;
        criteria.type = certificateType;
        criteria.issuer = issuer;
        criteria.from = dateFrom;
        criteria.to = dateTo;
        return criteria;
    }

    // Whether any filter step runs (the logic and "Unified" flags alone filter nothing).
    bool hasActiveFilters() const
    {
        return !searchQuery.isEmpty() || selectedStandard || showRegisteredOnly || !selectedTags.isEmpty()
            || !certificateType.isEmpty() || !issuer.isEmpty() || !dateFrom.isEmpty() || !dateTo.isEmpty();
    }
};

} // namespace vexo
