<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>AppBar</name>
    <message>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
</context>
<context>
    <name>AppChip</name>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
</context>
<context>
    <name>ConfirmDialog</name>
    <message>
        <source>CANCEL</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>DELETE</source>
        <translation>حذف</translation>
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
        <translation>مشاركة</translation>
    </message>
    <message>
        <source>View</source>
        <translation>عرض</translation>
    </message>
    <message>
        <source>DELETE</source>
        <translation>حذف</translation>
    </message>
</context>
<context>
    <name>ContentListScreen</name>
    <message>
        <source>Showing</source>
        <translation>عرض</translation>
    </message>
    <message>
        <source>of</source>
        <translation>من</translation>
    </message>
    <message>
        <source>No certificates found</source>
        <translation>لم يتم العثور على شهادات</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>تصدير إلى CSV</translation>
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
        <translation>حذف</translation>
    </message>
    <message>
        <source>Delete selected</source>
        <translation>حذف المحدد</translation>
    </message>
    <message>
        <source>Verifying Certificate</source>
        <translation>جاري التحقق من الشهادة</translation>
    </message>
    <message>
        <source>Fetching certificate profile...</source>
        <translation>جاري جلب الملف الشخصي للشهادة...</translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Error fetching profile</source>
        <translation>خطأ في جلب الملف الشخصي</translation>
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
        <translation>العلامات النشطة:</translation>
    </message>
    <message>
        <source>Clear Filters</source>
        <translation>مسح عوامل التصفية</translation>
    </message>
    <message>
        <source>Try removing some tag filters</source>
        <translation>حاول إزالة بعض عوامل تصفية العلامات</translation>
    </message>
    <message>
        <source>per page</source>
        <translation>في الصفحة</translation>
    </message>
    <message>
        <source>Loading certificates...</source>
        <translation>جاري تحميل الشهادات...</translation>
    </message>
    <message>
        <source>First page</source>
        <translation>الصفحة الأولى</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>الصفحة السابقة</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>الصفحة التالية</translation>
    </message>
    <message>
        <source>Last page</source>
        <translation>الصفحة الأخيرة</translation>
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
        <translation>تصفية المحتوى</translation>
    </message>
    <message>
        <source>Clear Filters</source>
        <translation>مسح عوامل التصفية</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>تطبيق</translation>
    </message>
    <message>
        <source>Filter Logic:</source>
        <translation>منطق التصفية:</translation>
    </message>
    <message>
        <source>Unified</source>
        <translation>موحد</translation>
    </message>
    <message>
        <source>Standard:</source>
        <translation>المعيار:</translation>
    </message>
    <message>
        <source>All Standards</source>
        <translation>جميع المعايير</translation>
    </message>
    <message>
        <source>Show Registered Only</source>
        <translation>عرض المسجلة فقط</translation>
    </message>
    <message>
        <source>Filter by Tags</source>
        <translation>التصفية حسب العلامات</translation>
    </message>
    <message>
        <source>Active Tags:</source>
        <translation>العلامات النشطة:</translation>
    </message>
</context>
<context>
    <name>HomeScreen</name>
    <message>
        <source>Certificate imported successfully</source>
        <translation>تم استيراد الشهادة بنجاح</translation>
    </message>
    <message>
        <source>Import Certificate</source>
        <translation>استيراد شهادة</translation>
    </message>
    <message>
        <source>Certificate archives (*.pcontent *.PCONTENT)</source>
        <translation>أرشيفات الشهادات (*.pcontent *.PCONTENT)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>جميع الملفات (*)</translation>
    </message>
    <message>
        <source>Search certificates...</source>
        <translation>البحث في الشهادات...</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>مسح</translation>
    </message>
    <message>
        <source>Filter Content</source>
        <translation>تصفية المحتوى</translation>
    </message>
    <message>
        <source>Create Certificate</source>
        <translation>إنشاء شهادة</translation>
    </message>
    <message>
        <source>Batch Import</source>
        <translation>استيراد مجموعة</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>تحديث</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>المساعدة</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>Importing certificate...</source>
        <translation>جاري استيراد الشهادة...</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
</context>
<context>
    <name>ProfileDialog</name>
    <message>
        <source>Certificate Profile</source>
        <translation>الملف الشخصي للشهادة</translation>
    </message>
    <message>
        <source>No profile information found</source>
        <translation>لم يتم العثور على معلومات الملف الشخصي</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
</context>
<context>
    <name>SelectionBar</name>
    <message>
        <source>CANCEL</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>المحدد</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>تحديد الكل</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>تصدير إلى CSV</translation>
    </message>
    <message>
        <source>Update tags</source>
        <translation>تحديث العلامات</translation>
    </message>
    <message>
        <source>Delete selected</source>
        <translation>حذف المحدد</translation>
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
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>vexo::AppLocalizations</name>
    <message>
        <source>Address: %1</source>
        <translation>عنوان %1</translation>
    </message>
    <message>
        <source>Successfully created %1 certificate(s)</source>
        <translation>تم إنشاء %1 شهادة (شهادات) بنجاح</translation>
    </message>
    <message>
        <source>Successfully created %1 certificate(s), skipped %2 duplicate(s)</source>
        <translation>تم إنشاء %1 شهادة (شهادات) بنجاح، تم تخطي %2 مكررة</translation>
    </message>
    <message>
        <source>Error saving settings: %1</source>
        <translation>Error saving settings: %1</translation>
    </message>
    <message>
        <source>Failed to create certificates: %1</source>
        <translation>فشل في إنشاء الشهادات: %1</translation>
    </message>
    <message>
        <source>Failed to create template: %1</source>
        <translation>فشل في إنشاء القالب: %1</translation>
    </message>
    <message>
        <source>Failed to export content: %1</source>
        <translation>فشل تصدير المحتوى: %1</translation>
    </message>
    <message>
        <source>Failed to process CSV file: %1</source>
        <translation>فشل في معالجة ملف CSV: %1</translation>
    </message>
    <message>
        <source>Failed to update tags: %1</source>
        <translation>فشل تحديث العلامات: %1</translation>
    </message>
    <message>
        <source>Found %1 certificate(s) to process.</source>
        <translation>تم العثور على %1 شهادة (شهادات) للمعالجة.</translation>
    </message>
    <message>
        <source>Selected file: %1</source>
        <translation>الملف المحدد: %1</translation>
    </message>
    <message>
        <source>Template downloaded to: %1
You can open it with any spreadsheet application.</source>
        <translation>تم تنزيل القالب إلى: %1
يمكنك فتحه بأي تطبيق جدول بيانات.</translation>
    </message>
    <message>
        <source>Verification error: %1</source>
        <translation>خطأ في التحقق: %1</translation>
    </message>
    <message>
        <source>Processing: %1 of %2</source>
        <translation>جاري المعالجة: %1 من %2</translation>
    </message>
</context>
</TS>
