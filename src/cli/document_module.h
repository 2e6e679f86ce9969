#pragma once

#include "cli_command.h"

#include <QCoreApplication>

#include <memory>

// The commands that need Qt Gui and the PDF and barcode libraries live in a module of their own
// (vexocert-documents.so in the package's private folder), which vexocert loads only to run one
// of them. These are the module's two entry points, looked up by name.
namespace vexo::cli {

using CommandFunction = int (*)(const CliContext &, const QStringList &arguments);
// The module's command of this name (ASCII), or null for a name it does not have.
using DocumentCommandLookup = CommandFunction (*)(const char *name);
// The application object the module's commands draw with: a QGuiApplication.
using DocumentApplicationFactory = QCoreApplication *(*)(int &argc, char **argv);

inline constexpr char kDocumentCommandSymbol[] = "vexocertDocumentCommand";
inline constexpr char kDocumentApplicationSymbol[] = "vexocertDocumentApplication";

// Runs the module's command `name`, loading the module on first use. Throws VexoError when the
// module cannot be loaded or lacks the command.
int runDocumentCommand(const QString &name, const CliContext &context, const QStringList &arguments);

// The module's application object, made before any other (it decides the platform).
std::unique_ptr<QCoreApplication> makeDocumentApplication(int &argc, char *argv[]);

} // namespace vexo::cli
