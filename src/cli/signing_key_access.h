#pragma once

#include "signing/signing_key.h"

#include <optional>

namespace vexo::cli {

// The institution's signing key as the settings keep it, none when no key is set up. Throws
// VexoError when a key is set up but the credential store cannot give it: an export must not
// quietly go out unsigned.
std::optional<SigningKey> storedSigningKey();

// The text of a key file: a key file is small, and nothing larger is read in.
QByteArray readKeyFile(const QString &path);

} // namespace vexo::cli
