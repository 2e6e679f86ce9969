// Where QML's singletons come from: the state objects of the latest AppState, which keeps them
// (QML never owns them).

#include "app_localizations.h"
#include "app_state.h"
#include "certificate_printer.h"
#include "content_list.h"
#include "electrum_provider.h"
#include "list_preferences.h"

namespace vexo {

// The current AppState is dereferenced without a check here and in the other create() functions
// below, so one has to exist before QML first asks for these types.
ContentProvider *ContentProvider::create(QQmlEngine *, QJSEngine *)
{
    return AppState::exposed(AppState::current()->content());
}

ContentFilterModel *ContentFilterModel::create(QQmlEngine *, QJSEngine *)
{
    // The filter, and likewise the pages and the selection below, are reached through the content
    // list of the current AppState, so the three that QML sees belong together.
    return AppState::exposed(&AppState::current()->contentList()->filter);
}

ContentPageModel *ContentPageModel::create(QQmlEngine *, QJSEngine *)
{
    return AppState::exposed(&AppState::current()->contentList()->pages);
}

ListPreferences *ListPreferences::create(QQmlEngine *, QJSEngine *)
{
    return AppState::exposed(AppState::current()->listPreferences());
}

ContentSelection *ContentSelection::create(QQmlEngine *, QJSEngine *)
{
    return AppState::exposed(&AppState::current()->contentList()->selection);
}

CertificatePrinter *CertificatePrinter::create(QQmlEngine *, QJSEngine *)
{
    return AppState::exposed(AppState::current()->printer());
}

ElectrumProvider *ElectrumProvider::create(QQmlEngine *, QJSEngine *)
{
    return AppState::exposed(AppState::current()->electrum());
}

// The engine parameters go unused: whichever engine asks is given the object the current AppState
// holds.
AppLocalizations *AppLocalizations::create(QQmlEngine *, QJSEngine *)
{
    return AppState::exposed(AppState::current()->localizations());
}

} // namespace vexo
