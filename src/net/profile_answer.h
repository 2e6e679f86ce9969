#pragma once

#include "utils/json.h"

#include <QString>

namespace vexo {

// What a node's answer to "blockchain.scripthash.get_profile" must be to count as the profile of
// `contentHash`. A JSON object alone is not enough, or a node answering {} for every hash would
// pass:
// - it carries at least one of the members the application reads ("owner", "creator", "rps")
//   or names the hash it is the profile of ("hash" or "scripthash");
// - "hash" and "scripthash", when present, are the hash asked for (letter case aside).
// The values of "owner", "creator" and "rps" are read as the content list always read them (an
// "rps" that is no integer keeps the old points), so they cannot make a profile count as
// registered by their type. Every other member is the node's own and passes unread. Returns
// the reason an answer is refused, or "" for a profile.
QString profileAnswerProblem(const Json &answer, const QString &contentHash);

} // namespace vexo
