#pragma once

#include "utils/json.h"

#include <QList>
#include <QString>

namespace vexo {

// What one node said about a certificate hash. The core only reads it; the network layer fills it.
struct ChainAnswer {
    enum class Status { Found, NotFound, Unreachable };
    Status status = Status::NotFound;
    QString node; // "host:port" as dialled
    QString error; // why the node could not answer (Unreachable)
    QString owner;
    QString creator;
    qint64 rps = 0;
    Json profile; // the profile as the node sent it (Found), for steps that read more of it

    // A certificate counts as registered once its reputation points are above 0.
    bool registered() const { return status == Status::Found && rps > 0; }
    // Two nodes agree when they say the same about the registration and who holds it; reputation
    // points may differ by a block between nodes and are shown, not compared.
    bool agreesWith(const ChainAnswer &other) const;
};

// The answers of every node asked about one hash, main node first, and what they say together.
// A node that could not be asked says nothing: it neither confirms nor denies a registration.
struct ChainQuorum {
    enum class Outcome {
        Registered, // every node that answered says registered, and one at least answered
        NotRegistered, // every node that answered says not registered
        Disagree, // the nodes that answered say different things
        NoAnswer // no node could be asked
    };
    QList<ChainAnswer> answers;

    Outcome outcome() const;
    // The answer every answering node gave (the main node's wording), or none unless they agree.
    const ChainAnswer *agreedAnswer() const;
};

} // namespace vexo
