#pragma once

#include "content_filter_model.h"
#include "content_list_model.h"
#include "content_provider.h"
#include "content_page_model.h"
#include "content_selection.h"

namespace vexo {

// The certificate list as the window shows it, over the store: the selection, every certificate
// (source), those that pass the filters in order, and one page of them. Built in that order and
// torn down in reverse, each part knowing only the ones before it.
struct ContentList {
    explicit ContentList(ContentProvider &store)
        : selection(nullptr)
        , source(store, selection)
        , filter(source, store)
        , pages(filter)
    {
        QObject::connect(&store, &ContentProvider::contentRemoved, &selection,
            [this](const QString &id) { selection.forget({ id }); });
    }

    ContentSelection selection;
    ContentListModel source;
    ContentFilterModel filter;
    ContentPageModel pages;
};

} // namespace vexo
