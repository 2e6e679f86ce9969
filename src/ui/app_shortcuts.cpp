#include "app_shortcuts.h"

#include <QKeySequence>

namespace vexo {

namespace {

// The platform's first binding of `key`, or `fallback` where the platform binds none.
QString standardOr(QKeySequence::StandardKey key, const char *fallback)
{
    const QList<QKeySequence> bindings = QKeySequence::keyBindings(key);
    return bindings.isEmpty() ? QString::fromLatin1(fallback)
                              : bindings.first().toString(QKeySequence::PortableText);
}

} // namespace

QString AppShortcuts::newCertificate() const
{
    return standardOr(QKeySequence::New, "Ctrl+N");
}
QString AppShortcuts::find() const
{
    return standardOr(QKeySequence::Find, "Ctrl+F");
}
QString AppShortcuts::importArchive() const
{
    return standardOr(QKeySequence::Open, "Ctrl+O");
}
QString AppShortcuts::refresh() const
{
    return standardOr(QKeySequence::Refresh, "F5");
}
QString AppShortcuts::settings() const
{
    return standardOr(QKeySequence::Preferences, "Ctrl+,");
}
QString AppShortcuts::help() const
{
    return standardOr(QKeySequence::HelpContents, "F1");
}
QString AppShortcuts::selectAll() const
{
    return standardOr(QKeySequence::SelectAll, "Ctrl+A");
}
QString AppShortcuts::deleteItems() const
{
    return standardOr(QKeySequence::Delete, "Del");
}
QString AppShortcuts::back() const
{
    return standardOr(QKeySequence::Back, "Alt+Left");
}
QString AppShortcuts::print() const
{
    return standardOr(QKeySequence::Print, "Ctrl+P");
}
QString AppShortcuts::undo() const
{
    return standardOr(QKeySequence::Undo, "Ctrl+Z");
}

QString AppShortcuts::text(const QString &portable) const
{
    // Both formats matter: the input is parsed as portable text and only the output is native, so
    // "Ctrl+N" becomes "⌘N" on macOS.
    return QKeySequence(portable, QKeySequence::PortableText).toString(QKeySequence::NativeText);
}

} // namespace vexo
