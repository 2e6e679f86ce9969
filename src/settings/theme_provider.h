#pragma once

#include <QObject>
#include <QString>

#include <optional>

namespace vexo {

class PreferenceStore;

enum class ThemeMode { System, Light, Dark };

// The theme mode, kept in the preference store under "theme_mode" as "system", "light" or "dark".
class ThemeProvider : public QObject {
    Q_OBJECT
    // "system", "light" or "dark"
    Q_PROPERTY(QString themeMode READ themeModeName NOTIFY themeModeChanged)

public:
    // Reads the stored mode: exactly "light" or "dark", anything else is system.
    explicit ThemeProvider(PreferenceStore &prefs, QObject *parent = nullptr);

    ThemeMode themeMode() const { return m_themeMode; }

    // Takes the mode at once and notifies after the write. A failing write throws VexoError;
    // the mode is then taken but not announced.
    void setThemeMode(ThemeMode mode);
    // The window's choice by name: "" on success, else the error text. Never throws.
    Q_INVOKABLE QString chooseThemeMode(const QString &name);

    QString themeModeName() const { return themeModeName(m_themeMode); }
    static QString themeModeName(ThemeMode mode);
    static std::optional<ThemeMode> themeModeFromName(const QString &name);

signals:
    void themeModeChanged();

private:
    PreferenceStore &m_prefs;
    ThemeMode m_themeMode = ThemeMode::System;
};

} // namespace vexo
