#pragma once

#include "content_filter_model.h"
#include "content_list_model.h"
#include "content_page_model.h"
#include "content_provider.h"
#include "content_selection.h"

namespace vexo {

// The certificate list as the window shows it, over the store: the selection, every certificate
// (source, the store's own list model), those that pass the filters in order, and one page of them. Built in
// that order and torn down in reverse, each part knowing only the ones before it.
struct ContentList {
    explicit ContentList(ContentProvider &store)
        : selection(nullptr)
        , source(store.list())
        , filter(source)
        , pages(filter)
    {
        source.showSelection(selection);
        QObject::connect(&source, &QAbstractItemModel::rowsAboutToBeRemoved, &selection,
            [this](const QModelIndex &, int first, int last) {
                QStringList gone;
                for (int row = first; row <= last; ++row)
                    gone.append(source.collection().at(row).id());
                selection.forget(gone);
            });
    }

    ContentSelection selection;
    ContentListModel &source;
    ContentFilterModel filter;
    ContentPageModel pages;
};

} // namespace vexo
