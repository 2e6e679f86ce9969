/*
 * Compares a certificate as an archive states it with the one the import keeps, and words the
 * differences for people and for programs. hashDiffers(), profileDropped() and the ambiguities
 * decide which sentences warnings() gives. toJson() writes the same findings as members and adds
 * those sentences.
 */
#include "models/import_notice.h"

#include "utils/bidi_isolation.h"

#include <QCoreApplication>

namespace vexo {

// Leaves ambiguities empty, as two records cannot show them; the caller adds them. The profile
// fields come from recorded alone, whatever imported holds.
ImportNotice ImportNotice::of(const PortableContent &recorded, const PortableContent &imported)
{
    return { recorded.contentHash(), imported.contentHash(), recorded.owner(), recorded.creator(),
        recorded.rps() };
}

namespace {

// Only marked for translation here and looked up in valueOr(), as these are set before the program
// can load a catalogue.
const char *const notSet = QT_TRANSLATE_NOOP("ImportNotice", "not set");
const char *const noHash = QT_TRANSLATE_NOOP("ImportNotice", "(none)");

// An address or a hash inside one of the sentences below, or what stands for it when there is none.
QString valueOr(const QString &sentence, const QString &value, const char *missing)
{
    return value.isEmpty() ? QCoreApplication::translate("ImportNotice", missing)
                           : leftToRightIn(sentence, value);
}

} // namespace

QStringList ImportNotice::warnings() const
{
    QStringList texts;
    if (hashDiffers()) {
        const QString sentence = QCoreApplication::translate("ImportNotice",
            "The archive records the certificate hash %1, but its data gives %2: "
            "this is not the certificate that was registered.");
        // Both values go in by one arg() call, which does not search an inserted value for further
        // place markers, as chained calls would.
        texts << sentence.arg(
            valueOr(sentence, recordedHash, noHash), leftToRightIn(sentence, recomputedHash));
    }
    if (profileDropped()) {
        const QString sentence = QCoreApplication::translate("ImportNotice",
            "The archive's owner (%1), creator (%2) and reputation points (%3) were "
            "not taken over; look the profile up on the chain.");
        // One dropped field is enough to get here, so the others may be missing: an empty owner or
        // creator reads "not set", and missing points read 0.
        texts << sentence.arg(valueOr(sentence, droppedOwner, notSet),
            valueOr(sentence, droppedCreator, notSet), QString::number(droppedRps));
    }
    if (!ambiguities.isEmpty())
        texts << QCoreApplication::translate("ImportNotice",
            "Other programs would read this archive differently (%1); it was "
            "imported as the later entry or member reads.")
                     .arg(ambiguities.join(QStringLiteral("; ")));
    return texts;
}

Json ImportNotice::toJson() const
{
    Json json = Json::object();
    json["recordedHash"] = recordedHash.toStdString();
    json["recomputedHash"] = recomputedHash.toStdString();
    json["hashMatches"] = !hashDiffers();
    if (profileDropped())
        json["droppedProfile"] = Json { { "owner", droppedOwner.toStdString() },
            { "creator", droppedCreator.toStdString() }, { "rps", droppedRps } };
    else
        json["droppedProfile"] = nullptr;
    Json ambiguous = Json::array();
    for (const QString &text : ambiguities)
        ambiguous.push_back(text.toStdString());
    json["ambiguities"] = std::move(ambiguous);
    Json texts = Json::array();
    // These sentences follow the language of the loaded catalogue; hashMatches and droppedProfile
    // do not depend on it.
    for (const QString &text : warnings())
        texts.push_back(text.toStdString());
    json["warnings"] = std::move(texts);
    return json;
}

} // namespace vexo
