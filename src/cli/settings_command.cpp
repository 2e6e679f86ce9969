/*
 * Applies the settings changes given as options and then prints the resulting settings, so a run
 * without options only prints. The port, further node, on/off and theme values are parsed before
 * the settings are opened, so a mistake in one of them changes nothing. The changes then run in a
 * fixed order: clear-text password, main node, language, theme, further nodes, certificate pins.
 * They go through one SettingsProvider, which must finish loading first, and a ThemeProvider on
 * the same preferences.
 */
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

namespace {

// "HOST:PORT" as the settings screen takes a further node; the host may carry a scheme.
NodeAddress nodeArgument(const QString &text)
{
    const qsizetype colon = text.lastIndexOf(QLatin1Char(':'));
    if (colon <= 0 || text.mid(colon + 1).contains(QLatin1Char('/')))
        throw UsageError("--add-node takes HOST:PORT");
    return { text.left(colon), portArgument(text.mid(colon + 1)) };
}

// The parsed values for changeNodeList(). An empty member leaves its setting alone, which keeps
// "off" (false) apart from an option that was not given.
struct NodeListChange {
    std::optional<NodeAddress> added;
    std::optional<bool> askEveryNode;
};

// Removes first and adds second, so the number given to --remove-node refers to the list as it
// stood before this run, even when both options are used together.
void changeNodeList(
    SettingsProvider &settings, const QCommandLineParser &parser, const NodeListChange &change)
{
    // The provider returns a failure as text, and an empty text means success.
    const auto check = [](const QString &failure) {
        if (!failure.isEmpty())
            throw VexoError(failure);
    };
    if (parser.isSet(QStringLiteral("remove-node"))) {
        bool ok = false;
        const int number = parser.value(QStringLiteral("remove-node")).toInt(&ok);
        if (!ok)
            throw UsageError("--remove-node takes the number of a further node");
        // The printed list counts from 1 and the provider from 0, so --remove-node 1 removes index
        // 0.
        check(settings.removeFurtherNode(number - 1));
    }
    if (change.added)
        check(settings.addFurtherNode(change.added->host, change.added->port));
    if (change.askEveryNode)
        settings.setAskEveryNode(*change.askEveryNode);
}

} // namespace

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
    const QCommandLineOption addNode(QStringLiteral("add-node"),
        QStringLiteral("Add a further node that chain checks ask besides the main one\n"
                       "(\"ssl://HOST:PORT\" for TLS)."),
        QStringLiteral("HOST:PORT"));
    const QCommandLineOption removeNode(QStringLiteral("remove-node"),
        QStringLiteral("Remove the further node listed with this number."), QStringLiteral("N"));
    const QCommandLineOption askEveryNode(QStringLiteral("ask-every-node"),
        QStringLiteral("Whether the window's profile lookup asks every node too: on or off."),
        QStringLiteral("on|off"));
    const QCommandLineOption acceptCertificate(QStringLiteral("accept-certificate"),
        QStringLiteral("Pin this SHA-256 fingerprint for the node, in place of the one pinned\n"
                       "(as the lookup that refused the node's new certificate names them)."),
        QStringLiteral("HOST:PORT=FINGERPRINT"));
    const QCommandLineOption forgetCertificate(QStringLiteral("forget-certificate"),
        QStringLiteral("Forget the node's pinned certificate: the next one is taken on first use."),
        QStringLiteral("HOST:PORT"));
    parser.addOptions({ host, port, username, password, language, theme, removeCleartext, addNode, removeNode,
        askEveryNode, acceptCertificate, forgetCertificate });
    if (!parseCommandLine(parser, arguments))
        return 0;
    if (!parser.positionalArguments().isEmpty())
        throw UsageError("settings takes no arguments");
    // Empty when --port is not given, which later means that the port in use is kept.
    const std::optional<int> newPort
        = parser.isSet(port) ? std::optional(portArgument(parser.value(port))) : std::nullopt;
    const std::optional<NodeAddress> newNode
        = parser.isSet(addNode) ? std::optional(nodeArgument(parser.value(addNode))) : std::nullopt;
    std::optional<bool> askAll;
    if (parser.isSet(askEveryNode)) {
        if (parser.value(askEveryNode) != QLatin1String("on")
            && parser.value(askEveryNode) != QLatin1String("off"))
            throw UsageError("--ask-every-node takes on or off");
        askAll = parser.value(askEveryNode) == QLatin1String("on");
    }
    std::optional<ThemeMode> newTheme;
    // The assignment runs only when --theme is given, and an unknown name leaves newTheme empty
    // and throws. Past this line it holds a value exactly when a valid theme was given.
    if (parser.isSet(theme) && !(newTheme = ThemeProvider::themeModeFromName(parser.value(theme))))
        throw UsageError("--theme takes system, light or dark");

    // The two stores are declared before the providers built on them, so they are destroyed after
    // them.
    PreferenceStore prefs;
    KeychainCredentialStore credentials;
    SettingsProvider settings(prefs, credentials);
    ThemeProvider themeProvider(prefs);
    awaitFuture(settings.whenLoaded()); // the stored password too, which an unchanged one keeps

    // Comes before the other changes, so a failed removal stops the run with the rest untouched.
    if (parser.isSet(removeCleartext) && !settings.removeCleartextPassword())
        throw VexoError(QStringLiteral("The password could not be removed from the settings file"));
    // The node settings are saved as a whole, so one option is enough to rewrite them, and what
    // was not given is carried over. With --port alone, the host, user name and password stay as
    // they were. The defaults fill in when there are no readable settings.
    if (parser.isSet(host) || newPort || parser.isSet(username) || parser.isSet(password)) {
        const NodeSettings current = settings.nodeSettings().value_or(NodeSettings::defaults());
        // Standard input is read only with --password-stdin, so other runs do not wait for a line.
        // The save is awaited before the next change starts.
        awaitFuture(settings.saveNodeSettings(NodeSettings(
            parser.isSet(host) ? parser.value(host) : current.host(), newPort.value_or(current.port()),
            parser.isSet(username) ? parser.value(username) : current.username(),
            parser.isSet(password) ? secretLineFromStdin() : current.password())));
    }
    if (parser.isSet(language)) {
        // The provider reports a failing write only on the console; it announces a saved language.
        bool saved = false;
        // A connection without a context object calls the lambda directly when the signal is
        // emitted, so the flag is already set when setLanguage() returns if the signal came during
        // the call.
        const QMetaObject::Connection watch
            = QObject::connect(&settings, &SettingsProvider::changed, [&saved] { saved = true; });
        settings.setLanguage(parser.value(language));
        // The lambda refers to a local variable, so the connection must end before this block
        // does: a later change would otherwise write to a variable that is gone.
        QObject::disconnect(watch);
        if (!saved)
            throw VexoError(QStringLiteral("The language setting could not be saved"));
    }
    if (newTheme)
        themeProvider.setThemeMode(*newTheme);
    changeNodeList(settings, parser, { newNode, askAll });
    if (parser.isSet(acceptCertificate)) {
        const QString value = parser.value(acceptCertificate);
        // The last equals sign splits node and fingerprint. Without one the position is -1, and
        // with nothing before it 0; both are refused.
        const qsizetype equals = value.lastIndexOf(QLatin1Char('='));
        if (equals <= 0)
            throw UsageError("--accept-certificate takes HOST:PORT=FINGERPRINT");
        settings.pinCertificate(value.left(equals), value.mid(equals + 1));
    }
    // An empty fingerprint drops the pin. This runs after --accept-certificate, so when both name
    // the same node, the pin is forgotten.
    if (parser.isSet(forgetCertificate))
        settings.pinCertificate(parser.value(forgetCertificate), QString());

    // Checked after the changes, so a password removed in this run no longer brings the warning.
    if (settings.cleartextPasswordStored())
        std::cerr << "warning: The node password is stored in clear text in the settings file; remove it "
                     "with --remove-cleartext-password\n";
    if (!settings.nodeSettings())
        std::cerr
            << "The stored node settings cannot be read; the defaults apply until settings are saved.\n";
    // Read afresh, so the lines show what the settings hold after the changes and not what was
    // typed.
    const NodeSettings shown = settings.nodeSettings().value_or(NodeSettings::defaults());
    printLine(QStringLiteral("host: ") + shown.host());
    printLine(QStringLiteral("port: %1").arg(shown.port()));
    printLine(QStringLiteral("username: ") + shown.username());
    printLine(QStringLiteral("language: ") + settings.locale());
    printLine(QStringLiteral("theme: ") + themeProvider.themeModeName());
    // Only what was set, so the lines of a single-node set-up stay as they always were.
    for (qsizetype i = 0; i < settings.furtherNodes().size(); ++i) {
        // The number printed here is the one --remove-node takes. After a removal the later nodes
        // move up, so a number from an older listing may name another node.
        const NodeAddress &node = settings.furtherNodes()[i];
        printLine(QStringLiteral("further node %1: %2 port %3").arg(i + 1).arg(node.host).arg(node.port));
    }
    if (settings.askEveryNode())
        printLine(QStringLiteral("ask every node: on"));
    QStringList pinned = settings.certificatePins().keys();
    // Sorted, so the same pins are listed in the same order on each run.
    pinned.sort();
    for (const QString &node : pinned)
        printLine(QStringLiteral("certificate %1: %2").arg(node, settings.pinnedCertificate(node)));
    return 0;
}

} // namespace vexo::cli
