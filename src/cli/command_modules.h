#pragma once

#include "cli_command.h"

#include <QCoreApplication>

#include <memory>

// vexocert links only what the store's own commands need; the commands that need the settings,
// the keychain and the node, or Qt Gui and the PDF and barcode libraries, live in modules of
// their own in the package's private folder (see src/cli/CMakeLists.txt), loaded only to run one
// of them. These are the modules' entry points, looked up by name.
namespace vexo::cli {

enum class CommandModule {
    Settings, // vexocert-settings.so
    Documents, // vexocert-documents.so
};

using CommandFunction = int (*)(const CliContext &, const QStringList &arguments);
// Every module's: its command of this name (ASCII), or null for a name it does not have.
using ModuleCommandLookup = CommandFunction (*)(const char *name);
inline constexpr char kModuleCommandSymbol[] = "vexocertModuleCommand";
// The document module's: the application object its commands draw with, a QGuiApplication.
using DocumentApplicationFactory = QCoreApplication *(*)(int &argc, char **argv);
inline constexpr char kDocumentApplicationSymbol[] = "vexocertDocumentApplication";

// Runs the module's command `name`, loading the module on first use. Throws VexoError when the
// module cannot be loaded or lacks the command.
int runModuleCommand(
    CommandModule module, const QString &name, const CliContext &context, const QStringList &arguments);

// The document module's application object, made before any other (it decides the platform).
std::unique_ptr<QCoreApplication> makeDocumentApplication(int &argc, char *argv[]);

} // namespace vexo::cli
