/*
 * Declares the functions that carry out the commands, all with the one signature that fits both
 * CliCommand::Run and the modules' CommandFunction. That shared shape lets the command table and a
 * module's lookup table hold them interchangeably, so a change to it has to be made in all of
 * these places together.
 */
#pragma once

#include "cli_command.h"

// One function per command; each lives in its own *_command.cpp.
namespace vexo::cli {

int runHashCommand(const CliContext &context, const QStringList &arguments);
// Reads nothing from the context, as a date needs no store.
int runDateCommand(const CliContext &context, const QStringList &arguments);
int runCreateCommand(const CliContext &context, const QStringList &arguments);
int runListCommand(const CliContext &context, const QStringList &arguments);
int runShowCommand(const CliContext &context, const QStringList &arguments);
int runVerifyCommand(const CliContext &context, const QStringList &arguments);
int runDeleteCommand(const CliContext &context, const QStringList &arguments);
int runTemplateCommand(const CliContext &context, const QStringList &arguments);
int runBatchCommand(const CliContext &context, const QStringList &arguments);
int runExportCsvCommand(const CliContext &context, const QStringList &arguments);
// The program's table does not name this function: it asks the document module for "qr", and the
// module's table leads here.
int runQrCommand(const CliContext &context, const QStringList &arguments);
int runPdfCommand(const CliContext &context, const QStringList &arguments);
// Reached by name through the settings module, while its counterpart runImportCommand() is linked
// into the program directly.
int runExportCommand(const CliContext &context, const QStringList &arguments);
int runImportCommand(const CliContext &context, const QStringList &arguments);
int runVerifyArchiveCommand(const CliContext &context, const QStringList &arguments);
int runCheckCommand(const CliContext &context, const QStringList &arguments);
int runProfileCommand(const CliContext &context, const QStringList &arguments);
int runSettingsCommand(const CliContext &context, const QStringList &arguments);
int runKeyCommand(const CliContext &context, const QStringList &arguments);
int runTrustCommand(const CliContext &context, const QStringList &arguments);
int runDesignCommand(const CliContext &context, const QStringList &arguments);

} // namespace vexo::cli
