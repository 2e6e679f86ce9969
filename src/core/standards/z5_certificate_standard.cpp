#include "standards/z5_certificate_standard.h"

#include "models/content_tags.h"

#include "utils/date_utils.h"
#include "utils/errors.h"
#include "utils/json_member_scan.h"
#include "utils/logging.h"
#include "utils/sha256.h"
#include "utils/text.h"
#include "utils/trace_json.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <string_view>

namespace vexo {

namespace {

// The order of the error message.
constexpr std::array<std::string_view, 6> certificateTypes { "degree", "attendance", "appreciation",
    "participation", "completion", "honor" };

constexpr std::array<std::string_view, 4> otherRequiredFields { "recipient", "issuer", "description",
    "date" };

// The hash fields in canonical order.
constexpr std::array<std::string_view, 9> hashFields { "type", "recipient", "issuer", "description", "date",
    "duration", "event", "location", "certificate_id" };

[[noreturn]] void failMissing(std::string_view key)
{
    throw VexoError(QStringLiteral("Missing or empty required field: %1").arg(QLatin1StringView(key)));
}

std::string lowerCase(std::string text)
{
    // A certificate type is nearly always ASCII; spare it the round trip through QString.
    if (std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
        for (char &c : text)
            c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
        return text;
    }
    return QString::fromStdString(text).toLower().toStdString();
}

bool isNullOrEmptyText(const Json &value)
{
    return value.is_null() || (value.is_string() && value.get_ref<const std::string &>().empty());
}

// A hash field as the rules read it: a text, or another value by its compact JSON.
struct HashField {
    enum class Kind { absent, null, text, json };
    Kind kind = Kind::absent;
    std::string_view text;
};
using HashFields = std::array<HashField, hashFields.size()>;

constexpr std::size_t fieldIndex(std::string_view key)
{
    return static_cast<std::size_t>(
        std::find(hashFields.begin(), hashFields.end(), key) - hashFields.begin());
}
constexpr std::size_t typeIndex = fieldIndex("type");
constexpr std::size_t dateIndex = fieldIndex("date");

// The hash fields of data; compactJson keeps the text of each value that is not text or null.
HashFields hashFieldsOf(const Json &data, std::array<std::string, hashFields.size()> &compactJson)
{
    HashFields fields;
    for (std::size_t i = 0; i < hashFields.size(); ++i) {
        const auto found = data.find(hashFields[i]);
        if (found == data.end())
            continue;
        if (found->is_string()) {
            fields[i] = { HashField::Kind::text, found->get_ref<const std::string &>() };
        } else if (found->is_null()) {
            fields[i].kind = HashField::Kind::null;
        } else {
            compactJson[i] = toCompactJson(*found);
            fields[i] = { HashField::Kind::json, compactJson[i] };
        }
    }
    return fields;
}

bool isPresent(const HashField &field)
{
    // Only a text can be blank: every other value's text form is a non-empty JSON word.
    return field.kind != HashField::Kind::absent
        && (field.kind != HashField::Kind::text || !trimmedView(field.text).empty());
}

// textForm() of the value.
std::string_view textOf(const HashField &field)
{
    return field.kind == HashField::Kind::null ? std::string_view("null") : field.text;
}

// The type and date as validation gives them; throws at the first rule the data breaks.
struct RequiredFields {
    std::string type;
    std::string date;
};

RequiredFields checkRequiredFields(const HashFields &fields)
{
    const HashField &typeField = fields[typeIndex];
    if (!isPresent(typeField))
        failMissing("type");
    std::string type = trimWhitespace(lowerCase(std::string(textOf(typeField))));
    if (std::find(certificateTypes.begin(), certificateTypes.end(), type) == certificateTypes.end()) {
        throw VexoError(QStringLiteral("Invalid certificate type: %1. Allowed types: %2")
                            .arg(QString::fromStdString(type),
                                Z5CertificateStandard::certificateTypeNames().join(QStringLiteral(", "))));
    }

    for (const std::string_view key : otherRequiredFields) {
        if (!isPresent(fields[fieldIndex(key)]))
            failMissing(key);
    }
    const std::string dateText(textOf(fields[dateIndex]));
    std::optional<std::string> date = CertificateDateUtils::parseAndStandardizeDate(dateText);
    if (!date) {
        // Converted as a whole: on its own, a text that starts with U+FEFF would lose it.
        throw VexoError(QString::fromStdString(
            "Could not parse date: \"" + dateText + "\". Please use a valid date format."));
    }
    return { std::move(type), std::move(*date) };
}

// One "key":value member of the canonical JSON.
void appendMember(std::string &json, std::string_view key)
{
    if (json.size() > 1)
        json += ',';
    json += '"';
    json += key;
    json += "\":";
}

// The bytes of canonicalJson(validateData(data)), without building the validated object.
void writeCanonicalJson(const HashFields &fields, std::string &json)
{
    const RequiredFields required = checkRequiredFields(fields);
    json.assign("{");
    for (std::size_t i = 0; i < hashFields.size(); ++i) {
        const HashField &field = fields[i];
        // Each value as validateData leaves it: type and date replaced, texts trimmed, null
        // and empty texts left out.
        std::string_view text;
        if (i == typeIndex)
            text = required.type;
        else if (i == dateIndex)
            text = required.date;
        else if (field.kind == HashField::Kind::text)
            text = trimmedView(field.text);
        else if (field.kind != HashField::Kind::json)
            continue;
        else {
            appendMember(json, hashFields[i]);
            json += field.text;
            continue;
        }
        if (text.empty())
            continue;
        appendMember(json, hashFields[i]);
        appendJsonString(json, text);
    }
    json += '}';
}

} // namespace

QStringList Z5CertificateStandard::certificateTypeNames()
{
    QStringList names;
    for (const std::string_view name : certificateTypes)
        names << QString::fromLatin1(name);
    return names;
}

QStringList Z5CertificateStandard::nullRequiredFields(const Json &data)
{
    QStringList fields;
    const auto addIfNull = [&](std::string_view key) {
        const auto found = data.find(key);
        if (found != data.end() && found->is_null())
            fields.append(QLatin1StringView(key));
    };
    addIfNull("type");
    for (const std::string_view key : otherRequiredFields)
        addIfNull(key);
    return fields;
}

Json Z5CertificateStandard::validateData(const Json &data) const
{
    qCDebug(lcStandard).noquote() << QStringLiteral("\nValidating Z5-CERT-HASH data...");
    qCDebug(lcStandard).noquote() << QStringLiteral("Data: %1").arg(traceJson(data));

    std::array<std::string, hashFields.size()> compactJson;
    RequiredFields required = checkRequiredFields(hashFieldsOf(data, compactJson));

    // One pass: replace type and date, trim texts, turn tags into a list, and drop what is
    // null or empty text afterwards (an empty tag list stays). Key order is kept.
    Json result = Json::object();
    auto &members = result.get_ref<Json::object_t &>();
    members.reserve(data.size());
    for (const auto &[key, original] : data.items()) {
        Json value = key == "type" ? Json(required.type)
            : key == "date"        ? Json(std::move(required.date))
            : original.is_string() ? Json(trimmedView(original.get_ref<const std::string &>()))
                                   : original;
        if (key == "tags" && (value.is_array() || value.is_string()))
            value = normalisedTagList(value);
        // The keys of data are unique already, so no lookup is needed on insertion.
        if (!isNullOrEmptyText(value))
            members.emplace_back(key, std::move(value));
    }

    qCDebug(lcStandard).noquote() << QStringLiteral("Data validation successful");
    return result;
}

std::string Z5CertificateStandard::canonicalJson(const Json &validatedData)
{
    // Written member by member straight from the data, so hashing copies no value. The keys
    // are plain ASCII names that need no escaping.
    std::string json = "{";
    for (const std::string_view key : hashFields) {
        const auto found = validatedData.find(key);
        if (found == validatedData.end() || isNullOrEmptyText(*found))
            continue;
        appendMember(json, key);
        appendCompactJson(json, *found);
    }
    json += '}';
    return json;
}

Sha256::Hex Z5CertificateStandard::hashData(const Json &data, std::string &canonical) const
{
    if (lcStandard().isDebugEnabled()) {
        canonical = computeCanonicalHash(validateData(data)).canonical; // step by step, for its trace lines
    } else {
        std::array<std::string, hashFields.size()> compactJson;
        writeCanonicalJson(hashFieldsOf(data, compactJson), canonical);
    }
    return Sha256::hexDigits(canonical);
}

std::optional<Sha256::Hex> Z5CertificateStandard::hashDataText(
    std::string_view json, std::string &canonical) const
{
    if (lcStandard().isDebugEnabled())
        return std::nullopt;
    // Texts with escapes are decoded into it; kept from line to line like the caller's buffer.
    thread_local std::string decoded;
    std::array<JsonMemberView, hashFields.size()> members;
    if (!scanJsonMembers(json, hashFields, members, decoded))
        return std::nullopt;
    HashFields fields;
    for (std::size_t i = 0; i < hashFields.size(); ++i) {
        switch (members[i].kind) {
        case JsonMemberView::Kind::absent:
            break;
        case JsonMemberView::Kind::null:
            fields[i].kind = HashField::Kind::null;
            break;
        case JsonMemberView::Kind::text:
            fields[i] = { HashField::Kind::text, members[i].text };
            break;
        case JsonMemberView::Kind::other:
            return std::nullopt; // its compact JSON needs the value
        }
    }
    writeCanonicalJson(fields, canonical);
    return Sha256::hexDigits(canonical);
}

QString Z5CertificateStandard::computeHash(const Json &data) const
{
    return computeCanonicalHash(data).hash;
}

Z5CertificateStandard::CanonicalHash Z5CertificateStandard::computeCanonicalHash(const Json &data) const
{
    qCDebug(lcStandard).noquote() << QStringLiteral("\nComputing hash with data: %1").arg(traceJson(data));
    std::string canonical = canonicalJson(data);
    qCDebug(lcStandard).noquote()
        << QStringLiteral("Canonical JSON: %1").arg(QString::fromStdString(canonical));
    const QString hash
        = Sha256::hex(QByteArrayView(canonical.data(), static_cast<qsizetype>(canonical.size())));
    qCDebug(lcStandard).noquote() << QStringLiteral("Computed certificate hash: %1").arg(hash);
    return { std::move(canonical), hash };
}

} // namespace vexo
