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
    <name>CertificateDocument</name>
    <message>
        <source>Degree Certificate</source>
        <translation>شهادة درجة علمية</translation>
    </message>
    <message>
        <source>Certificate of Attendance</source>
        <translation>شهادة حضور</translation>
    </message>
    <message>
        <source>Certificate of Appreciation</source>
        <translation>شهادة تقدير</translation>
    </message>
    <message>
        <source>Certificate of Participation</source>
        <translation>شهادة مشاركة</translation>
    </message>
    <message>
        <source>Certificate of Completion</source>
        <translation>شهادة إتمام</translation>
    </message>
    <message>
        <source>Certificate of Honor</source>
        <translation>شهادة شرف</translation>
    </message>
    <message>
        <source>Certificate</source>
        <translation>شهادة</translation>
    </message>
    <message>
        <source>This certificate is presented to</source>
        <translation>تُمنح هذه الشهادة إلى</translation>
    </message>
    <message>
        <source>Issued by</source>
        <translation>صادرة عن</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>التاريخ</translation>
    </message>
    <message>
        <source>Certificate ID</source>
        <translation>معرف الشهادة</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>الموقع</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>المدة</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>الحدث</translation>
    </message>
    <message>
        <source>Certificate Hash</source>
        <translation>هاش الشهادة</translation>
    </message>
    <message>
        <source>To check this certificate, scan the code with a wallet or run “vexocert verify-archive” on its .pcontent archive: the hash it shows must match the one above.</source>
        <translation>للتحقق من هذه الشهادة، امسح الرمز بمحفظة أو شغّل “vexocert verify-archive” على أرشيف ‎.pcontent الخاص بها: يجب أن يطابق الهاش الذي يعرضه الهاش أعلاه.</translation>
    </message>
    <message>
        <source>Certificates</source>
        <translation>الشهادات</translation>
    </message>
    <message>
        <source>Scan to check the registration</source>
        <translation>امسح الرمز للتحقق من التسجيل</translation>
    </message>
    <message>
        <source>Certificate data, for an offline check</source>
        <translation>بيانات الشهادة، للتحقق دون اتصال</translation>
    </message>
    <message>
        <source>The certificate data is too long for a readable code on this page: check the certificate with its .pcontent archive or its hash.</source>
        <translation>بيانات الشهادة أطول من أن تُطبع في رمز مقروء على هذه الصفحة: تحقّق من الشهادة بأرشيف ‎.pcontent الخاص بها أو بالهاش.</translation>
    </message>
</context>
<context>
    <name>ContentTableColumns</name>
    <message>
        <source>Registered</source>
        <translation>مسجلة</translation>
    </message>
    <message>
        <source>Certificate date</source>
        <translation>تاريخ الشهادة</translation>
    </message>
</context>
<context>
    <name>ContentTableHeader</name>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>النوع</translation>
    </message>
    <message>
        <source>Recipient</source>
        <translation>المستلم</translation>
    </message>
    <message>
        <source>Issuer</source>
        <translation>المُصدِر</translation>
    </message>
    <message>
        <source>Certificate date</source>
        <translation>تاريخ الشهادة</translation>
    </message>
    <message>
        <source>Registered</source>
        <translation>مسجلة</translation>
    </message>
</context>
<context>
    <name>SortMenuButton</name>
    <message>
        <source>Sort by</source>
        <translation>ترتيب حسب</translation>
    </message>
    <message>
        <source>Date created</source>
        <translation>تاريخ الإنشاء</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Certificate date</source>
        <translation>تاريخ الشهادة</translation>
    </message>
    <message>
        <source>Recipient</source>
        <translation>المستلم</translation>
    </message>
    <message>
        <source>Ascending</source>
        <translation>تصاعدي</translation>
    </message>
    <message>
        <source>Descending</source>
        <translation>تنازلي</translation>
    </message>
</context>
<context>
    <name>vexo::CertificatePrinter</name>
    <message>
        <source>The certificate %1 is no longer in the store</source>
        <translation>الشهادة %1 لم تعد في المخزن</translation>
    </message>
    <message>
        <source>No certificates selected</source>
        <translation>لم يتم تحديد شهادات</translation>
    </message>
    <message>
        <source>The printer did not start</source>
        <translation>تعذر بدء الطابعة</translation>
    </message>
    <message>
        <source>No file selected</source>
        <translation>لم يتم تحديد ملف</translation>
    </message>
    <message>
        <source>The print dialogs cannot be shown here</source>
        <translation>لا يمكن عرض نوافذ الطباعة هنا</translation>
    </message>
</context>
<context>
    <name>CertificatePrinting</name>
    <message>
        <source>Cancelled; nothing was written</source>
        <translation>تم الإلغاء؛ لم تتم كتابة أي شيء</translation>
    </message>
    <message>
        <source>Saved as %1</source>
        <translation>تم الحفظ باسم %1</translation>
    </message>
    <message>
        <source>Sent to the printer</source>
        <translation>تم الإرسال إلى الطابعة</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>حفظ بصيغة PDF</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>مستندات PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Preparing the document</source>
        <translation>جاري تحضير المستند</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>الصفحة %1 من %2</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>إلغاء</translation>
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
        <source>Registered</source>
        <translation>مسجلة</translation>
    </message>
    <message>
        <source>Read more...</source>
        <translation type="unfinished"></translation>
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
        <source>Undo</source>
        <translation>تراجع</translation>
    </message>
    <message>
        <source>Certificate deleted</source>
        <translation>تم حذف الشهادة</translation>
    </message>
    <message>
        <source>Failed to delete content: %1</source>
        <translation>فشل حذف المحتوى: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n certificate(s) restored</source>
        <translation>
            <numerusform>تمت استعادة %n شهادة</numerusform>
            <numerusform>تمت استعادة شهادة واحدة</numerusform>
            <numerusform>تمت استعادة شهادتين</numerusform>
            <numerusform>تمت استعادة %n شهادات</numerusform>
            <numerusform>تمت استعادة %n شهادة</numerusform>
            <numerusform>تمت استعادة %n شهادة</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was restored: %1</source>
        <translation>لم تتم استعادة أي شيء: %1</translation>
    </message>
    <message>
        <source>%1 was not restored: the backup of %2 no longer matches its recorded hash.</source>
        <translation>لم تتم استعادة %1: النسخة الاحتياطية من %2 لم تعد مطابقة للهاش المسجل.</translation>
    </message>
    <message>
        <source>%1 was not restored: %2</source>
        <translation>لم تتم استعادة %1: %2</translation>
    </message>
    <message>
        <source>Some certificates were not restored</source>
        <translation>لم تتم استعادة بعض الشهادات</translation>
    </message>
    <message numerus="yes">
        <source>Showing %1-%2 of %n</source>
        <translation>
            <numerusform>عرض %1-%2 من %n</numerusform>
            <numerusform>عرض %1-%2 من %n</numerusform>
            <numerusform>عرض %1-%2 من %n</numerusform>
            <numerusform>عرض %1-%2 من %n</numerusform>
            <numerusform>عرض %1-%2 من %n</numerusform>
            <numerusform>عرض %1-%2 من %n</numerusform>
        </translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to delete %n selected certificate(s)?</source>
        <translation>
            <numerusform>Are you sure you want to delete %n selected certificates?</numerusform>
            <numerusform>Are you sure you want to delete %n selected certificate?</numerusform>
            <numerusform>Are you sure you want to delete %n selected certificates?</numerusform>
            <numerusform>Are you sure you want to delete %n selected certificates?</numerusform>
            <numerusform>Are you sure you want to delete %n selected certificates?</numerusform>
            <numerusform>Are you sure you want to delete %n selected certificates?</numerusform>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error fetching profile</source>
        <translation>خطأ في جلب الملف الشخصي</translation>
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
        <translation>العلامات النشطة:</translation>
    </message>
    <message>
        <source>Clear Filters</source>
        <translation>مسح عوامل التصفية</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table view</source>
        <translation>عرض الجدول</translation>
    </message>
    <message>
        <source>Failed to delete contents: %1</source>
        <translation>فشل حذف المحتويات: %1</translation>
    </message>
    <message>
        <source>%1 certificates deleted, %2 failed</source>
        <translation>حُذفت %1 شهادة، وتعذّر حذف %2</translation>
    </message>
    <message>
        <source>%1 certificates deleted successfully</source>
        <translation>حُذفت %1 شهادة بنجاح</translation>
    </message>
    <message>
        <source>Export to CSV: %1</source>
        <translation>التصدير إلى CSV: %1</translation>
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
        <source>Import an altered archive?</source>
        <translation>استيراد أرشيف معدّل؟</translation>
    </message>
    <message>
        <source>This archive failed its check. Import it anyway?</source>
        <translation>لم يجتز هذا الأرشيف الفحص. هل تريد استيراده رغم ذلك؟</translation>
    </message>
    <message>
        <source>IMPORT</source>
        <translation>استيراد</translation>
    </message>
    <message>
        <source>Check a certificate</source>
        <translation>التحقق من شهادة</translation>
    </message>
    <message>
        <source>Imported with warnings</source>
        <translation>تم الاستيراد مع تحذيرات</translation>
    </message>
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
    <message>
        <source>Failed to import content: %1</source>
        <translation>فشل استيراد المحتوى: %1</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>فتح المجلد</translation>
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
    <message>
        <source>Node: %1</source>
        <translation>العقدة: %1</translation>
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
    <message>
        <source>Print…</source>
        <translation>طباعة…</translation>
    </message>
    <message>
        <source>Save as PDF…</source>
        <translation>حفظ بصيغة PDF…</translation>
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
        <translation>مثال: 2025-07-01, 07/01/2025, July 1, 2025</translation>
    </message>
    <message>
        <source>This date does not exist in the calendar</source>
        <translation>هذا التاريخ غير موجود في التقويم</translation>
    </message>
    <message>
        <source>Please write the year with four digits (for example 2025)</source>
        <translation>يرجى كتابة السنة بأربعة أرقام (مثل 2025)</translation>
    </message>
    <message>
        <source>e.g., %1 or %2</source>
        <translation>مثال: %1 أو %2</translation>
    </message>
    <message>
        <source>Will be stored as %1 (%2)</source>
        <translation>سيُحفظ بتاريخ %1 (%2)</translation>
    </message>
    <message>
        <source>Cannot read: %1</source>
        <translation>تعذرت القراءة: %1</translation>
    </message>
    <message>
        <source>Attached files</source>
        <translation>الملفات المرفقة</translation>
    </message>
    <message>
        <source>Add files with the button, or drop them onto this dialog.</source>
        <translation>أضف الملفات بالزر، أو أفلتها على هذه النافذة.</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>إزالة %1</translation>
    </message>
    <message>
        <source>Add files…</source>
        <translation>إضافة ملفات…</translation>
    </message>
    <message>
        <source>Attach files</source>
        <translation>إرفاق ملفات</translation>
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
        <translation>تحديث العلامات</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
</context>
<context>
    <name>vexo::AppLocalizations</name>
    <message>
        <source>Address: %1</source>
        <translation>عنوان %1</translation>
    </message>
    <message numerus="yes">
        <source>Successfully created %n certificate(s)</source>
        <translation>
            <numerusform>تم إنشاء %n شهادة بنجاح</numerusform>
            <numerusform>تم إنشاء شهادة واحدة بنجاح</numerusform>
            <numerusform>تم إنشاء شهادتين بنجاح</numerusform>
            <numerusform>تم إنشاء %n شهادات بنجاح</numerusform>
            <numerusform>تم إنشاء %n شهادة بنجاح</numerusform>
            <numerusform>تم إنشاء %n شهادة بنجاح</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Successfully created %n certificate(s), skipped %1</source>
        <translation>
            <numerusform>تم إنشاء %n شهادة (شهادات) بنجاح، تم تخطي %1</numerusform>
            <numerusform>تم إنشاء %n شهادة (شهادات) بنجاح، تم تخطي %1</numerusform>
            <numerusform>تم إنشاء %n شهادة (شهادات) بنجاح، تم تخطي %1</numerusform>
            <numerusform>تم إنشاء %n شهادة (شهادات) بنجاح، تم تخطي %1</numerusform>
            <numerusform>تم إنشاء %n شهادة (شهادات) بنجاح، تم تخطي %1</numerusform>
            <numerusform>تم إنشاء %n شهادة (شهادات) بنجاح، تم تخطي %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n duplicate(s)</source>
        <translation>
            <numerusform>%n مكررة</numerusform>
            <numerusform>%n مكررة</numerusform>
            <numerusform>%n مكررة</numerusform>
            <numerusform>%n مكررة</numerusform>
            <numerusform>%n مكررة</numerusform>
            <numerusform>%n مكررة</numerusform>
        </translation>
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
    <message numerus="yes">
        <source>Found %n certificate(s) to process.</source>
        <translation>
            <numerusform>تم العثور على %n شهادة للمعالجة.</numerusform>
            <numerusform>تم العثور على شهادة واحدة للمعالجة.</numerusform>
            <numerusform>تم العثور على شهادتين للمعالجة.</numerusform>
            <numerusform>تم العثور على %n شهادات للمعالجة.</numerusform>
            <numerusform>تم العثور على %n شهادة للمعالجة.</numerusform>
            <numerusform>تم العثور على %n شهادة للمعالجة.</numerusform>
        </translation>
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
<context>
    <name>AddressQRDialog</name>
    <message>
        <source>Support Address</source>
        <translation>دعم العنوان</translation>
    </message>
    <message>
        <source>Verify Address</source>
        <translation>التحقق من العنوان</translation>
    </message>
    <message>
        <source>Hash</source>
        <translation>هاش</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>دعم</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>تحقق</translation>
    </message>
    <message>
        <source>Address Hash</source>
        <translation>هاش العنوان</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
</context>
<context>
    <name>CertificateBatchScreen</name>
    <message>
        <source>No certificates to process</source>
        <translation>لا توجد شهادات للمعالجة</translation>
    </message>
    <message>
        <source>Batch Certificate Upload</source>
        <translation>تحميل الشهادات بالدفعة</translation>
    </message>
    <message>
        <source>No valid certificate data found in the CSV file</source>
        <translation>لم يتم العثور على بيانات شهادات صالحة في ملف CSV</translation>
    </message>
    <message>
        <source>Select CSV File</source>
        <translation>اختيار ملف CSV</translation>
    </message>
    <message>
        <source>Upload Multiple Certificates</source>
        <translation>تحميل شهادات متعددة</translation>
    </message>
    <message>
        <source>Use this tool to upload multiple certificates at once using a CSV file. Each row in the CSV will be converted to a separate certificate.</source>
        <translation>استخدم هذه الأداة لتحميل شهادات متعددة دفعة واحدة باستخدام ملف CSV. سيتم تحويل كل صف في ملف CSV إلى شهادة منفصلة.</translation>
    </message>
    <message>
        <source>Step 1: Download Template</source>
        <translation>الخطوة 1: تنزيل القالب</translation>
    </message>
    <message>
        <source>Download a CSV template with all required and optional fields for certificates.</source>
        <translation>قم بتنزيل قالب CSV يحتوي على جميع الحقول المطلوبة والاختيارية للشهادات.</translation>
    </message>
    <message>
        <source>Download Template</source>
        <translation>تنزيل القالب</translation>
    </message>
    <message>
        <source>Step 2: Upload CSV File</source>
        <translation>الخطوة 2: تحميل ملف CSV</translation>
    </message>
    <message>
        <source>Fill in the template with your certificate data and upload it here.</source>
        <translation>املأ القالب ببيانات شهاداتك وقم بتحميله هنا.</translation>
    </message>
    <message>
        <source>Step 3: Review &amp; Process</source>
        <translation>الخطوة 3: المراجعة والمعالجة</translation>
    </message>
    <message>
        <source>Add tags to all certificates:</source>
        <translation>إضافة علامات إلى جميع الشهادات:</translation>
    </message>
    <message>
        <source>Enter common tags for all certificates</source>
        <translation>أدخل العلامات المشتركة لجميع الشهادات</translation>
    </message>
    <message>
        <source>Create Certificates</source>
        <translation>إنشاء الشهادات</translation>
    </message>
    <message>
        <source>Skipped rows</source>
        <translation>الصفوف المتخطاة</translation>
    </message>
    <message>
        <source>Row %1: %2</source>
        <translation>الصف %1: %2</translation>
    </message>
    <message>
        <source>duplicate of a certificate in the collection</source>
        <translation>مكررة لشهادة موجودة في المجموعة</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message numerus="yes">
        <source>Stopped at row %1; %n certificate(s) created before it.</source>
        <translation>
            <numerusform>توقف عند الصف %1؛ تم إنشاء %n شهادة قبله.</numerusform>
            <numerusform>توقف عند الصف %1؛ تم إنشاء شهادة واحدة قبله.</numerusform>
            <numerusform>توقف عند الصف %1؛ تم إنشاء شهادتين قبله.</numerusform>
            <numerusform>توقف عند الصف %1؛ تم إنشاء %n شهادات قبله.</numerusform>
            <numerusform>توقف عند الصف %1؛ تم إنشاء %n شهادة قبله.</numerusform>
            <numerusform>توقف عند الصف %1؛ تم إنشاء %n شهادة قبله.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n row(s) left out by the reader (listed below)</source>
        <translation>
            <numerusform>تم استبعاد %n صف عند القراءة (مدرجة أدناه)</numerusform>
            <numerusform>تم استبعاد صف واحد عند القراءة (مدرج أدناه)</numerusform>
            <numerusform>تم استبعاد صفين عند القراءة (مدرجان أدناه)</numerusform>
            <numerusform>تم استبعاد %n صفوف عند القراءة (مدرجة أدناه)</numerusform>
            <numerusform>تم استبعاد %n صفًا عند القراءة (مدرجة أدناه)</numerusform>
            <numerusform>تم استبعاد %n صف عند القراءة (مدرجة أدناه)</numerusform>
        </translation>
    </message>
    <message>
        <source>Will fail: %1</source>
        <translation>سيفشل: %1</translation>
    </message>
    <message>
        <source>Dates that do not exist</source>
        <translation>تواريخ غير موجودة</translation>
    </message>
    <message>
        <source>Row %1: the date &quot;%2&quot; does not exist in the calendar; it will be stored as %3</source>
        <translation>الصف %1: التاريخ &quot;%2&quot; غير موجود في التقويم؛ سيُخزَّن على أنه %3</translation>
    </message>
    <message>
        <source>Save CSV Template</source>
        <translation>حفظ قالب CSV</translation>
    </message>
    <message>
        <source>Certificate Type</source>
        <translation>نوع الشهادة</translation>
    </message>
    <message>
        <source>Recipient</source>
        <translation>المستلم</translation>
    </message>
    <message>
        <source>Issuer</source>
        <translation>المُصدِر</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>الوصف</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>التاريخ</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>العلامات</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>المدة</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>الحدث</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>الموقع</translation>
    </message>
    <message>
        <source>Certificate ID</source>
        <translation>معرف الشهادة</translation>
    </message>
    <message>
        <source>The CSV file is empty.</source>
        <translation>ملف CSV فارغ.</translation>
    </message>
    <message>
        <source>The column &quot;%1&quot; (%2) is missing from the header row.</source>
        <translation>العمود &quot;%1&quot; (%2) غير موجود في صف العناوين.</translation>
    </message>
    <message>
        <source>A quoted value starting on line %1 is never closed.</source>
        <translation>قيمة بين علامتي اقتباس تبدأ في السطر %1 لم تُغلق.</translation>
    </message>
    <message>
        <source>The file is not %1 text. Choose another encoding.</source>
        <translation>الملف ليس نصًا بترميز %1. اختر ترميزًا آخر.</translation>
    </message>
    <message>
        <source>It has %1 values but the header row has %2.</source>
        <translation>يحتوي على %1 قيم بينما يحتوي صف العناوين على %2.</translation>
    </message>
    <message>
        <source>%1: this required value is empty.</source>
        <translation>%1: هذه القيمة المطلوبة فارغة.</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; has a two-digit year. Write the year with four digits (for example 2024).</source>
        <translation>%1: &quot;%2&quot; سنته من رقمين. اكتب السنة بأربعة أرقام (مثل 2024).</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a date.</source>
        <translation>%1: &quot;%2&quot; ليس تاريخًا.</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a day of the calendar in the column&apos;s day/month order.</source>
        <translation>%1: &quot;%2&quot; ليس يومًا في التقويم وفق ترتيب اليوم/الشهر في هذا العمود.</translation>
    </message>
    <message>
        <source>This is the template&apos;s sample row; it is not imported.</source>
        <translation>هذا هو صف المثال في القالب؛ لا يُستورد.</translation>
    </message>
    <message>
        <source>Refused: %1</source>
        <translation>مرفوض: %1</translation>
    </message>
    <message>
        <source>semicolons</source>
        <translation>فواصل منقوطة</translation>
    </message>
    <message>
        <source>tabs</source>
        <translation>علامات جدولة</translation>
    </message>
    <message>
        <source>commas</source>
        <translation>فواصل</translation>
    </message>
    <message>
        <source>Read as %1, values separated by %2.</source>
        <translation>قُرئ بترميز %1، والقيم مفصولة بـ%2.</translation>
    </message>
    <message>
        <source>day first (DD/MM/YYYY)</source>
        <translation>اليوم أولًا (يوم/شهر/سنة)</translation>
    </message>
    <message>
        <source>month first (MM/DD/YYYY)</source>
        <translation>الشهر أولًا (شهر/يوم/سنة)</translation>
    </message>
    <message>
        <source>Dates are read %1, as the rows show.</source>
        <translation>تُقرأ التواريخ %1، كما تُظهر الصفوف.</translation>
    </message>
    <message>
        <source>Dates are read %1, as the file&apos;s encoding or separator shows.</source>
        <translation>تُقرأ التواريخ %1، كما يُظهر ترميز الملف أو فاصله.</translation>
    </message>
    <message>
        <source>Dates are read %1, as the window&apos;s language writes them. No row tells the order: check it.</source>
        <translation>تُقرأ التواريخ %1، كما تكتبها لغة النافذة. لا يحدد أي صف الترتيب: تحقق منه.</translation>
    </message>
    <message>
        <source>Dates are read %1, as you chose.</source>
        <translation>تُقرأ التواريخ %1، كما اخترت.</translation>
    </message>
    <message>
        <source>Some dates read only day first and others only month first. Choose the order of the date column.</source>
        <translation>بعض التواريخ لا تُقرأ إلا باليوم أولًا وبعضها إلا بالشهر أولًا. اختر ترتيب عمود التاريخ.</translation>
    </message>
    <message>
        <source>No certificate was created</source>
        <translation>لم تُنشأ أي شهادة</translation>
    </message>
    <message numerus="yes">
        <source>%n duplicate(s) skipped</source>
        <translation>
            <numerusform>لم يُتخطَّ أي تكرار</numerusform>
            <numerusform>تم تخطي تكرار واحد</numerusform>
            <numerusform>تم تخطي تكرارين</numerusform>
            <numerusform>تم تخطي %n تكرارات</numerusform>
            <numerusform>تم تخطي %n تكرارًا</numerusform>
            <numerusform>تم تخطي %n تكرار</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n row(s) refused (listed below)</source>
        <translation>
            <numerusform>لم يُرفض أي صف (مدرجة أدناه)</numerusform>
            <numerusform>رُفض صف واحد (مدرج أدناه)</numerusform>
            <numerusform>رُفض صفان (مدرجان أدناه)</numerusform>
            <numerusform>رُفضت %n صفوف (مدرجة أدناه)</numerusform>
            <numerusform>رُفض %n صفًا (مدرجة أدناه)</numerusform>
            <numerusform>رُفض %n صف (مدرجة أدناه)</numerusform>
        </translation>
    </message>
    <message>
        <source>Ignored columns (not certificate fields): %1</source>
        <translation>أعمدة متجاهلة (ليست من حقول الشهادة): %1</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>الترميز</translation>
    </message>
    <message>
        <source>Day/month order of the dates</source>
        <translation>ترتيب اليوم/الشهر في التواريخ</translation>
    </message>
    <message>
        <source>Day first (DD/MM/YYYY)</source>
        <translation>اليوم أولًا (يوم/شهر/سنة)</translation>
    </message>
    <message>
        <source>Month first (MM/DD/YYYY)</source>
        <translation>الشهر أولًا (شهر/يوم/سنة)</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>اختر…</translation>
    </message>
    <message>
        <source>Row %1: the sheet says &quot;%2&quot;, stored as %3 (%4)</source>
        <translation>الصف %1: في الجدول &quot;%2&quot;، ويُحفظ بصيغة %3 (%4)</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a day of the calendar.</source>
        <translation>%1: &quot;%2&quot; ليس يومًا في التقويم.</translation>
    </message>
</context>
<context>
    <name>ContentDetailsScreen</name>
    <message>
        <source>Copy hash</source>
        <translation>نسخ الهاش</translation>
    </message>
    <message>
        <source>Certificate hash verified</source>
        <translation>تم التحقق من هاش الشهادة</translation>
    </message>
    <message>
        <source>Verifying content...</source>
        <translation>جاري التحقق من المحتوى...</translation>
    </message>
    <message>
        <source>Delete Content</source>
        <translation>حذف المحتوى</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this certificate? You can undo it for 10 seconds afterwards.</source>
        <translation>هل أنت متأكد أنك تريد حذف هذه الشهادة؟ يمكنك التراجع عن الحذف خلال 10 ثوانٍ.</translation>
    </message>
    <message>
        <source>Content verification successful! All files are valid.</source>
        <translation>تم التحقق من المحتوى بنجاح! جميع الملفات صالحة.</translation>
    </message>
    <message>
        <source>Content verification failed. Files may be corrupted or missing.</source>
        <translation>فشل التحقق من المحتوى. قد تكون الملفات تالفة أو مفقودة.</translation>
    </message>
    <message>
        <source>Tags updated successfully</source>
        <translation>تم تحديث العلامات بنجاح</translation>
    </message>
    <message>
        <source>Certificate Details</source>
        <translation>تفاصيل الشهادة</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>الوصف</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>العلامات</translation>
    </message>
    <message>
        <source>No tags</source>
        <translation>لا توجد علامات</translation>
    </message>
    <message>
        <source>Edit tags</source>
        <translation>تعديل العلامات</translation>
    </message>
    <message>
        <source>Content Information</source>
        <translation>معلومات المحتوى</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>المعرف</translation>
    </message>
    <message>
        <source>Standard Name</source>
        <translation>اسم المعيار</translation>
    </message>
    <message>
        <source>Standard Version</source>
        <translation>إصدار المعيار</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>الملفات</translation>
    </message>
    <message>
        <source>Content Hash</source>
        <translation>هاش المحتوى</translation>
    </message>
    <message>
        <source>Hashed data</source>
        <translation>بيانات الهاش</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>نسخ إلى الحافظة</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>تم النسخ إلى الحافظة</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>تاريخ الإنشاء</translation>
    </message>
    <message>
        <source>Creator</source>
        <translation>المنشئ</translation>
    </message>
    <message>
        <source>Not Set</source>
        <translation>غير محدد</translation>
    </message>
    <message>
        <source>Owner</source>
        <translation>المالك</translation>
    </message>
    <message>
        <source>Reputation Score</source>
        <translation>نقاط السمعة</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>الإجراءات</translation>
    </message>
    <message>
        <source>Verify Content</source>
        <translation>التحقق من المحتوى</translation>
    </message>
    <message>
        <source>Export Content</source>
        <translation>تصدير المحتوى</translation>
    </message>
    <message>
        <source>Show QR Code</source>
        <translation>عرض رمز QR</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>طباعة…</translation>
    </message>
    <message>
        <source>Save as PDF…</source>
        <translation>حفظ بصيغة PDF…</translation>
    </message>
    <message>
        <source>Page Layout…</source>
        <translation>تخطيط الصفحة…</translation>
    </message>
    <message>
        <source>The certificate data no longer matches its hash. Recorded hash: %1. Computed hash: %2.</source>
        <translation>لم تعد بيانات الشهادة مطابقة للهاش الخاص بها. الهاش المسجل: %1. الهاش المحسوب: %2.</translation>
    </message>
    <message>
        <source>File %1 was changed. Recorded hash: %2. Computed hash: %3.</source>
        <translation>تم تغيير الملف %1. الهاش المسجل: %2. الهاش المحسوب: %3.</translation>
    </message>
    <message>
        <source>File %1 is missing.</source>
        <translation>الملف %1 مفقود.</translation>
    </message>
    <message>
        <source>File %1 cannot be read: %2</source>
        <translation>تعذرت قراءة الملف %1: %2</translation>
    </message>
    <message>
        <source>The certificate data is no longer valid: %1</source>
        <translation>لم تعد بيانات الشهادة صالحة: %1</translation>
    </message>
    <message>
        <source>Unknown standard: %1</source>
        <translation>معيار غير معروف: %1</translation>
    </message>
    <message>
        <source>Certificate hash verification failed</source>
        <translation>فشل التحقق من هاش الشهادة</translation>
    </message>
    <message>
        <source>Attached files</source>
        <translation>الملفات المرفقة</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>فتح</translation>
    </message>
    <message>
        <source>Save as…</source>
        <translation>حفظ باسم…</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>تعذر فتح %1: %2</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>تم الحفظ في %1</translation>
    </message>
    <message>
        <source>Cannot save the file: %1</source>
        <translation>تعذر حفظ الملف: %1</translation>
    </message>
    <message>
        <source>Save attached file</source>
        <translation>حفظ الملف المرفق</translation>
    </message>
    <message>
        <source>Issuer signature</source>
        <translation>توقيع الجهة المصدرة</translation>
    </message>
    <message>
        <source>Signed by %1 (key %2)</source>
        <translation>موقّع من %1 (المفتاح %2)</translation>
    </message>
    <message>
        <source>Signed by a key you have not marked as trusted: %1</source>
        <translation>موقّع بمفتاح لم تحدده كموثوق: %1</translation>
    </message>
    <message>
        <source>Not signed: imported without an issuer's signature</source>
        <translation>غير موقّع: تم استيراده دون توقيع جهة الإصدار</translation>
    </message>
    <message>
        <source>Created here: its exports are signed with your key %1</source>
        <translation>أُنشئت هنا: تُوقَّع صادراتها بمفتاحك %1</translation>
    </message>
    <message>
        <source>Created here: not signed, as no signing key is set up</source>
        <translation>أُنشئت هنا: غير موقّعة، إذ لم يتم إعداد مفتاح توقيع</translation>
    </message>
</context>
<context>
    <name>EditTagsDialog</name>
    <message>
        <source>Edit Certificate Tags</source>
        <translation>تعديل علامات الشهادة</translation>
    </message>
    <message>
        <source>Certificate Tags</source>
        <translation>علامات الشهادة</translation>
    </message>
    <message>
        <source>Enter tags separated by commas</source>
        <translation>أدخل العلامات مفصولة بفواصل</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
</context>
<context>
    <name>HelpScreen</name>
    <message>
        <source>Context menu of a certificate</source>
        <translation>قائمة السياق للشهادة</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>اختصارات لوحة المفاتيح</translation>
    </message>
    <message>
        <source>New certificate</source>
        <translation>شهادة جديدة</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>بحث</translation>
    </message>
    <message>
        <source>Import archive</source>
        <translation>استيراد أرشيف</translation>
    </message>
    <message>
        <source>Batch import</source>
        <translation>استيراد بالدفعة</translation>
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
        <source>Select all (multi-selection)</source>
        <translation>تحديد الكل (التحديد المتعدد)</translation>
    </message>
    <message>
        <source>Delete (asks first)</source>
        <translation>حذف (مع التأكيد أولاً)</translation>
    </message>
    <message>
        <source>Undo a deletion (while its message shows)</source>
        <translation>التراجع عن الحذف (أثناء ظهور رسالته)</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>Close a dialog</source>
        <translation>إغلاق نافذة الحوار</translation>
    </message>
    <message>
        <source>Copy hash (certificate page)</source>
        <translation>نسخ الهاش (صفحة الشهادة)</translation>
    </message>
    <message>
        <source>Show QR code (certificate page)</source>
        <translation>عرض رمز QR (صفحة الشهادة)</translation>
    </message>
    <message>
        <source>Print (certificate page or multi-selection)</source>
        <translation>طباعة (صفحة الشهادة أو التحديد المتعدد)</translation>
    </message>
    <message>
        <source>Help &amp; Information</source>
        <translation>المساعدة والمعلومات</translation>
    </message>
    <message>
        <source>Could not launch %1</source>
        <translation>تعذّر فتح %1</translation>
    </message>
    <message>
        <source>About Z5 Certificate Manager</source>
        <translation>حول مدير شهادات Z5</translation>
    </message>
    <message>
        <source>Z5 Certificate Manager is an application designed to create, manage, and verify academic certificates using the Z5CertificateStandard, which builds on Tavrin v1.1.</source>
        <translation>مدير شهادات Z5 هو تطبيق مصمم لإنشاء الشهادات الأكاديمية وإدارتها والتحقق منها باستخدام معيار Z5CertificateStandard المبني على Tavrin v1.1.</translation>
    </message>
    <message>
        <source>Certificate Types</source>
        <translation>أنواع الشهادات</translation>
    </message>
    <message>
        <source>The application supports various certificate types including: degree, attendance, appreciation, participation, completion, and honor certificates.</source>
        <translation>يدعم التطبيق أنواعًا مختلفة من الشهادات منها: شهادات الدرجة العلمية والحضور والتقدير والمشاركة والإتمام والتكريم.</translation>
    </message>
    <message>
        <source>Creating Certificates</source>
        <translation>إنشاء الشهادات</translation>
    </message>
    <message>
        <source>Single Certificate</source>
        <translation>شهادة واحدة</translation>
    </message>
    <message>
        <source>Tap the + button in the bottom right corner to create a new certificate. Fill in all required fields (marked with *) and any optional fields.</source>
        <translation>اضغط على زر + في الزاوية السفلية اليمنى لإنشاء شهادة جديدة. املأ جميع الحقول المطلوبة (المميزة بـ *) وأي حقول اختيارية.</translation>
    </message>
    <message>
        <source>Batch Import</source>
        <translation>استيراد مجموعة</translation>
    </message>
    <message>
        <source>Tap the chart icon to import multiple certificates at once using a CSV file. The CSV must include all required fields (type, recipient, issuer, description, date).</source>
        <translation>اضغط على أيقونة المخطط لاستيراد شهادات متعددة دفعة واحدة باستخدام ملف CSV. يجب أن يتضمن ملف CSV جميع الحقول المطلوبة (type و recipient و issuer و description و date).</translation>
    </message>
    <message>
        <source>Required Fields</source>
        <translation>الحقول المطلوبة</translation>
    </message>
    <message>
        <source>• Type: The certificate type (degree, attendance, etc.)
• Recipient: Person receiving the certificate
• Issuer: Organization issuing the certificate
• Description: Brief description of achievement
• Date: Issue date in YYYY-MM-DD format</source>
        <translation>• النوع: نوع الشهادة (degree و attendance وغيرها)
• المستلم: الشخص الذي يستلم الشهادة
• المُصدِر: الجهة التي تصدر الشهادة
• الوصف: وصف موجز للإنجاز
• التاريخ: تاريخ الإصدار بصيغة YYYY-MM-DD</translation>
    </message>
    <message>
        <source>Optional Fields</source>
        <translation>الحقول الاختيارية</translation>
    </message>
    <message>
        <source>• Duration: Length of course/program
• Event: Associated event name
• Location: Where certificate was issued
• Certificate ID: Unique identifier
• Tags: Keywords for filtering (comma-separated)</source>
        <translation>• المدة: مدة الدورة أو البرنامج
• الحدث: اسم الحدث المرتبط
• الموقع: مكان إصدار الشهادة
• معرف الشهادة: معرف فريد
• العلامات: كلمات مفتاحية للتصفية (مفصولة بفواصل)</translation>
    </message>
    <message>
        <source>Managing Certificates</source>
        <translation>إدارة الشهادات</translation>
    </message>
    <message>
        <source>Searching</source>
        <translation>البحث</translation>
    </message>
    <message>
        <source>Use the search bar at the top of the main screen to find certificates by recipient name, description, or other fields.</source>
        <translation>استخدم شريط البحث أعلى الشاشة الرئيسية للعثور على الشهادات حسب اسم المستلم أو الوصف أو الحقول الأخرى.</translation>
    </message>
    <message>
        <source>Filtering by Tags</source>
        <translation>التصفية حسب العلامات</translation>
    </message>
    <message>
        <source>Click the tag icon in the top right to filter certificates by tags. You can choose between AND/OR logic for multiple tags.</source>
        <translation>انقر على أيقونة العلامة في أعلى اليمين لتصفية الشهادات حسب العلامات. يمكنك الاختيار بين منطق AND/OR عند استخدام علامات متعددة.</translation>
    </message>
    <message>
        <source>Certificate Details</source>
        <translation>تفاصيل الشهادة</translation>
    </message>
    <message>
        <source>Click on any certificate in the list to view its full details, including all fields and verification status.</source>
        <translation>انقر على أي شهادة في القائمة لعرض تفاصيلها الكاملة، بما في ذلك جميع الحقول وحالة التحقق.</translation>
    </message>
    <message>
        <source>QR Code</source>
        <translation>رمز QR</translation>
    </message>
    <message>
        <source>Use the QR code button on a certificate to generate a QR code containing the certificate hash for easy verification.</source>
        <translation>استخدم زر رمز QR في الشهادة لإنشاء رمز QR يحتوي على هاش الشهادة لتسهيل التحقق.</translation>
    </message>
    <message>
        <source>Deleting</source>
        <translation>الحذف</translation>
    </message>
    <message>
        <source>Swipe left on a certificate or use the delete button to remove it from your collection.</source>
        <translation>اسحب الشهادة إلى اليسار أو استخدم زر الحذف لإزالتها من مجموعتك.</translation>
    </message>
    <message>
        <source>Batch Operations</source>
        <translation>العمليات الجماعية</translation>
    </message>
    <message>
        <source>Multi-Select Mode</source>
        <translation>وضع التحديد المتعدد</translation>
    </message>
    <message>
        <source>Long press on any certificate to enter multi-select mode. Then tap on other certificates to select multiple items.</source>
        <translation>اضغط مطولًا على أي شهادة للدخول إلى وضع التحديد المتعدد. ثم اضغط على شهادات أخرى لتحديد عدة عناصر.</translation>
    </message>
    <message>
        <source>Batch Tag Updates</source>
        <translation>تحديث العلامات جماعيًا</translation>
    </message>
    <message>
        <source>In multi-select mode, tap the tag icon to update tags for all selected certificates at once.</source>
        <translation>في وضع التحديد المتعدد، اضغط على أيقونة العلامة لتحديث علامات جميع الشهادات المحددة دفعة واحدة.</translation>
    </message>
    <message>
        <source>CSV Export</source>
        <translation>التصدير إلى CSV</translation>
    </message>
    <message>
        <source>In multi-select mode, tap the download icon to export all selected certificates to a CSV file that can be used for re-import.</source>
        <translation>في وضع التحديد المتعدد، اضغط على أيقونة التنزيل لتصدير جميع الشهادات المحددة إلى ملف CSV يمكن استخدامه لإعادة الاستيراد.</translation>
    </message>
    <message>
        <source>Batch Delete</source>
        <translation>الحذف الجماعي</translation>
    </message>
    <message>
        <source>In multi-select mode, tap the delete icon to remove all selected certificates at once.</source>
        <translation>في وضع التحديد المتعدد، اضغط على أيقونة الحذف لإزالة جميع الشهادات المحددة دفعة واحدة.</translation>
    </message>
    <message>
        <source>Verification &amp; Blockchain</source>
        <translation>التحقق والبلوكشين</translation>
    </message>
    <message>
        <source>Certificate Hash</source>
        <translation>هاش الشهادة</translation>
    </message>
    <message>
        <source>Each certificate has a unique and deterministic hash created based on its content. This hash ensures the certificate cannot be tampered with.</source>
        <translation>لكل شهادة هاش فريد وحتمي يُنشأ بناءً على محتواها. يضمن هذا الهاش عدم إمكانية التلاعب بالشهادة.</translation>
    </message>
    <message>
        <source>ElectrumX Connection</source>
        <translation>اتصال ElectrumX</translation>
    </message>
    <message>
        <source>Configure your ElectrumX server connection in the settings screen to verify certificates against blockchain records.</source>
        <translation>اضبط اتصال خادم ElectrumX في شاشة الإعدادات للتحقق من الشهادات مقابل سجلات البلوكشين.</translation>
    </message>
    <message>
        <source>Verification Status</source>
        <translation>حالة التحقق</translation>
    </message>
    <message>
        <source>Certificates registered on the blockchain will show a verification badge with the number of confirmations.</source>
        <translation>ستعرض الشهادات المسجلة على البلوكشين شارة تحقق مع عدد التأكيدات.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>ElectrumX Server</source>
        <translation>خادم ElectrumX</translation>
    </message>
    <message>
        <source>Configure the ElectrumX server connection details including host, port, and protocol.</source>
        <translation>اضبط تفاصيل اتصال خادم ElectrumX بما في ذلك المضيف والمنفذ والبروتوكول.</translation>
    </message>
    <message>
        <source>Theme Settings</source>
        <translation>إعدادات السمة</translation>
    </message>
    <message>
        <source>Change between light and dark themes or use system default.</source>
        <translation>بدّل بين السمة الفاتحة والداكنة أو استخدم الإعداد الافتراضي للنظام.</translation>
    </message>
    <message>
        <source>Language Settings</source>
        <translation>إعدادات اللغة</translation>
    </message>
    <message>
        <source>Choose your preferred language for the application interface.</source>
        <translation>اختر لغتك المفضلة لواجهة التطبيق.</translation>
    </message>
    <message>
        <source>Storage Information</source>
        <translation>معلومات التخزين</translation>
    </message>
    <message>
        <source>Certificate data is stored locally on your device in the application&apos;s documents directory. The app can efficiently handle thousands of certificates, but performance may decrease with very large collections.</source>
        <translation>تُخزَّن بيانات الشهادات محليًا على جهازك في مجلد المستندات الخاص بالتطبيق. يستطيع التطبيق التعامل بكفاءة مع آلاف الشهادات، لكن قد ينخفض الأداء مع المجموعات الكبيرة جدًا.</translation>
    </message>
    <message>
        <source>Export Directories</source>
        <translation>مجلدات التصدير</translation>
    </message>
    <message>
        <source>Export Location</source>
        <translation>موقع التصدير</translation>
    </message>
    <message>
        <source>All exported files (certificates and CSV exports) are saved to a dedicated &quot;VexoCertifier&quot; folder for easy access.</source>
        <translation>تُحفظ جميع الملفات المُصدَّرة (الشهادات وملفات CSV) في مجلد مخصص باسم &quot;VexoCertifier&quot; لسهولة الوصول إليها.</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>ويندوز</translation>
    </message>
    <message>
        <source>macOS</source>
        <translation>ماك أو إس</translation>
    </message>
    <message>
        <source>/Users/Username/Documents/VexoCertifier/</source>
        <translation>/Users/Username/Documents/VexoCertifier/</translation>
    </message>
    <message>
        <source>Linux</source>
        <translation>لينكس</translation>
    </message>
    <message>
        <source>/home/username/Documents/VexoCertifier/</source>
        <translation>/home/username/Documents/VexoCertifier/</translation>
    </message>
    <message>
        <source>Android</source>
        <translation>أندرويد</translation>
    </message>
    <message>
        <source>In the Downloads/VexoCertifier folder in your device storage.</source>
        <translation>في مجلد Downloads/VexoCertifier في وحدة تخزين جهازك.</translation>
    </message>
    <message>
        <source>iOS</source>
        <translation>آي أو إس</translation>
    </message>
    <message>
        <source>In the app&apos;s documents directory under VexoCertifier folder.</source>
        <translation>في مجلد مستندات التطبيق ضمن مجلد VexoCertifier.</translation>
    </message>
    <message>
        <source>Blockchain Integration</source>
        <translation>التكامل مع البلوكشين</translation>
    </message>
    <message>
        <source>Privacy-Preserving Verification</source>
        <translation>تحقق يحافظ على الخصوصية</translation>
    </message>
    <message>
        <source>Only a cryptographic hash of the certificate data is recorded on-chain. The actual content remains off-chain, preserving privacy while allowing public verification.</source>
        <translation>لا يُسجَّل على السلسلة سوى هاش تشفيري لبيانات الشهادة. يبقى المحتوى الفعلي خارج السلسلة، مما يحافظ على الخصوصية ويتيح التحقق العام.</translation>
    </message>
    <message>
        <source>Immutable Issuer Identity</source>
        <translation>هوية مُصدِر غير قابلة للتغيير</translation>
    </message>
    <message>
        <source>Each certificate is permanently linked to a blockchain-based identity representing the issuing institution, preventing forgery and ensuring trust.</source>
        <translation>ترتبط كل شهادة بشكل دائم بهوية قائمة على البلوكشين تمثل المؤسسة المُصدِرة، مما يمنع التزوير ويضمن الثقة.</translation>
    </message>
    <message>
        <source>Delegated Certificate Issuance</source>
        <translation>إصدار الشهادات بالتفويض</translation>
    </message>
    <message>
        <source>Issuance can be done via a delegated profile that represents the institution rather than a personal cryptographic key, ensuring institutional continuity.</source>
        <translation>يمكن أن يتم الإصدار عبر ملف شخصي مفوَّض يمثل المؤسسة بدلًا من مفتاح تشفير شخصي، مما يضمن استمرارية المؤسسة.</translation>
    </message>
    <message>
        <source>Certificate Ownership</source>
        <translation>ملكية الشهادة</translation>
    </message>
    <message>
        <source>Students may optionally receive on-chain ownership of their certificates, enhancing control and portability without requiring it for verification.</source>
        <translation>يمكن للطلاب اختياريًا الحصول على ملكية شهاداتهم على السلسلة، مما يعزز التحكم وقابلية النقل دون أن يكون ذلك شرطًا للتحقق.</translation>
    </message>
    <message>
        <source>Implementation Process</source>
        <translation>عملية التنفيذ</translation>
    </message>
    <message>
        <source>1. Configure a blockchain-based identity for the institution
2. Delegate issuance rights to a controlled profile
3. Use this app to generate and hash certificate content
4. Register the hash and metadata to the blockchain
5. Export certificate data for the recipient to store or share</source>
        <translation>1. إعداد هوية قائمة على البلوكشين للمؤسسة
2. تفويض صلاحيات الإصدار إلى ملف شخصي خاضع للتحكم
3. استخدام هذا التطبيق لإنشاء محتوى الشهادة وحساب الهاش الخاص به
4. تسجيل الهاش والبيانات الوصفية على البلوكشين
5. تصدير بيانات الشهادة ليحفظها المستلم أو يشاركها</translation>
    </message>
    <message>
        <source>About LUMARA Network</source>
        <translation>حول شبكة LUMARA</translation>
    </message>
    <message>
        <source>Decentralized Identities (DIDs)</source>
        <translation>الهويات اللامركزية (DIDs)</translation>
    </message>
    <message>
        <source>LUMARA provides secure, blockchain-verified digital identities directly connected to your wallet, ensuring ownership and control over your digital self with on-chain profiles and a comprehensive reputation system.</source>
        <translation>توفر LUMARA هويات رقمية آمنة وموثَّقة عبر البلوكشين ومرتبطة مباشرة بمحفظتك، مما يضمن ملكيتك لهويتك الرقمية وتحكمك بها من خلال ملفات شخصية على السلسلة ونظام سمعة شامل.</translation>
    </message>
    <message>
        <source>Z5 Content Management</source>
        <translation>إدارة محتوى Z5</translation>
    </message>
    <message>
        <source>Create and secure NFTs locally with the Z5CM app, enabling offline content creation and direct blockchain registration without third parties. This app is part of the LUMARA ecosystem for certificate management.</source>
        <translation>أنشئ رموز NFT وأمّنها محليًا باستخدام تطبيق Z5CM، مما يتيح إنشاء المحتوى دون اتصال والتسجيل المباشر على البلوكشين دون أطراف ثالثة. هذا التطبيق جزء من منظومة LUMARA لإدارة الشهادات.</translation>
    </message>
    <message>
        <source>Reputation Points (RPs)</source>
        <translation>نقاط السمعة (RPs)</translation>
    </message>
    <message>
        <source>Earn and build Reputation Points through network participation, creating a trustless system for evaluating user credibility and institution trustworthiness.</source>
        <translation>اكسب نقاط السمعة وابنِ رصيدك منها عبر المشاركة في الشبكة، مما ينشئ نظامًا لا يتطلب الثقة لتقييم مصداقية المستخدمين وموثوقية المؤسسات.</translation>
    </message>
    <message>
        <source>Multiple Profile Types</source>
        <translation>أنواع متعددة من الملفات الشخصية</translation>
    </message>
    <message>
        <source>Choose from various profile types including Identity, NFTs, and Domains, each with specific features suited to different use cases including certificate issuance.</source>
        <translation>اختر من بين أنواع متعددة من الملفات الشخصية منها الهوية ورموز NFT والنطاقات، ولكل منها ميزات خاصة تناسب حالات استخدام مختلفة بما فيها إصدار الشهادات.</translation>
    </message>
    <message>
        <source>Official Website</source>
        <translation>الموقع الرسمي</translation>
    </message>
    <message>
        <source>Z5 Certificate Manager v1.0</source>
        <translation>مدير شهادات Z5 الإصدار 1.0</translation>
    </message>
    <message>
        <source>C:/Users/Username/Documents/VexoCertifier/</source>
        <translation>C:/Users/Username/Documents/VexoCertifier/</translation>
    </message>
</context>
<context>
    <name>QRDialog</name>
    <message>
        <source>Register Certificate</source>
        <translation>تسجيل الشهادة</translation>
    </message>
    <message>
        <source>Verify Certificate</source>
        <translation>التحقق من الشهادة</translation>
    </message>
    <message>
        <source>Hash</source>
        <translation>هاش</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>تسجيل</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>تحقق</translation>
    </message>
    <message>
        <source>Certificate Hash</source>
        <translation>هاش الشهادة</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
</context>
<context>
    <name>QrCodePanel</name>
    <message>
        <source>Hash</source>
        <translation>هاش</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>تم النسخ إلى الحافظة</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>نسخ إلى الحافظة</translation>
    </message>
</context>
<context>
    <name>SettingsScreen</name>
    <message>
        <source>The node password is stored in clear text in the settings file. Remove it and save it again once a credential store is available.</source>
        <translation>كلمة مرور العقدة محفوظة كنص واضح في ملف الإعدادات. أزلها واحفظها من جديد عندما يتوفر مخزن لبيانات الاعتماد.</translation>
    </message>
    <message>
        <source>Remove the stored password</source>
        <translation>إزالة كلمة المرور المحفوظة</translation>
    </message>
    <message>
        <source>Please enter the node address</source>
        <translation>Please enter the node address</translation>
    </message>
    <message>
        <source>Please enter the port number</source>
        <translation>Please enter the port number</translation>
    </message>
    <message>
        <source>Please enter a valid port number (1-65535)</source>
        <translation>Please enter a valid port number (1-65535)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>Settings saved successfully</source>
        <translation>Settings saved successfully</translation>
    </message>
    <message>
        <source>Connection Error</source>
        <translation>Connection Error</translation>
    </message>
    <message>
        <source>Connected to Electrum server</source>
        <translation>Connected to Electrum server</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Theme</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Light</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Dark</translation>
    </message>
    <message>
        <source>Node Settings</source>
        <translation>Node Settings</translation>
    </message>
    <message>
        <source>Node Address</source>
        <translation>Node Address</translation>
    </message>
    <message>
        <source>e.g., localhost or http://localhost</source>
        <translation>e.g., localhost or http://localhost</translation>
    </message>
    <message>
        <source>You can include http:// or https:// in the address</source>
        <translation>You can include http:// or https:// in the address</translation>
    </message>
    <message>
        <source>e.g., 19332</source>
        <translation>e.g., 19332</translation>
    </message>
    <message>
        <source>Username (Optional)</source>
        <translation>Username (Optional)</translation>
    </message>
    <message>
        <source>Leave empty if not required</source>
        <translation>Leave empty if not required</translation>
    </message>
    <message>
        <source>Password (Optional)</source>
        <translation>Password (Optional)</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation>Save Settings</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>Reset to Defaults</translation>
    </message>
</context>
<context>
    <name>EmptyListState</name>
    <message>
        <source>No certificates yet</source>
        <translation>لا توجد شهادات بعد</translation>
    </message>
    <message>
        <source>No certificates found</source>
        <translation>لم يتم العثور على شهادات</translation>
    </message>
    <message>
        <source>No certificates match</source>
        <translation>لا توجد شهادات مطابقة</translation>
    </message>
    <message>
        <source>Create a certificate, import an archive or import many from a CSV file.</source>
        <translation>أنشئ شهادة، أو استورد أرشيفًا، أو استورد عدة شهادات من ملف CSV.</translation>
    </message>
    <message>
        <source>Try removing some tag filters</source>
        <translation>حاول إزالة بعض عوامل تصفية العلامات</translation>
    </message>
    <message>
        <source>Nothing matches the search and the filters.</source>
        <translation>لا شيء يطابق البحث وعوامل التصفية.</translation>
    </message>
    <message>
        <source>Create Certificate</source>
        <translation>إنشاء شهادة</translation>
    </message>
    <message>
        <source>Import Certificate</source>
        <translation>استيراد شهادة</translation>
    </message>
    <message>
        <source>Batch Import</source>
        <translation>استيراد مجموعة</translation>
    </message>
    <message>
        <source>Clear Filters</source>
        <translation>مسح عوامل التصفية</translation>
    </message>
    <message>
        <source>Clear search and filters</source>
        <translation>مسح البحث وعوامل التصفية</translation>
    </message>
</context>
<context>
    <name>ContentCardMenu</name>
    <message>
        <source>View</source>
        <translation>عرض</translation>
    </message>
    <message>
        <source>Show QR Code</source>
        <translation>عرض رمز QR</translation>
    </message>
    <message>
        <source>Look up profile</source>
        <translation>البحث عن الملف الشخصي</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>تصدير</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>تحديد</translation>
    </message>
</context>
<context>
    <name>ArchiveCheckReport</name>
    <message>
        <source>Readable archive</source>
        <translation>أرشيف قابل للقراءة</translation>
    </message>
    <message>
        <source>Certificate "%1" (%2); entries in the archive: %3</source>
        <translation>الشهادة "%1" (%2)؛ عدد العناصر في الأرشيف: %3</translation>
    </message>
    <message>
        <source>%1 does not match its recorded hash</source>
        <translation>%1 لا يطابق الهاش المسجل له</translation>
    </message>
    <message>
        <source>%1 is missing from the archive</source>
        <translation>%1 مفقود من الأرشيف</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>تعذرت قراءة %1: %2</translation>
    </message>
    <message>
        <source>Attached files</source>
        <translation>الملفات المرفقة</translation>
    </message>
    <message>
        <source>Not checked: the archive cannot be read</source>
        <translation>لم يتم التحقق: تعذرت قراءة الأرشيف</translation>
    </message>
    <message>
        <source>The archive has no attached files</source>
        <translation>لا يحتوي الأرشيف على ملفات مرفقة</translation>
    </message>
    <message>
        <source>Every file matches its recorded hash (files checked: %1)</source>
        <translation>كل ملف يطابق الهاش المسجل له (الملفات المفحوصة: %1)</translation>
    </message>
    <message>
        <source>Certificate data</source>
        <translation>بيانات الشهادة</translation>
    </message>
    <message>
        <source>Valid under the standard %1</source>
        <translation>صالحة وفق المعيار %1</translation>
    </message>
    <message>
        <source>Certificate hash</source>
        <translation>هاش الشهادة</translation>
    </message>
    <message>
        <source>Not checked: the certificate data is not valid</source>
        <translation>لم يتم التحقق: بيانات الشهادة غير صالحة</translation>
    </message>
    <message>
        <source>The data gives the recorded hash %1</source>
        <translation>البيانات تعطي الهاش المسجل %1</translation>
    </message>
    <message>
        <source>The archive records %1, but the data gives %2: this is not the certificate that was registered</source>
        <translation>يسجل الأرشيف %1، لكن البيانات تعطي %2: هذه ليست الشهادة التي تم تسجيلها</translation>
    </message>
    <message>
        <source>no hash</source>
        <translation>لا يوجد هاش</translation>
    </message>
    <message>
        <source>Registration on the chain</source>
        <translation>التسجيل على السلسلة</translation>
    </message>
    <message>
        <source>Registered: owner %1, creator %2, %3 reputation points</source>
        <translation>مسجلة: المالك %1، المنشئ %2، %3 نقاط سمعة</translation>
    </message>
    <message>
        <source>Not registered: owner %1, creator %2, %3 reputation points</source>
        <translation>غير مسجلة: المالك %1، المنشئ %2، %3 نقاط سمعة</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>غير محدد</translation>
    </message>
    <message>
        <source>Not registered: the node %1 has no profile for %2</source>
        <translation>غير مسجلة: لا يملك الخادم %1 ملفًا شخصيًا لـ %2</translation>
    </message>
    <message>
        <source>The node %1 could not be asked: %2</source>
        <translation>تعذر الاستعلام من الخادم %1: %2</translation>
    </message>
    <message>
        <source>Not asked: the archive did not pass the checks above</source>
        <translation>لم يتم الاستعلام: لم يجتز الأرشيف الفحوصات أعلاه</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>جارٍ التحقق…</translation>
    </message>
    <message>
        <source>Verified</source>
        <translation>تم التحقق</translation>
    </message>
    <message>
        <source>Intact</source>
        <translation>سليمة</translation>
    </message>
    <message>
        <source>Not registered</source>
        <translation>غير مسجلة</translation>
    </message>
    <message>
        <source>Altered</source>
        <translation>معدّلة</translation>
    </message>
    <message>
        <source>Could not check</source>
        <translation>تعذر التحقق</translation>
    </message>
    <message>
        <source>The checks are running.</source>
        <translation>الفحوصات قيد التشغيل.</translation>
    </message>
    <message>
        <source>This certificate is registered on the chain, and nothing in it was changed.</source>
        <translation>هذه الشهادة مسجلة على السلسلة، ولم يتغير فيها شيء.</translation>
    </message>
    <message>
        <source>Nothing in this certificate was changed; its registration was not looked up.</source>
        <translation>لم يتغير شيء في هذه الشهادة؛ ولم يتم البحث عن تسجيلها.</translation>
    </message>
    <message>
        <source>The chain holds no registration for this certificate.</source>
        <translation>لا يوجد على السلسلة تسجيل لهذه الشهادة.</translation>
    </message>
    <message>
        <source>This archive is damaged or was changed after it was exported. Do not rely on it.</source>
        <translation>هذا الأرشيف تالف أو تم تعديله بعد تصديره. لا تعتمد عليه.</translation>
    </message>
    <message>
        <source>The node could not be asked whether this certificate is registered. This is not the same as not registered: try again later or check the node settings.</source>
        <translation>تعذر سؤال الخادم عما إذا كانت هذه الشهادة مسجلة. هذا لا يعني أنها غير مسجلة: حاول مرة أخرى لاحقًا أو تحقق من إعدادات الخادم.</translation>
    </message>
    <message>
        <source>Not registered: no profile for this hash</source>
        <translation>غير مسجلة: لا يوجد ملف تعريف لهذا الرمز</translation>
    </message>
    <message>
        <source>Could not be asked: %1</source>
        <translation>تعذر الاستعلام: %1</translation>
    </message>
    <message>
        <source>The nodes disagree:</source>
        <translation>العقد غير متفقة:</translation>
    </message>
    <message>
        <source>The nodes disagree</source>
        <translation>العقد غير متفقة</translation>
    </message>
    <message>
        <source>The nodes asked give different answers about this certificate, so its registration cannot be trusted. At least one of them is wrong or was tampered with: compare their answers below.</source>
        <translation>العقد التي تم الاستعلام منها تعطي إجابات مختلفة عن هذه الشهادة، لذا لا يمكن الوثوق بتسجيلها. واحدة منها على الأقل مخطئة أو تم التلاعب بها: قارن إجاباتها أدناه.</translation>
    </message>
    <message>
        <source>Certificate id %1; entries in the archive: %2</source>
        <translation>معرّف الشهادة %1؛ عدد العناصر في الأرشيف: %2</translation>
    </message>
    <message>
        <source>Every file matches the hash its issuer signed (files checked: %1)</source>
        <translation>كل ملف يطابق الهاش الذي وقّعته الجهة المصدرة (الملفات المفحوصة: %1)</translation>
    </message>
    <message>
        <source>Every file matches the hash the signature covers, but the signing key is not one you trust (files checked: %1)</source>
        <translation>كل ملف يطابق الهاش الذي يشمله التوقيع، لكن مفتاح التوقيع ليس من المفاتيح التي تثق بها (الملفات المفحوصة: %1)</translation>
    </message>
    <message>
        <source>Every file matches the hash the archive lists for it; the registration does not cover attached files (files checked: %1)</source>
        <translation>كل ملف يطابق الهاش الذي يذكره الأرشيف له؛ التسجيل لا يشمل الملفات المرفقة (الملفات المفحوصة: %1)</translation>
    </message>
    <message>
        <source>Issuer signature</source>
        <translation>توقيع الجهة المصدرة</translation>
    </message>
    <message>
        <source>Not signed: nothing in the archive says who issued it, and anyone could have made it</source>
        <translation>غير موقّع: لا شيء في الأرشيف يبيّن من أصدره، وكان بوسع أي أحد أن يصنعه</translation>
    </message>
    <message>
        <source>The signature of the key %1 does not match: the certificate or its files were changed after it was signed</source>
        <translation>توقيع المفتاح %1 غير مطابق: تم تغيير الشهادة أو ملفاتها بعد توقيعها</translation>
    </message>
    <message>
        <source>Signed by a key you have not marked as trusted: %1</source>
        <translation>موقّع بمفتاح لم تحدده كموثوق: %1</translation>
    </message>
    <message>
        <source>Signed by %1, a trusted issuer (key %2)</source>
        <translation>موقّع من %1، وهي جهة إصدار موثوقة (المفتاح %2)</translation>
    </message>
    <message>
        <source>The certificate data is registered on the chain and was not changed. The attached files only match the archive's own list, which neither the registration nor a trusted issuer's signature covers.</source>
        <translation>بيانات الشهادة مسجلة على السلسلة ولم تُغيَّر. أما الملفات المرفقة فتطابق فقط قائمة الأرشيف نفسه، التي لا يشملها التسجيل ولا توقيع جهة إصدار موثوقة.</translation>
    </message>
    <message>
        <source>The certificate data matches its hash; its registration was not looked up. The attached files only match the archive's own list, which no trusted issuer's signature covers.</source>
        <translation>بيانات الشهادة تطابق الهاش الخاص بها؛ ولم يتم البحث عن تسجيلها. أما الملفات المرفقة فتطابق فقط قائمة الأرشيف نفسه، التي لا يشملها توقيع أي جهة إصدار موثوقة.</translation>
    </message>
    <message>
        <source>This hash is registered</source>
        <translation>هذا الهاش مسجّل</translation>
    </message>
    <message>
        <source>Only the hash was looked up: this says nothing about a certificate's text or files. Check the archive itself to see whether it holds this certificate unchanged.</source>
        <translation>تم البحث عن الهاش وحده: وهذا لا يقول شيئًا عن نص الشهادة أو ملفاتها. افحص الأرشيف نفسه لترى هل يحتوي هذه الشهادة دون تغيير.</translation>
    </message>
    <message>
        <source>The chain holds no registration for this hash.</source>
        <translation>لا يوجد على السلسلة أي تسجيل لهذا الهاش.</translation>
    </message>
    <message>
        <source>Other programs would read this archive differently: %1</source>
        <translation>ستقرأ برامج أخرى هذا الأرشيف بشكل مختلف: %1</translation>
    </message>
    <message>
        <source>The archive's name &quot;%1&quot; does not mention the recipient %2 of the certified data; the name is a label the check does not cover</source>
        <translation>اسم الأرشيف &quot;%1&quot; لا يذكر المستلم %2 الوارد في البيانات المصدّقة؛ الاسم تسمية لا يشملها الفحص</translation>
    </message>
    <message>
        <source>The archive's description &quot;%1&quot; differs from the certified description &quot;%2&quot;; it is a label the check does not cover</source>
        <translation>وصف الأرشيف &quot;%1&quot; يختلف عن الوصف المصدّق &quot;%2&quot;؛ وهو تسمية لا يشملها الفحص</translation>
    </message>
    <message>
        <source>The certified field %1 holds characters that change the order in which text is shown (%2): read it as its characters, not as it looks</source>
        <translation>الحقل المصدّق %1 يحتوي على أحرف تغيّر ترتيب عرض النص (%2): اقرأه بأحرفه لا كما يبدو</translation>
    </message>
</context>
<context>
    <name>ImportNotice</name>
    <message>
        <source>Other programs would read this archive differently (%1); it was imported as the later entry or member reads.</source>
        <translation>قد تقرأ برامج أخرى هذا الأرشيف بشكل مختلف (%1)؛ وقد استُورد وفق ما يقرؤه الإدخال أو العضو اللاحق.</translation>
    </message>
    <message>
        <source>The archive records the certificate hash %1, but its data gives %2: this is not the certificate that was registered.</source>
        <translation>يسجل الأرشيف هاش الشهادة %1، لكن بياناته تعطي %2: هذه ليست الشهادة التي تم تسجيلها.</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(لا يوجد)</translation>
    </message>
    <message>
        <source>The archive's owner (%1), creator (%2) and reputation points (%3) were not taken over; look the profile up on the chain.</source>
        <translation>لم يتم أخذ المالك (%1) والمنشئ (%2) ونقاط السمعة (%3) من الأرشيف؛ ابحث عن الملف الشخصي على السلسلة.</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>غير محدد</translation>
    </message>
</context>
<context>
    <name>ArchiveCheckScreen</name>
    <message>
        <source>The copy in your store</source>
        <translation>النسخة الموجودة في مخزنك</translation>
    </message>
    <message>
        <source>This is the certificate with this hash as your store holds it; the check looked up its registration only.</source>
        <translation>هذه هي الشهادة ذات هذا الهاش كما يحفظها مخزنك؛ ولم يتحقق الفحص إلا من تسجيلها.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Check a certificate</source>
        <translation>التحقق من شهادة</translation>
    </message>
    <message>
        <source>Enter a certificate hash: 64 hexadecimal digits, or a scanned UR:VERIFY-PROFILE/… or UR:SEND-RPS/… text</source>
        <translation>أدخل هاش شهادة: 64 رقمًا سداسيًا عشريًا، أو نص UR:VERIFY-PROFILE/… أو UR:SEND-RPS/… ممسوحًا</translation>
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
        <source>Choose an archive…</source>
        <translation>اختر أرشيفًا…</translation>
    </message>
    <message>
        <source>or paste a certificate hash</source>
        <translation>أو الصق هاش شهادة</translation>
    </message>
    <message>
        <source>Check hash</source>
        <translation>تحقق من الهاش</translation>
    </message>
    <message>
        <source>Choose a .pcontent archive you were given to see whether it is intact and registered. Nothing is added to your store unless you import it.</source>
        <translation>اختر أرشيف .pcontent الذي تلقيته لترى ما إذا كان سليمًا ومسجلًا. لا يُضاف شيء إلى مخزنك ما لم تستورده.</translation>
    </message>
    <message>
        <source>Checks</source>
        <translation>الفحوصات</translation>
    </message>
    <message>
        <source>%1: could not check</source>
        <translation>%1: تعذر التحقق</translation>
    </message>
    <message>
        <source>Certificate Details</source>
        <translation>تفاصيل الشهادة</translation>
    </message>
    <message>
        <source>Certificate Hash</source>
        <translation>هاش الشهادة</translation>
    </message>
    <message>
        <source>Hide what was hashed</source>
        <translation>إخفاء ما حُسب له الهاش</translation>
    </message>
    <message>
        <source>Show what was hashed</source>
        <translation>عرض ما حُسب له الهاش</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Save as PDF…</source>
        <translation>حفظ بصيغة PDF…</translation>
    </message>
    <message>
        <source>Import into my store</source>
        <translation>استيراد إلى مخزني</translation>
    </message>
    <message>
        <source>Issuer's name, e.g. the university and office</source>
        <translation>اسم الجهة المصدرة، مثل الجامعة والمكتب</translation>
    </message>
    <message>
        <source>Trust this issuer…</source>
        <translation>الوثوق بهذه الجهة المصدرة…</translation>
    </message>
    <message>
        <source>Import an altered archive?</source>
        <translation>استيراد أرشيف معدّل؟</translation>
    </message>
    <message>
        <source>This check failed: %1 Import it anyway?</source>
        <translation>فشل هذا الفحص: %1 هل تريد استيراده رغم ذلك؟</translation>
    </message>
    <message>
        <source>IMPORT</source>
        <translation>استيراد</translation>
    </message>
    <message>
        <source>Attached files</source>
        <translation>الملفات المرفقة</translation>
    </message>
    <message>
        <source>Matches its recorded hash</source>
        <translation>يطابق الهاش المسجل له</translation>
    </message>
    <message>
        <source>Does not match its recorded hash</source>
        <translation>لا يطابق الهاش المسجل له</translation>
    </message>
    <message>
        <source>Missing from the archive</source>
        <translation>غير موجود في الأرشيف</translation>
    </message>
    <message>
        <source>Cannot be read</source>
        <translation>تتعذر قراءته</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 بايت</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>فتح</translation>
    </message>
    <message>
        <source>Name (label, not checked)</source>
        <translation>الاسم (تسمية، لا تُفحص)</translation>
    </message>
    <message>
        <source>Description (label, not checked)</source>
        <translation>الوصف (تسمية، لا تُفحص)</translation>
    </message>
</context>
<context>
    <name>CertificateDataRows</name>
    <message>
        <source>Type</source>
        <translation>النوع</translation>
    </message>
    <message>
        <source>Recipient</source>
        <translation>المستلم</translation>
    </message>
    <message>
        <source>Issuer</source>
        <translation>المُصدِر</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>الوصف</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>التاريخ</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>المدة</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>الحدث</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>الموقع</translation>
    </message>
    <message>
        <source>Certificate ID</source>
        <translation>معرف الشهادة</translation>
    </message>
</context>
<context>
    <name>Shell</name>
    <message>
        <source>Open folder</source>
        <translation>فتح المجلد</translation>
    </message>
</context>
<context>
    <name>ArchiveExport</name>
    <message>
        <source>Export Content</source>
        <translation>تصدير المحتوى</translation>
    </message>
    <message>
        <source>Certificate archives (*.pcontent *.PCONTENT)</source>
        <translation>أرشيفات الشهادات (*.pcontent *.PCONTENT)</translation>
    </message>
    <message>
        <source>Content exported successfully</source>
        <translation>تم تصدير المحتوى بنجاح</translation>
    </message>
</context>
<context>
    <name>FileDropArea</name>
    <message>
        <source>Drop to check this certificate archive</source>
        <translation>أفلت للتحقق من أرشيف الشهادة هذا</translation>
    </message>
    <message>
        <source>Drop to check these %1 certificate archives</source>
        <translation>أفلت للتحقق من أرشيفات الشهادات هذه (%1)</translation>
    </message>
    <message>
        <source>Drop to open this CSV file in batch import</source>
        <translation>أفلت لفتح ملف CSV هذا في الاستيراد بالدفعة</translation>
    </message>
    <message>
        <source>Only certificate archives (.pcontent) and one CSV file at a time can be dropped here</source>
        <translation>يمكن إفلات أرشيفات الشهادات (.pcontent) فقط هنا، وملف CSV واحد في كل مرة</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>%1 cannot be opened: only certificate archives (.pcontent) and CSV files can.</source>
        <translation>لا يمكن فتح %1: يمكن فتح أرشيفات الشهادات (.pcontent) وملفات CSV فقط.</translation>
    </message>
</context>
<context>
    <name>UseTlsSwitch</name>
    <message>
        <source>Use TLS</source>
        <translation>استخدام TLS</translation>
    </message>
</context>
<context>
    <name>NodeCertificate</name>
    <message>
        <source>Pinned certificate (SHA-256)</source>
        <translation>الشهادة المثبتة (SHA-256)</translation>
    </message>
    <message>
        <source>The node now shows another certificate (SHA-256). Accept it only if you know why it changed.</source>
        <translation>تعرض العقدة الآن شهادة أخرى (SHA-256). لا تقبلها إلا إذا كنت تعرف سبب تغييرها.</translation>
    </message>
    <message>
        <source>Accept new certificate</source>
        <translation>قبول الشهادة الجديدة</translation>
    </message>
    <message>
        <source>Forget certificate</source>
        <translation>نسيان الشهادة</translation>
    </message>
</context>
<context>
    <name>FurtherNodesSection</name>
    <message>
        <source>Please enter the node address</source>
        <translation>Please enter the node address</translation>
    </message>
    <message>
        <source>Please enter a valid port number (1-65535)</source>
        <translation>Please enter a valid port number (1-65535)</translation>
    </message>
    <message>
        <source>Node Address</source>
        <translation>Node Address</translation>
    </message>
    <message>
        <source>Further Nodes</source>
        <translation>عقد إضافية</translation>
    </message>
    <message>
        <source>A chain check asks every node at once. A certificate counts as registered only when every node that answers agrees.</source>
        <translation>يستعلم فحص السلسلة من كل العقد في وقت واحد. لا تُعدّ الشهادة مسجلة إلا إذا اتفقت كل العقد التي أجابت.</translation>
    </message>
    <message>
        <source>Remove node</source>
        <translation>إزالة العقدة</translation>
    </message>
    <message>
        <source>e.g., ssl://electrum.example.org</source>
        <translation>مثال: ssl://electrum.example.org</translation>
    </message>
    <message>
        <source>Add Node</source>
        <translation>إضافة عقدة</translation>
    </message>
    <message>
        <source>Ask every node for certificate profiles</source>
        <translation>الاستعلام من كل العقد عن ملفات تعريف الشهادات</translation>
    </message>
</context>
<context>
    <name>ReceivedCheck</name>
    <message>
        <source>Your store</source>
        <translation>مخزنك</translation>
    </message>
    <message>
        <source>This certificate is in your store</source>
        <translation>هذه الشهادة موجودة في مخزنك</translation>
    </message>
    <message>
        <source>Certificate data from the code</source>
        <translation>بيانات الشهادة من الرمز</translation>
    </message>
    <message>
        <source>The code does not hold the data in its canonical form, so its hash is not the certificate's</source>
        <translation>لا يحمل الرمز البيانات بصيغتها القياسية، لذا فإن الهاش الناتج ليس هاش الشهادة</translation>
    </message>
    <message>
        <source>Valid certificate data: compare it with the printed text (recipient %1, issuer %2, date %3)</source>
        <translation>بيانات شهادة صالحة: قارنها بالنص المطبوع (المستلم %1، الجهة المصدرة %2، التاريخ %3)</translation>
    </message>
    <message>
        <source>Recomputed offline from the data: %1</source>
        <translation>أُعيد حسابه دون اتصال من البيانات: %1</translation>
    </message>
    <message>
        <source>Not asked: a code that holds only the hash is checked on the chain</source>
        <translation>لم يُسأل: الرمز الذي لا يحمل إلا الهاش يُتحقّق منه على السلسلة</translation>
    </message>
    <message>
        <source>Both codes</source>
        <translation>الرمزان</translation>
    </message>
    <message>
        <source>The verify code names the same certificate as the data code</source>
        <translation>يشير رمز التحقق إلى الشهادة نفسها التي يحملها رمز البيانات</translation>
    </message>
    <message>
        <source>The verify code names another certificate: %1</source>
        <translation>يشير رمز التحقق إلى شهادة أخرى: %1</translation>
    </message>
    <message>
        <source>This PDF carries no certificate: no certificate archive is attached to it and no certificate code was found on its pages</source>
        <translation>لا يحمل ملف PDF هذا أي شهادة: لا أرشيف شهادة مرفق به ولم يُعثر على رمز شهادة في صفحاته</translation>
    </message>
    <message>
        <source>No certificate code was found on this image</source>
        <translation>لم يُعثر على رمز شهادة في هذه الصورة</translation>
    </message>
    <message>
        <source>This file is neither a certificate archive, a PDF nor an image</source>
        <translation>هذا الملف ليس أرشيف شهادة ولا ملف PDF ولا صورة</translation>
    </message>
    <message>
        <source>No certificate</source>
        <translation>لا توجد شهادة</translation>
    </message>
    <message>
        <source>The printed page</source>
        <translation>الصفحة المطبوعة</translation>
    </message>
    <message>
        <source>The printed page matches the certificate data</source>
        <translation>الصفحة المطبوعة تطابق بيانات الشهادة</translation>
    </message>
    <message>
        <source>the recipient “%1”</source>
        <translation>المستلم “%1”</translation>
    </message>
    <message>
        <source>the issuer “%1”</source>
        <translation>الجهة المصدرة “%1”</translation>
    </message>
    <message>
        <source>the hash %1</source>
        <translation>الهاش %1</translation>
    </message>
    <message>
        <source>The printed page does not match the certificate data: it does not show %1</source>
        <translation>الصفحة المطبوعة لا تطابق بيانات الشهادة: لا تظهر فيها %1</translation>
    </message>
</context>
<context>
    <name>FailureText</name>
    <message>
        <source>This archive failed its check, so it was not imported: %1</source>
        <translation>لم يُستورد هذا الأرشيف لأنه لم يجتز الفحص: %1</translation>
    </message>
    <message>
        <source>Exception: No file selected</source>
        <translation>خطأ: لم يُختر أي ملف</translation>
    </message>
    <message>
        <source>Exception: Please select a .pcontent file</source>
        <translation>خطأ: يُرجى اختيار ملف ‎.pcontent</translation>
    </message>
    <message>
        <source>Exception: Content not found</source>
        <translation>خطأ: المحتوى غير موجود</translation>
    </message>
    <message>
        <source>Exception: No certificates selected for export</source>
        <translation>خطأ: لم تُحدَّد أي شهادات للتصدير</translation>
    </message>
    <message>
        <source>Exception: No certificates found for export</source>
        <translation>خطأ: لم يُعثر على شهادات للتصدير</translation>
    </message>
    <message>
        <source>Exception: Cannot write to the folder %1</source>
        <translation>خطأ: تتعذر الكتابة في المجلد %1</translation>
    </message>
    <message>
        <source>Exception: %1</source>
        <translation>خطأ: %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was deleted by another program meanwhile, so your change was not saved.</source>
        <translation>حذف برنامج آخر &quot;%1&quot; في أثناء ذلك، ولذلك لم يُحفظ تعديلك.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was changed by another program meanwhile, so your change was not saved. Its stored version is shown now: make your change again if it is still needed.</source>
        <translation>عدّل برنامج آخر &quot;%1&quot; في أثناء ذلك، ولذلك لم يُحفظ تعديلك. تُعرض الآن النسخة المحفوظة: أعد إجراء تعديلك إن كنت لا تزال بحاجة إليه.</translation>
    </message>
    <message numerus="yes">
        <source>%n certificate(s) were changed or deleted by another program meanwhile and were left as stored: make your change to them again if it is still needed.</source>
        <translation>
            <numerusform>عدّل برنامج آخر %n شهادة أو حذفها في أثناء ذلك، فبقيت كما هي محفوظة: أعد إجراء تعديلك عليها إن كنت لا تزال بحاجة إليه.</numerusform>
            <numerusform>عدّل برنامج آخر شهادة واحدة أو حذفها في أثناء ذلك، فبقيت كما هي محفوظة: أعد إجراء تعديلك عليها إن كنت لا تزال بحاجة إليه.</numerusform>
            <numerusform>عدّل برنامج آخر شهادتين أو حذفهما في أثناء ذلك، فبقيتا كما هما محفوظتين: أعد إجراء تعديلك عليهما إن كنت لا تزال بحاجة إليه.</numerusform>
            <numerusform>عدّل برنامج آخر %n شهادات أو حذفها في أثناء ذلك، فبقيت كما هي محفوظة: أعد إجراء تعديلك عليها إن كنت لا تزال بحاجة إليه.</numerusform>
            <numerusform>عدّل برنامج آخر %n شهادة أو حذفها في أثناء ذلك، فبقيت كما هي محفوظة: أعد إجراء تعديلك عليها إن كنت لا تزال بحاجة إليه.</numerusform>
            <numerusform>عدّل برنامج آخر %n شهادة أو حذفها في أثناء ذلك، فبقيت كما هي محفوظة: أعد إجراء تعديلك عليها إن كنت لا تزال بحاجة إليه.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vexo::ArchiveCheckProvider</name>
    <message>
        <source>There is no signature to trust</source>
        <translation>لا يوجد توقيع للوثوق به</translation>
    </message>
    <message>
        <source>Only a file that matches its recorded hash can be opened</source>
        <translation>لا يمكن فتح إلا ملف يطابق الهاش المسجل له</translation>
    </message>
    <message>
        <source>Cannot create a temporary folder</source>
        <translation>تعذر إنشاء مجلد مؤقت</translation>
    </message>
    <message>
        <source>No program is set up to open %1</source>
        <translation>لا يوجد برنامج مُعد لفتح %1</translation>
    </message>
</context>
<context>
    <name>vexo::SettingsProvider</name>
    <message>
        <source>A key's fingerprint is 20 hexadecimal digits, such as 3F2A 91C0 5B7E D4A8 0C61</source>
        <translation>بصمة المفتاح 20 خانة ست عشرية، مثل 3F2A 91C0 5B7E D4A8 0C61</translation>
    </message>
    <message>
        <source>Give the issuer a name, such as the institution and office</source>
        <translation>أعطِ الجهة المصدرة اسمًا، مثل المؤسسة والمكتب</translation>
    </message>
    <message>
        <source>The trusted issuers could not be saved: %1</source>
        <translation>تعذر حفظ جهات الإصدار الموثوقة: %1</translation>
    </message>
</context>
<context>
    <name>vexo::SigningProvider</name>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>تعذرت قراءة %1: %2</translation>
    </message>
    <message>
        <source>The file is not a passphrase-protected key file</source>
        <translation>الملف ليس ملف مفتاح محميًا بعبارة مرور</translation>
    </message>
    <message>
        <source>The passphrase is wrong, or the key file is damaged</source>
        <translation>عبارة المرور خاطئة، أو ملف المفتاح تالف</translation>
    </message>
    <message>
        <source>No signing key is set up</source>
        <translation>لم يتم إعداد مفتاح توقيع</translation>
    </message>
    <message>
        <source>A key file needs a passphrase</source>
        <translation>يحتاج ملف المفتاح إلى عبارة مرور</translation>
    </message>
</context>
<context>
    <name>SigningSettings</name>
    <message>
        <source>Signing key imported</source>
        <translation>تم استيراد مفتاح التوقيع</translation>
    </message>
    <message>
        <source>Signing key saved</source>
        <translation>تم حفظ مفتاح التوقيع</translation>
    </message>
    <message>
        <source>Key file saved</source>
        <translation>تم حفظ ملف المفتاح</translation>
    </message>
    <message>
        <source>Key files (*.key *.pem)</source>
        <translation>ملفات المفاتيح (*.key *.pem)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>جميع الملفات (*)</translation>
    </message>
    <message>
        <source>Signing key</source>
        <translation>مفتاح التوقيع</translation>
    </message>
    <message>
        <source>With a signing key, every archive of a certificate created here carries your institution's signature, so that a recipient can prove who issued it and that none of its files was changed. The private key stays in the system's credential store.</source>
        <translation>مع مفتاح التوقيع، يحمل كل أرشيف لشهادة أُنشئت هنا توقيع مؤسستك، حتى يتمكن المستلم من إثبات من أصدرها وأن أيًا من ملفاتها لم يُغيَّر. يبقى المفتاح الخاص في مخزن بيانات الاعتماد في النظام.</translation>
    </message>
    <message>
        <source>Fingerprint</source>
        <translation>البصمة</translation>
    </message>
    <message>
        <source>Your institution's name, e.g. Ankara University, registrar's office</source>
        <translation>اسم مؤسستك، مثل جامعة أنقرة، مكتب شؤون الطلاب</translation>
    </message>
    <message>
        <source>Passphrase of the key file</source>
        <translation>عبارة مرور ملف المفتاح</translation>
    </message>
    <message>
        <source>Create a signing key</source>
        <translation>إنشاء مفتاح توقيع</translation>
    </message>
    <message>
        <source>Import a key file…</source>
        <translation>استيراد ملف مفتاح…</translation>
    </message>
    <message>
        <source>Export the key pair…</source>
        <translation>تصدير زوج المفاتيح…</translation>
    </message>
    <message>
        <source>Export the public key…</source>
        <translation>تصدير المفتاح العام…</translation>
    </message>
    <message>
        <source>Trusted issuers</source>
        <translation>جهات الإصدار الموثوقة</translation>
    </message>
    <message>
        <source>No issuer is trusted yet. A checked archive signed by a trusted issuer proves its files too.</source>
        <translation>لا توجد جهة إصدار موثوقة بعد. الأرشيف الموقّع من جهة إصدار موثوقة يُثبت ملفاته أيضًا عند فحصه.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>إزالة</translation>
    </message>
    <message>
        <source>Fingerprint, e.g. 3F2A 91C0 5B7E D4A8 0C61</source>
        <translation>البصمة، مثل 3F2A 91C0 5B7E D4A8 0C61</translation>
    </message>
    <message>
        <source>Issuer's name, e.g. the university and office</source>
        <translation>اسم الجهة المصدرة، مثل الجامعة والمكتب</translation>
    </message>
    <message>
        <source>Trust this issuer</source>
        <translation>الوثوق بهذه الجهة المصدرة</translation>
    </message>
</context>
<context>
    <name>ArchiveAmbiguities</name>
    <message>
        <source>the archive holds %1 entries named %2</source>
        <translation>يحتوي الأرشيف على %1 من الإدخالات باسم %2</translation>
    </message>
    <message>
        <source>metadata.json has the member &quot;%1&quot; twice in one object</source>
        <translation>يحتوي metadata.json على العضو &quot;%1&quot; مرتين في كائن واحد</translation>
    </message>
</context>
</TS>
