#pragma once

#include "utils/json.h"

#include <QString>

namespace vexo {

// Decides which certificate data is acceptable, normalises it and hashes it.
class ContentStandard {
public:
    virtual ~ContentStandard() = default;

    virtual QString name() const = 0;
    // A new, validated and normalised copy of data; throws VexoError when not acceptable.
    virtual Json validateData(const Json &data) const = 0;
    // The certificate hash of validated data: 64 lowercase hexadecimal digits.
    virtual QString computeHash(const Json &data) const = 0;
};

} // namespace vexo
