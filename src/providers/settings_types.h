#pragma once

// QML names of the settings objects. Their library stays free of Qt QML, because the command
// line links it too, so they register here rather than in their own classes.

#include "app_state.h"
#include "certificate_design_settings.h"
#include "settings_provider.h"
#include "signing_provider.h"
#include "theme_provider.h"

#include <QtQml/qqml.h>

namespace vexo {

struct SettingsProviderSingleton {
    Q_GADGET
    QML_FOREIGN(vexo::SettingsProvider)
    QML_NAMED_ELEMENT(SettingsProvider)
    QML_SINGLETON

public:
    static SettingsProvider *create(QQmlEngine *engine, QJSEngine *)
    {
        return AppState::exposed(AppState::of(engine).settings());
    }
};

struct ThemeProviderSingleton {
    Q_GADGET
    QML_FOREIGN(vexo::ThemeProvider)
    QML_NAMED_ELEMENT(ThemeProvider)
    QML_SINGLETON

public:
    static ThemeProvider *create(QQmlEngine *engine, QJSEngine *)
    {
        return AppState::exposed(AppState::of(engine).theme());
    }
};

struct SigningProviderSingleton {
    Q_GADGET
    QML_FOREIGN(vexo::SigningProvider)
    QML_NAMED_ELEMENT(SigningProvider)
    QML_SINGLETON

public:
    static SigningProvider *create(QQmlEngine *engine, QJSEngine *)
    {
        return AppState::exposed(AppState::of(engine).signing());
    }
};

struct CertificateDesignSettingsSingleton {
    Q_GADGET
    QML_FOREIGN(vexo::CertificateDesignSettings)
    QML_NAMED_ELEMENT(CertificateDesign)
    QML_SINGLETON

public:
    static CertificateDesignSettings *create(QQmlEngine *engine, QJSEngine *)
    {
        return AppState::exposed(AppState::of(engine).design());
    }
};

} // namespace vexo
