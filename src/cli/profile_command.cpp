/*
 * Asks a node for the on-chain profile of a certificate hash, prints it as compact JSON and, with
 * --record, copies it into the stored certificates of that hash. The store is touched only after
 * the lookup has given a profile, so a failed lookup changes no certificate. Printing comes before
 * recording, so the JSON is shown even when recording then fails.
 */
#include "await_future.h"
#include "commands.h"
#include "node_options.h"

#include "electrum_service.h"
#include "models/profile_record.h"
#include "qr_payload.h"
#include "store/content_service.h"
#include "utils/errors.h"

#include <iostream>

namespace vexo::cli {

namespace {

// Writes the profile into every stored certificate with that hash, as the content list does.
int recordProfile(const CliContext &context, const QString &contentHash, const Json &profile)
{
    ContentService store(context.documentsDir);
    // Several certificates can share one hash, and each of them gets the profile.
    const QList<StoredContent> matching = store.loadContentsWithHash(contentHash);
    for (const StoredContent &stored : matching)
        store.updateContent(withProfile(stored.content, profile, DateTime::currentLocal()));
    // Zero tells the caller that no stored certificate has the hash.
    return static_cast<int>(matching.size());
}

} // namespace

int runProfileCommand(const CliContext &context, const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Looks up the on-chain profile of a certificate hash on the ElectrumX node of the settings\n"
        "(or the one given) and prints it as JSON. A scanned \"UR:VERIFY-PROFILE/HASH\" or\n"
        "\"UR:SEND-RPS/HASH\" stands for its HASH."));
    parser.addPositionalArgument(
        QStringLiteral("hash"), QStringLiteral("The certificate hash."), QStringLiteral("HASH"));
    const NodeOptions nodeOptions;
    nodeOptions.addTo(parser);
    const QCommandLineOption recordOption(QStringLiteral("record"),
        QStringLiteral(
            "Write owner, creator and reputation points into the stored certificates with this hash."));
    parser.addOption(recordOption);
    if (!parseCommandLine(parser, arguments))
        return 0;
    if (parser.positionalArguments().size() != 1)
        throw UsageError("profile takes one certificate hash");
    // The prefix of a scanned code is taken off once, here, so the lookup, the messages and the
    // recording all use the same bare hash.
    const QString contentHash = payloadValue(parser.positionalArguments().first());

    ElectrumService electrum;
    const std::unique_ptr<StoredNodes> nodes = nodeOptions.open(parser);
    // The node has to be set before verifyProfile() starts the request.
    nodes->configure(electrum);

    const QFuture<Json> lookup = electrum.verifyProfile(contentHash);
    Json profile;
    try {
        awaitFuture(lookup);
        profile = lookup.result();
    } catch (const std::exception &error) {
        // Failures of the wait and of result() both leave as VexoError, with the text errorText()
        // draws from them.
        throw VexoError(errorText(error));
    }
    // A node that answers without a profile is not a failed lookup, but there is nothing to show.
    if (profile.is_null())
        throw VexoError(QStringLiteral("No profile information found for %1").arg(contentHash));
    printLine(toCompactJson(profile));

    if (parser.isSet(recordOption)) {
        const int recorded = recordProfile(context, contentHash, profile);
        if (recorded == 0)
            throw VexoError(
                QStringLiteral("No stored certificate has the certificate hash %1").arg(contentHash));
        // The count goes to stderr and not through printLine(), which carries the JSON a script
        // may parse.
        std::cerr << "Recorded the profile in " << recorded << " stored certificate(s)\n";
    }
    return 0;
}

} // namespace vexo::cli
