/*
 * Keeps the chosen theme mode in memory and mirrors it to the preference store. The constructor
 * loads it once; after that each change passes through setThemeMode, which updates the member,
 * writes the store and then signals. QML chooses by name through chooseThemeMode, which turns a
 * failing write into text.
 */
#include "theme_provider.h"

#include "preference_store.h"
#include "settings_logging.h"
#include "utils/errors.h"

namespace vexo {

namespace {

const QString themeModeKey = QStringLiteral("theme_mode");

} // namespace

ThemeProvider::ThemeProvider(PreferenceStore &prefs, QObject *parent)
    : QObject(parent)
    , m_prefs(prefs)
{
    const std::optional<QString> stored = m_prefs.value(themeModeKey);
    const std::optional<ThemeMode> mode = stored ? themeModeFromName(*stored) : std::nullopt;
    m_themeMode = mode.value_or(ThemeMode::System);
}

void ThemeProvider::setThemeMode(ThemeMode mode)
{
    // Choosing the current mode again neither writes nor signals, and chooseThemeMode still
    // reports success.
    if (mode == m_themeMode)
        return;
    m_themeMode = mode;
    m_prefs.setValue(themeModeKey, themeModeName(mode));
    emit themeModeChanged();
}

QString ThemeProvider::chooseThemeMode(const QString &name)
{
    const std::optional<ThemeMode> mode = themeModeFromName(name);
    if (!mode)
        return QStringLiteral("Unknown theme mode: %1").arg(name);
    try {
        setThemeMode(*mode);
        return QString();
    } catch (const std::exception &error) {
        qCWarning(lcSettings).noquote()
            << QStringLiteral("Error saving theme mode: %1").arg(errorText(error));
        return errorText(error);
    }
}

QString ThemeProvider::themeModeName(ThemeMode mode)
{
    switch (mode) {
    case ThemeMode::Light:
        return QStringLiteral("light");
    case ThemeMode::Dark:
        return QStringLiteral("dark");
    // System leaves the switch and shares the final return, so a value outside the enum is also
    // named "system".
    case ThemeMode::System:
        break;
    }
    return QStringLiteral("system");
}

std::optional<ThemeMode> ThemeProvider::themeModeFromName(const QString &name)
{
    // Exact comparison: "Dark" is not a stored mode.
    for (const ThemeMode mode : { ThemeMode::System, ThemeMode::Light, ThemeMode::Dark }) {
        // Searching through themeModeName keeps both directions on one set of names.
        if (themeModeName(mode) == name)
            return mode;
    }
    return std::nullopt;
}

} // namespace vexo
