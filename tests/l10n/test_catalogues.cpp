// The Turkish and Arabic catalogues of the window, read from their .ts sources: the reference
// rows, and no English text translated two ways on different screens.

#include <QFile>
#include <QMultiHash>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace {

// English text -> what the catalogue shows for it, once per screen that uses it. A missing or
// unfinished translation shows the English text.
QMultiHash<QString, QString> shownTexts(const QString &language)
{
    // The build must define VEXO_TRANSLATIONS_DIR as a string literal, since it is joined to the
    // file name at compile time; "tr" then gives vexo_tr.ts in that directory.
    QFile file(QStringLiteral(VEXO_TRANSLATIONS_DIR "/vexo_%1.ts").arg(language));
    // ASSERT_TRUE cannot be used in a function that returns a value, so the failure is recorded
    // and the function goes on.
    if (!file.open(QIODevice::ReadOnly))
        ADD_FAILURE() << "cannot read " << file.fileName().toStdString();
    // The same English text may occur in several contexts, so a multi-hash is needed: a plain hash
    // would keep the last translation alone and hide a differing one.
    QMultiHash<QString, QString> shown;
    QXmlStreamReader xml(&file);
    // Kept across loop turns because a .ts message has its source element before its translation;
    // the pairing further down relies on that order.
    QString source;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("source")) {
            // Reads up to the closing tag. A child element inside the text would raise a reader
            // error, which the check after the loop reports.
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            // Has to be read while the reader still stands on the start tag, because the loop
            // below moves it on and the attributes are gone then.
            const bool unfinished
                = xml.attributes().value(QLatin1String("type")) == QLatin1String("unfinished");
            // A text with a count has its plural forms; forms that read alike count as one text.
            QStringList forms;
            // Walks the inside of one translation element up to its own end tag. The end tags of
            // numerusform are already consumed by readElementText, so they do not show up here.
            while (xml.readNext() != QXmlStreamReader::EndElement
                || xml.name() != QLatin1String("translation")) {
                // A translation without plural forms has its text directly inside the element. The
                // line breaks and indentation between numerusform elements are characters too, and
                // would become forms of their own without the whitespace test.
                if (xml.isCharacters() && !xml.isWhitespace())
                    forms.append(xml.text().toString());
                else if (xml.isStartElement() && xml.name() == QLatin1String("numerusform"))
                    forms.append(xml.readElementText());
            }
            // Three forms "a", "b", "a" become "a | b", while six equal Arabic forms become one
            // plain text that can match a reference row.
            forms.removeDuplicates();
            const QString text = forms.join(QStringLiteral(" | "));
            // The condition covers both cases: (unfinished or empty) gives the English source,
            // anything else the translation. An unfinished entry counts as English even when it
            // already holds a draft.
            shown.insert(source, unfinished || text.isEmpty() ? source : text);
        }
    }
    // The outer loop ends on a reader error as well as at the end of the document, so a broken
    // file would otherwise pass as a short catalogue.
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return shown;
}

// One expected text per language, as UTF-8 literals. The test picks the column through a pointer
// to member, so another language needs a field here and a pair in its loop.
struct ReferenceRow {
    const char *english;
    const char *turkish;
    const char *arabic;
};

// The English column is the lookup key and must equal the catalogue's source text exactly,
// punctuation and placeholders included. For a text with a count, such as the one with %n, the
// plural forms must all read alike, or the joined "a | b" text would not equal the row.
const ReferenceRow referenceRows[] = {
    { "Search certificates...", "Sertifikaları ara...", "البحث في الشهادات..." },
    { "Create Certificate", "Sertifika Oluştur", "إنشاء شهادة" },
    { "Batch Import", "Toplu İçe Aktarma", "استيراد مجموعة" },
    { "Filter Logic:", "Filtre Mantığı:", "منطق التصفية:" },
    { "Unified", "Birleşik Arama", "موحد" },
    { "Active Tags:", "Aktif Etiketler", "العلامات النشطة:" },
    // The reference rows "Showing" and "of", as the one sentence of the list header.
    { "Showing %1-%2 of %n", "Gösteriliyor %1-%2 / %n", "عرض %1-%2 من %n" },
    { "per page", "sayfa başına", "في الصفحة" },
    { "No certificates found", "Sertifika bulunamadı", "لم يتم العثور على شهادات" },
    { "Fetching certificate profile...", "Sertifika profili alınıyor...",
        "جاري جلب الملف الشخصي للشهادة..." },
    { "View", "Görüntüle", "عرض" },
    { "Certificate Details", "Sertifika Detayları", "تفاصيل الشهادة" },
    { "ID", "Kimlik", "المعرف" },
    { "Not Set", "Ayarlanmadı", "غير محدد" },
    { "Reputation Score", "İtibar Puanı", "نقاط السمعة" },
    { "CANCEL", "İptal", "إلغاء" },
    { "DELETE", "Sil", "حذف" },
    { "Content verification successful! All files are valid.", "İçerik başarıyla doğrulandı",
        "تم التحقق من المحتوى بنجاح! جميع الملفات صالحة." },
    { "Tags updated successfully", "Etiketler başarıyla güncellendi", "تم تحديث العلامات بنجاح" },
    { "Certificate Hash", "Sertifika Hash'i", "هاش الشهادة" },
    { "Register", "Kaydet", "تسجيل" },
    { "Support Address", "Destek Adresi", "دعم العنوان" },
    { "Copy to clipboard", "Panoya kopyala", "نسخ إلى الحافظة" },
    { "Copied to clipboard", "Panoya kopyalandı", "تم النسخ إلى الحافظة" },
    { "Settings", "Ayarlar", "الإعدادات" },
    { "Node Settings", "Düğüm Ayarları", "إعدادات العقدة" },
    { "Please enter a valid port number (1-65535)", "Lütfen geçerli bir port numarası girin (1-65535)",
        "يرجى إدخال رقم منفذ صالح (1-65535)" },
    { "System", "Sistem", "حسب النظام" },
    { "Batch Certificate Upload", "Toplu Sertifika Yükleme", "تحميل الشهادات بالدفعة" },
    { "Step 3: Review & Process", "Adım 3: Gözden Geçirin ve İşleyin", "الخطوة 3: المراجعة والمعالجة" },
    { "No certificates to process", "İşlenecek sertifika yok", "لا توجد شهادات للمعالجة" },
    { "Help & Information", "Yardım ve Bilgi", "المساعدة والمعلومات" },
    { "Export Location", "Dışa Aktarma Konumu", "موقع التصدير" },
    { "Windows", "Windows", "ويندوز" },
};

TEST(Catalogues, ReferenceRowsShowTheirTranslationOnEveryScreen)
{
    // Each pair couples a catalogue's language code with the column that holds its expected texts.
    // Both pairs have the same type, which the braced list needs for the loop to compile.
    for (const auto &[language, pick] :
        { std::pair { "tr", &ReferenceRow::turkish }, std::pair { "ar", &ReferenceRow::arabic } }) {
        // Parsed once per language, outside the row loop, so the file is not read again for each
        // row.
        const auto shown = shownTexts(QLatin1String(language));
        for (const ReferenceRow &row : referenceRows) {
            const QString english = QString::fromUtf8(row.english);
            // Holds one text per catalogue entry with this source. An empty list would make the
            // inner loop pass without comparing anything, which is why emptiness is a failure of
            // its own.
            const auto texts = shown.values(english);
            EXPECT_FALSE(texts.isEmpty()) << language << ": no row for \"" << row.english << '"';
            for (const QString &text : texts)
                EXPECT_EQ(text.toStdString(), row.*pick) << language << ": \"" << row.english << '"';
        }
    }
}

// An unfinished entry shows English in a translated window; an obsolete one is a text no source
// holds any more, which update_translations would have dropped.
TEST(Catalogues, EveryEntryIsTranslatedAndLive)
{
    for (const char *language : { "tr", "ar" }) {
        QFile file(QStringLiteral(VEXO_TRANSLATIONS_DIR "/vexo_%1.ts").arg(QLatin1String(language)));
        // The test body returns void, so ASSERT works here; a catalogue that cannot be opened ends
        // the whole test, including the languages still to come.
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
        QXmlStreamReader xml(&file);
        QString context;
        QString source;
        int translations = 0;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (xml.name() == QLatin1String("name")) {
                // A context's name comes before its messages, so this value holds for the entries
                // that follow and tells in a failure which screen is meant.
                context = xml.readElementText();
            } else if (xml.name() == QLatin1String("source")) {
                source = xml.readElementText();
            } else if (xml.name() == QLatin1String("translation")) {
                ++translations;
                // A finished, live entry has no type attribute and gives an empty string. Any
                // value at all fails the test, so unfinished and obsolete entries are caught by
                // the same check.
                const auto type = xml.attributes().value(QLatin1String("type")).toString();
                EXPECT_TRUE(type.isEmpty()) << language << ": " << type.toStdString() << " entry in "
                                            << context.toStdString() << ": \"" << source.toStdString() << '"';
            }
        }
        EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
        // A file without a single translation element would run through the loop with no
        // expectation checked, and so pass.
        EXPECT_GT(translations, 0) << language;
    }
}

// Some screens keep a text English where others translate it (the create dialog, say); what is
// translated must read the same everywhere.
TEST(Catalogues, AnEnglishTextNeverHasTwoTranslations)
{
    for (const char *language : { "tr", "ar" }) {
        const auto shown = shownTexts(QLatin1String(language));
        // The hash has a key once per entry; uniqueKeys visits each English text once, and values
        // then collects its texts from all entries.
        for (const QString &english : shown.uniqueKeys()) {
            QStringList translations = shown.values(english);
            // Entries that show English are taken out before counting. For "Delete" with "Sil",
            // "Sil" and "Delete" the list shrinks to "Sil", which is one translation and passes.
            translations.removeAll(english);
            translations.removeDuplicates();
            // Zero is allowed as well: it means that every entry with this text shows it in
            // English.
            EXPECT_LE(translations.size(), 1) << language << ": \"" << english.toStdString() << "\" reads "
                                              << translations.join(" | ").toStdString();
        }
    }
}

} // namespace
