/*
 * Passes plain text to and from the application's clipboard; a QGuiApplication must exist first.
 */
#include "system_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace vexo {

void SystemClipboard::setText(const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
}

QString SystemClipboard::text() const
{
    return QGuiApplication::clipboard()->text();
}

} // namespace vexo
