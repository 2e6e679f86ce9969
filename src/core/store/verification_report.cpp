/*
 * Words the outcome of a verification for people and for callers, and checks the certificate data
 * itself. checkCertificateData first has the standard validate the stored data, then hashes what
 * validation returned and compares that with the recorded hash; the first step to fail decides the
 * report. text and failureKey each switch over the same enum, so a new failure needs a case in
 * both.
 */
#include "store/verification_report.h"

#include "standards/content_standard.h"
#include "store/store_log.h"
#include "utils/errors.h"

namespace vexo {

QString VerificationReport::text() const
{
    // Without a default label the compiler can warn when a failure has no case; the return after
    // the switch serves only values outside the enum.
    switch (failure) {
    case Failure::None:
        return {};
    case Failure::UnknownStandard:
        return QStringLiteral("Unknown standard: %1").arg(subject);
    case Failure::FileCount:
        // The subject is already the whole phrase, both counts included.
        return subject;
    case Failure::FileMissing:
        return QStringLiteral("File %1 is missing").arg(subject);
    case Failure::FileUnreadable:
        // One arg() call with both values fills the places in a single pass, so a part named "a%2"
        // keeps its name; chained calls would put the detail into it.
        return QStringLiteral("File %1 cannot be read: %2").arg(subject, detail);
    case Failure::FileChanged:
        return QStringLiteral("File %1 was changed: recorded hash %2, computed hash %3")
            .arg(subject, recorded, computed);
    case Failure::InvalidData:
        return QStringLiteral("The certificate data is no longer valid: %1").arg(detail);
    case Failure::DataChanged:
        return QStringLiteral(
            "The certificate data no longer matches its hash: recorded hash %1, computed hash %2")
            .arg(recorded, computed);
    }
    return {};
}

QString VerificationReport::failureKey() const
{
    switch (failure) {
    case Failure::None:
        return {};
    case Failure::UnknownStandard:
        return QStringLiteral("unknownStandard");
    case Failure::FileCount:
        return QStringLiteral("fileCount");
    case Failure::FileMissing:
        return QStringLiteral("fileMissing");
    case Failure::FileUnreadable:
        return QStringLiteral("fileUnreadable");
    case Failure::FileChanged:
        return QStringLiteral("fileChanged");
    case Failure::InvalidData:
        return QStringLiteral("invalidData");
    case Failure::DataChanged:
        return QStringLiteral("dataChanged");
    }
    return {};
}

VerificationReport checkCertificateData(const ContentStandard &standard, const PortableContent &content)
{
    using Failure = VerificationReport::Failure;
    storeLog(QStringLiteral("Validating standard data..."));
    Json validated;
    // Only validation is covered: its exception becomes an InvalidData report, while one thrown by
    // computeHash below reaches the caller.
    try {
        validated = standard.validateData(content.standardData());
    } catch (const std::exception &error) {
        storeLog(QStringLiteral("Standard data validation failed: %1").arg(errorText(error)));
        return { .failure = Failure::InvalidData, .detail = errorMessage(error) };
    }
    storeLog(QStringLiteral("Standard data validation successful"));
    storeLog(QStringLiteral("Validated data: %1").arg(QString::fromStdString(toCompactJson(validated))));
    storeLog(QStringLiteral("Verifying content hash..."));
    // The hash is taken over the validated JSON, not the stored one, so a change to what
    // validateData returns can make untouched certificates report DataChanged.
    const QString computed = standard.computeHash(validated);
    storeLog(QStringLiteral("Computed content hash: %1").arg(computed));
    storeLog(QStringLiteral("Expected content hash: %1").arg(content.contentHash()));
    // An exact comparison: a recorded hash that differs only in letter case counts as changed.
    if (computed != content.contentHash()) {
        storeLog(QStringLiteral("Content hash verification failed"));
        return { .failure = Failure::DataChanged, .recorded = content.contentHash(), .computed = computed };
    }
    storeLog(QStringLiteral("Content verification successful"));
    // The default report has Failure::None, which is what verified() tests.
    return {};
}

} // namespace vexo
