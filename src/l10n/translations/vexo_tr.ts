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
        <source>Read more...</source>
        <translation type="unfinished" />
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
        <source>Showing</source>
        <translation>Gösteriliyor</translation>
    </message>
    <message>
        <source>of</source>
        <translation>/</translation>
    </message>
    <message>
        <source>No certificates found</source>
        <translation>Sertifika bulunamadı</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>CSV'ye Aktar</translation>
    </message>
    <message>
        <source>Delete Certificates</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Are you sure you want to delete %1 selected certificate(s)?</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished" />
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
        <translation type="unfinished" />
    </message>
    <message>
        <source>Error fetching profile</source>
        <translation>Profil alınırken hata</translation>
    </message>
    <message>
        <source>Export Successful</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Certificates exported to: %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The file is saved in your Documents folder.</source>
        <translation type="unfinished" />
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
        <source>Try removing some tag filters</source>
        <translation>Bazı etiket filtrelerini kaldırmayı deneyin</translation>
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
        <translation type="unfinished" />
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
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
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
        <translation>CSV'ye Aktar</translation>
    </message>
    <message>
        <source>Update tags</source>
        <translation>Etiketleri güncelle</translation>
    </message>
    <message>
        <source>Delete selected</source>
        <translation>Seçilenleri sil</translation>
    </message>
</context>
<context>
    <name>StandardContentFormDialog</name>
    <message>
        <source>Please enter a name</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please select a certificate type</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please enter recipient name</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please enter issuer name</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please enter a description</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please enter a date</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please enter a valid date</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Create New Content</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Create</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Content Standard:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Enter content name</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Enter content description</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Certificate Type</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Select certificate type</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Recipient Name *</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Enter recipient full name</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Issuer *</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Enter issuing institution or organization</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Description *</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Enter certificate description or purpose</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Issue Date *</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>e.g., 2025-07-01, 07/01/2025, Jul 1, 2025</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Optional Fields</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Certificate Tags</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Enter tags separated by commas (e.g., academic, online, 2025)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Duration</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Enter duration (e.g., 3 days)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Event</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Enter event name</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Location</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Enter location</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Certificate ID</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Enter unique certificate identifier</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>TagsField</name>
    <message>
        <source>Tags</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Enter tags separated by commas</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>e.g. academic, online, 2025</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>UpdateTagsDialog</name>
    <message>
        <source>Update Tags</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>CANCEL</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>vexo::AppLocalizations</name>
    <message>
        <source>Address: %1</source>
        <translation>Address: %1</translation>
    </message>
    <message>
        <source>Successfully created %1 certificate(s)</source>
        <translation>Successfully created %1 certificate(s)</translation>
    </message>
    <message>
        <source>Successfully created %1 certificate(s), skipped %2 duplicate(s)</source>
        <translation>Successfully created %1 certificate(s), skipped %2 duplicate(s)</translation>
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
    <message>
        <source>Found %1 certificate(s) to process.</source>
        <translation>Found %1 certificate(s) to process.</translation>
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
</TS>
