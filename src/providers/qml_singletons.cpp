// Where QML's singletons come from: the state objects of the AppState serving the engine, which
// keeps them (QML never owns them).

#include "app_localizations.h"
#include "app_state.h"
#include "certificate_printer.h"
#include "content_list.h"
#include "electrum_provider.h"
#include "list_preferences.h"

namespace vexo {

// The QML engine calls a static create() with this signature to get a singleton. Each one here
// looks up the state by the engine passed in, so what QML receives depends on the engine that
// asks.
ContentProvider *ContentProvider::create(QQmlEngine *engine, QJSEngine *)
{
    return AppState::exposed(AppState::of(engine).content());
}

ContentFilterModel *ContentFilterModel::create(QQmlEngine *engine, QJSEngine *)
{
    // The filter, the pages and the selection are all reached through contentList() and handed out
    // by address, so these pointers hold only as long as the objects behind them live.
    return AppState::exposed(&AppState::of(engine).contentList()->filter);
}

ContentPageModel *ContentPageModel::create(QQmlEngine *engine, QJSEngine *)
{
    return AppState::exposed(&AppState::of(engine).contentList()->pages);
}

// The class has no default constructor, so QML cannot make an instance by itself and depends on
// this function.
ListPreferences *ListPreferences::create(QQmlEngine *engine, QJSEngine *)
{
    return AppState::exposed(AppState::of(engine).listPreferences());
}

ContentSelection *ContentSelection::create(QQmlEngine *engine, QJSEngine *)
{
    return AppState::exposed(&AppState::of(engine).contentList()->selection);
}

CertificatePrinter *CertificatePrinter::create(QQmlEngine *engine, QJSEngine *)
{
    return AppState::exposed(AppState::of(engine).printer());
}

ElectrumProvider *ElectrumProvider::create(QQmlEngine *engine, QJSEngine *)
{
    return AppState::exposed(AppState::of(engine).electrum());
}

AppLocalizations *AppLocalizations::create(QQmlEngine *engine, QJSEngine *)
{
    return AppState::exposed(AppState::of(engine).localizations());
}

} // namespace vexo
