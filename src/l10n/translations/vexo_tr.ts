<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR">
<context>
    <name>AppBar</name>
    <message>
        <source>Back</source>
        <translation>Geri</translation>
    </message>
</context>
<context>
    <name>AppChip</name>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
</context>
<context>
    <name>CertificateDocument</name>
    <message>
        <source>Degree Certificate</source>
        <translation>Diploma</translation>
    </message>
    <message>
        <source>Certificate of Attendance</source>
        <translation>Katılım Belgesi</translation>
    </message>
    <message>
        <source>Certificate of Appreciation</source>
        <translation>Takdir Belgesi</translation>
    </message>
    <message>
        <source>Certificate of Participation</source>
        <translation>İştirak Belgesi</translation>
    </message>
    <message>
        <source>Certificate of Completion</source>
        <translation>Tamamlama Belgesi</translation>
    </message>
    <message>
        <source>Certificate of Honor</source>
        <translation>Onur Belgesi</translation>
    </message>
    <message>
        <source>Certificate</source>
        <translation>Sertifika</translation>
    </message>
    <message>
        <source>This certificate is presented to</source>
        <translation>Bu sertifika şu kişiye verilmiştir</translation>
    </message>
    <message>
        <source>Issued by</source>
        <translation>Veren Kurum</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Tarih</translation>
    </message>
    <message>
        <source>Certificate ID</source>
        <translation>Sertifika Kimliği</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Konum</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Süre</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Etkinlik</translation>
    </message>
    <message>
        <source>Certificate Hash</source>
        <translation>Sertifika Hash&apos;i</translation>
    </message>
    <message>
        <source>To check this certificate, scan the code with a wallet or run “vexocert verify-archive” on its .pcontent archive: the hash it shows must match the one above.</source>
        <translation>Bu sertifikayı doğrulamak için kodu bir cüzdanla tarayın ya da .pcontent arşivi üzerinde “vexocert verify-archive” komutunu çalıştırın: gösterdiği hash yukarıdakiyle aynı olmalıdır.</translation>
    </message>
    <message>
        <source>Certificates</source>
        <translation>Sertifikalar</translation>
    </message>
    <message>
        <source>Scan to check the registration</source>
        <translation>Kaydı denetlemek için tarayın</translation>
    </message>
    <message>
        <source>Certificate data, for an offline check</source>
        <translation>Sertifika verileri, çevrimdışı denetim için</translation>
    </message>
    <message>
        <source>The certificate data is too long for a readable code on this page: check the certificate with its .pcontent archive or its hash.</source>
        <translation>Sertifika verileri bu sayfada okunabilir bir kod için çok uzun: sertifikayı .pcontent arşiviyle ya da hash'iyle denetleyin.</translation>
    </message>
</context>
<context>
    <name>ContentTableColumns</name>
    <message>
        <source>Registered</source>
        <translation>Kayıtlı</translation>
    </message>
    <message>
        <source>Certificate date</source>
        <translation>Sertifika tarihi</translation>
    </message>
</context>
<context>
    <name>ContentTableHeader</name>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tür</translation>
    </message>
    <message>
        <source>Recipient</source>
        <translation>Alıcı</translation>
    </message>
    <message>
        <source>Issuer</source>
        <translation>Veren Kurum</translation>
    </message>
    <message>
        <source>Certificate date</source>
        <translation>Sertifika tarihi</translation>
    </message>
    <message>
        <source>Registered</source>
        <translation>Kayıtlı</translation>
    </message>
</context>
<context>
    <name>SortMenuButton</name>
    <message>
        <source>Sort by</source>
        <translation>Sırala</translation>
    </message>
    <message>
        <source>Date created</source>
        <translation>Oluşturulma tarihi</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Certificate date</source>
        <translation>Sertifika tarihi</translation>
    </message>
    <message>
        <source>Recipient</source>
        <translation>Alıcı</translation>
    </message>
    <message>
        <source>Ascending</source>
        <translation>Artan</translation>
    </message>
    <message>
        <source>Descending</source>
        <translation>Azalan</translation>
    </message>
</context>
<context>
    <name>vexo::CertificatePrinter</name>
    <message>
        <source>The certificate %1 is no longer in the store</source>
        <translation>%1 sertifikası artık depoda değil</translation>
    </message>
    <message>
        <source>No certificates selected</source>
        <translation>Seçili sertifika yok</translation>
    </message>
    <message>
        <source>The printer did not start</source>
        <translation>Yazıcı başlatılamadı</translation>
    </message>
    <message>
        <source>No file selected</source>
        <translation>Dosya seçilmedi</translation>
    </message>
    <message>
        <source>The print dialogs cannot be shown here</source>
        <translation>Yazdırma pencereleri burada gösterilemiyor</translation>
    </message>
</context>
<context>
    <name>CertificatePrinting</name>
    <message>
        <source>Cancelled; nothing was written</source>
        <translation>İptal edildi; hiçbir şey yazılmadı</translation>
    </message>
    <message>
        <source>Saved as %1</source>
        <translation>%1 olarak kaydedildi</translation>
    </message>
    <message>
        <source>Sent to the printer</source>
        <translation>Yazıcıya gönderildi</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>PDF olarak kaydet</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>PDF belgeleri (*.pdf)</translation>
    </message>
    <message>
        <source>Preparing the document</source>
        <translation>Belge hazırlanıyor</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Sayfa %1 / %2</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>ConfirmDialog</name>
    <message>
        <source>CANCEL</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>DELETE</source>
        <translation>Sil</translation>
    </message>
</context>
<context>
    <name>ContentCard</name>
    <message>
        <source>Registered</source>
        <translation>Kayıtlı</translation>
    </message>
    <message>
        <source>Read more...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Paylaş</translation>
    </message>
    <message>
        <source>View</source>
        <translation>View</translation>
    </message>
    <message>
        <source>DELETE</source>
        <translation>Sil</translation>
    </message>
</context>
<context>
    <name>ContentListScreen</name>
    <message>
        <source>Undo</source>
        <translation>Geri al</translation>
    </message>
    <message>
        <source>Certificate deleted</source>
        <translation>Sertifika silindi</translation>
    </message>
    <message>
        <source>Failed to delete content: %1</source>
        <translation>İçerik silinemedi: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n certificate(s) restored</source>
        <translation>
            <numerusform>%n sertifika geri yüklendi</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was restored: %1</source>
        <translation>Hiçbir şey geri yüklenmedi: %1</translation>
    </message>
    <message>
        <source>%1 was not restored: the backup of %2 no longer matches its recorded hash.</source>
        <translation>%1 geri yüklenmedi: %2 dosyasının yedeği artık kayıtlı hash&apos;iyle eşleşmiyor.</translation>
    </message>
    <message>
        <source>%1 was not restored: %2</source>
        <translation>%1 geri yüklenmedi: %2</translation>
    </message>
    <message>
        <source>Some certificates were not restored</source>
        <translation>Bazı sertifikalar geri yüklenmedi</translation>
    </message>
    <message numerus="yes">
        <source>Showing %1-%2 of %n</source>
        <translation>
            <numerusform>Gösteriliyor %1-%2 / %n</numerusform>
        </translation>
    </message>
    <message>
        <source>No certificates found</source>
        <translation>Sertifika bulunamadı</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>CSV&apos;ye Aktar</translation>
    </message>
    <message>
        <source>Delete Certificates</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to delete %n selected certificate(s)?</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DELETE</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Delete selected</source>
        <translation>Seçilenleri sil</translation>
    </message>
    <message>
        <source>Verifying Certificate</source>
        <translation>Sertifika Doğrulanıyor</translation>
    </message>
    <message>
        <source>Fetching certificate profile...</source>
        <translation>Sertifika profili alınıyor...</translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error fetching profile</source>
        <translation>Profil alınırken hata</translation>
    </message>
    <message>
        <source>Export Successful</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Certificates exported to: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active Tags:</source>
        <translation>Aktif Etiketler</translation>
    </message>
    <message>
        <source>Clear Filters</source>
        <translation>Filtreleri Temizle</translation>
    </message>
    <message>
        <source>per page</source>
        <translation>sayfa başına</translation>
    </message>
    <message>
        <source>Loading certificates...</source>
        <translation>Sertifikalar yükleniyor...</translation>
    </message>
    <message>
        <source>First page</source>
        <translation>İlk sayfa</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Önceki sayfa</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Sonraki sayfa</translation>
    </message>
    <message>
        <source>Last page</source>
        <translation>Son sayfa</translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table view</source>
        <translation>Tablo görünümü</translation>
    </message>
    <message>
        <source>Failed to delete contents: %1</source>
        <translation>İçerikler silinemedi: %1</translation>
    </message>
    <message>
        <source>%1 certificates deleted, %2 failed</source>
        <translation>%1 sertifika silindi, %2 silinemedi</translation>
    </message>
    <message>
        <source>%1 certificates deleted successfully</source>
        <translation>%1 sertifika başarıyla silindi</translation>
    </message>
    <message>
        <source>Export to CSV: %1</source>
        <translation>CSV'ye aktarma: %1</translation>
    </message>
</context>
<context>
    <name>FilterDialog</name>
    <message>
        <source>Filter Content</source>
        <translation>İçeriği Filtrele</translation>
    </message>
    <message>
        <source>Clear Filters</source>
        <translation>Filtreleri Temizle</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Uygula</translation>
    </message>
    <message>
        <source>Filter Logic:</source>
        <translation>Filtre Mantığı:</translation>
    </message>
    <message>
        <source>Unified</source>
        <translation>Birleşik Arama</translation>
    </message>
    <message>
        <source>Standard:</source>
        <translation>Standart:</translation>
    </message>
    <message>
        <source>All Standards</source>
        <translation>Tüm Standartlar</translation>
    </message>
    <message>
        <source>Show Registered Only</source>
        <translation>Yalnızca Kayıtlıları Göster</translation>
    </message>
    <message>
        <source>Filter by Tags</source>
        <translation>Etiketlere Göre Filtrele</translation>
    </message>
    <message>
        <source>Active Tags:</source>
        <translation>Aktif Etiketler</translation>
    </message>
</context>
<context>
    <name>HomeScreen</name>
    <message>
        <source>Import an altered archive?</source>
        <translation>Değiştirilmiş bir arşiv içe aktarılsın mı?</translation>
    </message>
    <message>
        <source>This archive failed its check. Import it anyway?</source>
        <translation>Bu arşiv denetimi geçemedi. Yine de içe aktarılsın mı?</translation>
    </message>
    <message>
        <source>IMPORT</source>
        <translation>İçe aktar</translation>
    </message>
    <message>
        <source>Check a certificate</source>
        <translation>Sertifika denetle</translation>
    </message>
    <message>
        <source>Imported with warnings</source>
        <translation>Uyarılarla içe aktarıldı</translation>
    </message>
    <message>
        <source>Certificate imported successfully</source>
        <translation>Sertifika başarıyla içe aktarıldı</translation>
    </message>
    <message>
        <source>Import Certificate</source>
        <translation>Sertifika İçe Aktar</translation>
    </message>
    <message>
        <source>Certificate archives (*.pcontent *.PCONTENT)</source>
        <translation>Sertifika arşivleri (*.pcontent *.PCONTENT)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tüm dosyalar (*)</translation>
    </message>
    <message>
        <source>Search certificates...</source>
        <translation>Sertifikaları ara...</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Temizle</translation>
    </message>
    <message>
        <source>Filter Content</source>
        <translation>İçeriği Filtrele</translation>
    </message>
    <message>
        <source>Create Certificate</source>
        <translation>Sertifika Oluştur</translation>
    </message>
    <message>
        <source>Batch Import</source>
        <translation>Toplu İçe Aktarma</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Yenile</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Yardım</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>Importing certificate...</source>
        <translation>Sertifika içe aktarılıyor...</translation>
    </message>
    <message>
        <source>Failed to import content: %1</source>
        <translation>İçerik içe aktarılamadı: %1</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Klasörü aç</translation>
    </message>
</context>
<context>
    <name>ProfileDialog</name>
    <message>
        <source>Certificate Profile</source>
        <translation>Sertifika Profili</translation>
    </message>
    <message>
        <source>No profile information found</source>
        <translation>Profil bilgisi bulunamadı</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Node: %1</source>
        <translation>Düğüm: %1</translation>
    </message>
</context>
<context>
    <name>SelectionBar</name>
    <message>
        <source>CANCEL</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Seçildi</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Tümünü seç</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>CSV&apos;ye Aktar</translation>
    </message>
    <message>
        <source>Update tags</source>
        <translation>Etiketleri güncelle</translation>
    </message>
    <message>
        <source>Delete selected</source>
        <translation>Seçilenleri sil</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Yazdır…</translation>
    </message>
    <message>
        <source>Save as PDF…</source>
        <translation>PDF olarak kaydet…</translation>
    </message>
</context>
<context>
    <name>StandardContentFormDialog</name>
    <message>
        <source>Please enter a name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a certificate type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter recipient name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter issuer name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a valid date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create New Content</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Content Standard:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter content name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter content description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Certificate Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select certificate type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recipient Name *</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter recipient full name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Issuer *</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter issuing institution or organization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description *</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter certificate description or purpose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Issue Date *</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optional Fields</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Certificate Tags</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter tags separated by commas (e.g., academic, online, 2025)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter duration (e.g., 3 days)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter event name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Certificate ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter unique certificate identifier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>e.g., 2025-07-01, 07/01/2025, July 1, 2025</source>
        <translation>örn. 2025-07-01, 07/01/2025, July 1, 2025</translation>
    </message>
    <message>
        <source>This date does not exist in the calendar</source>
        <translation>Bu tarih takvimde yok</translation>
    </message>
    <message>
        <source>Please write the year with four digits (for example 2025)</source>
        <translation>Lütfen yılı dört haneyle yazın (örneğin 2025)</translation>
    </message>
    <message>
        <source>e.g., %1 or %2</source>
        <translation>örn. %1 veya %2</translation>
    </message>
    <message>
        <source>Will be stored as %1 (%2)</source>
        <translation>%1 (%2) olarak saklanacak</translation>
    </message>
    <message>
        <source>Cannot read: %1</source>
        <translation>Okunamıyor: %1</translation>
    </message>
    <message>
        <source>Attached files</source>
        <translation>Ekli dosyalar</translation>
    </message>
    <message>
        <source>Add files with the button, or drop them onto this dialog.</source>
        <translation>Dosyaları düğmeyle ekleyin ya da bu pencereye bırakın.</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>%1 dosyasını kaldır</translation>
    </message>
    <message>
        <source>Add files…</source>
        <translation>Dosya ekle…</translation>
    </message>
    <message>
        <source>Attach files</source>
        <translation>Dosya ekle</translation>
    </message>
</context>
<context>
    <name>TagsField</name>
    <message>
        <source>Tags</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter tags separated by commas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>e.g. academic, online, 2025</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UpdateTagsDialog</name>
    <message>
        <source>Update Tags</source>
        <translation>Etiketleri Güncelle</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
</context>
<context>
    <name>vexo::AppLocalizations</name>
    <message>
        <source>Address: %1</source>
        <translation>Address: %1</translation>
    </message>
    <message numerus="yes">
        <source>Successfully created %n certificate(s)</source>
        <translation>
            <numerusform>Successfully created %n certificate(s)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Successfully created %n certificate(s), skipped %1</source>
        <translation>
            <numerusform>Successfully created %n certificate(s), skipped %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n duplicate(s)</source>
        <translation>
            <numerusform>%n duplicate(s)</numerusform>
        </translation>
    </message>
    <message>
        <source>Error saving settings: %1</source>
        <translation>Ayarlar kaydedilirken hata oluştu: %1</translation>
    </message>
    <message>
        <source>Failed to create certificates: %1</source>
        <translation>Failed to create certificates: %1</translation>
    </message>
    <message>
        <source>Failed to create template: %1</source>
        <translation>Failed to create template: %1</translation>
    </message>
    <message>
        <source>Failed to export content: %1</source>
        <translation>İçerik dışa aktarılamadı: %1</translation>
    </message>
    <message>
        <source>Failed to process CSV file: %1</source>
        <translation>Failed to process CSV file: %1</translation>
    </message>
    <message>
        <source>Failed to update tags: %1</source>
        <translation>Etiketler güncellenemedi: %1</translation>
    </message>
    <message numerus="yes">
        <source>Found %n certificate(s) to process.</source>
        <translation>
            <numerusform>Found %n certificate(s) to process.</numerusform>
        </translation>
    </message>
    <message>
        <source>Selected file: %1</source>
        <translation>Selected file: %1</translation>
    </message>
    <message>
        <source>Template downloaded to: %1
You can open it with any spreadsheet application.</source>
        <translation>Template downloaded to: %1
You can open it with any spreadsheet application.</translation>
    </message>
    <message>
        <source>Verification error: %1</source>
        <translation>Doğrulama hatası: %1</translation>
    </message>
    <message>
        <source>Processing: %1 of %2</source>
        <translation>Processing: %1 of %2</translation>
    </message>
</context>
<context>
    <name>AddressQRDialog</name>
    <message>
        <source>Support Address</source>
        <translation>Destek Adresi</translation>
    </message>
    <message>
        <source>Verify Address</source>
        <translation>Adresi Doğrula</translation>
    </message>
    <message>
        <source>Hash</source>
        <translation>Hash</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Destek</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Doğrula</translation>
    </message>
    <message>
        <source>Address Hash</source>
        <translation>Adres Hash&apos;i</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopyala</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
</context>
<context>
    <name>CertificateBatchScreen</name>
    <message>
        <source>No certificates to process</source>
        <translation>No certificates to process</translation>
    </message>
    <message>
        <source>Batch Certificate Upload</source>
        <translation>Batch Certificate Upload</translation>
    </message>
    <message>
        <source>No valid certificate data found in the CSV file</source>
        <translation>No valid certificate data found in the CSV file</translation>
    </message>
    <message>
        <source>Select CSV File</source>
        <translation>Select CSV File</translation>
    </message>
    <message>
        <source>Upload Multiple Certificates</source>
        <translation>Upload Multiple Certificates</translation>
    </message>
    <message>
        <source>Use this tool to upload multiple certificates at once using a CSV file. Each row in the CSV will be converted to a separate certificate.</source>
        <translation>Use this tool to upload multiple certificates at once using a CSV file. Each row in the CSV will be converted to a separate certificate.</translation>
    </message>
    <message>
        <source>Step 1: Download Template</source>
        <translation>Step 1: Download Template</translation>
    </message>
    <message>
        <source>Download a CSV template with all required and optional fields for certificates.</source>
        <translation>Download a CSV template with all required and optional fields for certificates.</translation>
    </message>
    <message>
        <source>Download Template</source>
        <translation>Download Template</translation>
    </message>
    <message>
        <source>Step 2: Upload CSV File</source>
        <translation>Step 2: Upload CSV File</translation>
    </message>
    <message>
        <source>Fill in the template with your certificate data and upload it here.</source>
        <translation>Fill in the template with your certificate data and upload it here.</translation>
    </message>
    <message>
        <source>Step 3: Review &amp; Process</source>
        <translation>Step 3: Review &amp; Process</translation>
    </message>
    <message>
        <source>Add tags to all certificates:</source>
        <translation>Add tags to all certificates:</translation>
    </message>
    <message>
        <source>Enter common tags for all certificates</source>
        <translation>Enter common tags for all certificates</translation>
    </message>
    <message>
        <source>Create Certificates</source>
        <translation>Create Certificates</translation>
    </message>
    <message>
        <source>Skipped rows</source>
        <translation>Skipped rows</translation>
    </message>
    <message>
        <source>Row %1: %2</source>
        <translation>Row %1: %2</translation>
    </message>
    <message>
        <source>duplicate of a certificate in the collection</source>
        <translation>duplicate of a certificate in the collection</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message numerus="yes">
        <source>Stopped at row %1; %n certificate(s) created before it.</source>
        <translation>
            <numerusform>%1. satırda durdu; ondan önce %n sertifika oluşturuldu.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n row(s) left out by the reader (listed below)</source>
        <translation>
            <numerusform>%n satır okunurken dışarıda bırakıldı (aşağıda listelenmiştir)</numerusform>
        </translation>
    </message>
    <message>
        <source>Will fail: %1</source>
        <translation>Başarısız olacak: %1</translation>
    </message>
    <message>
        <source>Dates that do not exist</source>
        <translation>Var olmayan tarihler</translation>
    </message>
    <message>
        <source>Row %1: the date &quot;%2&quot; does not exist in the calendar; it will be stored as %3</source>
        <translation>Satır %1: &quot;%2&quot; tarihi takvimde yok; %3 olarak saklanacak</translation>
    </message>
    <message>
        <source>Save CSV Template</source>
        <translation>Save CSV Template</translation>
    </message>
    <message>
        <source>Certificate Type</source>
        <translation>Sertifika Türü</translation>
    </message>
    <message>
        <source>Recipient</source>
        <translation>Alıcı</translation>
    </message>
    <message>
        <source>Issuer</source>
        <translation>Veren Kurum</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Açıklama</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Tarih</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Etiketler</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Süre</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Etkinlik</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Konum</translation>
    </message>
    <message>
        <source>Certificate ID</source>
        <translation>Sertifika Kimliği</translation>
    </message>
    <message>
        <source>The CSV file is empty.</source>
        <translation>CSV dosyası boş.</translation>
    </message>
    <message>
        <source>The column &quot;%1&quot; (%2) is missing from the header row.</source>
        <translation>Başlık satırında &quot;%1&quot; (%2) sütunu yok.</translation>
    </message>
    <message>
        <source>A quoted value starting on line %1 is never closed.</source>
        <translation>%1. satırda başlayan tırnaklı bir değer hiç kapatılmamış.</translation>
    </message>
    <message>
        <source>The file is not %1 text. Choose another encoding.</source>
        <translation>Dosya %1 metni değil. Başka bir kodlama seçin.</translation>
    </message>
    <message>
        <source>It has %1 values but the header row has %2.</source>
        <translation>%1 değer içeriyor, ancak başlık satırında %2 sütun var.</translation>
    </message>
    <message>
        <source>%1: this required value is empty.</source>
        <translation>%1: bu zorunlu değer boş.</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; has a two-digit year. Write the year with four digits (for example 2024).</source>
        <translation>%1: &quot;%2&quot; iki haneli bir yıl içeriyor. Yılı dört haneyle yazın (örneğin 2024).</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a date.</source>
        <translation>%1: &quot;%2&quot; bir tarih değil.</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a day of the calendar in the column&apos;s day/month order.</source>
        <translation>%1: &quot;%2&quot;, sütunun gün/ay sırasına göre takvimde olmayan bir gün.</translation>
    </message>
    <message>
        <source>This is the template&apos;s sample row; it is not imported.</source>
        <translation>Bu, şablonun örnek satırı; içe aktarılmaz.</translation>
    </message>
    <message>
        <source>Refused: %1</source>
        <translation>Reddedildi: %1</translation>
    </message>
    <message>
        <source>semicolons</source>
        <translation>noktalı virgüllerle</translation>
    </message>
    <message>
        <source>tabs</source>
        <translation>sekmelerle</translation>
    </message>
    <message>
        <source>commas</source>
        <translation>virgüllerle</translation>
    </message>
    <message>
        <source>Read as %1, values separated by %2.</source>
        <translation>%1 olarak okundu, değerler %2 ayrılmış.</translation>
    </message>
    <message>
        <source>day first (DD/MM/YYYY)</source>
        <translation>önce gün (GG/AA/YYYY)</translation>
    </message>
    <message>
        <source>month first (MM/DD/YYYY)</source>
        <translation>önce ay (AA/GG/YYYY)</translation>
    </message>
    <message>
        <source>Dates are read %1, as the rows show.</source>
        <translation>Tarihler satırların gösterdiği gibi %1 okunuyor.</translation>
    </message>
    <message>
        <source>Dates are read %1, as the file&apos;s encoding or separator shows.</source>
        <translation>Tarihler dosyanın kodlamasının veya ayırıcısının gösterdiği gibi %1 okunuyor.</translation>
    </message>
    <message>
        <source>Dates are read %1, as the window&apos;s language writes them. No row tells the order: check it.</source>
        <translation>Tarihler pencerenin dilindeki gibi %1 okunuyor. Hiçbir satır sırayı belirlemiyor: kontrol edin.</translation>
    </message>
    <message>
        <source>Dates are read %1, as you chose.</source>
        <translation>Tarihler seçtiğiniz gibi %1 okunuyor.</translation>
    </message>
    <message>
        <source>Some dates read only day first and others only month first. Choose the order of the date column.</source>
        <translation>Bazı tarihler yalnızca önce gün, bazıları yalnızca önce ay okunabiliyor. Tarih sütununun sırasını seçin.</translation>
    </message>
    <message>
        <source>No certificate was created</source>
        <translation>Hiç sertifika oluşturulmadı</translation>
    </message>
    <message numerus="yes">
        <source>%n duplicate(s) skipped</source>
        <translation>
            <numerusform>%n yinelenen atlandı</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n row(s) refused (listed below)</source>
        <translation>
            <numerusform>%n satır reddedildi (aşağıda listelenmiştir)</numerusform>
        </translation>
    </message>
    <message>
        <source>Ignored columns (not certificate fields): %1</source>
        <translation>Yok sayılan sütunlar (sertifika alanı değil): %1</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>Kodlama</translation>
    </message>
    <message>
        <source>Day/month order of the dates</source>
        <translation>Tarihlerin gün/ay sırası</translation>
    </message>
    <message>
        <source>Day first (DD/MM/YYYY)</source>
        <translation>Önce gün (GG/AA/YYYY)</translation>
    </message>
    <message>
        <source>Month first (MM/DD/YYYY)</source>
        <translation>Önce ay (AA/GG/YYYY)</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Seçin…</translation>
    </message>
    <message>
        <source>Row %1: the sheet says &quot;%2&quot;, stored as %3 (%4)</source>
        <translation>Satır %1: tabloda &quot;%2&quot; yazıyor, %3 (%4) olarak saklanacak</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a day of the calendar.</source>
        <translation>%1: &quot;%2&quot; takvimde olmayan bir gün.</translation>
    </message>
</context>
<context>
    <name>ContentDetailsScreen</name>
    <message>
        <source>Copy hash</source>
        <translation>Hash&apos;i kopyala</translation>
    </message>
    <message>
        <source>Certificate hash verified</source>
        <translation>Sertifika hash&apos;i doğrulandı</translation>
    </message>
    <message>
        <source>Verifying content...</source>
        <translation>İçerik doğrulanıyor...</translation>
    </message>
    <message>
        <source>Delete Content</source>
        <translation>İçeriği Sil</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this certificate? You can undo it for 10 seconds afterwards.</source>
        <translation>Bu sertifikayı silmek istediğinizden emin misiniz? Sildikten sonra 10 saniye boyunca geri alabilirsiniz.</translation>
    </message>
    <message>
        <source>Content verification successful! All files are valid.</source>
        <translation>İçerik başarıyla doğrulandı</translation>
    </message>
    <message>
        <source>Content verification failed. Files may be corrupted or missing.</source>
        <translation>İçerik doğrulaması başarısız. Dosyalar bozuk veya eksik olabilir.</translation>
    </message>
    <message>
        <source>Tags updated successfully</source>
        <translation>Etiketler başarıyla güncellendi</translation>
    </message>
    <message>
        <source>Certificate Details</source>
        <translation>Sertifika Detayları</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Açıklama</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Etiketler</translation>
    </message>
    <message>
        <source>No tags</source>
        <translation>Etiket yok</translation>
    </message>
    <message>
        <source>Edit tags</source>
        <translation>Etiketleri düzenle</translation>
    </message>
    <message>
        <source>Content Information</source>
        <translation>İçerik Bilgileri</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Standard Name</source>
        <translation>Standart Adı</translation>
    </message>
    <message>
        <source>Standard Version</source>
        <translation>Standart Sürümü</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Dosyalar</translation>
    </message>
    <message>
        <source>Content Hash</source>
        <translation>İçerik Hash&apos;i</translation>
    </message>
    <message>
        <source>Hashed data</source>
        <translation>Hash&apos;lenen veri</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copy to clipboard</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>Copied to clipboard</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Oluşturulma</translation>
    </message>
    <message>
        <source>Creator</source>
        <translation>Oluşturan</translation>
    </message>
    <message>
        <source>Not Set</source>
        <translation>Ayarlanmadı</translation>
    </message>
    <message>
        <source>Owner</source>
        <translation>Sahip</translation>
    </message>
    <message>
        <source>Reputation Score</source>
        <translation>İtibar Puanı</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>İşlemler</translation>
    </message>
    <message>
        <source>Verify Content</source>
        <translation>İçeriği Doğrula</translation>
    </message>
    <message>
        <source>Export Content</source>
        <translation>İçeriği Dışa Aktar</translation>
    </message>
    <message>
        <source>Show QR Code</source>
        <translation>Show QR Code</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Yazdır…</translation>
    </message>
    <message>
        <source>Save as PDF…</source>
        <translation>PDF olarak kaydet…</translation>
    </message>
    <message>
        <source>Page Layout…</source>
        <translation>Sayfa Düzeni…</translation>
    </message>
    <message>
        <source>The certificate data no longer matches its hash. Recorded hash: %1. Computed hash: %2.</source>
        <translation>Sertifika verileri artık hash&apos;iyle eşleşmiyor. Kayıtlı hash: %1. Hesaplanan hash: %2.</translation>
    </message>
    <message>
        <source>File %1 was changed. Recorded hash: %2. Computed hash: %3.</source>
        <translation>%1 dosyası değiştirilmiş. Kayıtlı hash: %2. Hesaplanan hash: %3.</translation>
    </message>
    <message>
        <source>File %1 is missing.</source>
        <translation>%1 dosyası eksik.</translation>
    </message>
    <message>
        <source>File %1 cannot be read: %2</source>
        <translation>%1 dosyası okunamıyor: %2</translation>
    </message>
    <message>
        <source>The certificate data is no longer valid: %1</source>
        <translation>Sertifika verileri artık geçerli değil: %1</translation>
    </message>
    <message>
        <source>Unknown standard: %1</source>
        <translation>Bilinmeyen standart: %1</translation>
    </message>
    <message>
        <source>Certificate hash verification failed</source>
        <translation>Sertifika hash&apos;i doğrulanamadı</translation>
    </message>
    <message>
        <source>Attached files</source>
        <translation>Ekli dosyalar</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Aç</translation>
    </message>
    <message>
        <source>Save as…</source>
        <translation>Farklı kaydet…</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>%1 açılamıyor: %2</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>%1 konumuna kaydedildi</translation>
    </message>
    <message>
        <source>Cannot save the file: %1</source>
        <translation>Dosya kaydedilemiyor: %1</translation>
    </message>
    <message>
        <source>Save attached file</source>
        <translation>Ekli dosyayı kaydet</translation>
    </message>
    <message>
        <source>Issuer signature</source>
        <translation>Düzenleyen imzası</translation>
    </message>
    <message>
        <source>Signed by %1 (key %2)</source>
        <translation>%1 tarafından imzalanmış (anahtar %2)</translation>
    </message>
    <message>
        <source>Signed by a key you have not marked as trusted: %1</source>
        <translation>Güvenilir olarak işaretlemediğiniz bir anahtarla imzalanmış: %1</translation>
    </message>
    <message>
        <source>Not signed: imported without an issuer's signature</source>
        <translation>İmzasız: düzenleyen imzası olmadan içe aktarılmış</translation>
    </message>
    <message>
        <source>Created here: its exports are signed with your key %1</source>
        <translation>Burada oluşturuldu: dışa aktarımları %1 anahtarınızla imzalanır</translation>
    </message>
    <message>
        <source>Created here: not signed, as no signing key is set up</source>
        <translation>Burada oluşturuldu: imza anahtarı ayarlanmadığı için imzasız</translation>
    </message>
</context>
<context>
    <name>EditTagsDialog</name>
    <message>
        <source>Edit Certificate Tags</source>
        <translation>Sertifika Etiketlerini Düzenle</translation>
    </message>
    <message>
        <source>Certificate Tags</source>
        <translation>Sertifika Etiketleri</translation>
    </message>
    <message>
        <source>Enter tags separated by commas</source>
        <translation>Etiketleri virgülle ayırarak girin</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
</context>
<context>
    <name>HelpScreen</name>
    <message>
        <source>Context menu of a certificate</source>
        <translation>Sertifikanın bağlam menüsü</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Klavye kısayolları</translation>
    </message>
    <message>
        <source>New certificate</source>
        <translation>Yeni sertifika</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Bul</translation>
    </message>
    <message>
        <source>Import archive</source>
        <translation>Arşiv içe aktar</translation>
    </message>
    <message>
        <source>Batch import</source>
        <translation>Toplu içe aktarma</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Yenile</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Yardım</translation>
    </message>
    <message>
        <source>Select all (multi-selection)</source>
        <translation>Tümünü seç (çoklu seçim)</translation>
    </message>
    <message>
        <source>Delete (asks first)</source>
        <translation>Sil (önce sorar)</translation>
    </message>
    <message>
        <source>Undo a deletion (while its message shows)</source>
        <translation>Silmeyi geri al (mesajı görünürken)</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>Close a dialog</source>
        <translation>İletişim kutusunu kapat</translation>
    </message>
    <message>
        <source>Copy hash (certificate page)</source>
        <translation>Hash&apos;i kopyala (sertifika sayfası)</translation>
    </message>
    <message>
        <source>Show QR code (certificate page)</source>
        <translation>QR kodunu göster (sertifika sayfası)</translation>
    </message>
    <message>
        <source>Print (certificate page or multi-selection)</source>
        <translation>Yazdır (sertifika sayfası veya çoklu seçim)</translation>
    </message>
    <message>
        <source>Help &amp; Information</source>
        <translation>Yardım ve Bilgi</translation>
    </message>
    <message>
        <source>Could not launch %1</source>
        <translation>%1 açılamadı</translation>
    </message>
    <message>
        <source>About Z5 Certificate Manager</source>
        <translation>Z5 Sertifika Yöneticisi Hakkında</translation>
    </message>
    <message>
        <source>Z5 Certificate Manager is an application designed to create, manage, and verify academic certificates using the Z5CertificateStandard, which builds on Tavrin v1.1.</source>
        <translation>Z5 Sertifika Yöneticisi, Tavrin v1.1 üzerine kurulu Z5CertificateStandard ile akademik sertifikalar oluşturmak, yönetmek ve doğrulamak için tasarlanmış bir uygulamadır.</translation>
    </message>
    <message>
        <source>Certificate Types</source>
        <translation>Sertifika Türleri</translation>
    </message>
    <message>
        <source>The application supports various certificate types including: degree, attendance, appreciation, participation, completion, and honor certificates.</source>
        <translation>Uygulama çeşitli sertifika türlerini destekler: diploma, katılım, takdir, iştirak, tamamlama ve onur sertifikaları.</translation>
    </message>
    <message>
        <source>Creating Certificates</source>
        <translation>Sertifika Oluşturma</translation>
    </message>
    <message>
        <source>Single Certificate</source>
        <translation>Tekli Sertifika</translation>
    </message>
    <message>
        <source>Tap the + button in the bottom right corner to create a new certificate. Fill in all required fields (marked with *) and any optional fields.</source>
        <translation>Yeni bir sertifika oluşturmak için sağ alt köşedeki + düğmesine dokunun. Tüm zorunlu alanları (* ile işaretli) ve istediğiniz isteğe bağlı alanları doldurun.</translation>
    </message>
    <message>
        <source>Batch Import</source>
        <translation>Toplu İçe Aktarma</translation>
    </message>
    <message>
        <source>Tap the chart icon to import multiple certificates at once using a CSV file. The CSV must include all required fields (type, recipient, issuer, description, date).</source>
        <translation>Bir CSV dosyasıyla birden çok sertifikayı aynı anda içe aktarmak için grafik simgesine dokunun. CSV tüm zorunlu alanları (type, recipient, issuer, description, date) içermelidir.</translation>
    </message>
    <message>
        <source>Required Fields</source>
        <translation>Zorunlu Alanlar</translation>
    </message>
    <message>
        <source>• Type: The certificate type (degree, attendance, etc.)
• Recipient: Person receiving the certificate
• Issuer: Organization issuing the certificate
• Description: Brief description of achievement
• Date: Issue date in YYYY-MM-DD format</source>
        <translation>• Tür: Sertifika türü (degree, attendance vb.)
• Alıcı: Sertifikayı alan kişi
• Veren Kurum: Sertifikayı veren kuruluş
• Açıklama: Başarının kısa açıklaması
• Tarih: YYYY-AA-GG biçiminde veriliş tarihi</translation>
    </message>
    <message>
        <source>Optional Fields</source>
        <translation>İsteğe Bağlı Alanlar</translation>
    </message>
    <message>
        <source>• Duration: Length of course/program
• Event: Associated event name
• Location: Where certificate was issued
• Certificate ID: Unique identifier
• Tags: Keywords for filtering (comma-separated)</source>
        <translation>• Süre: Kursun/programın süresi
• Etkinlik: İlgili etkinliğin adı
• Konum: Sertifikanın verildiği yer
• Sertifika Kimliği: Benzersiz tanımlayıcı
• Etiketler: Filtreleme için anahtar kelimeler (virgülle ayrılmış)</translation>
    </message>
    <message>
        <source>Managing Certificates</source>
        <translation>Sertifikaları Yönetme</translation>
    </message>
    <message>
        <source>Searching</source>
        <translation>Arama</translation>
    </message>
    <message>
        <source>Use the search bar at the top of the main screen to find certificates by recipient name, description, or other fields.</source>
        <translation>Sertifikaları alıcı adına, açıklamaya veya diğer alanlara göre bulmak için ana ekranın üstündeki arama çubuğunu kullanın.</translation>
    </message>
    <message>
        <source>Filtering by Tags</source>
        <translation>Etiketlere Göre Filtreleme</translation>
    </message>
    <message>
        <source>Click the tag icon in the top right to filter certificates by tags. You can choose between AND/OR logic for multiple tags.</source>
        <translation>Sertifikaları etiketlere göre filtrelemek için sağ üstteki etiket simgesine tıklayın. Birden çok etiket için AND/OR mantığı arasında seçim yapabilirsiniz.</translation>
    </message>
    <message>
        <source>Certificate Details</source>
        <translation>Sertifika Detayları</translation>
    </message>
    <message>
        <source>Click on any certificate in the list to view its full details, including all fields and verification status.</source>
        <translation>Tüm alanlar ve doğrulama durumu dahil tam ayrıntılarını görmek için listedeki herhangi bir sertifikaya tıklayın.</translation>
    </message>
    <message>
        <source>QR Code</source>
        <translation>QR Kodu</translation>
    </message>
    <message>
        <source>Use the QR code button on a certificate to generate a QR code containing the certificate hash for easy verification.</source>
        <translation>Kolay doğrulama için sertifika hash&apos;ini içeren bir QR kodu oluşturmak üzere sertifikadaki QR kodu düğmesini kullanın.</translation>
    </message>
    <message>
        <source>Deleting</source>
        <translation>Silme</translation>
    </message>
    <message>
        <source>Swipe left on a certificate or use the delete button to remove it from your collection.</source>
        <translation>Bir sertifikayı koleksiyonunuzdan kaldırmak için sola kaydırın veya sil düğmesini kullanın.</translation>
    </message>
    <message>
        <source>Batch Operations</source>
        <translation>Toplu İşlemler</translation>
    </message>
    <message>
        <source>Multi-Select Mode</source>
        <translation>Çoklu Seçim Modu</translation>
    </message>
    <message>
        <source>Long press on any certificate to enter multi-select mode. Then tap on other certificates to select multiple items.</source>
        <translation>Çoklu seçim moduna girmek için herhangi bir sertifikaya uzun basın. Ardından birden çok öğe seçmek için diğer sertifikalara dokunun.</translation>
    </message>
    <message>
        <source>Batch Tag Updates</source>
        <translation>Toplu Etiket Güncellemeleri</translation>
    </message>
    <message>
        <source>In multi-select mode, tap the tag icon to update tags for all selected certificates at once.</source>
        <translation>Çoklu seçim modunda, seçili tüm sertifikaların etiketlerini bir kerede güncellemek için etiket simgesine dokunun.</translation>
    </message>
    <message>
        <source>CSV Export</source>
        <translation>CSV Dışa Aktarma</translation>
    </message>
    <message>
        <source>In multi-select mode, tap the download icon to export all selected certificates to a CSV file that can be used for re-import.</source>
        <translation>Çoklu seçim modunda, seçili tüm sertifikaları yeniden içe aktarmada kullanılabilecek bir CSV dosyasına aktarmak için indirme simgesine dokunun.</translation>
    </message>
    <message>
        <source>Batch Delete</source>
        <translation>Toplu Silme</translation>
    </message>
    <message>
        <source>In multi-select mode, tap the delete icon to remove all selected certificates at once.</source>
        <translation>Çoklu seçim modunda, seçili tüm sertifikaları bir kerede kaldırmak için sil simgesine dokunun.</translation>
    </message>
    <message>
        <source>Verification &amp; Blockchain</source>
        <translation>Doğrulama ve Blokzincir</translation>
    </message>
    <message>
        <source>Certificate Hash</source>
        <translation>Sertifika Hash&apos;i</translation>
    </message>
    <message>
        <source>Each certificate has a unique and deterministic hash created based on its content. This hash ensures the certificate cannot be tampered with.</source>
        <translation>Her sertifikanın içeriğinden üretilen benzersiz ve belirlenimci bir hash&apos;i vardır. Bu hash, sertifikanın kurcalanamamasını sağlar.</translation>
    </message>
    <message>
        <source>ElectrumX Connection</source>
        <translation>ElectrumX Bağlantısı</translation>
    </message>
    <message>
        <source>Configure your ElectrumX server connection in the settings screen to verify certificates against blockchain records.</source>
        <translation>Sertifikaları blokzincir kayıtlarına göre doğrulamak için ayarlar ekranında ElectrumX sunucu bağlantınızı yapılandırın.</translation>
    </message>
    <message>
        <source>Verification Status</source>
        <translation>Doğrulama Durumu</translation>
    </message>
    <message>
        <source>Certificates registered on the blockchain will show a verification badge with the number of confirmations.</source>
        <translation>Blokzincire kayıtlı sertifikalar, onay sayısıyla birlikte bir doğrulama rozeti gösterir.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>ElectrumX Server</source>
        <translation>ElectrumX Sunucusu</translation>
    </message>
    <message>
        <source>Configure the ElectrumX server connection details including host, port, and protocol.</source>
        <translation>Sunucu adresi, port ve protokol dahil ElectrumX sunucu bağlantı ayrıntılarını yapılandırın.</translation>
    </message>
    <message>
        <source>Theme Settings</source>
        <translation>Tema Ayarları</translation>
    </message>
    <message>
        <source>Change between light and dark themes or use system default.</source>
        <translation>Açık ve koyu temalar arasında geçiş yapın veya sistem varsayılanını kullanın.</translation>
    </message>
    <message>
        <source>Language Settings</source>
        <translation>Dil Ayarları</translation>
    </message>
    <message>
        <source>Choose your preferred language for the application interface.</source>
        <translation>Uygulama arayüzü için tercih ettiğiniz dili seçin.</translation>
    </message>
    <message>
        <source>Storage Information</source>
        <translation>Depolama Bilgileri</translation>
    </message>
    <message>
        <source>Certificate data is stored locally on your device in the application&apos;s documents directory. The app can efficiently handle thousands of certificates, but performance may decrease with very large collections.</source>
        <translation>Sertifika verileri cihazınızda, uygulamanın belgeler dizininde yerel olarak saklanır. Uygulama binlerce sertifikayı verimli biçimde işleyebilir, ancak çok büyük koleksiyonlarda performans düşebilir.</translation>
    </message>
    <message>
        <source>Export Directories</source>
        <translation>Dışa Aktarma Dizinleri</translation>
    </message>
    <message>
        <source>Export Location</source>
        <translation>Dışa Aktarma Konumu</translation>
    </message>
    <message>
        <source>All exported files (certificates and CSV exports) are saved to a dedicated &quot;VexoCertifier&quot; folder for easy access.</source>
        <translation>Dışa aktarılan tüm dosyalar (sertifikalar ve CSV dışa aktarımları) kolay erişim için ayrı bir &quot;VexoCertifier&quot; klasörüne kaydedilir.</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>Windows</translation>
    </message>
    <message>
        <source>macOS</source>
        <translation>macOS</translation>
    </message>
    <message>
        <source>/Users/Username/Documents/VexoCertifier/</source>
        <translation>/Users/Kullanıcıadı/Documents/VexoCertifier/</translation>
    </message>
    <message>
        <source>Linux</source>
        <translation>Linux</translation>
    </message>
    <message>
        <source>/home/username/Documents/VexoCertifier/</source>
        <translation>/home/kullanıcıadı/Documents/VexoCertifier/</translation>
    </message>
    <message>
        <source>Android</source>
        <translation>Android</translation>
    </message>
    <message>
        <source>In the Downloads/VexoCertifier folder in your device storage.</source>
        <translation>Cihaz depolamanızdaki Downloads/VexoCertifier klasöründe.</translation>
    </message>
    <message>
        <source>iOS</source>
        <translation>iOS</translation>
    </message>
    <message>
        <source>In the app&apos;s documents directory under VexoCertifier folder.</source>
        <translation>Uygulamanın belgeler dizininde, VexoCertifier klasörü altında.</translation>
    </message>
    <message>
        <source>Blockchain Integration</source>
        <translation>Blokzincir Entegrasyonu</translation>
    </message>
    <message>
        <source>Privacy-Preserving Verification</source>
        <translation>Gizliliği Koruyan Doğrulama</translation>
    </message>
    <message>
        <source>Only a cryptographic hash of the certificate data is recorded on-chain. The actual content remains off-chain, preserving privacy while allowing public verification.</source>
        <translation>Zincire yalnızca sertifika verilerinin kriptografik hash&apos;i kaydedilir. Asıl içerik zincir dışında kalır; böylece gizlilik korunurken herkese açık doğrulama mümkün olur.</translation>
    </message>
    <message>
        <source>Immutable Issuer Identity</source>
        <translation>Değiştirilemez Veren Kimliği</translation>
    </message>
    <message>
        <source>Each certificate is permanently linked to a blockchain-based identity representing the issuing institution, preventing forgery and ensuring trust.</source>
        <translation>Her sertifika, veren kurumu temsil eden blokzincir tabanlı bir kimliğe kalıcı olarak bağlanır; bu da sahteciliği önler ve güven sağlar.</translation>
    </message>
    <message>
        <source>Delegated Certificate Issuance</source>
        <translation>Yetki Devriyle Sertifika Düzenleme</translation>
    </message>
    <message>
        <source>Issuance can be done via a delegated profile that represents the institution rather than a personal cryptographic key, ensuring institutional continuity.</source>
        <translation>Düzenleme, kişisel bir kriptografik anahtar yerine kurumu temsil eden, yetki devredilmiş bir profil üzerinden yapılabilir; bu da kurumsal sürekliliği sağlar.</translation>
    </message>
    <message>
        <source>Certificate Ownership</source>
        <translation>Sertifika Sahipliği</translation>
    </message>
    <message>
        <source>Students may optionally receive on-chain ownership of their certificates, enhancing control and portability without requiring it for verification.</source>
        <translation>Öğrenciler isteğe bağlı olarak sertifikalarının zincir üstü sahipliğini alabilir; bu, doğrulama için şart olmadan kontrolü ve taşınabilirliği artırır.</translation>
    </message>
    <message>
        <source>Implementation Process</source>
        <translation>Uygulama Süreci</translation>
    </message>
    <message>
        <source>1. Configure a blockchain-based identity for the institution
2. Delegate issuance rights to a controlled profile
3. Use this app to generate and hash certificate content
4. Register the hash and metadata to the blockchain
5. Export certificate data for the recipient to store or share</source>
        <translation>1. Kurum için blokzincir tabanlı bir kimlik yapılandırın
2. Düzenleme yetkisini denetimli bir profile devredin
3. Sertifika içeriğini üretmek ve hash&apos;lemek için bu uygulamayı kullanın
4. Hash&apos;i ve meta verileri blokzincire kaydedin
5. Alıcının saklaması veya paylaşması için sertifika verilerini dışa aktarın</translation>
    </message>
    <message>
        <source>About LUMARA Network</source>
        <translation>LUMARA Ağı Hakkında</translation>
    </message>
    <message>
        <source>Decentralized Identities (DIDs)</source>
        <translation>Merkeziyetsiz Kimlikler (DID&apos;ler)</translation>
    </message>
    <message>
        <source>LUMARA provides secure, blockchain-verified digital identities directly connected to your wallet, ensuring ownership and control over your digital self with on-chain profiles and a comprehensive reputation system.</source>
        <translation>LUMARA, cüzdanınıza doğrudan bağlı, güvenli ve blokzincirle doğrulanmış dijital kimlikler sunar; zincir üstü profiller ve kapsamlı bir itibar sistemiyle dijital kimliğiniz üzerinde sahiplik ve kontrol sağlar.</translation>
    </message>
    <message>
        <source>Z5 Content Management</source>
        <translation>Z5 İçerik Yönetimi</translation>
    </message>
    <message>
        <source>Create and secure NFTs locally with the Z5CM app, enabling offline content creation and direct blockchain registration without third parties. This app is part of the LUMARA ecosystem for certificate management.</source>
        <translation>Z5CM uygulamasıyla NFT&apos;leri yerel olarak oluşturun ve güvenceye alın; çevrimdışı içerik oluşturma ve üçüncü taraflar olmadan doğrudan blokzincir kaydı mümkün olur. Bu uygulama, sertifika yönetimi için LUMARA ekosisteminin bir parçasıdır.</translation>
    </message>
    <message>
        <source>Reputation Points (RPs)</source>
        <translation>İtibar Puanları (RP&apos;ler)</translation>
    </message>
    <message>
        <source>Earn and build Reputation Points through network participation, creating a trustless system for evaluating user credibility and institution trustworthiness.</source>
        <translation>Ağa katılarak İtibar Puanları kazanın ve biriktirin; böylece kullanıcıların ve kurumların güvenilirliğini değerlendirmek için güvene dayanmayan bir sistem oluşur.</translation>
    </message>
    <message>
        <source>Multiple Profile Types</source>
        <translation>Çoklu Profil Türleri</translation>
    </message>
    <message>
        <source>Choose from various profile types including Identity, NFTs, and Domains, each with specific features suited to different use cases including certificate issuance.</source>
        <translation>Kimlik, NFT&apos;ler ve Alan Adları dahil çeşitli profil türleri arasından seçim yapın; her biri, sertifika düzenleme dahil farklı kullanım durumlarına uygun özellikler sunar.</translation>
    </message>
    <message>
        <source>Official Website</source>
        <translation>Resmi Web Sitesi</translation>
    </message>
    <message>
        <source>Z5 Certificate Manager v1.0</source>
        <translation>Z5 Sertifika Yöneticisi v1.0</translation>
    </message>
    <message>
        <source>C:/Users/Username/Documents/VexoCertifier/</source>
        <translation>C:/Users/Kullanıcıadı/Documents/VexoCertifier/</translation>
    </message>
</context>
<context>
    <name>QRDialog</name>
    <message>
        <source>Register Certificate</source>
        <translation>Register Certificate</translation>
    </message>
    <message>
        <source>Verify Certificate</source>
        <translation>Verify Certificate</translation>
    </message>
    <message>
        <source>Hash</source>
        <translation>Hash</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Doğrula</translation>
    </message>
    <message>
        <source>Certificate Hash</source>
        <translation>Sertifika Hash&apos;i</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
</context>
<context>
    <name>QrCodePanel</name>
    <message>
        <source>Hash</source>
        <translation>Hash</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>Copied to clipboard</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copy to clipboard</translation>
    </message>
</context>
<context>
    <name>SettingsScreen</name>
    <message>
        <source>The node password is stored in clear text in the settings file. Remove it and save it again once a credential store is available.</source>
        <translation>Düğüm parolası ayarlar dosyasında düz metin olarak saklanıyor. Parolayı kaldırın ve bir kimlik bilgisi deposu kullanılabilir olduğunda yeniden kaydedin.</translation>
    </message>
    <message>
        <source>Remove the stored password</source>
        <translation>Saklanan parolayı kaldır</translation>
    </message>
    <message>
        <source>Please enter the node address</source>
        <translation>Lütfen düğüm adresini girin</translation>
    </message>
    <message>
        <source>Please enter the port number</source>
        <translation>Lütfen port numarasını girin</translation>
    </message>
    <message>
        <source>Please enter a valid port number (1-65535)</source>
        <translation>Lütfen geçerli bir port numarası girin (1-65535)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>Settings saved successfully</source>
        <translation>Ayarlar başarıyla kaydedildi</translation>
    </message>
    <message>
        <source>Connection Error</source>
        <translation>Bağlantı Hatası</translation>
    </message>
    <message>
        <source>Connected to Electrum server</source>
        <translation>Electrum sunucusuna bağlandı</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistem</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Açık</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Koyu</translation>
    </message>
    <message>
        <source>Node Settings</source>
        <translation>Düğüm Ayarları</translation>
    </message>
    <message>
        <source>Node Address</source>
        <translation>Düğüm Adresi</translation>
    </message>
    <message>
        <source>e.g., localhost or http://localhost</source>
        <translation>örn., localhost veya http://localhost</translation>
    </message>
    <message>
        <source>You can include http:// or https:// in the address</source>
        <translation>Adrese http:// veya https:// ekleyebilirsiniz</translation>
    </message>
    <message>
        <source>e.g., 19332</source>
        <translation>örn., 19332</translation>
    </message>
    <message>
        <source>Username (Optional)</source>
        <translation>Kullanıcı Adı (İsteğe Bağlı)</translation>
    </message>
    <message>
        <source>Leave empty if not required</source>
        <translation>Gerekli değilse boş bırakın</translation>
    </message>
    <message>
        <source>Password (Optional)</source>
        <translation>Şifre (İsteğe Bağlı)</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation>Ayarları Kaydet</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>Varsayılanlara Sıfırla</translation>
    </message>
</context>
<context>
    <name>EmptyListState</name>
    <message>
        <source>No certificates yet</source>
        <translation>Henüz sertifika yok</translation>
    </message>
    <message>
        <source>No certificates found</source>
        <translation>Sertifika bulunamadı</translation>
    </message>
    <message>
        <source>No certificates match</source>
        <translation>Eşleşen sertifika yok</translation>
    </message>
    <message>
        <source>Create a certificate, import an archive or import many from a CSV file.</source>
        <translation>Bir sertifika oluşturun, bir arşiv içe aktarın ya da bir CSV dosyasından toplu içe aktarın.</translation>
    </message>
    <message>
        <source>Try removing some tag filters</source>
        <translation>Bazı etiket filtrelerini kaldırmayı deneyin</translation>
    </message>
    <message>
        <source>Nothing matches the search and the filters.</source>
        <translation>Arama ve filtrelerle eşleşen bir şey yok.</translation>
    </message>
    <message>
        <source>Create Certificate</source>
        <translation>Sertifika Oluştur</translation>
    </message>
    <message>
        <source>Import Certificate</source>
        <translation>Sertifika İçe Aktar</translation>
    </message>
    <message>
        <source>Batch Import</source>
        <translation>Toplu İçe Aktarma</translation>
    </message>
    <message>
        <source>Clear Filters</source>
        <translation>Filtreleri Temizle</translation>
    </message>
    <message>
        <source>Clear search and filters</source>
        <translation>Aramayı ve filtreleri temizle</translation>
    </message>
</context>
<context>
    <name>ContentCardMenu</name>
    <message>
        <source>View</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Show QR Code</source>
        <translation>Show QR Code</translation>
    </message>
    <message>
        <source>Look up profile</source>
        <translation>Profili sorgula</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Dışa aktar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seç</translation>
    </message>
</context>
<context>
    <name>ArchiveCheckReport</name>
    <message>
        <source>Readable archive</source>
        <translation>Okunabilir arşiv</translation>
    </message>
    <message>
        <source>Certificate "%1" (%2); entries in the archive: %3</source>
        <translation>Sertifika "%1" (%2); arşivdeki öğeler: %3</translation>
    </message>
    <message>
        <source>%1 does not match its recorded hash</source>
        <translation>%1 kayıtlı hash değeriyle eşleşmiyor</translation>
    </message>
    <message>
        <source>%1 is missing from the archive</source>
        <translation>%1 arşivde yok</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 okunamıyor: %2</translation>
    </message>
    <message>
        <source>Attached files</source>
        <translation>Ekli dosyalar</translation>
    </message>
    <message>
        <source>Not checked: the archive cannot be read</source>
        <translation>Denetlenmedi: arşiv okunamıyor</translation>
    </message>
    <message>
        <source>The archive has no attached files</source>
        <translation>Arşivde ekli dosya yok</translation>
    </message>
    <message>
        <source>Every file matches its recorded hash (files checked: %1)</source>
        <translation>Her dosya kayıtlı hash değeriyle eşleşiyor (denetlenen dosya: %1)</translation>
    </message>
    <message>
        <source>Certificate data</source>
        <translation>Sertifika verileri</translation>
    </message>
    <message>
        <source>Valid under the standard %1</source>
        <translation>%1 standardına göre geçerli</translation>
    </message>
    <message>
        <source>Certificate hash</source>
        <translation>Sertifika hash'i</translation>
    </message>
    <message>
        <source>Not checked: the certificate data is not valid</source>
        <translation>Denetlenmedi: sertifika verileri geçerli değil</translation>
    </message>
    <message>
        <source>The data gives the recorded hash %1</source>
        <translation>Veriler kayıtlı hash değerini veriyor: %1</translation>
    </message>
    <message>
        <source>The archive records %1, but the data gives %2: this is not the certificate that was registered</source>
        <translation>Arşiv %1 kaydediyor, ancak veriler %2 veriyor: bu, kaydedilen sertifika değil</translation>
    </message>
    <message>
        <source>no hash</source>
        <translation>hash yok</translation>
    </message>
    <message>
        <source>Registration on the chain</source>
        <translation>Zincirdeki kayıt</translation>
    </message>
    <message>
        <source>Registered: owner %1, creator %2, %3 reputation points</source>
        <translation>Kayıtlı: sahip %1, oluşturan %2, %3 itibar puanı</translation>
    </message>
    <message>
        <source>Not registered: owner %1, creator %2, %3 reputation points</source>
        <translation>Kayıtlı değil: sahip %1, oluşturan %2, %3 itibar puanı</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>ayarlanmadı</translation>
    </message>
    <message>
        <source>Not registered: the node %1 has no profile for %2</source>
        <translation>Kayıtlı değil: %1 düğümünde %2 için profil yok</translation>
    </message>
    <message>
        <source>The node %1 could not be asked: %2</source>
        <translation>%1 düğümüne sorulamadı: %2</translation>
    </message>
    <message>
        <source>Not asked: the archive did not pass the checks above</source>
        <translation>Sorulmadı: arşiv yukarıdaki denetimlerden geçmedi</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Denetleniyor…</translation>
    </message>
    <message>
        <source>Verified</source>
        <translation>Doğrulandı</translation>
    </message>
    <message>
        <source>Intact</source>
        <translation>Bozulmamış</translation>
    </message>
    <message>
        <source>Not registered</source>
        <translation>Kayıtlı değil</translation>
    </message>
    <message>
        <source>Altered</source>
        <translation>Değiştirilmiş</translation>
    </message>
    <message>
        <source>Could not check</source>
        <translation>Denetlenemedi</translation>
    </message>
    <message>
        <source>The checks are running.</source>
        <translation>Denetimler sürüyor.</translation>
    </message>
    <message>
        <source>This certificate is registered on the chain, and nothing in it was changed.</source>
        <translation>Bu sertifika zincirde kayıtlı ve içinde hiçbir şey değiştirilmemiş.</translation>
    </message>
    <message>
        <source>Nothing in this certificate was changed; its registration was not looked up.</source>
        <translation>Bu sertifikada hiçbir şey değiştirilmemiş; kaydı sorgulanmadı.</translation>
    </message>
    <message>
        <source>The chain holds no registration for this certificate.</source>
        <translation>Zincirde bu sertifika için kayıt yok.</translation>
    </message>
    <message>
        <source>This archive is damaged or was changed after it was exported. Do not rely on it.</source>
        <translation>Bu arşiv bozuk ya da dışa aktarıldıktan sonra değiştirilmiş. Ona güvenmeyin.</translation>
    </message>
    <message>
        <source>The node could not be asked whether this certificate is registered. This is not the same as not registered: try again later or check the node settings.</source>
        <translation>Düğüme bu sertifikanın kayıtlı olup olmadığı sorulamadı. Bu, kayıtlı olmamakla aynı şey değildir: daha sonra yeniden deneyin ya da düğüm ayarlarını denetleyin.</translation>
    </message>
    <message>
        <source>Not registered: no profile for this hash</source>
        <translation>Kayıtlı değil: bu hash için profil yok</translation>
    </message>
    <message>
        <source>Could not be asked: %1</source>
        <translation>Sorgulanamadı: %1</translation>
    </message>
    <message>
        <source>The nodes disagree:</source>
        <translation>Düğümler farklı yanıt veriyor:</translation>
    </message>
    <message>
        <source>The nodes disagree</source>
        <translation>Düğümler farklı yanıt veriyor</translation>
    </message>
    <message>
        <source>The nodes asked give different answers about this certificate, so its registration cannot be trusted. At least one of them is wrong or was tampered with: compare their answers below.</source>
        <translation>Sorgulanan düğümler bu sertifika için farklı yanıtlar veriyor; bu yüzden kaydına güvenilemez. En az biri yanlış ya da yanıtı değiştirilmiş: aşağıdaki yanıtlarını karşılaştırın.</translation>
    </message>
    <message>
        <source>Certificate id %1; entries in the archive: %2</source>
        <translation>Sertifika kimliği %1; arşivdeki öğeler: %2</translation>
    </message>
    <message>
        <source>Every file matches the hash its issuer signed (files checked: %1)</source>
        <translation>Her dosya, düzenleyenin imzaladığı hash değeriyle eşleşiyor (denetlenen dosya: %1)</translation>
    </message>
    <message>
        <source>Every file matches the hash the signature covers, but the signing key is not one you trust (files checked: %1)</source>
        <translation>Her dosya imzanın kapsadığı hash değeriyle eşleşiyor, ancak imzalayan anahtar güvendiğiniz bir anahtar değil (denetlenen dosya: %1)</translation>
    </message>
    <message>
        <source>Every file matches the hash the archive lists for it; the registration does not cover attached files (files checked: %1)</source>
        <translation>Her dosya, arşivin kendisi için listelediği hash değeriyle eşleşiyor; kayıt ekli dosyaları kapsamaz (denetlenen dosya: %1)</translation>
    </message>
    <message>
        <source>Issuer signature</source>
        <translation>Düzenleyen imzası</translation>
    </message>
    <message>
        <source>Not signed: nothing in the archive says who issued it, and anyone could have made it</source>
        <translation>İmzasız: arşivde onu kimin düzenlediğini gösteren hiçbir şey yok, herkes hazırlamış olabilir</translation>
    </message>
    <message>
        <source>The signature of the key %1 does not match: the certificate or its files were changed after it was signed</source>
        <translation>%1 anahtarının imzası eşleşmiyor: sertifika ya da dosyaları imzalandıktan sonra değiştirilmiş</translation>
    </message>
    <message>
        <source>Signed by a key you have not marked as trusted: %1</source>
        <translation>Güvenilir olarak işaretlemediğiniz bir anahtarla imzalanmış: %1</translation>
    </message>
    <message>
        <source>Signed by %1, a trusted issuer (key %2)</source>
        <translation>Güvenilir bir düzenleyen olan %1 tarafından imzalanmış (anahtar %2)</translation>
    </message>
    <message>
        <source>The certificate data is registered on the chain and was not changed. The attached files only match the archive's own list, which neither the registration nor a trusted issuer's signature covers.</source>
        <translation>Sertifika verileri zincirde kayıtlı ve değiştirilmemiş. Ekli dosyalar yalnızca arşivin kendi listesiyle eşleşiyor; bu listeyi ne kayıt ne de güvenilir bir düzenleyenin imzası kapsıyor.</translation>
    </message>
    <message>
        <source>The certificate data matches its hash; its registration was not looked up. The attached files only match the archive's own list, which no trusted issuer's signature covers.</source>
        <translation>Sertifika verileri hash değeriyle eşleşiyor; kaydına bakılmadı. Ekli dosyalar yalnızca arşivin kendi listesiyle eşleşiyor; bu listeyi hiçbir güvenilir düzenleyenin imzası kapsamıyor.</translation>
    </message>
    <message>
        <source>This hash is registered</source>
        <translation>Bu hash kayıtlı</translation>
    </message>
    <message>
        <source>Only the hash was looked up: this says nothing about a certificate's text or files. Check the archive itself to see whether it holds this certificate unchanged.</source>
        <translation>Yalnızca hash değerine bakıldı: bu, bir sertifikanın metni ya da dosyaları hakkında hiçbir şey söylemez. Bu sertifikayı değiştirilmeden içerip içermediğini görmek için arşivin kendisini denetleyin.</translation>
    </message>
    <message>
        <source>The chain holds no registration for this hash.</source>
        <translation>Zincirde bu hash için bir kayıt yok.</translation>
    </message>
    <message>
        <source>Other programs would read this archive differently: %1</source>
        <translation>Diğer programlar bu arşivi farklı okur: %1</translation>
    </message>
    <message>
        <source>The archive's name &quot;%1&quot; does not mention the recipient %2 of the certified data; the name is a label the check does not cover</source>
        <translation>Arşivin adı &quot;%1&quot; sertifikalı verilerdeki alıcı %2 kişisinden söz etmiyor; ad, denetimin kapsamadığı bir etikettir</translation>
    </message>
    <message>
        <source>The archive's description &quot;%1&quot; differs from the certified description &quot;%2&quot;; it is a label the check does not cover</source>
        <translation>Arşivin açıklaması &quot;%1&quot; sertifikalı açıklamadan &quot;%2&quot; farklı; bu, denetimin kapsamadığı bir etikettir</translation>
    </message>
    <message>
        <source>The certified field %1 holds characters that change the order in which text is shown (%2): read it as its characters, not as it looks</source>
        <translation>Sertifikalı %1 alanı, metnin gösterilme sırasını değiştiren karakterler içeriyor (%2): alanı göründüğü gibi değil, karakterleriyle okuyun</translation>
    </message>
</context>
<context>
    <name>ImportNotice</name>
    <message>
        <source>Other programs would read this archive differently (%1); it was imported as the later entry or member reads.</source>
        <translation>Başka programlar bu arşivi farklı okuyabilir (%1); arşiv, sonraki girdi veya üyenin okunduğu şekliyle içe aktarıldı.</translation>
    </message>
    <message>
        <source>The archive records the certificate hash %1, but its data gives %2: this is not the certificate that was registered.</source>
        <translation>Arşiv %1 sertifika hash'ini kaydediyor, ancak verileri %2 veriyor: bu, kaydedilen sertifika değil.</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(yok)</translation>
    </message>
    <message>
        <source>The archive's owner (%1), creator (%2) and reputation points (%3) were not taken over; look the profile up on the chain.</source>
        <translation>Arşivdeki sahip (%1), oluşturan (%2) ve itibar puanı (%3) alınmadı; profili zincirde sorgulayın.</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>ayarlanmadı</translation>
    </message>
</context>
<context>
    <name>ArchiveCheckScreen</name>
    <message>
        <source>The copy in your store</source>
        <translation>Deponuzdaki kopya</translation>
    </message>
    <message>
        <source>This is the certificate with this hash as your store holds it; the check looked up its registration only.</source>
        <translation>Bu, deponuzda bu hash ile kayıtlı sertifikadır; denetim yalnızca kaydını sorguladı.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Check a certificate</source>
        <translation>Sertifika denetle</translation>
    </message>
    <message>
        <source>Enter a certificate hash: 64 hexadecimal digits, or a scanned UR:VERIFY-PROFILE/… or UR:SEND-RPS/… text</source>
        <translation>Bir sertifika hash'i girin: 64 onaltılık basamak ya da taranmış bir UR:VERIFY-PROFILE/… veya UR:SEND-RPS/… metni</translation>
    </message>
    <message>
        <source>Certificate archives (*.pcontent *.PCONTENT)</source>
        <translation>Sertifika arşivleri (*.pcontent *.PCONTENT)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tüm dosyalar (*)</translation>
    </message>
    <message>
        <source>Choose an archive…</source>
        <translation>Arşiv seçin…</translation>
    </message>
    <message>
        <source>or paste a certificate hash</source>
        <translation>ya da bir sertifika hash'i yapıştırın</translation>
    </message>
    <message>
        <source>Check hash</source>
        <translation>Hash'i denetle</translation>
    </message>
    <message>
        <source>Choose a .pcontent archive you were given to see whether it is intact and registered. Nothing is added to your store unless you import it.</source>
        <translation>Size verilen bir .pcontent arşivini seçin; bozulmamış ve kayıtlı olup olmadığını görün. İçe aktarmadıkça deponuza hiçbir şey eklenmez.</translation>
    </message>
    <message>
        <source>Checks</source>
        <translation>Denetimler</translation>
    </message>
    <message>
        <source>%1: could not check</source>
        <translation>%1: denetlenemedi</translation>
    </message>
    <message>
        <source>Certificate Details</source>
        <translation>Sertifika Detayları</translation>
    </message>
    <message>
        <source>Certificate Hash</source>
        <translation>Sertifika Hash'i</translation>
    </message>
    <message>
        <source>Hide what was hashed</source>
        <translation>Hash'lenen veriyi gizle</translation>
    </message>
    <message>
        <source>Show what was hashed</source>
        <translation>Hash'lenen veriyi göster</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Save as PDF…</source>
        <translation>PDF olarak kaydet…</translation>
    </message>
    <message>
        <source>Import into my store</source>
        <translation>Depoma aktar</translation>
    </message>
    <message>
        <source>Issuer's name, e.g. the university and office</source>
        <translation>Düzenleyenin adı, örneğin üniversite ve birim</translation>
    </message>
    <message>
        <source>Trust this issuer…</source>
        <translation>Bu düzenleyene güven…</translation>
    </message>
    <message>
        <source>Import an altered archive?</source>
        <translation>Değiştirilmiş bir arşiv içe aktarılsın mı?</translation>
    </message>
    <message>
        <source>This check failed: %1 Import it anyway?</source>
        <translation>Bu denetim başarısız oldu: %1 Yine de içe aktarılsın mı?</translation>
    </message>
    <message>
        <source>IMPORT</source>
        <translation>İçe aktar</translation>
    </message>
    <message>
        <source>Attached files</source>
        <translation>Ekli dosyalar</translation>
    </message>
    <message>
        <source>Matches its recorded hash</source>
        <translation>Kayıtlı hash değeriyle eşleşiyor</translation>
    </message>
    <message>
        <source>Does not match its recorded hash</source>
        <translation>Kayıtlı hash değeriyle eşleşmiyor</translation>
    </message>
    <message>
        <source>Missing from the archive</source>
        <translation>Arşivde yok</translation>
    </message>
    <message>
        <source>Cannot be read</source>
        <translation>Okunamıyor</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 bayt</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Aç</translation>
    </message>
    <message>
        <source>Name (label, not checked)</source>
        <translation>Ad (etiket, denetlenmez)</translation>
    </message>
    <message>
        <source>Description (label, not checked)</source>
        <translation>Açıklama (etiket, denetlenmez)</translation>
    </message>
</context>
<context>
    <name>CertificateDataRows</name>
    <message>
        <source>Type</source>
        <translation>Tür</translation>
    </message>
    <message>
        <source>Recipient</source>
        <translation>Alıcı</translation>
    </message>
    <message>
        <source>Issuer</source>
        <translation>Veren Kurum</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Açıklama</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Tarih</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Süre</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Etkinlik</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Konum</translation>
    </message>
    <message>
        <source>Certificate ID</source>
        <translation>Sertifika Kimliği</translation>
    </message>
</context>
<context>
    <name>Shell</name>
    <message>
        <source>Open folder</source>
        <translation>Klasörü aç</translation>
    </message>
</context>
<context>
    <name>ArchiveExport</name>
    <message>
        <source>Export Content</source>
        <translation>İçeriği Dışa Aktar</translation>
    </message>
    <message>
        <source>Certificate archives (*.pcontent *.PCONTENT)</source>
        <translation>Sertifika arşivleri (*.pcontent *.PCONTENT)</translation>
    </message>
    <message>
        <source>Content exported successfully</source>
        <translation>İçerik başarıyla dışa aktarıldı</translation>
    </message>
</context>
<context>
    <name>FileDropArea</name>
    <message>
        <source>Drop to check this certificate archive</source>
        <translation>Bu sertifika arşivini denetlemek için bırakın</translation>
    </message>
    <message>
        <source>Drop to check these %1 certificate archives</source>
        <translation>Bu %1 sertifika arşivini denetlemek için bırakın</translation>
    </message>
    <message>
        <source>Drop to open this CSV file in batch import</source>
        <translation>Bu CSV dosyasını toplu içe aktarmada açmak için bırakın</translation>
    </message>
    <message>
        <source>Only certificate archives (.pcontent) and one CSV file at a time can be dropped here</source>
        <translation>Buraya yalnızca sertifika arşivleri (.pcontent) ve bir seferde tek bir CSV dosyası bırakılabilir</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>%1 cannot be opened: only certificate archives (.pcontent) and CSV files can.</source>
        <translation>%1 açılamıyor: yalnızca sertifika arşivleri (.pcontent) ve CSV dosyaları açılabilir.</translation>
    </message>
</context>
<context>
    <name>UseTlsSwitch</name>
    <message>
        <source>Use TLS</source>
        <translation>TLS kullan</translation>
    </message>
</context>
<context>
    <name>NodeCertificate</name>
    <message>
        <source>Pinned certificate (SHA-256)</source>
        <translation>Sabitlenmiş sertifika (SHA-256)</translation>
    </message>
    <message>
        <source>The node now shows another certificate (SHA-256). Accept it only if you know why it changed.</source>
        <translation>Düğüm artık başka bir sertifika gösteriyor (SHA-256). Yalnızca neden değiştiğini biliyorsanız kabul edin.</translation>
    </message>
    <message>
        <source>Accept new certificate</source>
        <translation>Yeni sertifikayı kabul et</translation>
    </message>
    <message>
        <source>Forget certificate</source>
        <translation>Sertifikayı unut</translation>
    </message>
</context>
<context>
    <name>FurtherNodesSection</name>
    <message>
        <source>Please enter the node address</source>
        <translation>Lütfen düğüm adresini girin</translation>
    </message>
    <message>
        <source>Please enter a valid port number (1-65535)</source>
        <translation>Lütfen geçerli bir port numarası girin (1-65535)</translation>
    </message>
    <message>
        <source>Node Address</source>
        <translation>Düğüm Adresi</translation>
    </message>
    <message>
        <source>Further Nodes</source>
        <translation>Diğer Düğümler</translation>
    </message>
    <message>
        <source>A chain check asks every node at once. A certificate counts as registered only when every node that answers agrees.</source>
        <translation>Zincir denetimi tüm düğümlere aynı anda sorar. Bir sertifika ancak yanıt veren her düğüm aynı şeyi söylediğinde kayıtlı sayılır.</translation>
    </message>
    <message>
        <source>Remove node</source>
        <translation>Düğümü kaldır</translation>
    </message>
    <message>
        <source>e.g., ssl://electrum.example.org</source>
        <translation>ör. ssl://electrum.example.org</translation>
    </message>
    <message>
        <source>Add Node</source>
        <translation>Düğüm Ekle</translation>
    </message>
    <message>
        <source>Ask every node for certificate profiles</source>
        <translation>Sertifika profillerini tüm düğümlere sor</translation>
    </message>
</context>
<context>
    <name>ReceivedCheck</name>
    <message>
        <source>Your store</source>
        <translation>Deponuz</translation>
    </message>
    <message>
        <source>This certificate is in your store</source>
        <translation>Bu sertifika deponuzda var</translation>
    </message>
    <message>
        <source>Certificate data from the code</source>
        <translation>Koddaki sertifika verileri</translation>
    </message>
    <message>
        <source>The code does not hold the data in its canonical form, so its hash is not the certificate's</source>
        <translation>Kod verileri kurallı biçiminde taşımıyor, bu yüzden hash'i sertifikanınki değil</translation>
    </message>
    <message>
        <source>Valid certificate data: compare it with the printed text (recipient %1, issuer %2, date %3)</source>
        <translation>Geçerli sertifika verileri: basılı metinle karşılaştırın (alıcı %1, veren %2, tarih %3)</translation>
    </message>
    <message>
        <source>Recomputed offline from the data: %1</source>
        <translation>Verilerden çevrimdışı yeniden hesaplandı: %1</translation>
    </message>
    <message>
        <source>Not asked: a code that holds only the hash is checked on the chain</source>
        <translation>Sorulmadı: yalnızca hash taşıyan bir kod zincirde denetlenir</translation>
    </message>
    <message>
        <source>Both codes</source>
        <translation>İki kod</translation>
    </message>
    <message>
        <source>The verify code names the same certificate as the data code</source>
        <translation>Doğrulama kodu, veri koduyla aynı sertifikayı gösteriyor</translation>
    </message>
    <message>
        <source>The verify code names another certificate: %1</source>
        <translation>Doğrulama kodu başka bir sertifikayı gösteriyor: %1</translation>
    </message>
    <message>
        <source>This PDF carries no certificate: no certificate archive is attached to it and no certificate code was found on its pages</source>
        <translation>Bu PDF bir sertifika taşımıyor: ekinde sertifika arşivi yok ve sayfalarında sertifika kodu bulunamadı</translation>
    </message>
    <message>
        <source>No certificate code was found on this image</source>
        <translation>Bu görüntüde sertifika kodu bulunamadı</translation>
    </message>
    <message>
        <source>This file is neither a certificate archive, a PDF nor an image</source>
        <translation>Bu dosya ne bir sertifika arşivi, ne PDF ne de görüntü</translation>
    </message>
    <message>
        <source>No certificate</source>
        <translation>Sertifika yok</translation>
    </message>
    <message>
        <source>The printed page</source>
        <translation>Basılı sayfa</translation>
    </message>
    <message>
        <source>The printed page matches the certificate data</source>
        <translation>Basılı sayfa sertifika verileriyle eşleşiyor</translation>
    </message>
    <message>
        <source>the recipient “%1”</source>
        <translation>alıcı “%1”</translation>
    </message>
    <message>
        <source>the issuer “%1”</source>
        <translation>veren kurum “%1”</translation>
    </message>
    <message>
        <source>the hash %1</source>
        <translation>hash %1</translation>
    </message>
    <message>
        <source>The printed page does not match the certificate data: it does not show %1</source>
        <translation>Basılı sayfa sertifika verileriyle eşleşmiyor: şunu göstermiyor: %1</translation>
    </message>
</context>
<context>
    <name>FailureText</name>
    <message>
        <source>This archive failed its check, so it was not imported: %1</source>
        <translation>Bu arşiv denetimi geçemediği için içe aktarılmadı: %1</translation>
    </message>
    <message>
        <source>Exception: No file selected</source>
        <translation>Hata: Dosya seçilmedi</translation>
    </message>
    <message>
        <source>Exception: Please select a .pcontent file</source>
        <translation>Hata: Lütfen bir .pcontent dosyası seçin</translation>
    </message>
    <message>
        <source>Exception: Content not found</source>
        <translation>Hata: İçerik bulunamadı</translation>
    </message>
    <message>
        <source>Exception: No certificates selected for export</source>
        <translation>Hata: Dışa aktarmak için sertifika seçilmedi</translation>
    </message>
    <message>
        <source>Exception: No certificates found for export</source>
        <translation>Hata: Dışa aktarılacak sertifika bulunamadı</translation>
    </message>
    <message>
        <source>Exception: Cannot write to the folder %1</source>
        <translation>Hata: %1 klasörüne yazılamıyor</translation>
    </message>
    <message>
        <source>Exception: %1</source>
        <translation>Hata: %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was deleted by another program meanwhile, so your change was not saved.</source>
        <translation>&quot;%1&quot; bu arada başka bir program tarafından silindi; bu yüzden değişikliğiniz kaydedilmedi.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was changed by another program meanwhile, so your change was not saved. Its stored version is shown now: make your change again if it is still needed.</source>
        <translation>&quot;%1&quot; bu arada başka bir program tarafından değiştirildi; bu yüzden değişikliğiniz kaydedilmedi. Şimdi kayıtlı hâli gösteriliyor: gerekiyorsa değişikliğinizi yeniden yapın.</translation>
    </message>
    <message numerus="yes">
        <source>%n certificate(s) were changed or deleted by another program meanwhile and were left as stored: make your change to them again if it is still needed.</source>
        <translation>
            <numerusform>%n sertifika bu arada başka bir program tarafından değiştirildi veya silindi ve kayıtlı hâliyle bırakıldı: gerekiyorsa bunlardaki değişikliğinizi yeniden yapın.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vexo::ArchiveCheckProvider</name>
    <message>
        <source>There is no signature to trust</source>
        <translation>Güvenilecek bir imza yok</translation>
    </message>
    <message>
        <source>Only a file that matches its recorded hash can be opened</source>
        <translation>Yalnızca kayıtlı hash değeriyle eşleşen bir dosya açılabilir</translation>
    </message>
    <message>
        <source>Cannot create a temporary folder</source>
        <translation>Geçici klasör oluşturulamıyor</translation>
    </message>
    <message>
        <source>No program is set up to open %1</source>
        <translation>%1 dosyasını açacak bir program ayarlanmamış</translation>
    </message>
</context>
<context>
    <name>vexo::SettingsProvider</name>
    <message>
        <source>A key's fingerprint is 20 hexadecimal digits, such as 3F2A 91C0 5B7E D4A8 0C61</source>
        <translation>Bir anahtarın parmak izi 20 onaltılık basamaktan oluşur, örneğin 3F2A 91C0 5B7E D4A8 0C61</translation>
    </message>
    <message>
        <source>Give the issuer a name, such as the institution and office</source>
        <translation>Düzenleyene bir ad verin, örneğin kurum ve birim</translation>
    </message>
    <message>
        <source>The trusted issuers could not be saved: %1</source>
        <translation>Güvenilir düzenleyenler kaydedilemedi: %1</translation>
    </message>
</context>
<context>
    <name>vexo::SigningProvider</name>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>%1 okunamıyor: %2</translation>
    </message>
    <message>
        <source>The file is not a passphrase-protected key file</source>
        <translation>Dosya parola ile korunan bir anahtar dosyası değil</translation>
    </message>
    <message>
        <source>The passphrase is wrong, or the key file is damaged</source>
        <translation>Parola yanlış ya da anahtar dosyası bozuk</translation>
    </message>
    <message>
        <source>No signing key is set up</source>
        <translation>Bir imza anahtarı ayarlanmamış</translation>
    </message>
    <message>
        <source>A key file needs a passphrase</source>
        <translation>Anahtar dosyası için bir parola gerekir</translation>
    </message>
</context>
<context>
    <name>SigningSettings</name>
    <message>
        <source>Signing key imported</source>
        <translation>İmza anahtarı içe aktarıldı</translation>
    </message>
    <message>
        <source>Signing key saved</source>
        <translation>İmza anahtarı kaydedildi</translation>
    </message>
    <message>
        <source>Key file saved</source>
        <translation>Anahtar dosyası kaydedildi</translation>
    </message>
    <message>
        <source>Key files (*.key *.pem)</source>
        <translation>Anahtar dosyaları (*.key *.pem)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tüm dosyalar (*)</translation>
    </message>
    <message>
        <source>Signing key</source>
        <translation>İmza anahtarı</translation>
    </message>
    <message>
        <source>With a signing key, every archive of a certificate created here carries your institution's signature, so that a recipient can prove who issued it and that none of its files was changed. The private key stays in the system's credential store.</source>
        <translation>Bir imza anahtarıyla, burada oluşturulan her sertifikanın arşivi kurumunuzun imzasını taşır; böylece alıcı onu kimin düzenlediğini ve dosyalarından hiçbirinin değiştirilmediğini kanıtlayabilir. Özel anahtar sistemin kimlik bilgisi deposunda kalır.</translation>
    </message>
    <message>
        <source>Fingerprint</source>
        <translation>Parmak izi</translation>
    </message>
    <message>
        <source>Your institution's name, e.g. Ankara University, registrar's office</source>
        <translation>Kurumunuzun adı, örneğin Ankara Üniversitesi, Öğrenci İşleri Daire Başkanlığı</translation>
    </message>
    <message>
        <source>Passphrase of the key file</source>
        <translation>Anahtar dosyasının parolası</translation>
    </message>
    <message>
        <source>Create a signing key</source>
        <translation>İmza anahtarı oluştur</translation>
    </message>
    <message>
        <source>Import a key file…</source>
        <translation>Anahtar dosyası içe aktar…</translation>
    </message>
    <message>
        <source>Export the key pair…</source>
        <translation>Anahtar çiftini dışa aktar…</translation>
    </message>
    <message>
        <source>Export the public key…</source>
        <translation>Açık anahtarı dışa aktar…</translation>
    </message>
    <message>
        <source>Trusted issuers</source>
        <translation>Güvenilir düzenleyenler</translation>
    </message>
    <message>
        <source>No issuer is trusted yet. A checked archive signed by a trusted issuer proves its files too.</source>
        <translation>Henüz güvenilen bir düzenleyen yok. Güvenilir bir düzenleyen tarafından imzalanmış bir arşiv denetlendiğinde dosyaları da kanıtlanır.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Kaldır</translation>
    </message>
    <message>
        <source>Fingerprint, e.g. 3F2A 91C0 5B7E D4A8 0C61</source>
        <translation>Parmak izi, örneğin 3F2A 91C0 5B7E D4A8 0C61</translation>
    </message>
    <message>
        <source>Issuer's name, e.g. the university and office</source>
        <translation>Düzenleyenin adı, örneğin üniversite ve birim</translation>
    </message>
    <message>
        <source>Trust this issuer</source>
        <translation>Bu düzenleyene güven</translation>
    </message>
</context>
<context>
    <name>ArchiveAmbiguities</name>
    <message>
        <source>the archive holds %1 entries named %2</source>
        <translation>arşivde %2 adlı %1 girdi var</translation>
    </message>
    <message>
        <source>metadata.json has the member &quot;%1&quot; twice in one object</source>
        <translation>metadata.json dosyasında bir nesnede &quot;%1&quot; üyesi iki kez geçiyor</translation>
    </message>
</context>
</TS>
