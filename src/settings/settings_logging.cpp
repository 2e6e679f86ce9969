/*
 * Defines the settings log category, silent below warnings unless configured otherwise.
 */
#include "settings_logging.h"

Q_LOGGING_CATEGORY(lcSettings, "vexo.settings", QtWarningMsg)
