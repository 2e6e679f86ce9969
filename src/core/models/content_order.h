#pragma once

#include "models/portable_content.h"

#include <QCollator>
#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <optional>

namespace vexo {

// What a list of certificates can be ordered by.
enum class ContentSortKey { Created, Name, Date, Recipient, CertificateId };

// "created", "name", "date", "recipient", "certificate-id"; nothing for any other word.
std::optional<ContentSortKey> contentSortKeyFromName(const QString &name);
QStringList contentSortKeyNames();

// The order a key starts in: newest first for the creation time, A to Z and oldest first for
// the others.
Qt::SortOrder defaultSortOrder(ContentSortKey key);

// An order of certificates by one key, in one direction and one language. Names, recipients and
// certificate ids compare as people of the locale expect (its alphabet, case and accents as secondary
// differences, numbers by value); the certificate date and the creation time compare as
// instants. Equal keys keep the newest first, then the order of the collection. Every two
// certificates of a collection compare unequal, so the order is the same however it is reached:
// by sorting them all, or by placing one at a time into an order kept elsewhere.
class ContentOrder {
public:
    ContentOrder(ContentSortKey key, Qt::SortOrder order, const QLocale &locale);

    // What a certificate at a position of its collection is compared by.
    class Item {
        friend class ContentOrder;
        std::optional<QCollatorSortKey> m_text; // nothing for the creation time
        qint64 m_createdMicros = 0;
        qsizetype m_position = 0;
    };
    Item item(const PortableContent &content, qsizetype position) const;
    // Whether a goes before b.
    bool before(const Item &a, const Item &b) const;

    // The positions of contents in this order.
    QList<qsizetype> sorted(const QList<PortableContent> &contents) const;

private:
    ContentSortKey m_key;
    bool m_ascending;
    QCollator m_collator;
};

// The positions of contents in the order asked for (see ContentOrder).
QList<qsizetype> sortedPositions(
    const QList<PortableContent> &contents, ContentSortKey key, Qt::SortOrder order, const QLocale &locale);

} // namespace vexo
