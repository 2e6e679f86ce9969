/*
 * Looks for duplicate names in an archive at two levels: among its ZIP entries and within each
 * JSON object of its metadata. Both passes add phrases to one list, which is sorted at the end
 * because the hash of entry names has no fixed order.
 */
#include "archive/archive_ambiguities.h"

#include "utils/bidi_isolation.h"
#include "utils/json.h"

#include <QCoreApplication>
#include <QHash>

#include <set>
#include <string>
#include <vector>

namespace vexo {

QStringList archiveAmbiguities(const ZipReader &reader, const QByteArray &metadata)
{
    QStringList found;
    QHash<QString, int> names;
    for (const ZipReader::Entry &entry : reader.entries())
        ++names[entry.name];
    for (auto it = names.cbegin(); it != names.cend(); ++it) {
        if (it.value() <= 1)
            continue;
        const QString sentence
            = QCoreApplication::translate("ArchiveAmbiguities", "the archive holds %1 entries named %2");
        found << sentence.arg(QString::number(it.value()), leftToRightIn(sentence, it.key()));
    }
    // One set of member names per object that is still open, innermost last. In
    // {"parts":[{"id":1},{"id":2}]} each inner object gets its own set, so "id" is no duplicate.
    std::vector<std::set<std::string>> members;
    // The parsed value is dropped; only the callback's events matter, since the finished object
    // would hold each member once.
    try {
        (void)Json::parse(metadata.constData(), metadata.constData() + metadata.size(),
            [&](int, Json::parse_event_t event, Json &parsed) {
                if (event == Json::parse_event_t::object_start)
                    members.emplace_back();
                else if (event == Json::parse_event_t::object_end && !members.empty())
                    members.pop_back();
                else if (event == Json::parse_event_t::key && !members.empty()
                    && !members.back().insert(parsed.get<std::string>()).second) {
                    const QString sentence = QCoreApplication::translate(
                        "ArchiveAmbiguities", "metadata.json has the member \"%1\" twice in one object");
                    // A member present three times adds its phrase twice, once per repeat.
                    found << sentence.arg(
                        leftToRightIn(sentence, QString::fromStdString(parsed.get<std::string>())));
                }
                return true;
            });
    } catch (const std::exception &) {
        // The metadata was read already; a reader that fails here has nothing more to say.
    }
    found.sort();
    return found;
}

} // namespace vexo
