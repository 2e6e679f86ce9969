/*
 * Reduces what several nodes said about one hash to a single outcome: unreachable nodes are left
 * out, and the others must match the first that answered.
 */
#include "check/chain_quorum.h"

#include <algorithm>

namespace vexo {

bool ChainAnswer::agreesWith(const ChainAnswer &other) const
{
    if (registered() != other.registered())
        return false;
    // Unregistered answers agree whatever owner or creator they carry, so NotFound matches Found
    // with 0 points.
    return !registered() || (owner == other.owner && creator == other.creator);
}

const ChainAnswer *ChainQuorum::agreedAnswer() const
{
    const auto answered
        = [](const ChainAnswer &answer) { return answer.status != ChainAnswer::Status::Unreachable; };
    const auto first = std::find_if(answers.cbegin(), answers.cend(), answered);
    if (first == answers.cend())
        return nullptr;
    const bool agree = std::all_of(answers.cbegin(), answers.cend(),
        [&](const ChainAnswer &answer) { return !answered(answer) || answer.agreesWith(*first); });
    // The pointer reaches into answers and holds only while that list is neither changed nor
    // destroyed.
    return agree ? &*first : nullptr;
}

ChainQuorum::Outcome ChainQuorum::outcome() const
{
    if (std::none_of(answers.cbegin(), answers.cend(),
            [](const ChainAnswer &answer) { return answer.status != ChainAnswer::Status::Unreachable; }))
        return Outcome::NoAnswer;
    const ChainAnswer *agreed = agreedAnswer();
    if (!agreed)
        return Outcome::Disagree;
    return agreed->registered() ? Outcome::Registered : Outcome::NotRegistered;
}

} // namespace vexo
