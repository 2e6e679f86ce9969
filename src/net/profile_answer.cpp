/*
 * Decides whether a node's JSON answer counts as the profile of the hash that was asked for. The
 * hash members are compared first, and one mismatch refuses the answer even if the other matches.
 * The remaining members count by presence alone, so an "owner" of null is enough.
 */
#include "profile_answer.h"

#include "electrum_service.h"

namespace vexo {

namespace {

const char *const readMembers[] = { "owner", "creator", "rps" };
const char *const hashMembers[] = { "hash", "scripthash" };

} // namespace

QString profileAnswerProblem(const Json &answer, const QString &contentHash)
{
    if (!answer.is_object())
        return ElectrumService::tr("The profile is not a JSON object");
    bool carriesProfile = false;
    for (const char *member : hashMembers) {
        if (!answer.contains(member))
            continue;
        const Json &named = answer[member];
        // A hash member that is no string, such as 5 or null, is refused like a wrong hash and
        // quoted as compact JSON.
        if (!named.is_string()
            || QString::fromStdString(named.get<std::string>()).compare(contentHash, Qt::CaseInsensitive)
                != 0)
            return ElectrumService::tr("The answer is the profile of %1, not of %2")
                .arg(QString::fromStdString(
                         named.is_string() ? named.get<std::string>() : toCompactJson(named)),
                    contentHash);
        carriesProfile = true;
    }
    for (const char *member : readMembers)
        carriesProfile = carriesProfile || answer.contains(member);
    if (!carriesProfile)
        return ElectrumService::tr("The answer has none of the members of a profile (owner, creator, rps)");
    return {};
}

} // namespace vexo
