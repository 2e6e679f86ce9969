#include "await_future.h"
#include "commands.h"
#include "port_argument.h"
#include "secret_input.h"

#include "keychain_credential_store.h"
#include "preference_store.h"
#include "settings_provider.h"
#include "theme_provider.h"
#include "utils/errors.h"

#include <iostream>

namespace vexo::cli {

int runSettingsCommand(const CliContext &, const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Prints the ElectrumX node settings (never the password), the language and the theme mode,\n"
        "after changing those given. The password is read from standard input and kept in the\n"
        "system's credential store."));
    const QCommandLineOption host(
        QStringLiteral("host"), QStringLiteral("Node address."), QStringLiteral("H"));
    const QCommandLineOption port(
        QStringLiteral("port"), QStringLiteral("Node port (1-65535)."), QStringLiteral("P"));
    const QCommandLineOption username(
        QStringLiteral("username"), QStringLiteral("Node user name."), QStringLiteral("U"));
    const QCommandLineOption password(QStringLiteral("password-stdin"),
        QStringLiteral("Read the node password from the first line of standard input."));
    const QCommandLineOption language(QStringLiteral("language"),
        QStringLiteral("Interface language: en, ar or tr."), QStringLiteral("CODE"));
    const QCommandLineOption theme(QStringLiteral("theme"),
        QStringLiteral("Theme mode: system, light or dark."), QStringLiteral("MODE"));
    const QCommandLineOption removeCleartext(QStringLiteral("remove-cleartext-password"),
        QStringLiteral("Remove a node password that an earlier version left in clear text in the\n"
                       "settings file."));
    parser.addOptions({ host, port, username, password, language, theme, removeCleartext });
    if (!parseCommandLine(parser, arguments))
        return 0;
    if (!parser.positionalArguments().isEmpty())
        throw UsageError("settings takes no arguments");
    const std::optional<int> newPort
        = parser.isSet(port) ? std::optional(portArgument(parser.value(port))) : std::nullopt;
    std::optional<ThemeMode> newTheme;
    if (parser.isSet(theme) && !(newTheme = ThemeProvider::themeModeFromName(parser.value(theme))))
        throw UsageError("--theme takes system, light or dark");

    PreferenceStore prefs;
    KeychainCredentialStore credentials;
    SettingsProvider settings(prefs, credentials);
    ThemeProvider themeProvider(prefs);
    awaitFuture(settings.whenLoaded()); // the stored password too, which an unchanged one keeps

    if (parser.isSet(removeCleartext) && !settings.removeCleartextPassword())
        throw VexoError(QStringLiteral("The password could not be removed from the settings file"));
    if (parser.isSet(host) || newPort || parser.isSet(username) || parser.isSet(password)) {
        const NodeSettings current = settings.nodeSettings().value_or(NodeSettings::defaults());
        awaitFuture(settings.saveNodeSettings(NodeSettings(
            parser.isSet(host) ? parser.value(host) : current.host(), newPort.value_or(current.port()),
            parser.isSet(username) ? parser.value(username) : current.username(),
            parser.isSet(password) ? secretLineFromStdin() : current.password())));
    }
    if (parser.isSet(language)) {
        // The provider reports a failing write only on the console; it announces a saved language.
        bool saved = false;
        const QMetaObject::Connection watch
            = QObject::connect(&settings, &SettingsProvider::changed, [&saved] { saved = true; });
        settings.setLanguage(parser.value(language));
        QObject::disconnect(watch);
        if (!saved)
            throw VexoError(QStringLiteral("The language setting could not be saved"));
    }
    if (newTheme)
        themeProvider.setThemeMode(*newTheme);

    if (settings.cleartextPasswordStored())
        std::cerr << "warning: The node password is stored in clear text in the settings file; remove it "
                     "with --remove-cleartext-password\n";
    if (!settings.nodeSettings())
        std::cerr
            << "The stored node settings cannot be read; the defaults apply until settings are saved.\n";
    const NodeSettings shown = settings.nodeSettings().value_or(NodeSettings::defaults());
    printLine(QStringLiteral("host: ") + shown.host());
    printLine(QStringLiteral("port: %1").arg(shown.port()));
    printLine(QStringLiteral("username: ") + shown.username());
    printLine(QStringLiteral("language: ") + settings.locale());
    printLine(QStringLiteral("theme: ") + themeProvider.themeModeName());
    return 0;
}

} // namespace vexo::cli
