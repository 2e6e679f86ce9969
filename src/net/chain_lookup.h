#pragma once

#include "electrum_service.h"
#include "check/archive_check_report.h"

#include <QFuture>

namespace vexo {

// Asks the service's node for the profile of a certificate hash and reads the reply as a
// registration. Never fails: a node that cannot be asked is an answer of its own (Unreachable),
// kept apart from a node that answered without a profile (NotFound).
QFuture<ChainAnswer> lookUpRegistration(ElectrumService &service, const QString &contentHash);

} // namespace vexo
