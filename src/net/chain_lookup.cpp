/*
 * Asks a node about a certificate hash and turns its reply, or the failure to get one, into a
 * ChainAnswer.
 */
#include "chain_lookup.h"

#include "models/profile_record.h"
#include "utils/errors.h"

namespace vexo {

QFuture<ChainAnswer> lookUpRegistration(ElectrumService &service, const QString &contentHash)
{
    // Copied before the request, so the answer names this address and the continuations need no
    // reference to the service.
    const QString node = service.nodeAddress();
    return service.verifyProfile(contentHash)
        .then([node](const Json &profile) {
            if (profile.is_null())
                return ChainAnswer{ChainAnswer::Status::NotFound, node, {}, {}, {}, 0};
            // Read as the store records a profile, so the page and a recorded certificate agree.
            const PortableContent read = withProfile(PortableContent(), profile, DateTime());
            return ChainAnswer{ChainAnswer::Status::Found, node, {}, read.owner(), read.creator(), read.rps()};
        })
        .onFailed([node](const std::exception &error) {
            // An exception thrown while the profile is being read also ends here, not only a
            // failed request.
            return ChainAnswer{ChainAnswer::Status::Unreachable, node, errorMessage(error), {}, {}, 0};
        });
}

} // namespace vexo
