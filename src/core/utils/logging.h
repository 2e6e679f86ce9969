#pragma once

#include <QLoggingCategory>

// One category per area of the core; trace lines are worded for the console, in English. They
// are debug messages, off unless enabled (-v, or QT_LOGGING_RULES="vexo.*.debug=true").
Q_DECLARE_LOGGING_CATEGORY(lcStandard) // vexo.standard
Q_DECLARE_LOGGING_CATEGORY(lcModel) // vexo.model
Q_DECLARE_LOGGING_CATEGORY(lcStore) // vexo.store
Q_DECLARE_LOGGING_CATEGORY(lcArchive) // vexo.archive
Q_DECLARE_LOGGING_CATEGORY(lcCsv) // vexo.csv

namespace vexo {

// What both programs print of every vexo.* category, wherever it is declared: warnings and
// worse, or with verbose the whole trace as well. QT_LOGGING_RULES and QT_LOGGING_CONF still
// have the last word, so a single category can be turned up without -v.
void setLoggingVerbose(bool verbose);

} // namespace vexo
