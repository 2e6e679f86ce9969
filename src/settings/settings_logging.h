#pragma once

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcSettings) // vexo.settings: preferences, theme and the credential store
