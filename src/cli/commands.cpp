/*
 * Builds the table that maps command names to their summaries and the code that runs them.
 * Commands linked into the program are held as plain function pointers; the others are wrapped by
 * inModule(), whose closure hands the call to runModuleCommand(). Building the table therefore
 * loads no library: that happens when such an entry's run is called.
 */
#include "commands.h"
#include "cli_command.h"
#include "command_modules.h"

namespace vexo::cli {

namespace {

// A command of a module, loaded when it runs.
CliCommand::Run inModule(CommandModule module, const QString &name)
{
    // Captures by value, because the closure sits in the static table long after inModule() has
    // returned and its parameters are gone. The name is what the module's own lookup is asked for:
    // "qr" here must equal the "qr" in the document module's table, or running the command throws
    // VexoError.
    return [module, name](const CliContext &context, const QStringList &arguments) {
        return runModuleCommand(module, name, context, arguments);
    };
}

} // namespace

// A new command needs an entry here to be listed. One that lives in a module also needs an entry
// under the same name in that module's table, since the two are matched only by text at run time.
const QList<CliCommand> &cliCommands()
{
    // Built on the first call and kept until exit, so callers may hold on to the returned
    // reference. The trailing true on pdf and design sets drawsText; check and qr come from the
    // same module but leave it false, so being in the document module does not by itself ask for a
    // GUI application.
    static const QList<CliCommand> commands {
        { QStringLiteral("hash"), QStringLiteral("Validate certificate data and print its certificate hash"),
            runHashCommand },
        { QStringLiteral("date"), QStringLiteral("Standardise a written date to yyyy-MM-dd"),
            runDateCommand },
        { QStringLiteral("create"),
            QStringLiteral("Create a certificate in the store from certificate data and files"),
            runCreateCommand },
        { QStringLiteral("list"), QStringLiteral("Load and verify the store, then list its certificates"),
            runListCommand },
        { QStringLiteral("show"), QStringLiteral("Print a stored certificate's metadata JSON"),
            runShowCommand },
        { QStringLiteral("verify"), QStringLiteral("Verify a stored certificate's files, data and hash"),
            runVerifyCommand },
        { QStringLiteral("export"), QStringLiteral("Write a stored certificate as a .pcontent archive"),
            inModule(CommandModule::Settings, QStringLiteral("export")) },
        { QStringLiteral("import"), QStringLiteral("Import a .pcontent archive, proving its files and hash"),
            runImportCommand },
        { QStringLiteral("verify-archive"), QStringLiteral("Check a .pcontent archive without importing it"),
            inModule(CommandModule::Settings, QStringLiteral("verify-archive")) },
        { QStringLiteral("check"),
            QStringLiteral("Check received archives, PDFs, photos and scans, or whole folders"),
            inModule(CommandModule::Documents, QStringLiteral("check")) },
        { QStringLiteral("delete"), QStringLiteral("Delete a stored certificate (its backups stay)"),
            runDeleteCommand },
        { QStringLiteral("template"), QStringLiteral("Write the certificate CSV template to fill in"),
            runTemplateCommand },
        { QStringLiteral("batch"), QStringLiteral("Create certificates from a CSV file, skipping duplicates"),
            runBatchCommand },
        { QStringLiteral("export-csv"), QStringLiteral("Export certificates to a CSV file"),
            runExportCsvCommand },
        { QStringLiteral("qr"), QStringLiteral("Render a certificate hash or an address as a QR code PNG"),
            inModule(CommandModule::Documents, QStringLiteral("qr")) },
        { QStringLiteral("pdf"), QStringLiteral("Write stored certificates as a PDF document, a page each"),
            inModule(CommandModule::Documents, QStringLiteral("pdf")), true },
        { QStringLiteral("profile"),
            QStringLiteral("Look up a certificate hash's on-chain profile on the ElectrumX node"),
            inModule(CommandModule::Settings, QStringLiteral("profile")) },
        { QStringLiteral("settings"), QStringLiteral("Show or change the node settings, language and theme"),
            inModule(CommandModule::Settings, QStringLiteral("settings")) },
        { QStringLiteral("key"),
            QStringLiteral("Create, show, export or import the institution's signing key"),
            inModule(CommandModule::Settings, QStringLiteral("key")) },
        { QStringLiteral("trust"), QStringLiteral("Add, remove or list trusted issuers of signed archives"),
            inModule(CommandModule::Settings, QStringLiteral("trust")) },
        { QStringLiteral("design"), QStringLiteral("Show or change the institution's certificate design"),
            inModule(CommandModule::Documents, QStringLiteral("design")), true },
    };
    return commands;
}

} // namespace vexo::cli
