#include "utils/errors.h"

namespace vexo {

VexoError::VexoError(const QString &message) : std::runtime_error(message.toStdString()) {}

QString VexoError::message() const { return QString::fromUtf8(what()); }

QString errorMessage(const std::exception &error) { return QString::fromUtf8(error.what()); }

QString errorText(const std::exception &error) { return QStringLiteral("Exception: ") + errorMessage(error); }

} // namespace vexo
