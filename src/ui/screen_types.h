#pragma once

// QML names of the helpers the screens create for themselves.

#include "batch_upload_provider.h"

#include <QtQml/qqmlregistration.h>

namespace vexo {

struct BatchUploadProviderForeign {
    Q_GADGET
    QML_FOREIGN(vexo::BatchUploadProvider)
    QML_NAMED_ELEMENT(BatchUploadProvider)
};

} // namespace vexo
