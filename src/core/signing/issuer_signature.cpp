#include "signing/issuer_signature.h"

#include "models/portable_content.h"
#include "signing/signed_form.h"
#include "utils/errors.h"
#include "utils/json.h"

namespace vexo {

namespace {

constexpr std::string_view kFormat = "vexo-issuer-signature/1";
constexpr std::string_view kAlgorithm = "Ed25519";
// A real entry is well under a kilobyte.
constexpr qsizetype kMaxEntryBytes = 64 * 1024;

std::string textMember(const Json &json, const char *name)
{
    const auto found = json.find(name);
    if (found == json.end() || !found->is_string())
        throw VexoError(QStringLiteral("Invalid signature.json: \"%1\" is missing or not a text")
                            .arg(QLatin1String(name)));
    return found->get<std::string>();
}

} // namespace

IssuerSignature::IssuerSignature(QByteArray text, PublicKey publicKey, QByteArray signature)
    : m_text(std::move(text))
    , m_publicKey(std::move(publicKey))
    , m_signature(std::move(signature))
{
}

IssuerSignature IssuerSignature::sign(const SigningKey &key, const PortableContent &content)
{
    const QByteArray signature = key.sign(signedForm(content));
    const Json entry { { "format", kFormat }, { "algorithm", kAlgorithm },
        { "fingerprint", key.publicKey().fingerprint().toStdString() },
        { "publicKey", key.publicKey().toPem().toStdString() },
        { "signature", signature.toBase64().toStdString() } };
    return IssuerSignature(QByteArray::fromStdString(toCompactJson(entry)), key.publicKey(), signature);
}

IssuerSignature IssuerSignature::fromText(const QByteArray &text)
{
    if (text.size() > kMaxEntryBytes)
        throw VexoError(
            QStringLiteral("Invalid signature.json: it is too large (%1 bytes)").arg(text.size()));
    const Json json = parseJson(std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
    if (!json.is_object())
        throw VexoError(QStringLiteral("Invalid signature.json: not a JSON object"));
    if (textMember(json, "format") != kFormat)
        throw VexoError(QStringLiteral("Invalid signature.json: unknown format"));
    if (textMember(json, "algorithm") != kAlgorithm)
        throw VexoError(QStringLiteral("Invalid signature.json: unknown algorithm %1")
                            .arg(QString::fromStdString(textMember(json, "algorithm"))));
    PublicKey key = PublicKey::fromPem(QByteArray::fromStdString(textMember(json, "publicKey")));
    const auto signature = QByteArray::fromBase64Encoding(
        QByteArray::fromStdString(textMember(json, "signature")), QByteArray::AbortOnBase64DecodingErrors);
    if (!signature)
        throw VexoError(QStringLiteral("Invalid signature.json: the signature is not base64"));
    return IssuerSignature(text, std::move(key), *signature);
}

bool IssuerSignature::matches(const PortableContent &content) const
{
    return m_publicKey.verify(signedForm(content), m_signature);
}

} // namespace vexo
