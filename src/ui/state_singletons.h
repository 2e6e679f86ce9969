/*
 * Each singleton wrapper has a static create that fetches its object from AppState::current() and
 * passes it through AppState::exposed before QML receives it. Nothing is constructed here. The
 * current state is dereferenced without a check, so an AppState must exist before QML first uses
 * one of these names.
 */
#pragma once

// QML names of the state objects. The objects are made in C++ (see AppState); these wrappers
// only tell QML where to find them.

#include "app_localizations.h"
#include "app_state.h"
#include "certificate_printer.h"
#include "content_list.h"
#include "content_provider.h"
#include "electrum_provider.h"
#include "settings_provider.h"
#include "theme_provider.h"

#include <QtQml/qqmlregistration.h>

namespace vexo {

// QML_FOREIGN makes the QML name stand for vexo::ContentProvider; the struct itself only carries
// the registration and is not what QML sees.
struct ContentProviderSingleton {
    Q_GADGET
    QML_FOREIGN(vexo::ContentProvider)
    QML_NAMED_ELEMENT(ContentProvider)
    QML_SINGLETON

public:
    // Qt finds this factory by its exact name and parameters, so they must stay even though the
    // engines are unused.
    static ContentProvider *create(QQmlEngine *, QJSEngine *) { return AppState::exposed(AppState::current()->content()); }
};

// The filter is a member of the content list, not an object of its own, so its address is valid
// only as long as that list lives.
struct ContentFilterSingleton {
    Q_GADGET
    QML_FOREIGN(vexo::ContentFilterModel)
    QML_NAMED_ELEMENT(ContentFilter)
    QML_SINGLETON

public:
    static ContentFilterModel *create(QQmlEngine *, QJSEngine *)
    {
        return AppState::exposed(&AppState::current()->contentList()->filter);
    }
};

// Like the filter, the page model is reached by address inside the content list and shares its
// lifetime.
struct ContentPagesSingleton {
    Q_GADGET
    QML_FOREIGN(vexo::ContentPageModel)
    QML_NAMED_ELEMENT(ContentPages)
    QML_SINGLETON

public:
    static ContentPageModel *create(QQmlEngine *, QJSEngine *)
    {
        return AppState::exposed(&AppState::current()->contentList()->pages);
    }
};

// The selection comes from the content list too, so the list must outlive QML's use of all three
// names.
struct ContentSelectionSingleton {
    Q_GADGET
    QML_FOREIGN(vexo::ContentSelection)
    QML_NAMED_ELEMENT(ContentSelection)
    QML_SINGLETON

public:
    static ContentSelection *create(QQmlEngine *, QJSEngine *)
    {
        return AppState::exposed(&AppState::current()->contentList()->selection);
    }
};

struct CertificatePrinterSingleton {
    Q_GADGET
    QML_FOREIGN(vexo::CertificatePrinter)
    QML_NAMED_ELEMENT(CertificatePrinter)
    QML_SINGLETON

public:
    static CertificatePrinter *create(QQmlEngine *, QJSEngine *) { return AppState::exposed(AppState::current()->printer()); }
};

struct SettingsProviderSingleton {
    Q_GADGET
    QML_FOREIGN(vexo::SettingsProvider)
    QML_NAMED_ELEMENT(SettingsProvider)
    QML_SINGLETON

public:
    static SettingsProvider *create(QQmlEngine *, QJSEngine *) { return AppState::exposed(AppState::current()->settings()); }
};

// ThemeProvider needs a PreferenceStore to be constructed, so QML could not create it by itself
// and depends on this factory.
struct ThemeProviderSingleton {
    Q_GADGET
    QML_FOREIGN(vexo::ThemeProvider)
    QML_NAMED_ELEMENT(ThemeProvider)
    QML_SINGLETON

public:
    static ThemeProvider *create(QQmlEngine *, QJSEngine *) { return AppState::exposed(AppState::current()->theme()); }
};

struct ElectrumProviderSingleton {
    Q_GADGET
    QML_FOREIGN(vexo::ElectrumProvider)
    QML_NAMED_ELEMENT(ElectrumProvider)
    QML_SINGLETON

public:
    static ElectrumProvider *create(QQmlEngine *, QJSEngine *) { return AppState::exposed(AppState::current()->electrum()); }
};

struct AppLocalizationsSingleton {
    Q_GADGET
    QML_FOREIGN(vexo::AppLocalizations)
    QML_NAMED_ELEMENT(AppLocalizations)
    QML_SINGLETON

public:
    static AppLocalizations *create(QQmlEngine *, QJSEngine *) { return AppState::exposed(AppState::current()->localizations()); }
};

// Registered without a factory: QML knows the type and can use a model it is given, but declaring
// one fails with this message.
struct ContentListModelForeign {
    Q_GADGET
    QML_FOREIGN(vexo::ContentListModel)
    QML_NAMED_ELEMENT(ContentListModel)
    QML_UNCREATABLE("The content provider owns the content list model")
};

} // namespace vexo
