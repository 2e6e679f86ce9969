// Feeds arbitrary bytes to the metadata decoding of a stored content, as a damaged or planted
// contents/{id}.json would be read at start-up, and writes back what it accepts.

#include "models/portable_content.h"
#include "standards/z5_certificate_standard.h"
#include "store/store_paths.h"
#include "utils/json.h"

#include <QLoggingCategory>

#include <cstddef>
#include <cstdint>
#include <exception>
#include <string_view>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    QLoggingCategory::setFilterRules(QStringLiteral("vexo.*=false"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const vexo::Z5CertificateStandard standard;
    try {
        const vexo::Json json = vexo::parseJson(std::string_view(reinterpret_cast<const char *>(data), size));
        if (!json.is_object())
            return 0;
        const vexo::PortableContent content = vexo::PortableContent::fromJson(json);
        vexo::storePaths::requireCanonicalIds(content);
        // What was accepted must write back and read again as the same record.
        const std::string text = content.toJsonText();
        if (vexo::PortableContent::fromJson(vexo::parseJson(text)).toJsonText() != text)
            std::terminate();
        vexo::Z5CertificateStandard::nullRequiredFields(content.standardData());
        standard.computeHash(standard.validateData(content.standardData()));
    } catch (const std::exception &) {
        // Refusing the input is the expected outcome for almost every case.
    }
    return 0;
}
