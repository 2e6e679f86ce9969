#pragma once

// QML names of the helpers the screens create for themselves.

#include "archive_check_provider.h"
#include "batch_upload_provider.h"

#include <QtQml/qqmlregistration.h>

namespace vexo {

struct BatchUploadProviderForeign {
    Q_GADGET
    QML_FOREIGN(vexo::BatchUploadProvider)
    QML_NAMED_ELEMENT(BatchUploadProvider)
};

struct ArchiveCheckProviderForeign {
    Q_GADGET
    QML_FOREIGN(vexo::ArchiveCheckProvider)
    QML_NAMED_ELEMENT(ArchiveCheckProvider)
};

} // namespace vexo
