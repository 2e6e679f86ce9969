// Feeds arbitrary bytes to the .pcontent decoder, as an archive handed over by anyone would be.

#include "archive/content_archive_import.h"
#include "store/content_service.h"

#include <QFile>
#include <QLoggingCategory>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <exception>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    QLoggingCategory::setFilterRules(QStringLiteral("vexo.*=false"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const QTemporaryDir work;
    static const vexo::ContentService store(work.filePath(QStringLiteral("documents")));
    // Inputs are small, so the archive-wide ratio bound is what keeps each run short.
    static const vexo::ZipLimits limits = [] {
        vexo::ZipLimits l;
        l.maxRatioFreeBytes = 1 << 20;
        return l;
    }();

    const QString input = work.filePath(QStringLiteral("input.pcontent"));
    QFile file(input);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        std::terminate();
    file.write(reinterpret_cast<const char *>(data), static_cast<qint64>(size));
    file.close();

    const QTemporaryDir parts(work.filePath(QStringLiteral("parts-XXXXXX")));
    try {
        vexo::decodeContentArchive(store, input, parts.path(), limits);
    } catch (const std::exception &) {
        // Rejecting the input is the expected outcome for almost every case.
    }
    return 0;
}
