/*
 * Defines the client's logging category; by default debug messages stay off.
 */
#include "electrum_logging.h"

Q_LOGGING_CATEGORY(lcElectrum, "vexo.electrum", QtWarningMsg)
