/*
 * Keeps the list of trusted issuers from the command line. Once the arguments are parsed, the
 * whole list is loaded from the preferences, and the action together with the number of positional
 * arguments picks one branch. Adding and removing first turn the given key into a fingerprint,
 * then save a changed copy of the loaded list; listing only prints. Wrong usage and unknown keys
 * are thrown as errors, so a normal return is 0.
 */
#include "commands.h"
#include "signing_key_access.h"

#include "preference_store.h"
#include "signing/signing_key.h"
#include "trusted_issuer_list.h"
#include "utils/errors.h"

#include <QFile>

namespace vexo::cli {

namespace {

// A public key file (PEM) or a fingerprint as written or pasted.
QString fingerprintOf(const QString &keyOrFingerprint)
{
    // An existing file wins: if one happens to be named like a fingerprint, it is read as a PEM
    // key and the text itself is not used.
    if (QFile::exists(keyOrFingerprint))
        return PublicKey::fromPem(readKeyFile(keyOrFingerprint)).fingerprint();
    const QString fingerprint = normalizedFingerprint(keyOrFingerprint);
    if (fingerprint.isEmpty())
        throw VexoError(
            QStringLiteral("%1 is neither a public key file nor a fingerprint of 20 hexadecimal digits")
                .arg(keyOrFingerprint));
    return fingerprint;
}

} // namespace

int runTrustCommand(const CliContext &, const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Keeps the list of trusted issuers, whose signatures make a checked archive's files fully proven.\n"
        "  add KEY --label TEXT [--address ADDR]...\n"
        "                         trust a public key file (PEM) or a fingerprint, and the issuer's\n"
        "                         addresses on the chain\n"
        "  remove KEY             stop trusting it\n"
        "  list                   print each trusted issuer: fingerprint, tab, label, and when it has\n"
        "                         addresses, tab and the addresses separated by spaces"));
    parser.addPositionalArgument(
        QStringLiteral("action"), QStringLiteral("add, remove or list."), QStringLiteral("ACTION"));
    const QCommandLineOption labelOption(
        QStringLiteral("label"), QStringLiteral("Who the key belongs to."), QStringLiteral("TEXT"));
    parser.addOption(labelOption);
    const QCommandLineOption addressOption(QStringLiteral("address"),
        QStringLiteral("An address on the chain that registers the issuer's certificates, as their owner or "
                       "creator; repeat it for each address."),
        QStringLiteral("ADDR"));
    parser.addOption(addressOption);
    if (!parseCommandLine(parser, arguments))
        return 0;
    const QStringList positional = parser.positionalArguments();
    // value(0) gives an empty string when no action was typed. That matches no branch and ends in
    // the usage error, as does a surplus argument such as "list KEY".
    const QString action = positional.value(0);
    PreferenceStore prefs;
    const TrustedIssuers trusted = TrustedIssuerList(prefs).load();
    if (action == QLatin1String("list") && positional.size() == 1) {
        for (const TrustedIssuer &issuer : trusted.issuers()) {
            // Without addresses the line keeps its two fields, as scripts read it.
            QStringList fields { issuer.fingerprint, issuer.label };
            if (!issuer.addresses.isEmpty())
                fields << issuer.addresses.join(QLatin1Char(' '));
            printFields(fields);
        }
    } else if (action == QLatin1String("add") && positional.size() == 2) {
        // A label of blanks only counts as missing, and this is checked before the key is looked
        // at.
        if (parser.value(labelOption).trimmed().isEmpty())
            throw UsageError("add needs --label, naming who the key belongs to");
        const QString fingerprint = fingerprintOf(positional[1]);
        // Repeated options become one text: --address A --address B is passed on as "A B".
        TrustedIssuerList::save(prefs,
            trusted.with({ fingerprint, parser.value(labelOption).trimmed(),
                addressesFromText(parser.values(addressOption).join(QLatin1Char(' '))) }));
        printLine(fingerprint);
    } else if (action == QLatin1String("remove") && positional.size() == 2) {
        const QString fingerprint = fingerprintOf(positional[1]);
        // Removing an unknown issuer is an error and saves nothing, so a mistyped fingerprint does
        // not look like a success.
        if (!trusted.find(fingerprint))
            throw VexoError(QStringLiteral("%1 is not a trusted issuer").arg(fingerprint));
        TrustedIssuerList::save(prefs, trusted.without(fingerprint));
    } else {
        throw UsageError("expected add KEY --label TEXT, remove KEY or list");
    }
    return 0;
}

} // namespace vexo::cli
