#include "utils/logging.h"

Q_LOGGING_CATEGORY(lcStandard, "vexo.standard")
Q_LOGGING_CATEGORY(lcModel, "vexo.model")
Q_LOGGING_CATEGORY(lcStore, "vexo.store")
Q_LOGGING_CATEGORY(lcArchive, "vexo.archive")
Q_LOGGING_CATEGORY(lcCsv, "vexo.csv")
