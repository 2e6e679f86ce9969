/*
 * Carries out one action on the institution's signing key, chosen by the first positional
 * argument. The public key is read once, before the action, and decides what is allowed: show and
 * both exports need a key, while create and import refuse to replace one without --force. The
 * private key is loaded only for the encrypted export. Saving and loading return futures, and the
 * command waits for each so that it does not end before the work is done.
 */
#include "await_future.h"
#include "commands.h"
#include "secret_input.h"
#include "signing_key_access.h"

#include "keychain_credential_store.h"
#include "preference_store.h"
#include "signing_key_store.h"
#include "store/atomic_file.h"
#include "utils/errors.h"

#include <QFile>

namespace vexo::cli {

namespace {

// The flag does not ask for the passphrase twice; it only decides whether an empty line is
// refused. Export passes true. Import passes false, which leaves it to the decoding of the file to
// accept or reject an empty passphrase.
QString passphrase(bool confirmEmpty)
{
    const QString text = secretLineFromStdin();
    if (text.isEmpty() && confirmEmpty)
        throw VexoError(
            QStringLiteral("A key file needs a passphrase: give it on the first line of standard input"));
    return text;
}

} // namespace

int runKeyCommand(const CliContext &, const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Manages the institution's signing key (Ed25519), which signs every .pcontent export of a\n"
        "certificate created here. The private key is kept in the system's credential store only.\n"
        "  create            make a new key (--force replaces one that is set up)\n"
        "  show              print the key's fingerprint\n"
        "  export FILE       write the key pair as a PKCS#8 file protected by a passphrase\n"
        "  import FILE       take the key pair from such a file (--force replaces one that is set up)\n"
        "  export-public FILE  write the public key alone (PEM), for publishing\n"
        "  remove            forget the key; exports are no longer signed\n"
        "Passphrases are read from the first line of standard input. A created or imported key is\n"
        "put on the list of trusted issuers under --label."));
    parser.addPositionalArgument(
        QStringLiteral("action"), QStringLiteral("What to do."), QStringLiteral("ACTION"));
    const QCommandLineOption labelOption(QStringLiteral("label"),
        QStringLiteral("The trusted issuers' name for this key (default: \"This institution\")."),
        QStringLiteral("TEXT"), QStringLiteral("This institution"));
    const QCommandLineOption force = forceOption();
    parser.addOptions({ labelOption, force });
    if (!parseCommandLine(parser, arguments))
        return 0;
    const QStringList positional = parser.positionalArguments();
    if (positional.isEmpty())
        throw UsageError("expected an ACTION: create, show, export, import, export-public or remove");
    const QString action = positional.first();
    const bool takesFile = action == QLatin1String("export") || action == QLatin1String("import")
        || action == QLatin1String("export-public");
    // The count includes the action itself: "export k.pem" is 2 and "show" is 1. An unknown action
    // counts as one without FILE, so "foo" alone gets as far as the unknown ACTION error at the
    // end, while "foo x" is stopped here.
    if (positional.size() != (takesFile ? 2 : 1))
        throw UsageError(takesFile ? "expected one FILE" : "this action takes no FILE");

    // Both stores are declared before the SigningKeyStore built on them, so they are destroyed
    // after it.
    PreferenceStore prefs;
    KeychainCredentialStore credentials = KeychainCredentialStore::signingKeyEntry();
    SigningKeyStore keys(prefs, credentials);
    const std::optional<PublicKey> current = keys.publicKey();
    const auto requireKey = [&] {
        if (!current)
            throw VexoError(
                QStringLiteral("No signing key is set up: create one with \"vexocert key create\""));
    };
    // The key argument is made before this runs, so an import with a wrong passphrase fails on
    // that before the check for an existing key. The fingerprint is printed only after the wait
    // for the store has returned.
    const auto setUp = [&](const SigningKey &key) {
        if (current && !parser.isSet(force))
            throw VexoError(QStringLiteral("A signing key is set up already (%1); --force replaces it")
                                .arg(current->fingerprint()));
        awaitFuture(keys.setUp(key, parser.value(labelOption)));
        printLine(key.publicKey().fingerprint());
    };

    if (action == QLatin1String("create")) {
        setUp(SigningKey::generate());
    } else if (action == QLatin1String("import")) {
        // Read in a statement of its own so that an unreadable file fails before stdin is waited
        // on. As two arguments of one call, the file and the passphrase could be read in either
        // order.
        const QByteArray pem = readKeyFile(positional[1]);
        setUp(SigningKey::fromEncryptedPem(pem, passphrase(false)));
    } else if (action == QLatin1String("show")) {
        requireKey();
        printLine(current->fingerprint());
    } else if (action == QLatin1String("export-public")) {
        requireKey();
        writeFileAtomically(positional[1], current->toPem());
        printLine(positional[1]);
    } else if (action == QLatin1String("export")) {
        requireKey();
        const QFuture<std::optional<SigningKey>> loaded = keys.load();
        awaitFuture(loaded);
        // The passphrase is read before the write begins, so an empty one leaves no file behind.
        // The file holds the private key, hence the access for its owner only, on top of the
        // encryption.
        writeFileAtomically(
            positional[1], loaded.result()->toEncryptedPem(passphrase(true)), FileAccess::OwnerOnly);
        printLine(positional[1]);
    } else if (action == QLatin1String("remove")) {
        // Saving no key is how the key is removed. requireKey is not called, so this command does
        // not refuse when no key is set up.
        awaitFuture(keys.save(std::nullopt));
    } else {
        throw UsageError("unknown ACTION: expected create, show, export, import, export-public or remove");
    }
    return 0;
}

} // namespace vexo::cli
