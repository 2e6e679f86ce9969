#pragma once

#include "models/portable_content.h"

#include <QString>

namespace vexo {

class ContentStandard;

// What a verification of a stored content found: nothing, or the first failure with the facts
// that show it, so a user learns what failed instead of a guess.
struct VerificationReport {
    enum class Failure {
        None,
        UnknownStandard, // subject: the standard's name
        FileCount, // subject: "{files} files for {parts} parts"
        FileMissing, // subject: the part's name
        FileUnreadable, // subject: the part's name; detail: the error
        FileChanged, // subject: the part's name; recorded and computed hashes
        InvalidData, // detail: why the data is refused
        DataChanged, // recorded and computed certificate hashes
    };

    Failure failure = Failure::None;
    QString subject;
    QString detail;
    QString recorded;
    QString computed;

    bool verified() const { return failure == Failure::None; }
    // One English sentence for the console and vexocert; empty when verified.
    QString text() const;
    // A stable key for the failure ("fileChanged", ...), for callers that word it themselves.
    QString failureKey() const;
};

// Whether the content's certificate data still validates and still gives its recorded hash.
// Writes each step on the store's console.
VerificationReport checkCertificateData(const ContentStandard &standard, const PortableContent &content);

} // namespace vexo
