#include "utils/logging.h"

Q_LOGGING_CATEGORY(lcStandard, "vexo.standard", QtWarningMsg)
Q_LOGGING_CATEGORY(lcModel, "vexo.model", QtWarningMsg)
Q_LOGGING_CATEGORY(lcStore, "vexo.store", QtWarningMsg)
Q_LOGGING_CATEGORY(lcArchive, "vexo.archive", QtWarningMsg)
Q_LOGGING_CATEGORY(lcCsv, "vexo.csv", QtWarningMsg)

namespace vexo {

void setLoggingVerbose(bool verbose)
{
    // A category declared without a level would print its debug lines: the rule, not each
    // declaration, keeps the programs quiet.
    QLoggingCategory::setFilterRules(verbose ? QStringLiteral("vexo.*.debug=true\nvexo.*.info=true")
                                             : QStringLiteral("vexo.*.debug=false\nvexo.*.info=false"));
}

} // namespace vexo
