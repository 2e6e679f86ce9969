#pragma once

#include <QLoggingCategory>

// One category per area of the core; trace lines are worded for the console, in English. They
// are debug messages, off unless enabled (vexocert -v, or QT_LOGGING_RULES="vexo.*.debug=true").
Q_DECLARE_LOGGING_CATEGORY(lcStandard) // vexo.standard
Q_DECLARE_LOGGING_CATEGORY(lcModel)    // vexo.model
Q_DECLARE_LOGGING_CATEGORY(lcStore)    // vexo.store
Q_DECLARE_LOGGING_CATEGORY(lcArchive)  // vexo.archive
Q_DECLARE_LOGGING_CATEGORY(lcCsv)      // vexo.csv
