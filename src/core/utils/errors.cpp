/*
 * Carries an error's message as a QString from the throw to the text shown.
 */
#include "utils/errors.h"

namespace vexo {

VexoError::VexoError(const QString &message)
    : std::runtime_error(message.toStdString())
    , m_message(message)
{
}

QString VexoError::message() const
{
    return m_message;
}

QString errorMessage(const std::exception &error)
{
    // A VexoError caught as std::exception still gives its stored QString, NULs included.
    if (const auto *vexoError = dynamic_cast<const VexoError *>(&error))
        return vexoError->message();
    return QString::fromUtf8(error.what());
}

QString errorText(const std::exception &error)
{
    return QStringLiteral("Exception: ") + errorMessage(error);
}

} // namespace vexo
