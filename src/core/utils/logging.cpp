/*
 * Defines the core's logging categories with info as the lowest level enabled by default.
 */
#include "utils/logging.h"

Q_LOGGING_CATEGORY(lcStandard, "vexo.standard", QtInfoMsg)
Q_LOGGING_CATEGORY(lcModel, "vexo.model", QtInfoMsg)
Q_LOGGING_CATEGORY(lcStore, "vexo.store", QtInfoMsg)
Q_LOGGING_CATEGORY(lcArchive, "vexo.archive", QtInfoMsg)
Q_LOGGING_CATEGORY(lcCsv, "vexo.csv", QtInfoMsg)
