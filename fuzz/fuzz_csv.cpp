// Feeds arbitrary bytes to the CSV reader of batch creation, as a file picked by the user would
// be, and checks that what the codec reads writes back to the same rows.

#include "csv/csv_codec.h"
#include "csv/csv_service.h"

#include <QByteArray>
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
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    try {
        const std::vector<vexo::CsvRow> rows = vexo::CsvCodec::parse(text);
        // A last row of one empty value is written as nothing, so it alone may not come back.
        const bool exact = rows.empty() || rows.back() != vexo::CsvRow { "" };
        if (exact && vexo::CsvCodec::parse(vexo::CsvCodec::write(rows)) != rows)
            std::terminate();
    } catch (const std::exception &) {
    }
    try {
        vexo::CSVService().parseCertificateText(QByteArray(text.data(), static_cast<qsizetype>(text.size())));
    } catch (const std::exception &) {
        // Refusing the file is a normal outcome.
    }
    return 0;
}
