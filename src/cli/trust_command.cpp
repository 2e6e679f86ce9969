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
        "  add KEY --label TEXT   trust a public key file (PEM) or a fingerprint\n"
        "  remove KEY             stop trusting it\n"
        "  list                   print each trusted issuer: fingerprint, tab, label"));
    parser.addPositionalArgument(
        QStringLiteral("action"), QStringLiteral("add, remove or list."), QStringLiteral("ACTION"));
    const QCommandLineOption labelOption(
        QStringLiteral("label"), QStringLiteral("Who the key belongs to."), QStringLiteral("TEXT"));
    parser.addOption(labelOption);
    if (!parseCommandLine(parser, arguments))
        return 0;
    const QStringList positional = parser.positionalArguments();
    const QString action = positional.value(0);
    PreferenceStore prefs;
    const TrustedIssuers trusted = TrustedIssuerList(prefs).load();
    if (action == QLatin1String("list") && positional.size() == 1) {
        for (const TrustedIssuer &issuer : trusted.issuers())
            printFields({ issuer.fingerprint, issuer.label });
    } else if (action == QLatin1String("add") && positional.size() == 2) {
        if (parser.value(labelOption).trimmed().isEmpty())
            throw UsageError("add needs --label, naming who the key belongs to");
        const QString fingerprint = fingerprintOf(positional[1]);
        TrustedIssuerList::save(prefs, trusted.with({ fingerprint, parser.value(labelOption).trimmed() }));
        printLine(fingerprint);
    } else if (action == QLatin1String("remove") && positional.size() == 2) {
        const QString fingerprint = fingerprintOf(positional[1]);
        if (!trusted.find(fingerprint))
            throw VexoError(QStringLiteral("%1 is not a trusted issuer").arg(fingerprint));
        TrustedIssuerList::save(prefs, trusted.without(fingerprint));
    } else {
        throw UsageError("expected add KEY --label TEXT, remove KEY or list");
    }
    return 0;
}

} // namespace vexo::cli
