/*
 * Converts between the QVariant values QML works with and JSON, and builds the map a screen shows
 * for one record. The two converters mirror each other, each calling itself for the elements of
 * lists and maps. contentToVariantMap() passes the record's standard data through
 * variantFromJson() and both of its timestamps through displayDateTime(). Nothing is kept between
 * calls.
 */
#include "variant_json.h"

#include "content_collection.h"

#include <QVariantList>

namespace vexo {

Json jsonFromVariant(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::UnknownType:
    // An invalid QVariant and a null pointer both become JSON null; on the way back null gives an
    // invalid QVariant.
    case QMetaType::Nullptr:
        return nullptr;
    case QMetaType::Bool:
        return value.toBool();
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return value.toLongLong();
    case QMetaType::Double:
    case QMetaType::Float:
        return value.toDouble();
    case QMetaType::QString:
        return value.toString().toStdString();
    case QMetaType::QStringList:
    // toList() also turns a string list into variants, so both list types share this branch.
    case QMetaType::QVariantList: {
        // Starting from array() makes an empty list come out as [] and not as null, which a
        // default Json would be.
        Json list = Json::array();
        for (const QVariant &element : value.toList())
            list.push_back(jsonFromVariant(element));
        return list;
    }
    case QMetaType::QVariantMap: {
        Json object = Json::object();
        const QVariantMap map = value.toMap();
        for (auto it = map.cbegin(); it != map.cend(); ++it)
            object[it.key().toStdString()] = jsonFromVariant(it.value());
        return object;
    }
    // The calls below end after one more step at this level, as toMap() and toList() return types
    // that have their own case above. Whatever converts to neither is stored as text.
    default:
        // A JS value QML did not unwrap (e.g. a QJSValue): take what it converts to.
        if (value.canConvert<QVariantMap>())
            return jsonFromVariant(value.toMap());
        if (value.canConvert<QVariantList>())
            return jsonFromVariant(value.toList());
        return value.toString().toStdString();
    }
}

QVariant variantFromJson(const Json &value)
{
    switch (value.type()) {
    case Json::value_t::null:
    case Json::value_t::discarded:
        return {};
    case Json::value_t::boolean:
        return value.get<bool>();
    case Json::value_t::number_integer:
        return QVariant::fromValue(value.get<qint64>());
    // The JSON parser stores a non-negative integer such as 5 as unsigned, so it arrives here and
    // not in the signed case; quint64 keeps values above the signed range intact.
    case Json::value_t::number_unsigned:
        return QVariant::fromValue(value.get<quint64>());
    case Json::value_t::number_float:
        return value.get<double>();
    case Json::value_t::string:
        return QString::fromStdString(value.get_ref<const std::string &>());
    case Json::value_t::array: {
        QVariantList list;
        for (const Json &element : value)
            list.append(variantFromJson(element));
        return list;
    }
    case Json::value_t::object: {
        QVariantMap map;
        for (const auto &[key, element] : value.items())
            map.insert(QString::fromStdString(key), variantFromJson(element));
        return map;
    }
    case Json::value_t::binary:
        break;
    }
    return {};
}

QString displayDateTime(const DateTime &moment)
{
    // Only the separator changes: the digits and any zone suffix stay as toIso8601() gives them,
    // with no shift to local time.
    QString text = QString::fromStdString(moment.toIso8601());
    text.replace(QLatin1Char('T'), QLatin1Char(' '));
    return text;
}

QVariantMap contentToVariantMap(const PortableContent &content)
{
    // Taken once, as both standardData and certificateTags below are made from it.
    const Json data = content.standardData();
    QVariantList parts;
    for (const ContentPart &part : content.parts()) {
        parts.append(QVariantMap { { QStringLiteral("id"), part.id() },
            { QStringLiteral("name"), part.name() }, { QStringLiteral("hash"), part.hash() },
            { QStringLiteral("mimeType"), part.mimeType() }, { QStringLiteral("size"), part.size() } });
    }
    // Screens look these keys up by name, and a renamed one reads as undefined in QML without an
    // error.
    return {
        { QStringLiteral("id"), content.id() },
        { QStringLiteral("name"), content.name() },
        { QStringLiteral("description"), content.description() },
        { QStringLiteral("standardName"), content.standardName() },
        { QStringLiteral("standardVersion"), content.standardVersion() },
        { QStringLiteral("standardData"), variantFromJson(data) },
        { QStringLiteral("contentHash"), content.contentHash() },
        { QStringLiteral("parts"), parts },
        { QStringLiteral("createdAt"), displayDateTime(content.createdAt()) },
        { QStringLiteral("updatedAt"), displayDateTime(content.updatedAt()) },
        { QStringLiteral("owner"), content.owner() },
        { QStringLiteral("creator"), content.creator() },
        { QStringLiteral("rps"), content.rps() },
        { QStringLiteral("tags"), content.tags() },
        { QStringLiteral("certificateTags"), certificateTags(data) },
    };
}

} // namespace vexo
