<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>AddressQRDialog</name>
    <message>
        <location filename="../../ui/qml/dialogs/AddressQRDialog.qml" line="28"/>
        <source>Support Address</source>
        <translation>دعم العنوان</translation>
    </message>
    <message>
        <location filename="../../ui/qml/dialogs/AddressQRDialog.qml" line="28"/>
        <source>Verify Address</source>
        <translation>التحقق من العنوان</translation>
    </message>
    <message>
        <location filename="../../ui/qml/dialogs/AddressQRDialog.qml" line="29"/>
        <source>Hash</source>
        <translation>هاش</translation>
    </message>
    <message>
        <location filename="../../ui/qml/dialogs/AddressQRDialog.qml" line="29"/>
        <source>Support</source>
        <translation>دعم</translation>
    </message>
    <message>
        <location filename="../../ui/qml/dialogs/AddressQRDialog.qml" line="29"/>
        <source>Verify</source>
        <translation>تحقق</translation>
    </message>
    <message>
        <location filename="../../ui/qml/dialogs/AddressQRDialog.qml" line="30"/>
        <source>Address Hash</source>
        <translation>هاش العنوان</translation>
    </message>
    <message>
        <location filename="../../ui/qml/dialogs/AddressQRDialog.qml" line="36"/>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <location filename="../../ui/qml/dialogs/AddressQRDialog.qml" line="43"/>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
</context>
<context>
    <name>AppBar</name>
    <message>
        <location filename="../../ui/qml/widgets/AppBar.qml" line="31"/>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
</context>
<context>
    <name>AppChip</name>
    <message>
        <location filename="../../ui/qml/widgets/AppChip.qml" line="51"/>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
</context>
<context>
    <name>ArchiveAmbiguities</name>
    <message>
        <location filename="../../core/archive/archive_ambiguities.cpp" line="25"/>
        <source>the archive holds %1 entries named %2</source>
        <translation>يحتوي الأرشيف على %1 من الإدخالات باسم %2</translation>
    </message>
    <message>
        <location filename="../../core/archive/archive_ambiguities.cpp" line="38"/>
        <source>metadata.json has the member &quot;%1&quot; twice in one object</source>
        <translation>يحتوي metadata.json على العضو &quot;%1&quot; مرتين في كائن واحد</translation>
    </message>
</context>
<context>
    <name>ArchiveCheckProvider</name>
    <message>
        <location filename="../../providers/received_check_run.cpp" line="42"/>
        <source>No certificate archives, PDFs or images were found in this folder</source>
        <translation>لم يُعثر في هذا المجلد على أرشيف شهادة أو ملف PDF أو صورة</translation>
    </message>
</context>
<context>
    <name>ArchiveCheckReport</name>
    <message>
        <location filename="../../core/check/archive_check_report.cpp" line="62"/>
        <source>Readable archive</source>
        <translation>أرشيف قابل للقراءة</translation>
    </message>
    <message>
        <location filename="../../core/check/archive_check_report.cpp" line="87"/>
        <source>%1 does not match its recorded hash</source>
        <translation>%1 لا يطابق الهاش المسجل له</translation>
    </message>
    <message>
        <location filename="../../core/check/archive_check_report.cpp" line="90"/>
        <source>%1 is missing from the archive</source>
        <translation>%1 مفقود من الأرشيف</translation>
    </message>
    <message>
        <location filename="../../core/check/archive_check_report.cpp" line="92"/>
        <source>%1 cannot be read: %2</source>
        <translation>تعذرت قراءة %1: %2</translation>
    </message>
    <message>
        <location filename="../../core/check/archive_check_report.cpp" line="103"/>
        <source>Attached files</source>
        <translation>الملفات المرفقة</translation>
    </message>
    <message>
        <location filename="../../core/check/archive_check_report.cpp" line="55"/>
        <source>Not checked: the archive cannot be read</source>
        <translation>لم يتم التحقق: تعذرت قراءة الأرشيف</translation>
    </message>
    <message>
        <location filename="../../core/check/archive_check_report.cpp" line="120"/>
        <source>The archive has no attached files</source>
        <translation>لا يحتوي الأرشيف على ملفات مرفقة</translation>
    </message>
    <message>
        <location filename="../../core/check/archive_check_report.cpp" line="157"/>
        <source>Certificate data</source>
        <translation>بيانات الشهادة</translation>
    </message>
    <message>
        <location filename="../../core/check/archive_check_report.cpp" line="162"/>
        <source>Valid under the standard %1</source>
        <translation>صالحة وفق المعيار %1</translation>
    </message>
    <message>
        <location filename="../../core/check/archive_check_report.cpp" line="172"/>
        <location filename="../../received/received_check.cpp" line="117"/>
        <location filename="../../received/received_check.cpp" line="136"/>
        <source>Certificate hash</source>
        <translation>هاش الشهادة</translation>
    </message>
    <message>
        <location filename="../../core/check/archive_check_report.cpp" line="177"/>
        <location filename="../../received/received_check.cpp" line="118"/>
        <source>Not checked: the certificate data is not valid</source>
        <translation>لم يتم التحقق: بيانات الشهادة غير صالحة</translation>
    </message>
    <message>
        <location filename="../../core/check/archive_check_report.cpp" line="180"/>
        <source>The data gives the recorded hash %1</source>
        <translation>البيانات تعطي الهاش المسجل %1</translation>
    </message>
    <message>
        <location filename="../../core/check/archive_check_report.cpp" line="184"/>
        <source>The archive records %1, but the data gives %2: this is not the certificate that was registered</source>
        <translation>يسجل الأرشيف %1، لكن البيانات تعطي %2: هذه ليست الشهادة التي تم تسجيلها</translation>
    </message>
    <message>
        <location filename="../../core/check/archive_check_report.cpp" line="189"/>
        <source>no hash</source>
        <translation>لا يوجد هاش</translation>
    </message>
    <message>
        <location filename="../../core/check/archive_check_report.cpp" line="435"/>
        <location filename="../../core/check/archive_check_report.cpp" line="484"/>
        <source>Registration on the chain</source>
        <translation>التسجيل على السلسلة</translation>
    </message>
    <message>
        <location filename="../../core/check/archive_check_report.cpp" line="379"/>
        <source>Registered: owner %1, creator %2, %3 reputation points</source>
        <translation>مسجلة: المالك %1، المنشئ %2، %3 نقاط سمعة</translation>
    </message>
    <message>
        <location filename="../../core/check/archive_check_report.cpp" line="369"/>
        <source>Not registered: owner %1, creator %2, %3 reputation points</source>
        <translation>غير مسجلة: المالك %1، المنشئ %2، %3 نقاط سمعة</translation>
    </message>
    <message>
        <location filename="../../core/check/archive_check_report.cpp" line="364"/>
        <source>not set</source>
        <translation>غير محدد</translation>
    </message>
    <message>
        <location filename="../../core/check/archive_check_report.cpp" line="385"/>
        <source>Not registered: the node %1 has no profile for %2</source>
        <translation>غير مسجلة: لا يملك الخادم %1 ملفًا شخصيًا لـ %2</translation>
    </message>
    <message>
        <location filename="../../core/check/archive_check_report.cpp" line="391"/>
        <source>The node %1 could not be asked: %2</source>
        <translation>تعذر الاستعلام من الخادم %1: %2</translation>
    </message>
    <message>
        <location filename="../../core/check/archive_check_report.cpp" line="485"/>
        <source>Not asked: the archive did not pass the checks above</source>
        <translation>لم يتم الاستعلام: لم يجتز الأرشيف الفحوصات أعلاه</translation>
    </message>
    <message>
        <location filename="../../core/check/archive_check_report.cpp" line="297"/>
        <source>Checking…</source>
        <translation>جارٍ التحقق…</translation>
    </message>
    <message>
        <location filename="../../core/check/archive_check_report.cpp" line="299"/>
        <source>Verified</source>
        <translation>تم التحقق</translation>
    </message>
    <message>
        <location filename="../../core/check/archive_check_report.cpp" line="301"/>
        <source>Intact</source>
        <translation>سليمة</translation>
    </message>
    <message>
        <location filename="../../core/check/archive_check_report.cpp" line="303"/>
        <source>Not registered</source>
        <translation>غير مسجلة</translation>
    </message>
    <message>
        <location filename="../../core/check/archive_check_report.cpp" line="305"/>
        <source>Altered</source>
        <translation>معدّلة</translation>
    </message>
    <message>
        <location filename="../../core/check/archive_check_report.cpp" line="307"/>
        <source>Could not check</source>
        <translation>تعذر التحقق</translation>
    </message>
    <message>
        <location filename="../../core/check/archive_check_report.cpp" line="321"/>
        <source>The checks are running.</source>
        <translation>الفحوصات قيد التشغيل.</translation>
    </message>
    <message>
        <location filename="../../core/check/archive_check_report.cpp" line="324"/>
        <source>This certificate is registered on the chain, and nothing in it was changed.</source>
        <translation>هذه الشهادة مسجلة على السلسلة، ولم يتغير فيها شيء.</translation>
    </message>
    <message>
        <location filename="../../core/check/archive_check_report.cpp" line="332"/>
        <source>Nothing in this certificate was changed; its registration was not looked up.</source>
        <translation>لم يتغير شيء في هذه الشهادة؛ ولم يتم البحث عن تسجيلها.</translation>
    </message>
    <message>
        <location filename="../../core/check/archive_check_report.cpp" line="338"/>
        <source>The chain holds no registration for this certificate.</source>
        <translation>لا يوجد على السلسلة تسجيل لهذه الشهادة.</translation>
    </message>
    <message>
        <location filename="../../core/check/archive_check_report.cpp" line="340"/>
        <source>This archive is damaged or was changed after it was exported. Do not rely on it.</source>
        <translation>هذا الأرشيف تالف أو تم تعديله بعد تصديره. لا تعتمد عليه.</translation>
    </message>
    <message>
        <location filename="../../core/check/archive_check_report.cpp" line="343"/>
        <source>The node could not be asked whether this certificate is registered. This is not the same as not registered: try again later or check the node settings.</source>
        <translation>تعذر سؤال الخادم عما إذا كانت هذه الشهادة مسجلة. هذا لا يعني أنها غير مسجلة: حاول مرة أخرى لاحقًا أو تحقق من إعدادات الخادم.</translation>
    </message>
    <message>
        <location filename="../../core/check/archive_check_report.cpp" line="384"/>
        <source>Not registered: no profile for this hash</source>
        <translation>غير مسجلة: لا يوجد ملف تعريف لهذا الرمز</translation>
    </message>
    <message>
        <location filename="../../core/check/archive_check_report.cpp" line="390"/>
        <source>Could not be asked: %1</source>
        <translation>تعذر الاستعلام: %1</translation>
    </message>
    <message>
        <location filename="../../core/check/archive_check_report.cpp" line="465"/>
        <source>The nodes disagree:</source>
        <translation>العقد غير متفقة:</translation>
    </message>
    <message>
        <location filename="../../core/check/archive_check_report.cpp" line="309"/>
        <source>The nodes disagree</source>
        <translation>العقد غير متفقة</translation>
    </message>
    <message>
        <location filename="../../core/check/archive_check_report.cpp" line="347"/>
        <source>The nodes asked give different answers about this certificate, so its registration cannot be trusted. At least one of them is wrong or was tampered with: compare their answers below.</source>
        <translation>العقد التي تم الاستعلام منها تعطي إجابات مختلفة عن هذه الشهادة، لذا لا يمكن الوثوق بتسجيلها. واحدة منها على الأقل مخطئة أو تم التلاعب بها: قارن إجاباتها أدناه.</translation>
    </message>
    <message>
        <location filename="../../core/check/archive_check_report.cpp" line="77"/>
        <source>Certificate id %1; entries in the archive: %2</source>
        <translation>معرّف الشهادة %1؛ عدد العناصر في الأرشيف: %2</translation>
    </message>
    <message>
        <location filename="../../core/check/archive_check_report.cpp" line="129"/>
        <source>Every file matches the hash its issuer signed (files checked: %1)</source>
        <translation>كل ملف يطابق الهاش الذي وقّعته الجهة المصدرة (الملفات المفحوصة: %1)</translation>
    </message>
    <message>
        <location filename="../../core/check/archive_check_report.cpp" line="135"/>
        <source>Every file matches the hash the signature covers, but the signing key is not one you trust (files checked: %1)</source>
        <translation>كل ملف يطابق الهاش الذي يشمله التوقيع، لكن مفتاح التوقيع ليس من المفاتيح التي تثق بها (الملفات المفحوصة: %1)</translation>
    </message>
    <message>
        <location filename="../../core/check/archive_check_report.cpp" line="145"/>
        <source>Every file matches the hash the archive lists for it; the registration does not cover attached files (files checked: %1)</source>
        <translation>كل ملف يطابق الهاش الذي يذكره الأرشيف له؛ التسجيل لا يشمل الملفات المرفقة (الملفات المفحوصة: %1)</translation>
    </message>
    <message>
        <location filename="../../core/check/archive_check_report.cpp" line="198"/>
        <source>Issuer signature</source>
        <translation>توقيع الجهة المصدرة</translation>
    </message>
    <message>
        <location filename="../../core/check/archive_check_report.cpp" line="206"/>
        <source>Not signed: nothing in the archive says who issued it, and anyone could have made it</source>
        <translation>غير موقّع: لا شيء في الأرشيف يبيّن من أصدره، وكان بوسع أي أحد أن يصنعه</translation>
    </message>
    <message>
        <location filename="../../core/check/archive_check_report.cpp" line="216"/>
        <source>The signature of the key %1 does not match: the certificate or its files were changed after it was signed</source>
        <translation>توقيع المفتاح %1 غير مطابق: تم تغيير الشهادة أو ملفاتها بعد توقيعها</translation>
    </message>
    <message>
        <location filename="../../core/check/archive_check_report.cpp" line="224"/>
        <source>Signed by a key you have not marked as trusted: %1</source>
        <translation>موقّع بمفتاح لم تحدده كموثوق: %1</translation>
    </message>
    <message>
        <location filename="../../core/check/archive_check_report.cpp" line="230"/>
        <source>Signed by %1, a trusted issuer (key %2)</source>
        <translation>موقّع من %1، وهي جهة إصدار موثوقة (المفتاح %2)</translation>
    </message>
    <message>
        <location filename="../../core/check/archive_check_report.cpp" line="326"/>
        <source>The certificate data is registered on the chain and was not changed. The attached files only match the archive&apos;s own list, which neither the registration nor a trusted issuer&apos;s signature covers.</source>
        <translation>بيانات الشهادة مسجلة على السلسلة ولم تُغيَّر. أما الملفات المرفقة فتطابق فقط قائمة الأرشيف نفسه، التي لا يشملها التسجيل ولا توقيع جهة إصدار موثوقة.</translation>
    </message>
    <message>
        <location filename="../../core/check/archive_check_report.cpp" line="334"/>
        <source>The certificate data matches its hash; its registration was not looked up. The attached files only match the archive&apos;s own list, which no trusted issuer&apos;s signature covers.</source>
        <translation>بيانات الشهادة تطابق الهاش الخاص بها؛ ولم يتم البحث عن تسجيلها. أما الملفات المرفقة فتطابق فقط قائمة الأرشيف نفسه، التي لا يشملها توقيع أي جهة إصدار موثوقة.</translation>
    </message>
    <message>
        <location filename="../../core/check/archive_check_report.cpp" line="529"/>
        <source>This hash is registered</source>
        <translation>هذا الهاش مسجّل</translation>
    </message>
    <message>
        <location filename="../../core/check/archive_check_report.cpp" line="530"/>
        <source>Only the hash was looked up: this says nothing about a certificate&apos;s text or files. Check the archive itself to see whether it holds this certificate unchanged.</source>
        <translation>تم البحث عن الهاش وحده: وهذا لا يقول شيئًا عن نص الشهادة أو ملفاتها. افحص الأرشيف نفسه لترى هل يحتوي هذه الشهادة دون تغيير.</translation>
    </message>
    <message>
        <location filename="../../core/check/archive_check_report.cpp" line="535"/>
        <source>The chain holds no registration for this hash.</source>
        <translation>لا يوجد على السلسلة أي تسجيل لهذا الهاش.</translation>
    </message>
    <message>
        <location filename="../../core/check/archive_check_report.cpp" line="72"/>
        <source>Other programs would read this archive differently: %1</source>
        <translation>ستقرأ برامج أخرى هذا الأرشيف بشكل مختلف: %1</translation>
    </message>
    <message>
        <location filename="../../core/check/archive_check_report.cpp" line="251"/>
        <source>The archive&apos;s name &quot;%1&quot; does not mention the recipient %2 of the certified data; the name is a label the check does not cover</source>
        <translation>اسم الأرشيف &quot;%1&quot; لا يذكر المستلم %2 الوارد في البيانات المصدّقة؛ الاسم تسمية لا يشملها الفحص</translation>
    </message>
    <message>
        <location filename="../../core/check/archive_check_report.cpp" line="258"/>
        <source>The archive&apos;s description &quot;%1&quot; differs from the certified description &quot;%2&quot;; it is a label the check does not cover</source>
        <translation>وصف الأرشيف &quot;%1&quot; يختلف عن الوصف المصدّق &quot;%2&quot;؛ وهو تسمية لا يشملها الفحص</translation>
    </message>
    <message>
        <location filename="../../core/check/archive_check_report.cpp" line="274"/>
        <source>The certified field %1 holds characters that change the order in which text is shown (%2): read it as its characters, not as it looks</source>
        <translation>الحقل المصدّق %1 يحتوي على أحرف تغيّر ترتيب عرض النص (%2): اقرأه بأحرفه لا كما يبدو</translation>
    </message>
    <message>
        <location filename="../../core/check/archive_check_report.cpp" line="374"/>
        <source>Registered by %1: owner %2, creator %3, %4 reputation points</source>
        <translation>مسجلة من قبل %1: المالك %2، المنشئ %3، %4 نقاط سمعة</translation>
    </message>
    <message>
        <location filename="../../core/check/archive_check_report.cpp" line="453"/>
        <source>Registered, but not by %1, who signed this archive: neither the owner nor the creator is one of its addresses</source>
        <translation>مسجلة، لكن ليس من قبل %1 الذي وقّع هذا الأرشيف: لا المالك ولا المنشئ من عناوينه</translation>
    </message>
    <message>
        <location filename="../../core/check/archive_check_report.cpp" line="510"/>
        <source>Not registered by its issuer</source>
        <translation>غير مسجلة من قبل الجهة المصدرة لها</translation>
    </message>
    <message>
        <location filename="../../core/check/archive_check_report.cpp" line="511"/>
        <source>The chain holds a registration for this certificate, but not by %1, the trusted issuer who signed it: someone else registered it. Do not take the registration as the issuer&apos;s.</source>
        <translation>تحمل السلسلة تسجيلًا لهذه الشهادة، لكن ليس من قبل %1، الجهة المصدرة الموثوقة التي وقّعتها: سجّلها طرف آخر. لا تعدّ هذا التسجيل تسجيلًا للجهة المصدرة.</translation>
    </message>
</context>
<context>
    <name>ArchiveCheckScreen</name>
    <message>
        <location filename="../../ui/qml/screens/ArchiveCheckScreen.qml" line="16"/>
        <source>Check a certificate</source>
        <translation>التحقق من شهادة</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ArchiveCheckScreen.qml" line="82"/>
        <source>Enter a certificate hash: 64 hexadecimal digits, or a scanned UR:VERIFY-PROFILE/… or UR:SEND-RPS/… text</source>
        <translation>أدخل هاش شهادة: 64 رقمًا سداسيًا عشريًا، أو نص UR:VERIFY-PROFILE/… أو UR:SEND-RPS/… ممسوحًا</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ArchiveCheckScreen.qml" line="130"/>
        <source>Certificate archives (*.pcontent *.PCONTENT)</source>
        <translation>أرشيفات الشهادات (*.pcontent *.PCONTENT)</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ArchiveCheckScreen.qml" line="133"/>
        <source>All files (*)</source>
        <translation>جميع الملفات (*)</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ArchiveCheckScreen.qml" line="187"/>
        <source>or paste a certificate hash</source>
        <translation>أو الصق هاش شهادة</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ArchiveCheckScreen.qml" line="196"/>
        <source>Check hash</source>
        <translation>تحقق من الهاش</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ArchiveCheckScreen.qml" line="451"/>
        <source>Checks</source>
        <translation>الفحوصات</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ArchiveCheckScreen.qml" line="494"/>
        <source>%1: could not check</source>
        <translation>%1: تعذر التحقق</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ArchiveCheckScreen.qml" line="659"/>
        <source>Certificate Details</source>
        <translation>تفاصيل الشهادة</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ArchiveCheckScreen.qml" line="689"/>
        <source>Certificate Hash</source>
        <translation>هاش الشهادة</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ArchiveCheckScreen.qml" line="695"/>
        <source>Hide what was hashed</source>
        <translation>إخفاء ما حُسب له الهاش</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ArchiveCheckScreen.qml" line="695"/>
        <source>Show what was hashed</source>
        <translation>عرض ما حُسب له الهاش</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ArchiveCheckScreen.qml" line="731"/>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ArchiveCheckScreen.qml" line="738"/>
        <source>Save as PDF…</source>
        <translation>حفظ بصيغة PDF…</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ArchiveCheckScreen.qml" line="749"/>
        <source>Import into my store</source>
        <translation>استيراد إلى مخزني</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ArchiveCheckScreen.qml" line="519"/>
        <source>Issuer&apos;s name, e.g. the university and office</source>
        <translation>اسم الجهة المصدرة، مثل الجامعة والمكتب</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ArchiveCheckScreen.qml" line="525"/>
        <source>Trust this issuer…</source>
        <translation>الوثوق بهذه الجهة المصدرة…</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ArchiveCheckScreen.qml" line="757"/>
        <source>Import an altered archive?</source>
        <translation>استيراد أرشيف معدّل؟</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ArchiveCheckScreen.qml" line="758"/>
        <source>This check failed: %1 Import it anyway?</source>
        <translation>فشل هذا الفحص: %1 هل تريد استيراده رغم ذلك؟</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ArchiveCheckScreen.qml" line="759"/>
        <source>IMPORT</source>
        <translation>استيراد</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ArchiveCheckScreen.qml" line="561"/>
        <source>Attached files</source>
        <translation>الملفات المرفقة</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ArchiveCheckScreen.qml" line="589"/>
        <source>Matches its recorded hash</source>
        <translation>يطابق الهاش المسجل له</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ArchiveCheckScreen.qml" line="590"/>
        <source>Does not match its recorded hash</source>
        <translation>لا يطابق الهاش المسجل له</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ArchiveCheckScreen.qml" line="591"/>
        <source>Missing from the archive</source>
        <translation>غير موجود في الأرشيف</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ArchiveCheckScreen.qml" line="592"/>
        <source>Cannot be read</source>
        <translation>تتعذر قراءته</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ArchiveCheckScreen.qml" line="593"/>
        <source>%1 bytes</source>
        <translation>%1 بايت</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ArchiveCheckScreen.qml" line="602"/>
        <source>Open</source>
        <translation>فتح</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ArchiveCheckScreen.qml" line="678"/>
        <source>Name (label, not checked)</source>
        <translation>الاسم (تسمية، لا تُفحص)</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ArchiveCheckScreen.qml" line="684"/>
        <source>Description (label, not checked)</source>
        <translation>الوصف (تسمية، لا تُفحص)</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ArchiveCheckScreen.qml" line="628"/>
        <source>The copy in your store</source>
        <translation>النسخة الموجودة في مخزنك</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ArchiveCheckScreen.qml" line="630"/>
        <source>This is the certificate with this hash as your store holds it; the check looked up its registration only.</source>
        <translation>هذه هي الشهادة ذات هذا الهاش كما يحفظها مخزنك؛ ولم يتحقق الفحص إلا من تسجيلها.</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ArchiveCheckScreen.qml" line="639"/>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message numerus="yes">
        <location filename="../../ui/qml/screens/ArchiveCheckScreen.qml" line="284"/>
        <source>%n file(s) checked. Choose a row to see its checks.</source>
        <translation>
            <numerusform>لم يُدقَّق أي ملف. اختر صفًا لعرض فحوصاته.</numerusform>
            <numerusform>دُقِّق ملف واحد. اختر صفًا لعرض فحوصاته.</numerusform>
            <numerusform>دُقِّق ملفان. اختر صفًا لعرض فحوصاته.</numerusform>
            <numerusform>دُقِّقت %n ملفات. اختر صفًا لعرض فحوصاته.</numerusform>
            <numerusform>دُقِّق %n ملفًا. اختر صفًا لعرض فحوصاته.</numerusform>
            <numerusform>دُقِّق %n ملف. اختر صفًا لعرض فحوصاته.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ArchiveCheckScreen.qml" line="324"/>
        <source>attached archive</source>
        <translation>أرشيف مرفق</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ArchiveCheckScreen.qml" line="689"/>
        <source>Certificate Hash (recomputed offline)</source>
        <translation>هاش الشهادة (أُعيد حسابه دون اتصال)</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ArchiveCheckScreen.qml" line="126"/>
        <source>Check certificates</source>
        <translation>التحقق من الشهادات</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ArchiveCheckScreen.qml" line="129"/>
        <source>Certificates: archives, PDFs and images (*.pcontent *.PCONTENT *.pdf *.PDF *.png *.PNG *.jpg *.JPG *.jpeg *.JPEG)</source>
        <translation>الشهادات: الأرشيفات وملفات PDF والصور (*.pcontent *.PCONTENT *.pdf *.PDF *.png *.PNG *.jpg *.JPG *.jpeg *.JPEG)</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ArchiveCheckScreen.qml" line="131"/>
        <source>PDF documents (*.pdf *.PDF)</source>
        <translation>مستندات PDF (*.pdf *.PDF)</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ArchiveCheckScreen.qml" line="132"/>
        <source>PNG and JPEG images, photos and scans (*.png *.PNG *.jpg *.JPG *.jpeg *.JPEG)</source>
        <translation>صور PNG وJPEG والصور الفوتوغرافية والمسوحات الضوئية (*.png *.PNG *.jpg *.JPG *.jpeg *.JPEG)</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ArchiveCheckScreen.qml" line="140"/>
        <source>Check the certificates in a folder</source>
        <translation>التحقق من الشهادات في مجلد</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ArchiveCheckScreen.qml" line="169"/>
        <source>Choose files…</source>
        <translation>اختر ملفات…</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ArchiveCheckScreen.qml" line="176"/>
        <source>Choose a folder…</source>
        <translation>اختر مجلدًا…</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ArchiveCheckScreen.qml" line="216"/>
        <source>Choose what you were given, or drop it here: a .pcontent certificate archive, a PDF, a photo or scan of a printed certificate (PNG or JPEG), several of them or a folder. Each certificate found is checked for being intact and registered. Nothing is added to your store unless you import it.</source>
        <translation>اختر ما أُعطي لك أو أفلته هنا: أرشيف شهادة ‎.pcontent، أو ملف PDF، أو صورة فوتوغرافية أو مسح ضوئي لشهادة مطبوعة (PNG أو JPEG)، أو عدة ملفات منها، أو مجلدًا. يُتحقق من كل شهادة يُعثر عليها أنها سليمة ومسجلة. لا يُضاف شيء إلى مخزنك ما لم تستورده.</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ArchiveCheckScreen.qml" line="241"/>
        <source>Looking for files to check…</source>
        <translation>جارٍ البحث عن الملفات المراد التحقق منها…</translation>
    </message>
    <message numerus="yes">
        <location filename="../../ui/qml/screens/ArchiveCheckScreen.qml" line="242"/>
        <source>Checked %1 of %n file(s)…</source>
        <translation>
            <numerusform>دُقِّق %1 من %n ملف…</numerusform>
            <numerusform>دُقِّق %1 من ملف واحد…</numerusform>
            <numerusform>دُقِّق %1 من ملفين…</numerusform>
            <numerusform>دُقِّق %1 من %n ملفات…</numerusform>
            <numerusform>دُقِّق %1 من %n ملفًا…</numerusform>
            <numerusform>دُقِّق %1 من %n ملف…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../../ui/qml/screens/ArchiveCheckScreen.qml" line="243"/>
        <source>Stopped after %1 of %n file(s)</source>
        <translation>
            <numerusform>توقف بعد %1 من %n ملف</numerusform>
            <numerusform>توقف بعد %1 من ملف واحد</numerusform>
            <numerusform>توقف بعد %1 من ملفين</numerusform>
            <numerusform>توقف بعد %1 من %n ملفات</numerusform>
            <numerusform>توقف بعد %1 من %n ملفًا</numerusform>
            <numerusform>توقف بعد %1 من %n ملف</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ArchiveCheckScreen.qml" line="262"/>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ArchiveCheckScreen.qml" line="281"/>
        <source>Certificates found: %1</source>
        <translation>الشهادات التي عُثر عليها: %1</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ArchiveCheckScreen.qml" line="325"/>
        <source>attached archive %1</source>
        <translation>الأرشيف المرفق %1</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ArchiveCheckScreen.qml" line="327"/>
        <source>certificate data code</source>
        <translation>رمز بيانات الشهادة</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ArchiveCheckScreen.qml" line="329"/>
        <source>verify code</source>
        <translation>رمز التحقق</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ArchiveCheckScreen.qml" line="659"/>
        <source>Certificate data from the code</source>
        <translation>بيانات الشهادة من الرمز</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ArchiveCheckScreen.qml" line="664"/>
        <source>Compare every line below with the text printed on the paper. The code proves only the data it holds: if the printed recipient, issuer, date or any other line differs, the page was altered.</source>
        <translation>قارن كل سطر أدناه بالنص المطبوع على الورقة. لا يثبت الرمز إلا البيانات التي يحملها: إذا اختلف المستلم أو الجهة المُصدِرة أو التاريخ المطبوع أو أي سطر آخر، فقد عُدّلت الصفحة.</translation>
    </message>
</context>
<context>
    <name>ArchiveExport</name>
    <message>
        <location filename="../../ui/qml/widgets/ArchiveExport.qml" line="20"/>
        <source>Export Content</source>
        <translation>تصدير المحتوى</translation>
    </message>
    <message>
        <location filename="../../ui/qml/widgets/ArchiveExport.qml" line="22"/>
        <source>Certificate archives (*.pcontent *.PCONTENT)</source>
        <translation>أرشيفات الشهادات (*.pcontent *.PCONTENT)</translation>
    </message>
    <message>
        <location filename="../../ui/qml/widgets/ArchiveExport.qml" line="35"/>
        <source>Content exported successfully</source>
        <translation>تم تصدير المحتوى بنجاح</translation>
    </message>
</context>
<context>
    <name>CertificateBatchScreen</name>
    <message>
        <location filename="../../ui/qml/screens/CertificateBatchScreen.qml" line="47"/>
        <source>No certificates to process</source>
        <translation>لا توجد شهادات للمعالجة</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/CertificateBatchScreen.qml" line="133"/>
        <source>Batch Certificate Upload</source>
        <translation>تحميل الشهادات بالدفعة</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/CertificateBatchScreen.qml" line="152"/>
        <source>No valid certificate data found in the CSV file</source>
        <translation>لم يتم العثور على بيانات شهادات صالحة في ملف CSV</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/CertificateBatchScreen.qml" line="201"/>
        <location filename="../../ui/qml/screens/CertificateBatchScreen.qml" line="296"/>
        <source>Select CSV File</source>
        <translation>اختيار ملف CSV</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/CertificateBatchScreen.qml" line="228"/>
        <source>Upload Multiple Certificates</source>
        <translation>تحميل شهادات متعددة</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/CertificateBatchScreen.qml" line="236"/>
        <source>Use this tool to upload multiple certificates at once using a CSV file. Each row in the CSV will be converted to a separate certificate.</source>
        <translation>استخدم هذه الأداة لتحميل شهادات متعددة دفعة واحدة باستخدام ملف CSV. سيتم تحويل كل صف في ملف CSV إلى شهادة منفصلة.</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/CertificateBatchScreen.qml" line="252"/>
        <source>Step 1: Download Template</source>
        <translation>الخطوة 1: تنزيل القالب</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/CertificateBatchScreen.qml" line="259"/>
        <source>Download a CSV template with all required and optional fields for certificates.</source>
        <translation>قم بتنزيل قالب CSV يحتوي على جميع الحقول المطلوبة والاختيارية للشهادات.</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/CertificateBatchScreen.qml" line="265"/>
        <source>Download Template</source>
        <translation>تنزيل القالب</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/CertificateBatchScreen.qml" line="283"/>
        <source>Step 2: Upload CSV File</source>
        <translation>الخطوة 2: تحميل ملف CSV</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/CertificateBatchScreen.qml" line="290"/>
        <source>Fill in the template with your certificate data and upload it here.</source>
        <translation>املأ القالب ببيانات شهاداتك وقم بتحميله هنا.</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/CertificateBatchScreen.qml" line="410"/>
        <source>Step 3: Review &amp; Process</source>
        <translation>الخطوة 3: المراجعة والمعالجة</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/CertificateBatchScreen.qml" line="436"/>
        <source>Add tags to all certificates:</source>
        <translation>إضافة علامات إلى جميع الشهادات:</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/CertificateBatchScreen.qml" line="445"/>
        <source>Enter common tags for all certificates</source>
        <translation>أدخل العلامات المشتركة لجميع الشهادات</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/CertificateBatchScreen.qml" line="511"/>
        <source>%1 from %2</source>
        <translation>%1 من %2</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/CertificateBatchScreen.qml" line="557"/>
        <source>Create Certificates</source>
        <translation>إنشاء الشهادات</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/CertificateBatchScreen.qml" line="578"/>
        <source>Skipped rows</source>
        <translation>الصفوف المتخطاة</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/CertificateBatchScreen.qml" line="589"/>
        <source>Row %1: %2</source>
        <translation>الصف %1: %2</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/CertificateBatchScreen.qml" line="107"/>
        <source>duplicate of a certificate in the collection</source>
        <translation>مكررة لشهادة موجودة في المجموعة</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/CertificateBatchScreen.qml" line="618"/>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message numerus="yes">
        <location filename="../../ui/qml/screens/CertificateBatchScreen.qml" line="167"/>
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
        <location filename="../../ui/qml/screens/CertificateBatchScreen.qml" line="430"/>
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
        <location filename="../../ui/qml/screens/CertificateBatchScreen.qml" line="521"/>
        <source>Will fail: %1</source>
        <translation>سيفشل: %1</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/CertificateBatchScreen.qml" line="190"/>
        <source>Save CSV Template</source>
        <translation>حفظ قالب CSV</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/CertificateBatchScreen.qml" line="67"/>
        <source>Certificate Type</source>
        <translation>نوع الشهادة</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/CertificateBatchScreen.qml" line="68"/>
        <source>Recipient</source>
        <translation>المستلم</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/CertificateBatchScreen.qml" line="69"/>
        <source>Issuer</source>
        <translation>المُصدِر</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/CertificateBatchScreen.qml" line="70"/>
        <source>Description</source>
        <translation>الوصف</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/CertificateBatchScreen.qml" line="71"/>
        <source>Date</source>
        <translation>التاريخ</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/CertificateBatchScreen.qml" line="72"/>
        <source>Tags</source>
        <translation>العلامات</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/CertificateBatchScreen.qml" line="73"/>
        <source>Duration</source>
        <translation>المدة</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/CertificateBatchScreen.qml" line="74"/>
        <source>Event</source>
        <translation>الحدث</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/CertificateBatchScreen.qml" line="75"/>
        <source>Location</source>
        <translation>الموقع</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/CertificateBatchScreen.qml" line="76"/>
        <source>Certificate ID</source>
        <translation>معرف الشهادة</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/CertificateBatchScreen.qml" line="84"/>
        <source>The CSV file is empty.</source>
        <translation>ملف CSV فارغ.</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/CertificateBatchScreen.qml" line="85"/>
        <source>The column &quot;%1&quot; (%2) is missing from the header row.</source>
        <translation>العمود &quot;%1&quot; (%2) غير موجود في صف العناوين.</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/CertificateBatchScreen.qml" line="86"/>
        <source>A quoted value starting on line %1 is never closed.</source>
        <translation>قيمة بين علامتي اقتباس تبدأ في السطر %1 لم تُغلق.</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/CertificateBatchScreen.qml" line="87"/>
        <source>The file is not %1 text. Choose another encoding.</source>
        <translation>الملف ليس نصًا بترميز %1. اختر ترميزًا آخر.</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/CertificateBatchScreen.qml" line="98"/>
        <source>It has %1 values but the header row has %2.</source>
        <translation>يحتوي على %1 قيم بينما يحتوي صف العناوين على %2.</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/CertificateBatchScreen.qml" line="100"/>
        <source>%1: this required value is empty.</source>
        <translation>%1: هذه القيمة المطلوبة فارغة.</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/CertificateBatchScreen.qml" line="101"/>
        <source>%1: &quot;%2&quot; has a two-digit year. Write the year with four digits (for example 2024).</source>
        <translation>%1: &quot;%2&quot; سنته من رقمين. اكتب السنة بأربعة أرقام (مثل 2024).</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/CertificateBatchScreen.qml" line="102"/>
        <source>%1: &quot;%2&quot; is not a date.</source>
        <translation>%1: &quot;%2&quot; ليس تاريخًا.</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/CertificateBatchScreen.qml" line="104"/>
        <source>%1: &quot;%2&quot; is not a day of the calendar in the column&apos;s day/month order.</source>
        <translation>%1: &quot;%2&quot; ليس يومًا في التقويم وفق ترتيب اليوم/الشهر في هذا العمود.</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/CertificateBatchScreen.qml" line="106"/>
        <source>This is the template&apos;s sample row; it is not imported.</source>
        <translation>هذا هو صف المثال في القالب؛ لا يُستورد.</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/CertificateBatchScreen.qml" line="108"/>
        <source>Refused: %1</source>
        <translation>مرفوض: %1</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/CertificateBatchScreen.qml" line="114"/>
        <source>semicolons</source>
        <translation>فواصل منقوطة</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/CertificateBatchScreen.qml" line="115"/>
        <source>tabs</source>
        <translation>علامات جدولة</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/CertificateBatchScreen.qml" line="115"/>
        <source>commas</source>
        <translation>فواصل</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/CertificateBatchScreen.qml" line="116"/>
        <source>Read as %1, values separated by %2.</source>
        <translation>قُرئ بترميز %1، والقيم مفصولة بـ%2.</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/CertificateBatchScreen.qml" line="120"/>
        <source>day first (DD/MM/YYYY)</source>
        <translation>اليوم أولًا (يوم/شهر/سنة)</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/CertificateBatchScreen.qml" line="120"/>
        <source>month first (MM/DD/YYYY)</source>
        <translation>الشهر أولًا (شهر/يوم/سنة)</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/CertificateBatchScreen.qml" line="122"/>
        <source>Dates are read %1, as the rows show.</source>
        <translation>تُقرأ التواريخ %1، كما تُظهر الصفوف.</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/CertificateBatchScreen.qml" line="123"/>
        <source>Dates are read %1, as the file&apos;s encoding or separator shows.</source>
        <translation>تُقرأ التواريخ %1، كما يُظهر ترميز الملف أو فاصله.</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/CertificateBatchScreen.qml" line="124"/>
        <source>Dates are read %1, as the window&apos;s language writes them. No row tells the order: check it.</source>
        <translation>تُقرأ التواريخ %1، كما تكتبها لغة النافذة. لا يحدد أي صف الترتيب: تحقق منه.</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/CertificateBatchScreen.qml" line="125"/>
        <source>Dates are read %1, as you chose.</source>
        <translation>تُقرأ التواريخ %1، كما اخترت.</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/CertificateBatchScreen.qml" line="126"/>
        <source>Some dates read only day first and others only month first. Choose the order of the date column.</source>
        <translation>بعض التواريخ لا تُقرأ إلا باليوم أولًا وبعضها إلا بالشهر أولًا. اختر ترتيب عمود التاريخ.</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/CertificateBatchScreen.qml" line="171"/>
        <source>No certificate was created</source>
        <translation>لم تُنشأ أي شهادة</translation>
    </message>
    <message numerus="yes">
        <location filename="../../ui/qml/screens/CertificateBatchScreen.qml" line="175"/>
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
        <location filename="../../ui/qml/screens/CertificateBatchScreen.qml" line="177"/>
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
        <location filename="../../ui/qml/screens/CertificateBatchScreen.qml" line="343"/>
        <source>Ignored columns (not certificate fields): %1</source>
        <translation>أعمدة متجاهلة (ليست من حقول الشهادة): %1</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/CertificateBatchScreen.qml" line="353"/>
        <location filename="../../ui/qml/screens/CertificateBatchScreen.qml" line="367"/>
        <source>Encoding</source>
        <translation>الترميز</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/CertificateBatchScreen.qml" line="374"/>
        <location filename="../../ui/qml/screens/CertificateBatchScreen.qml" line="390"/>
        <source>Day/month order of the dates</source>
        <translation>ترتيب اليوم/الشهر في التواريخ</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/CertificateBatchScreen.qml" line="381"/>
        <source>Day first (DD/MM/YYYY)</source>
        <translation>اليوم أولًا (يوم/شهر/سنة)</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/CertificateBatchScreen.qml" line="381"/>
        <source>Month first (MM/DD/YYYY)</source>
        <translation>الشهر أولًا (شهر/يوم/سنة)</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/CertificateBatchScreen.qml" line="382"/>
        <source>Choose…</source>
        <translation>اختر…</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/CertificateBatchScreen.qml" line="496"/>
        <source>Row %1: the sheet says &quot;%2&quot;, stored as %3 (%4)</source>
        <translation>الصف %1: في الجدول &quot;%2&quot;، ويُحفظ بصيغة %3 (%4)</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/CertificateBatchScreen.qml" line="105"/>
        <source>%1: &quot;%2&quot; is not a day of the calendar.</source>
        <translation>%1: &quot;%2&quot; ليس يومًا في التقويم.</translation>
    </message>
</context>
<context>
    <name>CertificateDataRows</name>
    <message>
        <location filename="../../ui/qml/widgets/CertificateDataRows.qml" line="25"/>
        <source>Type</source>
        <translation>النوع</translation>
    </message>
    <message>
        <location filename="../../ui/qml/widgets/CertificateDataRows.qml" line="28"/>
        <source>Recipient</source>
        <translation>المستلم</translation>
    </message>
    <message>
        <location filename="../../ui/qml/widgets/CertificateDataRows.qml" line="31"/>
        <source>Issuer</source>
        <translation>المُصدِر</translation>
    </message>
    <message>
        <location filename="../../ui/qml/widgets/CertificateDataRows.qml" line="32"/>
        <source>Description</source>
        <translation>الوصف</translation>
    </message>
    <message>
        <location filename="../../ui/qml/widgets/CertificateDataRows.qml" line="33"/>
        <source>Date</source>
        <translation>التاريخ</translation>
    </message>
    <message>
        <location filename="../../ui/qml/widgets/CertificateDataRows.qml" line="36"/>
        <source>Duration</source>
        <translation>المدة</translation>
    </message>
    <message>
        <location filename="../../ui/qml/widgets/CertificateDataRows.qml" line="41"/>
        <source>Event</source>
        <translation>الحدث</translation>
    </message>
    <message>
        <location filename="../../ui/qml/widgets/CertificateDataRows.qml" line="46"/>
        <source>Location</source>
        <translation>الموقع</translation>
    </message>
    <message>
        <location filename="../../ui/qml/widgets/CertificateDataRows.qml" line="51"/>
        <source>Certificate ID</source>
        <translation>معرف الشهادة</translation>
    </message>
</context>
<context>
    <name>CertificateDesignSection</name>
    <message>
        <location filename="../../ui/qml/widgets/CertificateDesignSection.qml" line="34"/>
        <source>Pictures (*.png *.jpg *.jpeg *.svg)</source>
        <translation>الصور (*.png *.jpg *.jpeg *.svg)</translation>
    </message>
    <message>
        <location filename="../../ui/qml/widgets/CertificateDesignSection.qml" line="40"/>
        <location filename="../../ui/qml/widgets/CertificateDesignSection.qml" line="145"/>
        <source>Accent colour</source>
        <translation>لون التمييز</translation>
    </message>
    <message>
        <location filename="../../ui/qml/widgets/CertificateDesignSection.qml" line="72"/>
        <source>Set</source>
        <translation>محدّدة</translation>
    </message>
    <message>
        <location filename="../../ui/qml/widgets/CertificateDesignSection.qml" line="72"/>
        <source>None</source>
        <translation>لا توجد</translation>
    </message>
    <message>
        <location filename="../../ui/qml/widgets/CertificateDesignSection.qml" line="77"/>
        <location filename="../../ui/qml/widgets/CertificateDesignSection.qml" line="158"/>
        <source>Choose…</source>
        <translation>اختر…</translation>
    </message>
    <message>
        <location filename="../../ui/qml/widgets/CertificateDesignSection.qml" line="86"/>
        <source>Remove</source>
        <translation>إزالة</translation>
    </message>
    <message>
        <location filename="../../ui/qml/widgets/CertificateDesignSection.qml" line="98"/>
        <source>Certificate design</source>
        <translation>تصميم الشهادة</translation>
    </message>
    <message>
        <location filename="../../ui/qml/widgets/CertificateDesignSection.qml" line="103"/>
        <source>Your institution on every page you print or save as PDF. Leave a part empty to go without it.</source>
        <translation>تظهر مؤسستك على كل صفحة تطبعها أو تحفظها بصيغة PDF. اترك أي جزء فارغًا للاستغناء عنه.</translation>
    </message>
    <message>
        <location filename="../../ui/qml/widgets/CertificateDesignSection.qml" line="112"/>
        <source>Institution name as printed</source>
        <translation>اسم المؤسسة كما يُطبع</translation>
    </message>
    <message>
        <location filename="../../ui/qml/widgets/CertificateDesignSection.qml" line="114"/>
        <source>Logo</source>
        <translation>الشعار</translation>
    </message>
    <message>
        <location filename="../../ui/qml/widgets/CertificateDesignSection.qml" line="115"/>
        <source>Seal</source>
        <translation>الختم</translation>
    </message>
    <message>
        <location filename="../../ui/qml/widgets/CertificateDesignSection.qml" line="127"/>
        <source>First signature</source>
        <translation>التوقيع الأول</translation>
    </message>
    <message>
        <location filename="../../ui/qml/widgets/CertificateDesignSection.qml" line="127"/>
        <source>Second signature</source>
        <translation>التوقيع الثاني</translation>
    </message>
    <message>
        <location filename="../../ui/qml/widgets/CertificateDesignSection.qml" line="131"/>
        <source>Name under the signature</source>
        <translation>الاسم أسفل التوقيع</translation>
    </message>
    <message>
        <location filename="../../ui/qml/widgets/CertificateDesignSection.qml" line="135"/>
        <source>Title under the name</source>
        <translation>المنصب أسفل الاسم</translation>
    </message>
    <message>
        <location filename="../../ui/qml/widgets/CertificateDesignSection.qml" line="164"/>
        <source>Usual colour</source>
        <translation>اللون المعتاد</translation>
    </message>
    <message>
        <location filename="../../ui/qml/widgets/CertificateDesignSection.qml" line="173"/>
        <source>Preview</source>
        <translation>معاينة</translation>
    </message>
    <message>
        <location filename="../../ui/qml/widgets/CertificateDesignSection.qml" line="187"/>
        <source>Landscape</source>
        <translation>أفقي</translation>
    </message>
    <message>
        <location filename="../../ui/qml/widgets/CertificateDesignSection.qml" line="187"/>
        <source>Portrait</source>
        <translation>عمودي</translation>
    </message>
    <message>
        <location filename="../../ui/qml/widgets/CertificateDesignSection.qml" line="201"/>
        <source>Preview of a certificate page in this design</source>
        <translation>معاينة صفحة شهادة بهذا التصميم</translation>
    </message>
</context>
<context>
    <name>CertificateDocument</name>
    <message>
        <location filename="../../print/document_language.cpp" line="16"/>
        <source>Degree Certificate</source>
        <translation>شهادة درجة علمية</translation>
    </message>
    <message>
        <location filename="../../print/document_language.cpp" line="17"/>
        <source>Certificate of Attendance</source>
        <translation>شهادة حضور</translation>
    </message>
    <message>
        <location filename="../../print/document_language.cpp" line="18"/>
        <source>Certificate of Appreciation</source>
        <translation>شهادة تقدير</translation>
    </message>
    <message>
        <location filename="../../print/document_language.cpp" line="19"/>
        <source>Certificate of Participation</source>
        <translation>شهادة مشاركة</translation>
    </message>
    <message>
        <location filename="../../print/document_language.cpp" line="20"/>
        <source>Certificate of Completion</source>
        <translation>شهادة إتمام</translation>
    </message>
    <message>
        <location filename="../../print/document_language.cpp" line="21"/>
        <source>Certificate of Honor</source>
        <translation>شهادة شرف</translation>
    </message>
    <message>
        <location filename="../../print/document_language.cpp" line="31"/>
        <source>Certificate</source>
        <translation>شهادة</translation>
    </message>
    <message>
        <location filename="../../print/certificate_page.cpp" line="25"/>
        <source>This certificate is presented to</source>
        <translation>تُمنح هذه الشهادة إلى</translation>
    </message>
    <message>
        <location filename="../../print/certificate_page.cpp" line="26"/>
        <source>Issued by</source>
        <translation>صادرة عن</translation>
    </message>
    <message>
        <location filename="../../print/certificate_page.cpp" line="27"/>
        <source>Date</source>
        <translation>التاريخ</translation>
    </message>
    <message>
        <location filename="../../print/certificate_page.cpp" line="28"/>
        <source>Certificate ID</source>
        <translation>معرف الشهادة</translation>
    </message>
    <message>
        <location filename="../../print/certificate_page.cpp" line="29"/>
        <source>Location</source>
        <translation>الموقع</translation>
    </message>
    <message>
        <location filename="../../print/certificate_page.cpp" line="30"/>
        <source>Duration</source>
        <translation>المدة</translation>
    </message>
    <message>
        <location filename="../../print/certificate_page.cpp" line="31"/>
        <source>Event</source>
        <translation>الحدث</translation>
    </message>
    <message>
        <location filename="../../print/certificate_page.cpp" line="32"/>
        <source>Certificate Hash</source>
        <translation>هاش الشهادة</translation>
    </message>
    <message>
        <location filename="../../print/certificate_page.cpp" line="39"/>
        <source>To check this certificate, scan the code with a wallet or run “vexocert verify-archive” on its .pcontent archive: the hash it shows must match the one above.</source>
        <translation>للتحقق من هذه الشهادة، امسح الرمز بمحفظة أو شغّل “vexocert verify-archive” على أرشيف ‎.pcontent الخاص بها: يجب أن يطابق الهاش الذي يعرضه الهاش أعلاه.</translation>
    </message>
    <message>
        <location filename="../../print/certificate_document.cpp" line="20"/>
        <source>Certificates</source>
        <translation>الشهادات</translation>
    </message>
    <message>
        <location filename="../../print/certificate_page.cpp" line="33"/>
        <source>Scan to check the registration</source>
        <translation>امسح الرمز للتحقق من التسجيل</translation>
    </message>
    <message>
        <location filename="../../print/certificate_page.cpp" line="35"/>
        <source>Certificate data, for an offline check</source>
        <translation>بيانات الشهادة، للتحقق دون اتصال</translation>
    </message>
    <message>
        <location filename="../../print/certificate_page.cpp" line="36"/>
        <source>The certificate data is too long for a readable code on this page: check the certificate with its .pcontent archive or its hash.</source>
        <translation>بيانات الشهادة أطول من أن تُطبع في رمز مقروء على هذه الصفحة: تحقّق من الشهادة بأرشيف ‎.pcontent الخاص بها أو بالهاش.</translation>
    </message>
</context>
<context>
    <name>CertificatePrinting</name>
    <message>
        <location filename="../../ui/qml/widgets/CertificatePrinting.qml" line="50"/>
        <source>Cancelled; nothing was written</source>
        <translation>تم الإلغاء؛ لم تتم كتابة أي شيء</translation>
    </message>
    <message>
        <location filename="../../ui/qml/widgets/CertificatePrinting.qml" line="54"/>
        <source>Saved as %1</source>
        <translation>تم الحفظ باسم %1</translation>
    </message>
    <message>
        <location filename="../../ui/qml/widgets/CertificatePrinting.qml" line="56"/>
        <source>Sent to the printer</source>
        <translation>تم الإرسال إلى الطابعة</translation>
    </message>
    <message>
        <location filename="../../ui/qml/widgets/CertificatePrinting.qml" line="63"/>
        <source>Save as PDF</source>
        <translation>حفظ بصيغة PDF</translation>
    </message>
    <message>
        <location filename="../../ui/qml/widgets/CertificatePrinting.qml" line="65"/>
        <source>PDF documents (*.pdf)</source>
        <translation>مستندات PDF (*.pdf)</translation>
    </message>
    <message>
        <location filename="../../ui/qml/widgets/CertificatePrinting.qml" line="76"/>
        <source>Preparing the document</source>
        <translation>جاري تحضير المستند</translation>
    </message>
    <message>
        <location filename="../../ui/qml/widgets/CertificatePrinting.qml" line="85"/>
        <source>Page %1 of %2</source>
        <translation>الصفحة %1 من %2</translation>
    </message>
    <message>
        <location filename="../../ui/qml/widgets/CertificatePrinting.qml" line="98"/>
        <source>CANCEL</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>CertificateTypeText</name>
    <message>
        <location filename="../../ui/qml/theme/CertificateTypeText.qml" line="9"/>
        <source>Degree</source>
        <translation>درجة علمية</translation>
    </message>
    <message>
        <location filename="../../ui/qml/theme/CertificateTypeText.qml" line="10"/>
        <source>Attendance</source>
        <translation>حضور</translation>
    </message>
    <message>
        <location filename="../../ui/qml/theme/CertificateTypeText.qml" line="11"/>
        <source>Appreciation</source>
        <translation>تقدير</translation>
    </message>
    <message>
        <location filename="../../ui/qml/theme/CertificateTypeText.qml" line="12"/>
        <source>Participation</source>
        <translation>مشاركة</translation>
    </message>
    <message>
        <location filename="../../ui/qml/theme/CertificateTypeText.qml" line="13"/>
        <source>Completion</source>
        <translation>إتمام</translation>
    </message>
    <message>
        <location filename="../../ui/qml/theme/CertificateTypeText.qml" line="14"/>
        <source>Honor</source>
        <translation>شرف</translation>
    </message>
</context>
<context>
    <name>ConfirmDialog</name>
    <message>
        <location filename="../../ui/qml/dialogs/ConfirmDialog.qml" line="12"/>
        <source>CANCEL</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <location filename="../../ui/qml/dialogs/ConfirmDialog.qml" line="13"/>
        <source>DELETE</source>
        <translation>حذف</translation>
    </message>
</context>
<context>
    <name>ContentCard</name>
    <message>
        <location filename="../../ui/qml/screens/ContentCard.qml" line="75"/>
        <source>Registered</source>
        <translation>مسجلة</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentCard.qml" line="213"/>
        <source>Read more...</source>
        <translation>اقرأ المزيد...</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentCard.qml" line="294"/>
        <source>Share</source>
        <translation>مشاركة</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentCard.qml" line="300"/>
        <source>View</source>
        <translation>عرض</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentCard.qml" line="306"/>
        <source>DELETE</source>
        <translation>حذف</translation>
    </message>
</context>
<context>
    <name>ContentCardMenu</name>
    <message>
        <location filename="../../ui/qml/screens/ContentCardMenu.qml" line="29"/>
        <source>View</source>
        <translation>عرض</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentCardMenu.qml" line="34"/>
        <source>Show QR Code</source>
        <translation>عرض رمز QR</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentCardMenu.qml" line="39"/>
        <source>Look up profile</source>
        <translation>البحث عن الملف الشخصي</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentCardMenu.qml" line="44"/>
        <source>Export</source>
        <translation>تصدير</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentCardMenu.qml" line="49"/>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentCardMenu.qml" line="55"/>
        <source>Select</source>
        <translation>تحديد</translation>
    </message>
</context>
<context>
    <name>ContentDetailsScreen</name>
    <message>
        <location filename="../../ui/qml/screens/ContentDetailsScreen.qml" line="396"/>
        <source>Copy hash</source>
        <translation>نسخ الهاش</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentDetailsScreen.qml" line="67"/>
        <source>Certificate hash verified</source>
        <translation>تم التحقق من هاش الشهادة</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentDetailsScreen.qml" line="77"/>
        <source>Verifying content...</source>
        <translation>جاري التحقق من المحتوى...</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentDetailsScreen.qml" line="87"/>
        <location filename="../../ui/qml/screens/ContentDetailsScreen.qml" line="537"/>
        <source>Delete Content</source>
        <translation>حذف المحتوى</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentDetailsScreen.qml" line="88"/>
        <source>Are you sure you want to delete this certificate? You can undo it for 10 seconds afterwards.</source>
        <translation>هل أنت متأكد أنك تريد حذف هذه الشهادة؟ يمكنك التراجع عن الحذف خلال 10 ثوانٍ.</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentDetailsScreen.qml" line="140"/>
        <source>Content verification successful! All files are valid.</source>
        <translation>تم التحقق من المحتوى بنجاح! جميع الملفات صالحة.</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentDetailsScreen.qml" line="143"/>
        <source>Content verification failed. Files may be corrupted or missing.</source>
        <translation>فشل التحقق من المحتوى. قد تكون الملفات تالفة أو مفقودة.</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentDetailsScreen.qml" line="161"/>
        <source>Tags updated successfully</source>
        <translation>تم تحديث العلامات بنجاح</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentDetailsScreen.qml" line="230"/>
        <source>Certificate Details</source>
        <translation>تفاصيل الشهادة</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentDetailsScreen.qml" line="448"/>
        <source>Description</source>
        <translation>الوصف</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentDetailsScreen.qml" line="240"/>
        <location filename="../../ui/qml/screens/ContentDetailsScreen.qml" line="470"/>
        <source>Tags</source>
        <translation>العلامات</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentDetailsScreen.qml" line="277"/>
        <source>No tags</source>
        <translation>لا توجد علامات</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentDetailsScreen.qml" line="289"/>
        <source>Edit tags</source>
        <translation>تعديل العلامات</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentDetailsScreen.qml" line="306"/>
        <source>Content Information</source>
        <translation>معلومات المحتوى</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentDetailsScreen.qml" line="307"/>
        <source>ID</source>
        <translation>المعرف</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentDetailsScreen.qml" line="308"/>
        <source>Standard Name</source>
        <translation>اسم المعيار</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentDetailsScreen.qml" line="309"/>
        <source>Standard Version</source>
        <translation>إصدار المعيار</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentDetailsScreen.qml" line="373"/>
        <source>Content Hash</source>
        <translation>هاش المحتوى</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentDetailsScreen.qml" line="406"/>
        <source>Hashed data</source>
        <translation>بيانات الهاش</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentDetailsScreen.qml" line="435"/>
        <source>Copy to clipboard</source>
        <translation>نسخ إلى الحافظة</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentDetailsScreen.qml" line="109"/>
        <location filename="../../ui/qml/screens/ContentDetailsScreen.qml" line="439"/>
        <source>Copied to clipboard</source>
        <translation>تم النسخ إلى الحافظة</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentDetailsScreen.qml" line="444"/>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentDetailsScreen.qml" line="451"/>
        <source>Created</source>
        <translation>تاريخ الإنشاء</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentDetailsScreen.qml" line="454"/>
        <location filename="../../ui/qml/screens/ContentDetailsScreen.qml" line="457"/>
        <source>Creator</source>
        <translation>المنشئ</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentDetailsScreen.qml" line="455"/>
        <location filename="../../ui/qml/screens/ContentDetailsScreen.qml" line="462"/>
        <source>Not Set</source>
        <translation>غير محدد</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentDetailsScreen.qml" line="461"/>
        <location filename="../../ui/qml/screens/ContentDetailsScreen.qml" line="464"/>
        <source>Owner</source>
        <translation>المالك</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentDetailsScreen.qml" line="466"/>
        <source>Reputation Score</source>
        <translation>نقاط السمعة</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentDetailsScreen.qml" line="496"/>
        <source>Actions</source>
        <translation>الإجراءات</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentDetailsScreen.qml" line="500"/>
        <source>Verify Content</source>
        <translation>التحقق من المحتوى</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentDetailsScreen.qml" line="506"/>
        <source>Export Content</source>
        <translation>تصدير المحتوى</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentDetailsScreen.qml" line="554"/>
        <source>Show QR Code</source>
        <translation>عرض رمز QR</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentDetailsScreen.qml" line="513"/>
        <source>Print…</source>
        <translation>طباعة…</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentDetailsScreen.qml" line="522"/>
        <source>Save as PDF…</source>
        <translation>حفظ بصيغة PDF…</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentDetailsScreen.qml" line="530"/>
        <source>Page Layout…</source>
        <translation>تخطيط الصفحة…</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentDetailsScreen.qml" line="37"/>
        <source>The certificate data no longer matches its hash. Recorded hash: %1. Computed hash: %2.</source>
        <translation>لم تعد بيانات الشهادة مطابقة للهاش الخاص بها. الهاش المسجل: %1. الهاش المحسوب: %2.</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentDetailsScreen.qml" line="40"/>
        <source>File %1 was changed. Recorded hash: %2. Computed hash: %3.</source>
        <translation>تم تغيير الملف %1. الهاش المسجل: %2. الهاش المحسوب: %3.</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentDetailsScreen.qml" line="43"/>
        <source>File %1 is missing.</source>
        <translation>الملف %1 مفقود.</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentDetailsScreen.qml" line="45"/>
        <source>File %1 cannot be read: %2</source>
        <translation>تعذرت قراءة الملف %1: %2</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentDetailsScreen.qml" line="47"/>
        <source>The certificate data is no longer valid: %1</source>
        <translation>لم تعد بيانات الشهادة صالحة: %1</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentDetailsScreen.qml" line="49"/>
        <source>Unknown standard: %1</source>
        <translation>معيار غير معروف: %1</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentDetailsScreen.qml" line="69"/>
        <source>Certificate hash verification failed</source>
        <translation>فشل التحقق من هاش الشهادة</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentDetailsScreen.qml" line="325"/>
        <source>Attached files</source>
        <translation>الملفات المرفقة</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentDetailsScreen.qml" line="355"/>
        <source>Open</source>
        <translation>فتح</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentDetailsScreen.qml" line="365"/>
        <source>Save as…</source>
        <translation>حفظ باسم…</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentDetailsScreen.qml" line="183"/>
        <source>Cannot open %1: %2</source>
        <translation>تعذر فتح %1: %2</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentDetailsScreen.qml" line="187"/>
        <source>Saved to %1</source>
        <translation>تم الحفظ في %1</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentDetailsScreen.qml" line="189"/>
        <source>Cannot save the file: %1</source>
        <translation>تعذر حفظ الملف: %1</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentDetailsScreen.qml" line="196"/>
        <source>Save attached file</source>
        <translation>حفظ الملف المرفق</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentDetailsScreen.qml" line="314"/>
        <source>Issuer signature</source>
        <translation>توقيع الجهة المصدرة</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentDetailsScreen.qml" line="316"/>
        <source>Signed by %1 (key %2)</source>
        <translation>موقّع من %1 (المفتاح %2)</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentDetailsScreen.qml" line="317"/>
        <source>Signed by a key you have not marked as trusted: %1</source>
        <translation>موقّع بمفتاح لم تحدده كموثوق: %1</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentDetailsScreen.qml" line="318"/>
        <source>Not signed: imported without an issuer&apos;s signature</source>
        <translation>غير موقّع: تم استيراده دون توقيع جهة الإصدار</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentDetailsScreen.qml" line="319"/>
        <source>Created here: its exports are signed with your key %1</source>
        <translation>أُنشئت هنا: تُوقَّع صادراتها بمفتاحك %1</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentDetailsScreen.qml" line="320"/>
        <source>Created here: not signed, as no signing key is set up</source>
        <translation>أُنشئت هنا: غير موقّعة، إذ لم يتم إعداد مفتاح توقيع</translation>
    </message>
</context>
<context>
    <name>ContentListScreen</name>
    <message>
        <location filename="../../ui/qml/screens/ContentListScreen.qml" line="138"/>
        <source>Undo</source>
        <translation>تراجع</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentListScreen.qml" line="239"/>
        <source>Certificate deleted</source>
        <translation>تم حذف الشهادة</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentListScreen.qml" line="241"/>
        <source>Failed to delete content: %1</source>
        <translation>فشل حذف المحتوى: %1</translation>
    </message>
    <message numerus="yes">
        <location filename="../../ui/qml/screens/ContentListScreen.qml" line="147"/>
        <location filename="../../ui/qml/screens/ContentListScreen.qml" line="161"/>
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
        <location filename="../../ui/qml/screens/ContentListScreen.qml" line="151"/>
        <source>Nothing was restored: %1</source>
        <translation>لم تتم استعادة أي شيء: %1</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentListScreen.qml" line="156"/>
        <source>%1 was not restored: the backup of %2 no longer matches its recorded hash.</source>
        <translation>لم تتم استعادة %1: النسخة الاحتياطية من %2 لم تعد مطابقة للهاش المسجل.</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentListScreen.qml" line="158"/>
        <source>%1 was not restored: %2</source>
        <translation>لم تتم استعادة %1: %2</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentListScreen.qml" line="162"/>
        <source>Some certificates were not restored</source>
        <translation>لم تتم استعادة بعض الشهادات</translation>
    </message>
    <message numerus="yes">
        <location filename="../../ui/qml/screens/ContentListScreen.qml" line="16"/>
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
        <location filename="../../ui/qml/screens/ContentListScreen.qml" line="105"/>
        <source>No certificates found</source>
        <translation>لم يتم العثور على شهادات</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentListScreen.qml" line="282"/>
        <location filename="../../ui/qml/screens/ContentListScreen.qml" line="286"/>
        <source>Export to CSV</source>
        <translation>تصدير إلى CSV</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentListScreen.qml" line="121"/>
        <source>Delete Certificates</source>
        <translation>حذف الشهادات</translation>
    </message>
    <message numerus="yes">
        <location filename="../../ui/qml/screens/ContentListScreen.qml" line="122"/>
        <source>Are you sure you want to delete %n selected certificate(s)?</source>
        <translation>
            <numerusform>هل أنت متأكد من حذف %n شهادة محددة؟</numerusform>
            <numerusform>هل أنت متأكد من حذف الشهادة المحددة؟</numerusform>
            <numerusform>هل أنت متأكد من حذف الشهادتين المحددتين؟</numerusform>
            <numerusform>هل أنت متأكد من حذف %n شهادات محددة؟</numerusform>
            <numerusform>هل أنت متأكد من حذف %n شهادة محددة؟</numerusform>
            <numerusform>هل أنت متأكد من حذف %n شهادة محددة؟</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentListScreen.qml" line="123"/>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentListScreen.qml" line="124"/>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentListScreen.qml" line="130"/>
        <source>DELETE</source>
        <translation>حذف</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentListScreen.qml" line="130"/>
        <source>Delete selected</source>
        <translation>حذف المحدد</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentListScreen.qml" line="171"/>
        <source>Verifying Certificate</source>
        <translation>جاري التحقق من الشهادة</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentListScreen.qml" line="172"/>
        <source>Fetching certificate profile...</source>
        <translation>جاري جلب الملف الشخصي للشهادة...</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentListScreen.qml" line="217"/>
        <source>Export Successful</source>
        <translation>تم التصدير بنجاح</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentListScreen.qml" line="218"/>
        <source>Certificates exported to: %1</source>
        <translation>تم تصدير الشهادات إلى: %1</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentListScreen.qml" line="323"/>
        <source>Active Tags:</source>
        <translation>العلامات النشطة:</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentListScreen.qml" line="344"/>
        <source>Clear Filters</source>
        <translation>مسح عوامل التصفية</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentListScreen.qml" line="381"/>
        <location filename="../../ui/qml/screens/ContentListScreen.qml" line="386"/>
        <location filename="../../ui/qml/screens/ContentListScreen.qml" line="395"/>
        <location filename="../../ui/qml/screens/ContentListScreen.qml" line="396"/>
        <source>per page</source>
        <translation>في الصفحة</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentListScreen.qml" line="485"/>
        <source>Loading certificates...</source>
        <translation>جاري تحميل الشهادات...</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentListScreen.qml" line="500"/>
        <source>First page</source>
        <translation>الصفحة الأولى</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentListScreen.qml" line="507"/>
        <source>Previous page</source>
        <translation>الصفحة السابقة</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentListScreen.qml" line="520"/>
        <source>Next page</source>
        <translation>الصفحة التالية</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentListScreen.qml" line="527"/>
        <source>Last page</source>
        <translation>الصفحة الأخيرة</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentListScreen.qml" line="220"/>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentListScreen.qml" line="367"/>
        <source>Table view</source>
        <translation>عرض الجدول</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentListScreen.qml" line="230"/>
        <source>Failed to delete contents: %1</source>
        <translation>فشل حذف المحتويات: %1</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentListScreen.qml" line="232"/>
        <source>%1 certificates deleted, %2 failed</source>
        <translation>حُذفت %1 شهادة، وتعذّر حذف %2</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentListScreen.qml" line="234"/>
        <source>%1 certificates deleted successfully</source>
        <translation>حُذفت %1 شهادة بنجاح</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentListScreen.qml" line="223"/>
        <source>Export to CSV: %1</source>
        <translation>التصدير إلى CSV: %1</translation>
    </message>
</context>
<context>
    <name>ContentTableColumns</name>
    <message>
        <location filename="../../ui/qml/screens/ContentTableColumns.qml" line="23"/>
        <source>Registered</source>
        <translation>مسجلة</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentTableColumns.qml" line="24"/>
        <source>Certificate date</source>
        <translation>تاريخ الشهادة</translation>
    </message>
</context>
<context>
    <name>ContentTableHeader</name>
    <message>
        <location filename="../../ui/qml/screens/ContentTableHeader.qml" line="71"/>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentTableHeader.qml" line="72"/>
        <source>Type</source>
        <translation>النوع</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentTableHeader.qml" line="74"/>
        <source>Recipient</source>
        <translation>المستلم</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentTableHeader.qml" line="75"/>
        <source>Issuer</source>
        <translation>المُصدِر</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentTableHeader.qml" line="76"/>
        <source>Certificate date</source>
        <translation>تاريخ الشهادة</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentTableHeader.qml" line="77"/>
        <source>Registered</source>
        <translation>مسجلة</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentTableHeader.qml" line="73"/>
        <source>Certificate ID</source>
        <translation>معرف الشهادة</translation>
    </message>
</context>
<context>
    <name>EditTagsDialog</name>
    <message>
        <location filename="../../ui/qml/dialogs/EditTagsDialog.qml" line="28"/>
        <source>Edit Certificate Tags</source>
        <translation>تعديل علامات الشهادة</translation>
    </message>
    <message>
        <location filename="../../ui/qml/dialogs/EditTagsDialog.qml" line="37"/>
        <source>Certificate Tags</source>
        <translation>علامات الشهادة</translation>
    </message>
    <message>
        <location filename="../../ui/qml/dialogs/EditTagsDialog.qml" line="38"/>
        <source>Enter tags separated by commas</source>
        <translation>أدخل العلامات مفصولة بفواصل</translation>
    </message>
    <message>
        <location filename="../../ui/qml/dialogs/EditTagsDialog.qml" line="45"/>
        <source>CANCEL</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <location filename="../../ui/qml/dialogs/EditTagsDialog.qml" line="51"/>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
</context>
<context>
    <name>EmptyListState</name>
    <message>
        <location filename="../../ui/qml/screens/EmptyListState.qml" line="30"/>
        <source>No certificates yet</source>
        <translation>لا توجد شهادات بعد</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/EmptyListState.qml" line="31"/>
        <source>No certificates found</source>
        <translation>لم يتم العثور على شهادات</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/EmptyListState.qml" line="31"/>
        <source>No certificates match</source>
        <translation>لا توجد شهادات مطابقة</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/EmptyListState.qml" line="40"/>
        <source>Create a certificate, import an archive or import many from a CSV file.</source>
        <translation>أنشئ شهادة، أو استورد أرشيفًا، أو استورد عدة شهادات من ملف CSV.</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/EmptyListState.qml" line="41"/>
        <source>Try removing some tag filters</source>
        <translation>حاول إزالة بعض عوامل تصفية العلامات</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/EmptyListState.qml" line="42"/>
        <source>Nothing matches the search and the filters.</source>
        <translation>لا شيء يطابق البحث وعوامل التصفية.</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/EmptyListState.qml" line="57"/>
        <source>Create Certificate</source>
        <translation>إنشاء شهادة</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/EmptyListState.qml" line="64"/>
        <source>Import Certificate</source>
        <translation>استيراد شهادة</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/EmptyListState.qml" line="72"/>
        <source>Batch Import</source>
        <translation>استيراد مجموعة</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/EmptyListState.qml" line="80"/>
        <source>Clear Filters</source>
        <translation>مسح عوامل التصفية</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/EmptyListState.qml" line="87"/>
        <source>Clear search and filters</source>
        <translation>مسح البحث وعوامل التصفية</translation>
    </message>
</context>
<context>
    <name>FailureText</name>
    <message>
        <location filename="../../ui/qml/theme/FailureText.qml" line="13"/>
        <source>Exception: No file selected</source>
        <translation>خطأ: لم يُختر أي ملف</translation>
    </message>
    <message>
        <location filename="../../ui/qml/theme/FailureText.qml" line="15"/>
        <source>Exception: Please select a .pcontent file</source>
        <translation>خطأ: يُرجى اختيار ملف ‎.pcontent</translation>
    </message>
    <message>
        <location filename="../../ui/qml/theme/FailureText.qml" line="17"/>
        <source>Exception: Content not found</source>
        <translation>خطأ: المحتوى غير موجود</translation>
    </message>
    <message>
        <location filename="../../ui/qml/theme/FailureText.qml" line="19"/>
        <source>Exception: No certificates selected for export</source>
        <translation>خطأ: لم تُحدَّد أي شهادات للتصدير</translation>
    </message>
    <message>
        <location filename="../../ui/qml/theme/FailureText.qml" line="21"/>
        <source>Exception: No certificates found for export</source>
        <translation>خطأ: لم يُعثر على شهادات للتصدير</translation>
    </message>
    <message>
        <location filename="../../ui/qml/theme/FailureText.qml" line="23"/>
        <source>Exception: Cannot write to the folder %1</source>
        <translation>خطأ: تتعذر الكتابة في المجلد %1</translation>
    </message>
    <message>
        <location filename="../../ui/qml/theme/FailureText.qml" line="34"/>
        <source>Exception: %1</source>
        <translation>خطأ: %1</translation>
    </message>
    <message>
        <location filename="../../ui/qml/theme/FailureText.qml" line="27"/>
        <source>&quot;%1&quot; was deleted by another program meanwhile, so your change was not saved.</source>
        <translation>حذف برنامج آخر &quot;%1&quot; في أثناء ذلك، ولذلك لم يُحفظ تعديلك.</translation>
    </message>
    <message>
        <location filename="../../ui/qml/theme/FailureText.qml" line="25"/>
        <source>&quot;%1&quot; was changed by another program meanwhile, so your change was not saved. Its stored version is shown now: make your change again if it is still needed.</source>
        <translation>عدّل برنامج آخر &quot;%1&quot; في أثناء ذلك، ولذلك لم يُحفظ تعديلك. تُعرض الآن النسخة المحفوظة: أعد إجراء تعديلك إن كنت لا تزال بحاجة إليه.</translation>
    </message>
    <message numerus="yes">
        <location filename="../../ui/qml/theme/FailureText.qml" line="29"/>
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
    <message>
        <location filename="../../ui/qml/theme/FailureText.qml" line="31"/>
        <source>This archive failed its check, so it was not imported: %1</source>
        <translation>لم يُستورد هذا الأرشيف لأنه لم يجتز الفحص: %1</translation>
    </message>
</context>
<context>
    <name>FileDropArea</name>
    <message>
        <location filename="../../ui/qml/widgets/FileDropArea.qml" line="22"/>
        <source>Drop to open this CSV file in batch import</source>
        <translation>أفلت لفتح ملف CSV هذا في الاستيراد بالدفعة</translation>
    </message>
    <message>
        <location filename="../../ui/qml/widgets/FileDropArea.qml" line="19"/>
        <source>Drop to check the certificates in this archive, PDF, image or folder</source>
        <translation>أفلت للتحقق من الشهادات في هذا الأرشيف أو ملف PDF أو الصورة أو المجلد</translation>
    </message>
    <message numerus="yes">
        <location filename="../../ui/qml/widgets/FileDropArea.qml" line="20"/>
        <source>Drop to check the certificates in these %n archives, PDFs, images or folders</source>
        <translation>
            <numerusform>أفلت للتحقق من الشهادات في هذه العناصر (%n) من الأرشيفات أو ملفات PDF أو الصور أو المجلدات</numerusform>
            <numerusform>أفلت للتحقق من الشهادات في هذا الأرشيف أو ملف PDF أو الصورة أو المجلد</numerusform>
            <numerusform>أفلت للتحقق من الشهادات في هذين العنصرين من الأرشيفات أو ملفات PDF أو الصور أو المجلدات</numerusform>
            <numerusform>أفلت للتحقق من الشهادات في هذه العناصر الـ%n من الأرشيفات أو ملفات PDF أو الصور أو المجلدات</numerusform>
            <numerusform>أفلت للتحقق من الشهادات في هذه الـ%n عنصرًا من الأرشيفات أو ملفات PDF أو الصور أو المجلدات</numerusform>
            <numerusform>أفلت للتحقق من الشهادات في هذه الـ%n عنصر من الأرشيفات أو ملفات PDF أو الصور أو المجلدات</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../ui/qml/widgets/FileDropArea.qml" line="23"/>
        <source>Only certificate archives (.pcontent), PDFs, PNG and JPEG images, folders, and one CSV file at a time can be dropped here</source>
        <translation>لا يمكن أن تُفلت هنا إلا أرشيفات الشهادات (‎.pcontent) وملفات PDF وصور PNG وJPEG والمجلدات، وملف CSV واحد في كل مرة</translation>
    </message>
</context>
<context>
    <name>FilterDialog</name>
    <message>
        <location filename="../../ui/qml/dialogs/FilterDialog.qml" line="53"/>
        <source>Filter Content</source>
        <translation>تصفية المحتوى</translation>
    </message>
    <message>
        <location filename="../../ui/qml/dialogs/FilterDialog.qml" line="68"/>
        <source>Clear Filters</source>
        <translation>مسح عوامل التصفية</translation>
    </message>
    <message>
        <location filename="../../ui/qml/dialogs/FilterDialog.qml" line="77"/>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <location filename="../../ui/qml/dialogs/FilterDialog.qml" line="83"/>
        <source>Apply</source>
        <translation>تطبيق</translation>
    </message>
    <message>
        <location filename="../../ui/qml/dialogs/FilterDialog.qml" line="100"/>
        <source>Filter Logic:</source>
        <translation>منطق التصفية:</translation>
    </message>
    <message>
        <location filename="../../ui/qml/dialogs/FilterDialog.qml" line="119"/>
        <location filename="../../ui/qml/dialogs/FilterDialog.qml" line="124"/>
        <source>Unified</source>
        <translation>موحد</translation>
    </message>
    <message>
        <location filename="../../ui/qml/dialogs/FilterDialog.qml" line="129"/>
        <location filename="../../ui/qml/dialogs/FilterDialog.qml" line="139"/>
        <source>Standard:</source>
        <translation>المعيار:</translation>
    </message>
    <message>
        <location filename="../../ui/qml/dialogs/FilterDialog.qml" line="134"/>
        <source>All Standards</source>
        <translation>جميع المعايير</translation>
    </message>
    <message>
        <location filename="../../ui/qml/dialogs/FilterDialog.qml" line="143"/>
        <location filename="../../ui/qml/dialogs/FilterDialog.qml" line="148"/>
        <source>Show Registered Only</source>
        <translation>عرض المسجلة فقط</translation>
    </message>
    <message>
        <location filename="../../ui/qml/dialogs/FilterDialog.qml" line="230"/>
        <location filename="../../ui/qml/dialogs/FilterDialog.qml" line="260"/>
        <source>Filter by Tags</source>
        <translation>التصفية حسب العلامات</translation>
    </message>
    <message>
        <location filename="../../ui/qml/dialogs/FilterDialog.qml" line="236"/>
        <source>Active Tags:</source>
        <translation>العلامات النشطة:</translation>
    </message>
    <message>
        <location filename="../../ui/qml/dialogs/FilterDialog.qml" line="26"/>
        <source>Please write the year with four digits (for example 2025)</source>
        <translation>يرجى كتابة السنة بأربعة أرقام (مثل 2025)</translation>
    </message>
    <message>
        <location filename="../../ui/qml/dialogs/FilterDialog.qml" line="27"/>
        <source>This date does not exist in the calendar</source>
        <translation>هذا التاريخ غير موجود في التقويم</translation>
    </message>
    <message>
        <location filename="../../ui/qml/dialogs/FilterDialog.qml" line="28"/>
        <source>Please enter a valid date</source>
        <translation>يرجى إدخال تاريخ صالح</translation>
    </message>
    <message>
        <location filename="../../ui/qml/dialogs/FilterDialog.qml" line="153"/>
        <location filename="../../ui/qml/dialogs/FilterDialog.qml" line="164"/>
        <source>Certificate Type:</source>
        <translation>نوع الشهادة:</translation>
    </message>
    <message>
        <location filename="../../ui/qml/dialogs/FilterDialog.qml" line="158"/>
        <source>All Types</source>
        <translation>جميع الأنواع</translation>
    </message>
    <message>
        <location filename="../../ui/qml/dialogs/FilterDialog.qml" line="170"/>
        <source>Issuer contains</source>
        <translation>اسم الجهة المانحة يتضمن</translation>
    </message>
    <message>
        <location filename="../../ui/qml/dialogs/FilterDialog.qml" line="171"/>
        <source>Part of the issuing institution&apos;s name</source>
        <translation>جزء من اسم الجهة المانحة</translation>
    </message>
    <message>
        <location filename="../../ui/qml/dialogs/FilterDialog.qml" line="174"/>
        <source>Certificate date:</source>
        <translation>تاريخ الشهادة:</translation>
    </message>
    <message>
        <location filename="../../ui/qml/dialogs/FilterDialog.qml" line="186"/>
        <source>From</source>
        <translation>من</translation>
    </message>
    <message>
        <location filename="../../ui/qml/dialogs/FilterDialog.qml" line="196"/>
        <source>To</source>
        <translation>إلى</translation>
    </message>
    <message>
        <location filename="../../ui/qml/dialogs/FilterDialog.qml" line="221"/>
        <source>The first date is after the second: no certificate falls between them.</source>
        <translation>التاريخ الأول بعد الثاني: لا تقع بينهما أي شهادة.</translation>
    </message>
</context>
<context>
    <name>FurtherNodesSection</name>
    <message>
        <location filename="../../ui/qml/widgets/FurtherNodesSection.qml" line="20"/>
        <source>Please enter the node address</source>
        <translation>يرجى إدخال عنوان العقدة</translation>
    </message>
    <message>
        <location filename="../../ui/qml/widgets/FurtherNodesSection.qml" line="23"/>
        <source>Please enter a valid port number (1-65535)</source>
        <translation>يرجى إدخال رقم منفذ صالح (1-65535)</translation>
    </message>
    <message>
        <location filename="../../ui/qml/widgets/FurtherNodesSection.qml" line="82"/>
        <source>Node Address</source>
        <translation>عنوان العقدة</translation>
    </message>
    <message>
        <location filename="../../ui/qml/widgets/FurtherNodesSection.qml" line="36"/>
        <source>Further Nodes</source>
        <translation>عقد إضافية</translation>
    </message>
    <message>
        <location filename="../../ui/qml/widgets/FurtherNodesSection.qml" line="40"/>
        <source>A chain check asks every node at once. A certificate counts as registered only when every node that answers agrees.</source>
        <translation>يستعلم فحص السلسلة من كل العقد في وقت واحد. لا تُعدّ الشهادة مسجلة إلا إذا اتفقت كل العقد التي أجابت.</translation>
    </message>
    <message>
        <location filename="../../ui/qml/widgets/FurtherNodesSection.qml" line="68"/>
        <source>Remove node</source>
        <translation>إزالة العقدة</translation>
    </message>
    <message>
        <location filename="../../ui/qml/widgets/FurtherNodesSection.qml" line="83"/>
        <source>e.g., ssl://electrum.example.org</source>
        <translation>مثال: ssl://electrum.example.org</translation>
    </message>
    <message>
        <location filename="../../ui/qml/widgets/FurtherNodesSection.qml" line="105"/>
        <source>Add Node</source>
        <translation>إضافة عقدة</translation>
    </message>
    <message>
        <location filename="../../ui/qml/widgets/FurtherNodesSection.qml" line="115"/>
        <location filename="../../ui/qml/widgets/FurtherNodesSection.qml" line="128"/>
        <source>Ask every node for certificate profiles</source>
        <translation>الاستعلام من كل العقد عن ملفات تعريف الشهادات</translation>
    </message>
</context>
<context>
    <name>HelpScreen</name>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="206"/>
        <source>Context menu of a certificate</source>
        <translation>قائمة السياق للشهادة</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="179"/>
        <source>Keyboard shortcuts</source>
        <translation>اختصارات لوحة المفاتيح</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="192"/>
        <source>New certificate</source>
        <translation>شهادة جديدة</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="193"/>
        <source>Find</source>
        <translation>بحث</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="194"/>
        <source>Import archive</source>
        <translation>استيراد أرشيف</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="195"/>
        <source>Batch import</source>
        <translation>استيراد بالدفعة</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="196"/>
        <source>Refresh</source>
        <translation>تحديث</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="198"/>
        <source>Help</source>
        <translation>المساعدة</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="199"/>
        <source>Select all (multi-selection)</source>
        <translation>تحديد الكل (التحديد المتعدد)</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="200"/>
        <source>Delete (asks first)</source>
        <translation>حذف (مع التأكيد أولاً)</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="201"/>
        <source>Undo a deletion (while its message shows)</source>
        <translation>التراجع عن الحذف (أثناء ظهور رسالته)</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="202"/>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="203"/>
        <source>Close a dialog</source>
        <translation>إغلاق نافذة الحوار</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="204"/>
        <source>Copy hash (certificate page)</source>
        <translation>نسخ الهاش (صفحة الشهادة)</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="205"/>
        <source>Show QR code (certificate page)</source>
        <translation>عرض رمز QR (صفحة الشهادة)</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="208"/>
        <source>Print (certificate page or multi-selection)</source>
        <translation>طباعة (صفحة الشهادة أو التحديد المتعدد)</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="12"/>
        <source>Help &amp; Information</source>
        <translation>المساعدة والمعلومات</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="17"/>
        <source>Could not launch %1</source>
        <translation>تعذّر فتح %1</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="37"/>
        <source>About Z5 Certificate Manager</source>
        <translation>حول مدير شهادات Z5</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="38"/>
        <source>Z5 Certificate Manager is an application designed to create, manage, and verify academic certificates using the Z5CertificateStandard, which builds on Tavrin v1.1.</source>
        <translation>مدير شهادات Z5 هو تطبيق مصمم لإنشاء الشهادات الأكاديمية وإدارتها والتحقق منها باستخدام معيار Z5CertificateStandard المبني على Tavrin v1.1.</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="46"/>
        <source>Certificate Types</source>
        <translation>أنواع الشهادات</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="47"/>
        <source>The application supports various certificate types including: degree, attendance, appreciation, participation, completion, and honor certificates.</source>
        <translation>يدعم التطبيق أنواعًا مختلفة من الشهادات منها: شهادات الدرجة العلمية والحضور والتقدير والمشاركة والإتمام والتكريم.</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="56"/>
        <source>Creating Certificates</source>
        <translation>إنشاء الشهادات</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="62"/>
        <source>Single Certificate</source>
        <translation>شهادة واحدة</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="63"/>
        <source>Tap the + button in the bottom right corner to create a new certificate. Fill in all required fields (marked with *) and any optional fields.</source>
        <translation>اضغط على زر + في الزاوية السفلية اليمنى لإنشاء شهادة جديدة. املأ جميع الحقول المطلوبة (المميزة بـ *) وأي حقول اختيارية.</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="66"/>
        <source>Batch Import</source>
        <translation>استيراد مجموعة</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="67"/>
        <source>Tap the chart icon to import multiple certificates at once using a CSV file. The CSV must include all required fields (type, recipient, issuer, description, date).</source>
        <translation>اضغط على أيقونة المخطط لاستيراد شهادات متعددة دفعة واحدة باستخدام ملف CSV. يجب أن يتضمن ملف CSV جميع الحقول المطلوبة (type و recipient و issuer و description و date).</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="70"/>
        <source>Required Fields</source>
        <translation>الحقول المطلوبة</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="71"/>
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
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="74"/>
        <source>Optional Fields</source>
        <translation>الحقول الاختيارية</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="75"/>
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
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="82"/>
        <source>Managing Certificates</source>
        <translation>إدارة الشهادات</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="88"/>
        <source>Searching</source>
        <translation>البحث</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="89"/>
        <source>Use the search bar at the top of the main screen to find certificates by recipient name, description, or other fields.</source>
        <translation>استخدم شريط البحث أعلى الشاشة الرئيسية للعثور على الشهادات حسب اسم المستلم أو الوصف أو الحقول الأخرى.</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="92"/>
        <source>Filtering by Tags</source>
        <translation>التصفية حسب العلامات</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="93"/>
        <source>Click the tag icon in the top right to filter certificates by tags. You can choose between AND/OR logic for multiple tags.</source>
        <translation>انقر على أيقونة العلامة في أعلى اليمين لتصفية الشهادات حسب العلامات. يمكنك الاختيار بين منطق AND/OR عند استخدام علامات متعددة.</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="96"/>
        <source>Certificate Details</source>
        <translation>تفاصيل الشهادة</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="97"/>
        <source>Click on any certificate in the list to view its full details, including all fields and verification status.</source>
        <translation>انقر على أي شهادة في القائمة لعرض تفاصيلها الكاملة، بما في ذلك جميع الحقول وحالة التحقق.</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="100"/>
        <source>QR Code</source>
        <translation>رمز QR</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="101"/>
        <source>Use the QR code button on a certificate to generate a QR code containing the certificate hash for easy verification.</source>
        <translation>استخدم زر رمز QR في الشهادة لإنشاء رمز QR يحتوي على هاش الشهادة لتسهيل التحقق.</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="104"/>
        <source>Deleting</source>
        <translation>الحذف</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="105"/>
        <source>Swipe left on a certificate or use the delete button to remove it from your collection.</source>
        <translation>اسحب الشهادة إلى اليسار أو استخدم زر الحذف لإزالتها من مجموعتك.</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="111"/>
        <source>Batch Operations</source>
        <translation>العمليات الجماعية</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="117"/>
        <source>Multi-Select Mode</source>
        <translation>وضع التحديد المتعدد</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="118"/>
        <source>Long press on any certificate to enter multi-select mode. Then tap on other certificates to select multiple items.</source>
        <translation>اضغط مطولًا على أي شهادة للدخول إلى وضع التحديد المتعدد. ثم اضغط على شهادات أخرى لتحديد عدة عناصر.</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="121"/>
        <source>Batch Tag Updates</source>
        <translation>تحديث العلامات جماعيًا</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="122"/>
        <source>In multi-select mode, tap the tag icon to update tags for all selected certificates at once.</source>
        <translation>في وضع التحديد المتعدد، اضغط على أيقونة العلامة لتحديث علامات جميع الشهادات المحددة دفعة واحدة.</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="125"/>
        <source>CSV Export</source>
        <translation>التصدير إلى CSV</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="126"/>
        <source>In multi-select mode, tap the download icon to export all selected certificates to a CSV file that can be used for re-import.</source>
        <translation>في وضع التحديد المتعدد، اضغط على أيقونة التنزيل لتصدير جميع الشهادات المحددة إلى ملف CSV يمكن استخدامه لإعادة الاستيراد.</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="129"/>
        <source>Batch Delete</source>
        <translation>الحذف الجماعي</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="130"/>
        <source>In multi-select mode, tap the delete icon to remove all selected certificates at once.</source>
        <translation>في وضع التحديد المتعدد، اضغط على أيقونة الحذف لإزالة جميع الشهادات المحددة دفعة واحدة.</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="136"/>
        <source>Verification &amp; Blockchain</source>
        <translation>التحقق والبلوكشين</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="142"/>
        <source>Certificate Hash</source>
        <translation>هاش الشهادة</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="143"/>
        <source>Each certificate has a unique and deterministic hash created based on its content. This hash ensures the certificate cannot be tampered with.</source>
        <translation>لكل شهادة هاش فريد وحتمي يُنشأ بناءً على محتواها. يضمن هذا الهاش عدم إمكانية التلاعب بالشهادة.</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="146"/>
        <source>ElectrumX Connection</source>
        <translation>اتصال ElectrumX</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="147"/>
        <source>Configure your ElectrumX server connection in the settings screen to verify certificates against blockchain records.</source>
        <translation>اضبط اتصال خادم ElectrumX في شاشة الإعدادات للتحقق من الشهادات مقابل سجلات البلوكشين.</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="150"/>
        <source>Verification Status</source>
        <translation>حالة التحقق</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="151"/>
        <source>Certificates registered on the blockchain will show a verification badge with the number of confirmations.</source>
        <translation>ستعرض الشهادات المسجلة على البلوكشين شارة تحقق مع عدد التأكيدات.</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="157"/>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="197"/>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="163"/>
        <source>ElectrumX Server</source>
        <translation>خادم ElectrumX</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="164"/>
        <source>Configure the ElectrumX server connection details including host, port, and protocol.</source>
        <translation>اضبط تفاصيل اتصال خادم ElectrumX بما في ذلك المضيف والمنفذ والبروتوكول.</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="167"/>
        <source>Theme Settings</source>
        <translation>إعدادات السمة</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="168"/>
        <source>Change between light and dark themes or use system default.</source>
        <translation>بدّل بين السمة الفاتحة والداكنة أو استخدم الإعداد الافتراضي للنظام.</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="171"/>
        <source>Language Settings</source>
        <translation>إعدادات اللغة</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="172"/>
        <source>Choose your preferred language for the application interface.</source>
        <translation>اختر لغتك المفضلة لواجهة التطبيق.</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="235"/>
        <source>Storage Information</source>
        <translation>معلومات التخزين</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="236"/>
        <source>Certificate data is stored locally on your device in the application&apos;s documents directory. The app can efficiently handle thousands of certificates, but performance may decrease with very large collections.</source>
        <translation>تُخزَّن بيانات الشهادات محليًا على جهازك في مجلد المستندات الخاص بالتطبيق. يستطيع التطبيق التعامل بكفاءة مع آلاف الشهادات، لكن قد ينخفض الأداء مع المجموعات الكبيرة جدًا.</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="245"/>
        <source>Export Directories</source>
        <translation>مجلدات التصدير</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="251"/>
        <source>Export Location</source>
        <translation>موقع التصدير</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="252"/>
        <source>All exported files (certificates and CSV exports) are saved to a dedicated &quot;VexoCertifier&quot; folder for easy access.</source>
        <translation>تُحفظ جميع الملفات المُصدَّرة (الشهادات وملفات CSV) في مجلد مخصص باسم &quot;VexoCertifier&quot; لسهولة الوصول إليها.</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="255"/>
        <source>Windows</source>
        <translation>ويندوز</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="260"/>
        <source>macOS</source>
        <translation>ماك أو إس</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="261"/>
        <source>/Users/Username/Documents/VexoCertifier/</source>
        <translation>/Users/Username/Documents/VexoCertifier/</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="264"/>
        <source>Linux</source>
        <translation>لينكس</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="265"/>
        <source>/home/username/Documents/VexoCertifier/</source>
        <translation>/home/username/Documents/VexoCertifier/</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="268"/>
        <source>Android</source>
        <translation>أندرويد</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="269"/>
        <source>In the Downloads/VexoCertifier folder in your device storage.</source>
        <translation>في مجلد Downloads/VexoCertifier في وحدة تخزين جهازك.</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="272"/>
        <source>iOS</source>
        <translation>آي أو إس</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="273"/>
        <source>In the app&apos;s documents directory under VexoCertifier folder.</source>
        <translation>في مجلد مستندات التطبيق ضمن مجلد VexoCertifier.</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="279"/>
        <source>Blockchain Integration</source>
        <translation>التكامل مع البلوكشين</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="285"/>
        <source>Privacy-Preserving Verification</source>
        <translation>تحقق يحافظ على الخصوصية</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="286"/>
        <source>Only a cryptographic hash of the certificate data is recorded on-chain. The actual content remains off-chain, preserving privacy while allowing public verification.</source>
        <translation>لا يُسجَّل على السلسلة سوى هاش تشفيري لبيانات الشهادة. يبقى المحتوى الفعلي خارج السلسلة، مما يحافظ على الخصوصية ويتيح التحقق العام.</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="289"/>
        <source>Immutable Issuer Identity</source>
        <translation>هوية مُصدِر غير قابلة للتغيير</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="290"/>
        <source>Each certificate is permanently linked to a blockchain-based identity representing the issuing institution, preventing forgery and ensuring trust.</source>
        <translation>ترتبط كل شهادة بشكل دائم بهوية قائمة على البلوكشين تمثل المؤسسة المُصدِرة، مما يمنع التزوير ويضمن الثقة.</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="293"/>
        <source>Delegated Certificate Issuance</source>
        <translation>إصدار الشهادات بالتفويض</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="294"/>
        <source>Issuance can be done via a delegated profile that represents the institution rather than a personal cryptographic key, ensuring institutional continuity.</source>
        <translation>يمكن أن يتم الإصدار عبر ملف شخصي مفوَّض يمثل المؤسسة بدلًا من مفتاح تشفير شخصي، مما يضمن استمرارية المؤسسة.</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="297"/>
        <source>Certificate Ownership</source>
        <translation>ملكية الشهادة</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="298"/>
        <source>Students may optionally receive on-chain ownership of their certificates, enhancing control and portability without requiring it for verification.</source>
        <translation>يمكن للطلاب اختياريًا الحصول على ملكية شهاداتهم على السلسلة، مما يعزز التحكم وقابلية النقل دون أن يكون ذلك شرطًا للتحقق.</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="301"/>
        <source>Implementation Process</source>
        <translation>عملية التنفيذ</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="302"/>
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
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="308"/>
        <source>About LUMARA Network</source>
        <translation>حول شبكة LUMARA</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="314"/>
        <source>Decentralized Identities (DIDs)</source>
        <translation>الهويات اللامركزية (DIDs)</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="315"/>
        <source>LUMARA provides secure, blockchain-verified digital identities directly connected to your wallet, ensuring ownership and control over your digital self with on-chain profiles and a comprehensive reputation system.</source>
        <translation>توفر LUMARA هويات رقمية آمنة وموثَّقة عبر البلوكشين ومرتبطة مباشرة بمحفظتك، مما يضمن ملكيتك لهويتك الرقمية وتحكمك بها من خلال ملفات شخصية على السلسلة ونظام سمعة شامل.</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="318"/>
        <source>Z5 Content Management</source>
        <translation>إدارة محتوى Z5</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="319"/>
        <source>Create and secure NFTs locally with the Z5CM app, enabling offline content creation and direct blockchain registration without third parties. This app is part of the LUMARA ecosystem for certificate management.</source>
        <translation>أنشئ رموز NFT وأمّنها محليًا باستخدام تطبيق Z5CM، مما يتيح إنشاء المحتوى دون اتصال والتسجيل المباشر على البلوكشين دون أطراف ثالثة. هذا التطبيق جزء من منظومة LUMARA لإدارة الشهادات.</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="322"/>
        <source>Reputation Points (RPs)</source>
        <translation>نقاط السمعة (RPs)</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="323"/>
        <source>Earn and build Reputation Points through network participation, creating a trustless system for evaluating user credibility and institution trustworthiness.</source>
        <translation>اكسب نقاط السمعة وابنِ رصيدك منها عبر المشاركة في الشبكة، مما ينشئ نظامًا لا يتطلب الثقة لتقييم مصداقية المستخدمين وموثوقية المؤسسات.</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="326"/>
        <source>Multiple Profile Types</source>
        <translation>أنواع متعددة من الملفات الشخصية</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="327"/>
        <source>Choose from various profile types including Identity, NFTs, and Domains, each with specific features suited to different use cases including certificate issuance.</source>
        <translation>اختر من بين أنواع متعددة من الملفات الشخصية منها الهوية ورموز NFT والنطاقات، ولكل منها ميزات خاصة تناسب حالات استخدام مختلفة بما فيها إصدار الشهادات.</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="348"/>
        <source>Official Website</source>
        <translation>الموقع الرسمي</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="381"/>
        <source>Z5 Certificate Manager v1.0</source>
        <translation>مدير شهادات Z5 الإصدار 1.0</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="257"/>
        <source>C:/Users/Username/Documents/VexoCertifier/</source>
        <translation>C:/Users/Username/Documents/VexoCertifier/</translation>
    </message>
</context>
<context>
    <name>HomeScreen</name>
    <message>
        <location filename="../../ui/qml/screens/HomeScreen.qml" line="226"/>
        <source>Check a certificate</source>
        <translation>التحقق من شهادة</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HomeScreen.qml" line="117"/>
        <source>Imported with warnings</source>
        <translation>تم الاستيراد مع تحذيرات</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HomeScreen.qml" line="119"/>
        <source>Certificate imported successfully</source>
        <translation>تم استيراد الشهادة بنجاح</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HomeScreen.qml" line="127"/>
        <location filename="../../ui/qml/screens/HomeScreen.qml" line="218"/>
        <source>Import Certificate</source>
        <translation>استيراد شهادة</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HomeScreen.qml" line="128"/>
        <source>Certificate archives (*.pcontent *.PCONTENT)</source>
        <translation>أرشيفات الشهادات (*.pcontent *.PCONTENT)</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HomeScreen.qml" line="128"/>
        <source>All files (*)</source>
        <translation>جميع الملفات (*)</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HomeScreen.qml" line="161"/>
        <location filename="../../ui/qml/screens/HomeScreen.qml" line="164"/>
        <location filename="../../ui/qml/screens/HomeScreen.qml" line="167"/>
        <source>Search certificates...</source>
        <translation>البحث في الشهادات...</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HomeScreen.qml" line="189"/>
        <source>Clear</source>
        <translation>مسح</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HomeScreen.qml" line="202"/>
        <source>Filter Content</source>
        <translation>تصفية المحتوى</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HomeScreen.qml" line="210"/>
        <source>Create Certificate</source>
        <translation>إنشاء شهادة</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HomeScreen.qml" line="232"/>
        <source>Batch Import</source>
        <translation>استيراد مجموعة</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HomeScreen.qml" line="239"/>
        <source>Refresh</source>
        <translation>تحديث</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HomeScreen.qml" line="246"/>
        <source>Help</source>
        <translation>المساعدة</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HomeScreen.qml" line="253"/>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HomeScreen.qml" line="303"/>
        <source>Importing certificate...</source>
        <translation>جاري استيراد الشهادة...</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HomeScreen.qml" line="121"/>
        <source>Failed to import content: %1</source>
        <translation>فشل استيراد المحتوى: %1</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HomeScreen.qml" line="35"/>
        <source>Import an altered archive?</source>
        <translation>استيراد أرشيف معدّل؟</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HomeScreen.qml" line="36"/>
        <source>This archive failed its check. Import it anyway?</source>
        <translation>لم يجتز هذا الأرشيف الفحص. هل تريد استيراده رغم ذلك؟</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HomeScreen.qml" line="37"/>
        <source>IMPORT</source>
        <translation>استيراد</translation>
    </message>
</context>
<context>
    <name>ImportNotice</name>
    <message>
        <location filename="../../core/models/import_notice.cpp" line="33"/>
        <source>The archive records the certificate hash %1, but its data gives %2: this is not the certificate that was registered.</source>
        <translation>يسجل الأرشيف هاش الشهادة %1، لكن بياناته تعطي %2: هذه ليست الشهادة التي تم تسجيلها.</translation>
    </message>
    <message>
        <location filename="../../core/models/import_notice.cpp" line="18"/>
        <source>(none)</source>
        <translation>(لا يوجد)</translation>
    </message>
    <message>
        <location filename="../../core/models/import_notice.cpp" line="40"/>
        <source>The archive&apos;s owner (%1), creator (%2) and reputation points (%3) were not taken over; look the profile up on the chain.</source>
        <translation>لم يتم أخذ المالك (%1) والمنشئ (%2) ونقاط السمعة (%3) من الأرشيف؛ ابحث عن الملف الشخصي على السلسلة.</translation>
    </message>
    <message>
        <location filename="../../core/models/import_notice.cpp" line="17"/>
        <source>not set</source>
        <translation>غير محدد</translation>
    </message>
    <message>
        <location filename="../../core/models/import_notice.cpp" line="47"/>
        <source>Other programs would read this archive differently (%1); it was imported as the later entry or member reads.</source>
        <translation>قد تقرأ برامج أخرى هذا الأرشيف بشكل مختلف (%1)؛ وقد استُورد وفق ما يقرؤه الإدخال أو العضو اللاحق.</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <location filename="../../ui/qml/Main.qml" line="70"/>
        <source>%1 cannot be opened: only certificate archives (.pcontent), PDFs, PNG and JPEG images, folders and CSV files can.</source>
        <translation>لا يمكن فتح %1: لا تُفتح إلا أرشيفات الشهادات (‎.pcontent) وملفات PDF وصور PNG وJPEG والمجلدات وملفات CSV.</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <location filename="../../ui/qml/dialogs/MessageDialog.qml" line="14"/>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <location filename="../../ui/qml/dialogs/MessageDialog.qml" line="45"/>
        <source>Open folder</source>
        <translation>فتح المجلد</translation>
    </message>
</context>
<context>
    <name>NodeCertificate</name>
    <message>
        <location filename="../../ui/qml/widgets/NodeCertificate.qml" line="25"/>
        <source>Pinned certificate (SHA-256)</source>
        <translation>الشهادة المثبتة (SHA-256)</translation>
    </message>
    <message>
        <location filename="../../ui/qml/widgets/NodeCertificate.qml" line="46"/>
        <source>The node now shows another certificate (SHA-256). Accept it only if you know why it changed.</source>
        <translation>تعرض العقدة الآن شهادة أخرى (SHA-256). لا تقبلها إلا إذا كنت تعرف سبب تغييرها.</translation>
    </message>
    <message>
        <location filename="../../ui/qml/widgets/NodeCertificate.qml" line="70"/>
        <source>Accept new certificate</source>
        <translation>قبول الشهادة الجديدة</translation>
    </message>
    <message>
        <location filename="../../ui/qml/widgets/NodeCertificate.qml" line="78"/>
        <source>Forget certificate</source>
        <translation>نسيان الشهادة</translation>
    </message>
</context>
<context>
    <name>ProfileDialog</name>
    <message>
        <location filename="../../ui/qml/dialogs/ProfileDialog.qml" line="24"/>
        <source>Certificate Profile</source>
        <translation>الملف الشخصي للشهادة</translation>
    </message>
    <message>
        <location filename="../../ui/qml/dialogs/ProfileDialog.qml" line="40"/>
        <source>No profile information found</source>
        <translation>لم يتم العثور على معلومات الملف الشخصي</translation>
    </message>
    <message>
        <location filename="../../ui/qml/dialogs/ProfileDialog.qml" line="92"/>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <location filename="../../ui/qml/dialogs/ProfileDialog.qml" line="56"/>
        <source>Node: %1</source>
        <translation>العقدة: %1</translation>
    </message>
</context>
<context>
    <name>ProgressDialog</name>
    <message>
        <location filename="../../ui/qml/widgets/ProgressDialog.qml" line="44"/>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>QRDialog</name>
    <message>
        <location filename="../../ui/qml/dialogs/QRDialog.qml" line="27"/>
        <source>Register Certificate</source>
        <translation>تسجيل الشهادة</translation>
    </message>
    <message>
        <location filename="../../ui/qml/dialogs/QRDialog.qml" line="27"/>
        <source>Verify Certificate</source>
        <translation>التحقق من الشهادة</translation>
    </message>
    <message>
        <location filename="../../ui/qml/dialogs/QRDialog.qml" line="28"/>
        <source>Hash</source>
        <translation>هاش</translation>
    </message>
    <message>
        <location filename="../../ui/qml/dialogs/QRDialog.qml" line="28"/>
        <source>Register</source>
        <translation>تسجيل</translation>
    </message>
    <message>
        <location filename="../../ui/qml/dialogs/QRDialog.qml" line="28"/>
        <location filename="../../ui/qml/dialogs/QRDialog.qml" line="36"/>
        <source>Verify</source>
        <translation>تحقق</translation>
    </message>
    <message>
        <location filename="../../ui/qml/dialogs/QRDialog.qml" line="29"/>
        <source>Certificate Hash</source>
        <translation>هاش الشهادة</translation>
    </message>
    <message>
        <location filename="../../ui/qml/dialogs/QRDialog.qml" line="43"/>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
</context>
<context>
    <name>QrCodePanel</name>
    <message>
        <location filename="../../ui/qml/widgets/QrCodePanel.qml" line="17"/>
        <source>Hash</source>
        <translation>هاش</translation>
    </message>
    <message>
        <location filename="../../ui/qml/widgets/QrCodePanel.qml" line="26"/>
        <source>Copied to clipboard</source>
        <translation>تم النسخ إلى الحافظة</translation>
    </message>
    <message>
        <location filename="../../ui/qml/widgets/QrCodePanel.qml" line="89"/>
        <source>Copy to clipboard</source>
        <translation>نسخ إلى الحافظة</translation>
    </message>
</context>
<context>
    <name>ReceivedCheck</name>
    <message>
        <location filename="../../received/received_check.cpp" line="50"/>
        <source>Your store</source>
        <translation>مخزنك</translation>
    </message>
    <message>
        <location filename="../../received/received_check.cpp" line="50"/>
        <source>This certificate is in your store</source>
        <translation>هذه الشهادة موجودة في مخزنك</translation>
    </message>
    <message>
        <location filename="../../received/received_check.cpp" line="115"/>
        <source>Certificate data from the code</source>
        <translation>بيانات الشهادة من الرمز</translation>
    </message>
    <message>
        <location filename="../../received/received_check.cpp" line="124"/>
        <source>The code does not hold the data in its canonical form, so its hash is not the certificate&apos;s</source>
        <translation>لا يحمل الرمز البيانات بصيغتها القياسية، لذا فإن الهاش الناتج ليس هاش الشهادة</translation>
    </message>
    <message>
        <location filename="../../received/received_check.cpp" line="129"/>
        <source>Valid certificate data: compare it with the printed text (recipient %1, issuer %2, date %3)</source>
        <translation>بيانات شهادة صالحة: قارنها بالنص المطبوع (المستلم %1، الجهة المصدرة %2، التاريخ %3)</translation>
    </message>
    <message>
        <location filename="../../received/received_check.cpp" line="134"/>
        <source>Recomputed offline from the data: %1</source>
        <translation>أُعيد حسابه دون اتصال من البيانات: %1</translation>
    </message>
    <message>
        <location filename="../../received/received_check.cpp" line="161"/>
        <source>Not asked: a code that holds only the hash is checked on the chain</source>
        <translation>لم يُسأل: الرمز الذي لا يحمل إلا الهاش يُتحقّق منه على السلسلة</translation>
    </message>
    <message>
        <location filename="../../received/received_check.cpp" line="191"/>
        <location filename="../../received/received_check.cpp" line="196"/>
        <source>Both codes</source>
        <translation>الرمزان</translation>
    </message>
    <message>
        <location filename="../../received/received_check.cpp" line="192"/>
        <source>The verify code names the same certificate as the data code</source>
        <translation>يشير رمز التحقق إلى الشهادة نفسها التي يحملها رمز البيانات</translation>
    </message>
    <message>
        <location filename="../../received/received_check.cpp" line="197"/>
        <source>The verify code names another certificate: %1</source>
        <translation>يشير رمز التحقق إلى شهادة أخرى: %1</translation>
    </message>
    <message>
        <location filename="../../received/received_check.cpp" line="214"/>
        <source>This PDF carries no certificate: no certificate archive is attached to it and no certificate code was found on its pages</source>
        <translation>لا يحمل ملف PDF هذا أي شهادة: لا أرشيف شهادة مرفق به ولم يُعثر على رمز شهادة في صفحاته</translation>
    </message>
    <message>
        <location filename="../../received/received_check.cpp" line="219"/>
        <source>No certificate code was found on this image</source>
        <translation>لم يُعثر على رمز شهادة في هذه الصورة</translation>
    </message>
    <message>
        <location filename="../../received/received_check.cpp" line="221"/>
        <source>This file is neither a certificate archive, a PDF nor an image</source>
        <translation>هذا الملف ليس أرشيف شهادة ولا ملف PDF ولا صورة</translation>
    </message>
    <message>
        <location filename="../../received/received_check.cpp" line="246"/>
        <source>No certificate</source>
        <translation>لا توجد شهادة</translation>
    </message>
    <message>
        <location filename="../../received/received_check.cpp" line="269"/>
        <source>The printed page</source>
        <translation>الصفحة المطبوعة</translation>
    </message>
    <message>
        <location filename="../../received/received_check.cpp" line="270"/>
        <source>The printed page matches the certificate data</source>
        <translation>الصفحة المطبوعة تطابق بيانات الشهادة</translation>
    </message>
    <message>
        <location filename="../../received/received_check.cpp" line="275"/>
        <source>the recipient “%1”</source>
        <translation>المستلم “%1”</translation>
    </message>
    <message>
        <location filename="../../received/received_check.cpp" line="276"/>
        <source>the issuer “%1”</source>
        <translation>الجهة المصدرة “%1”</translation>
    </message>
    <message>
        <location filename="../../received/received_check.cpp" line="286"/>
        <source>the hash %1</source>
        <translation>الهاش %1</translation>
    </message>
    <message>
        <location filename="../../received/received_check.cpp" line="292"/>
        <source>The printed page does not match the certificate data: it does not show %1</source>
        <translation>الصفحة المطبوعة لا تطابق بيانات الشهادة: لا تظهر فيها %1</translation>
    </message>
</context>
<context>
    <name>SaveFileDialog</name>
    <message>
        <location filename="../../ui/qml/widgets/SaveFileDialog.qml" line="23"/>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
</context>
<context>
    <name>SelectionBar</name>
    <message>
        <location filename="../../ui/qml/screens/SelectionBar.qml" line="33"/>
        <source>CANCEL</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/SelectionBar.qml" line="41"/>
        <source>Selected</source>
        <translation>المحدد</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/SelectionBar.qml" line="49"/>
        <source>Select all</source>
        <translation>تحديد الكل</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/SelectionBar.qml" line="57"/>
        <source>Export to CSV</source>
        <translation>تصدير إلى CSV</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/SelectionBar.qml" line="81"/>
        <source>Update tags</source>
        <translation>تحديث العلامات</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/SelectionBar.qml" line="88"/>
        <source>Delete selected</source>
        <translation>حذف المحدد</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/SelectionBar.qml" line="65"/>
        <source>Print…</source>
        <translation>طباعة…</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/SelectionBar.qml" line="74"/>
        <source>Save as PDF…</source>
        <translation>حفظ بصيغة PDF…</translation>
    </message>
</context>
<context>
    <name>SettingsScreen</name>
    <message>
        <location filename="../../ui/qml/screens/SettingsScreen.qml" line="257"/>
        <source>The node password is stored in clear text in the settings file. Remove it and save it again once a credential store is available.</source>
        <translation>كلمة مرور العقدة محفوظة كنص واضح في ملف الإعدادات. أزلها واحفظها من جديد عندما يتوفر مخزن لبيانات الاعتماد.</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/SettingsScreen.qml" line="264"/>
        <source>Remove the stored password</source>
        <translation>إزالة كلمة المرور المحفوظة</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/SettingsScreen.qml" line="16"/>
        <source>Please enter the node address</source>
        <translation>يرجى إدخال عنوان العقدة</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/SettingsScreen.qml" line="21"/>
        <source>Please enter the port number</source>
        <translation>يرجى إدخال رقم المنفذ</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/SettingsScreen.qml" line="23"/>
        <location filename="../../ui/qml/screens/SettingsScreen.qml" line="25"/>
        <source>Please enter a valid port number (1-65535)</source>
        <translation>يرجى إدخال رقم منفذ صالح (1-65535)</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/SettingsScreen.qml" line="55"/>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/SettingsScreen.qml" line="71"/>
        <source>Settings saved successfully</source>
        <translation>تم حفظ الإعدادات بنجاح</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/SettingsScreen.qml" line="111"/>
        <source>Connection Error</source>
        <translation>خطأ في الاتصال</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/SettingsScreen.qml" line="144"/>
        <source>Connected to Electrum server</source>
        <translation>تم الاتصال بخادم Electrum</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/SettingsScreen.qml" line="162"/>
        <source>Theme</source>
        <translation>المظهر</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/SettingsScreen.qml" line="168"/>
        <source>System</source>
        <translation>حسب النظام</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/SettingsScreen.qml" line="169"/>
        <source>Light</source>
        <translation>فاتح</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/SettingsScreen.qml" line="170"/>
        <source>Dark</source>
        <translation>داكن</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/SettingsScreen.qml" line="244"/>
        <source>Node Settings</source>
        <translation>إعدادات العقدة</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/SettingsScreen.qml" line="277"/>
        <source>Node Address</source>
        <translation>عنوان العقدة</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/SettingsScreen.qml" line="278"/>
        <source>e.g., localhost or http://localhost</source>
        <translation>مثال: ⁦localhost⁩ أو ⁦http://localhost⁩</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/SettingsScreen.qml" line="279"/>
        <source>You can include http:// or https:// in the address</source>
        <translation>يمكنك كتابة ⁦http://⁩ أو ⁦https://⁩ في بداية العنوان</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/SettingsScreen.qml" line="301"/>
        <source>e.g., 19332</source>
        <translation>مثال: 19332</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/SettingsScreen.qml" line="310"/>
        <source>Username (Optional)</source>
        <translation>اسم المستخدم (اختياري)</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/SettingsScreen.qml" line="311"/>
        <location filename="../../ui/qml/screens/SettingsScreen.qml" line="327"/>
        <source>Leave empty if not required</source>
        <translation>اتركه فارغًا إن لم يكن مطلوبًا</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/SettingsScreen.qml" line="318"/>
        <location filename="../../ui/qml/screens/SettingsScreen.qml" line="328"/>
        <source>Password (Optional)</source>
        <translation>كلمة المرور (اختياري)</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/SettingsScreen.qml" line="335"/>
        <source>Save Settings</source>
        <translation>حفظ الإعدادات</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/SettingsScreen.qml" line="354"/>
        <source>Reset to Defaults</source>
        <translation>استعادة الإعدادات الافتراضية</translation>
    </message>
</context>
<context>
    <name>Shell</name>
    <message>
        <location filename="../../ui/qml/theme/Shell.qml" line="49"/>
        <source>Open folder</source>
        <translation>فتح المجلد</translation>
    </message>
</context>
<context>
    <name>SigningSettings</name>
    <message>
        <location filename="../../ui/qml/widgets/SigningSettings.qml" line="25"/>
        <source>Signing key imported</source>
        <translation>تم استيراد مفتاح التوقيع</translation>
    </message>
    <message>
        <location filename="../../ui/qml/widgets/SigningSettings.qml" line="26"/>
        <source>Signing key saved</source>
        <translation>تم حفظ مفتاح التوقيع</translation>
    </message>
    <message>
        <location filename="../../ui/qml/widgets/SigningSettings.qml" line="26"/>
        <source>Key file saved</source>
        <translation>تم حفظ ملف المفتاح</translation>
    </message>
    <message>
        <location filename="../../ui/qml/widgets/SigningSettings.qml" line="42"/>
        <source>Key files (*.key *.pem)</source>
        <translation>ملفات المفاتيح (*.key *.pem)</translation>
    </message>
    <message>
        <location filename="../../ui/qml/widgets/SigningSettings.qml" line="42"/>
        <source>All files (*)</source>
        <translation>جميع الملفات (*)</translation>
    </message>
    <message>
        <location filename="../../ui/qml/widgets/SigningSettings.qml" line="57"/>
        <source>Signing key</source>
        <translation>مفتاح التوقيع</translation>
    </message>
    <message>
        <location filename="../../ui/qml/widgets/SigningSettings.qml" line="62"/>
        <source>With a signing key, every archive of a certificate created here carries your institution&apos;s signature, so that a recipient can prove who issued it and that none of its files was changed. The private key stays in the system&apos;s credential store.</source>
        <translation>مع مفتاح التوقيع، يحمل كل أرشيف لشهادة أُنشئت هنا توقيع مؤسستك، حتى يتمكن المستلم من إثبات من أصدرها وأن أيًا من ملفاتها لم يُغيَّر. يبقى المفتاح الخاص في مخزن بيانات الاعتماد في النظام.</translation>
    </message>
    <message>
        <location filename="../../ui/qml/widgets/SigningSettings.qml" line="71"/>
        <source>Fingerprint</source>
        <translation>البصمة</translation>
    </message>
    <message>
        <location filename="../../ui/qml/widgets/SigningSettings.qml" line="78"/>
        <source>Your institution&apos;s name, e.g. Ankara University, registrar&apos;s office</source>
        <translation>اسم مؤسستك، مثل جامعة أنقرة، مكتب شؤون الطلاب</translation>
    </message>
    <message>
        <location filename="../../ui/qml/widgets/SigningSettings.qml" line="85"/>
        <source>Passphrase of the key file</source>
        <translation>عبارة مرور ملف المفتاح</translation>
    </message>
    <message>
        <location filename="../../ui/qml/widgets/SigningSettings.qml" line="95"/>
        <source>Create a signing key</source>
        <translation>إنشاء مفتاح توقيع</translation>
    </message>
    <message>
        <location filename="../../ui/qml/widgets/SigningSettings.qml" line="106"/>
        <source>Import a key file…</source>
        <translation>استيراد ملف مفتاح…</translation>
    </message>
    <message>
        <location filename="../../ui/qml/widgets/SigningSettings.qml" line="117"/>
        <source>Export the key pair…</source>
        <translation>تصدير زوج المفاتيح…</translation>
    </message>
    <message>
        <location filename="../../ui/qml/widgets/SigningSettings.qml" line="128"/>
        <source>Export the public key…</source>
        <translation>تصدير المفتاح العام…</translation>
    </message>
    <message>
        <location filename="../../ui/qml/widgets/SigningSettings.qml" line="150"/>
        <source>Trusted issuers</source>
        <translation>جهات الإصدار الموثوقة</translation>
    </message>
    <message>
        <location filename="../../ui/qml/widgets/SigningSettings.qml" line="156"/>
        <source>No issuer is trusted yet. A checked archive signed by a trusted issuer proves its files too.</source>
        <translation>لا توجد جهة إصدار موثوقة بعد. الأرشيف الموقّع من جهة إصدار موثوقة يُثبت ملفاته أيضًا عند فحصه.</translation>
    </message>
    <message>
        <location filename="../../ui/qml/widgets/SigningSettings.qml" line="203"/>
        <source>Remove</source>
        <translation>إزالة</translation>
    </message>
    <message>
        <location filename="../../ui/qml/widgets/SigningSettings.qml" line="216"/>
        <source>Fingerprint, e.g. 3F2A 91C0 5B7E D4A8 0C61</source>
        <translation>البصمة، مثل 3F2A 91C0 5B7E D4A8 0C61</translation>
    </message>
    <message>
        <location filename="../../ui/qml/widgets/SigningSettings.qml" line="222"/>
        <source>Issuer&apos;s name, e.g. the university and office</source>
        <translation>اسم الجهة المصدرة، مثل الجامعة والمكتب</translation>
    </message>
    <message>
        <location filename="../../ui/qml/widgets/SigningSettings.qml" line="233"/>
        <source>Trust this issuer</source>
        <translation>الوثوق بهذه الجهة المصدرة</translation>
    </message>
    <message>
        <location filename="../../ui/qml/widgets/SigningSettings.qml" line="192"/>
        <source>Addresses on the chain: %1</source>
        <translation>العناوين على السلسلة: %1</translation>
    </message>
    <message>
        <location filename="../../ui/qml/widgets/SigningSettings.qml" line="228"/>
        <source>Its addresses on the chain, separated by commas (optional)</source>
        <translation>عناوينها على السلسلة، مفصولة بفواصل (اختياري)</translation>
    </message>
</context>
<context>
    <name>SortMenuButton</name>
    <message>
        <location filename="../../ui/qml/screens/SortMenuButton.qml" line="23"/>
        <source>Sort by</source>
        <translation>ترتيب حسب</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/SortMenuButton.qml" line="15"/>
        <source>Date created</source>
        <translation>تاريخ الإنشاء</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/SortMenuButton.qml" line="16"/>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/SortMenuButton.qml" line="17"/>
        <source>Certificate date</source>
        <translation>تاريخ الشهادة</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/SortMenuButton.qml" line="18"/>
        <source>Recipient</source>
        <translation>المستلم</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/SortMenuButton.qml" line="74"/>
        <source>Ascending</source>
        <translation>تصاعدي</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/SortMenuButton.qml" line="79"/>
        <source>Descending</source>
        <translation>تنازلي</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/SortMenuButton.qml" line="19"/>
        <source>Certificate ID</source>
        <translation>معرف الشهادة</translation>
    </message>
</context>
<context>
    <name>StandardContentFormDialog</name>
    <message>
        <location filename="../../ui/qml/dialogs/StandardContentFormDialog.qml" line="56"/>
        <source>Please enter a name</source>
        <translation>يرجى إدخال اسم</translation>
    </message>
    <message>
        <location filename="../../ui/qml/dialogs/StandardContentFormDialog.qml" line="57"/>
        <source>Please select a certificate type</source>
        <translation>يرجى اختيار نوع الشهادة</translation>
    </message>
    <message>
        <location filename="../../ui/qml/dialogs/StandardContentFormDialog.qml" line="59"/>
        <source>Please enter recipient name</source>
        <translation>يرجى إدخال اسم المستلم</translation>
    </message>
    <message>
        <location filename="../../ui/qml/dialogs/StandardContentFormDialog.qml" line="60"/>
        <source>Please enter issuer name</source>
        <translation>يرجى إدخال اسم المُصدِر</translation>
    </message>
    <message>
        <location filename="../../ui/qml/dialogs/StandardContentFormDialog.qml" line="61"/>
        <source>Please enter a description</source>
        <translation>يرجى إدخال وصف</translation>
    </message>
    <message>
        <location filename="../../ui/qml/dialogs/StandardContentFormDialog.qml" line="73"/>
        <source>Please enter a date</source>
        <translation>يرجى إدخال تاريخ</translation>
    </message>
    <message>
        <location filename="../../ui/qml/dialogs/StandardContentFormDialog.qml" line="76"/>
        <source>Please enter a valid date</source>
        <translation>يرجى إدخال تاريخ صالح</translation>
    </message>
    <message>
        <location filename="../../ui/qml/dialogs/StandardContentFormDialog.qml" line="107"/>
        <source>Create New Content</source>
        <translation>إنشاء محتوى جديد</translation>
    </message>
    <message>
        <location filename="../../ui/qml/dialogs/StandardContentFormDialog.qml" line="115"/>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <location filename="../../ui/qml/dialogs/StandardContentFormDialog.qml" line="122"/>
        <source>Create</source>
        <translation>إنشاء</translation>
    </message>
    <message>
        <location filename="../../ui/qml/dialogs/StandardContentFormDialog.qml" line="172"/>
        <source>Content Standard:</source>
        <translation>معيار المحتوى:</translation>
    </message>
    <message>
        <location filename="../../ui/qml/dialogs/StandardContentFormDialog.qml" line="185"/>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <location filename="../../ui/qml/dialogs/StandardContentFormDialog.qml" line="186"/>
        <source>Enter content name</source>
        <translation>أدخل اسم المحتوى</translation>
    </message>
    <message>
        <location filename="../../ui/qml/dialogs/StandardContentFormDialog.qml" line="193"/>
        <source>Description</source>
        <translation>الوصف</translation>
    </message>
    <message>
        <location filename="../../ui/qml/dialogs/StandardContentFormDialog.qml" line="194"/>
        <source>Enter content description</source>
        <translation>أدخل وصف المحتوى</translation>
    </message>
    <message>
        <location filename="../../ui/qml/dialogs/StandardContentFormDialog.qml" line="200"/>
        <location filename="../../ui/qml/dialogs/StandardContentFormDialog.qml" line="217"/>
        <source>Certificate Type</source>
        <translation>نوع الشهادة</translation>
    </message>
    <message>
        <location filename="../../ui/qml/dialogs/StandardContentFormDialog.qml" line="211"/>
        <source>Select certificate type</source>
        <translation>اختر نوع الشهادة</translation>
    </message>
    <message>
        <location filename="../../ui/qml/dialogs/StandardContentFormDialog.qml" line="231"/>
        <source>Recipient Name *</source>
        <translation>اسم المستلم *</translation>
    </message>
    <message>
        <location filename="../../ui/qml/dialogs/StandardContentFormDialog.qml" line="232"/>
        <source>Enter recipient full name</source>
        <translation>أدخل الاسم الكامل للمستلم</translation>
    </message>
    <message>
        <location filename="../../ui/qml/dialogs/StandardContentFormDialog.qml" line="239"/>
        <source>Issuer *</source>
        <translation>المُصدِر *</translation>
    </message>
    <message>
        <location filename="../../ui/qml/dialogs/StandardContentFormDialog.qml" line="240"/>
        <source>Enter issuing institution or organization</source>
        <translation>أدخل المؤسسة أو الجهة المُصدِرة</translation>
    </message>
    <message>
        <location filename="../../ui/qml/dialogs/StandardContentFormDialog.qml" line="247"/>
        <source>Description *</source>
        <translation>الوصف *</translation>
    </message>
    <message>
        <location filename="../../ui/qml/dialogs/StandardContentFormDialog.qml" line="248"/>
        <source>Enter certificate description or purpose</source>
        <translation>أدخل وصف الشهادة أو الغرض منها</translation>
    </message>
    <message>
        <location filename="../../ui/qml/dialogs/StandardContentFormDialog.qml" line="255"/>
        <source>Issue Date *</source>
        <translation>تاريخ الإصدار *</translation>
    </message>
    <message>
        <location filename="../../ui/qml/dialogs/StandardContentFormDialog.qml" line="270"/>
        <source>Optional Fields</source>
        <translation>الحقول الاختيارية</translation>
    </message>
    <message>
        <location filename="../../ui/qml/dialogs/StandardContentFormDialog.qml" line="277"/>
        <source>Certificate Tags</source>
        <translation>علامات الشهادة</translation>
    </message>
    <message>
        <location filename="../../ui/qml/dialogs/StandardContentFormDialog.qml" line="278"/>
        <source>Enter tags separated by commas (e.g., academic, online, 2025)</source>
        <translation>أدخل العلامات مفصولة بفواصل (مثال: أكاديمي، عبر الإنترنت، 2025)</translation>
    </message>
    <message>
        <location filename="../../ui/qml/dialogs/StandardContentFormDialog.qml" line="288"/>
        <source>Duration</source>
        <translation>المدة</translation>
    </message>
    <message>
        <location filename="../../ui/qml/dialogs/StandardContentFormDialog.qml" line="289"/>
        <source>Enter duration (e.g., 3 days)</source>
        <translation>أدخل المدة (مثال: 3 أيام)</translation>
    </message>
    <message>
        <location filename="../../ui/qml/dialogs/StandardContentFormDialog.qml" line="296"/>
        <source>Event</source>
        <translation>الحدث</translation>
    </message>
    <message>
        <location filename="../../ui/qml/dialogs/StandardContentFormDialog.qml" line="297"/>
        <source>Enter event name</source>
        <translation>أدخل اسم الحدث</translation>
    </message>
    <message>
        <location filename="../../ui/qml/dialogs/StandardContentFormDialog.qml" line="304"/>
        <source>Location</source>
        <translation>الموقع</translation>
    </message>
    <message>
        <location filename="../../ui/qml/dialogs/StandardContentFormDialog.qml" line="305"/>
        <source>Enter location</source>
        <translation>أدخل الموقع</translation>
    </message>
    <message>
        <location filename="../../ui/qml/dialogs/StandardContentFormDialog.qml" line="312"/>
        <source>Certificate ID</source>
        <translation>معرف الشهادة</translation>
    </message>
    <message>
        <location filename="../../ui/qml/dialogs/StandardContentFormDialog.qml" line="313"/>
        <source>Enter unique certificate identifier</source>
        <translation>أدخل معرّفًا فريدًا للشهادة</translation>
    </message>
    <message>
        <location filename="../../ui/qml/dialogs/StandardContentFormDialog.qml" line="75"/>
        <source>This date does not exist in the calendar</source>
        <translation>هذا التاريخ غير موجود في التقويم</translation>
    </message>
    <message>
        <location filename="../../ui/qml/dialogs/StandardContentFormDialog.qml" line="74"/>
        <source>Please write the year with four digits (for example 2025)</source>
        <translation>يرجى كتابة السنة بأربعة أرقام (مثل 2025)</translation>
    </message>
    <message>
        <location filename="../../ui/qml/dialogs/StandardContentFormDialog.qml" line="256"/>
        <source>e.g., %1 or %2</source>
        <translation>مثال: %1 أو %2</translation>
    </message>
    <message>
        <location filename="../../ui/qml/dialogs/StandardContentFormDialog.qml" line="262"/>
        <source>Will be stored as %1 (%2)</source>
        <translation>سيُحفظ بتاريخ %1 (%2)</translation>
    </message>
    <message>
        <location filename="../../ui/qml/dialogs/StandardContentFormDialog.qml" line="40"/>
        <source>Cannot read: %1</source>
        <translation>تعذرت القراءة: %1</translation>
    </message>
    <message>
        <location filename="../../ui/qml/dialogs/StandardContentFormDialog.qml" line="320"/>
        <source>Attached files</source>
        <translation>الملفات المرفقة</translation>
    </message>
    <message>
        <location filename="../../ui/qml/dialogs/StandardContentFormDialog.qml" line="326"/>
        <source>Add files with the button, or drop them onto this dialog.</source>
        <translation>أضف الملفات بالزر، أو أفلتها على هذه النافذة.</translation>
    </message>
    <message>
        <location filename="../../ui/qml/dialogs/StandardContentFormDialog.qml" line="366"/>
        <source>Remove %1</source>
        <translation>إزالة %1</translation>
    </message>
    <message>
        <location filename="../../ui/qml/dialogs/StandardContentFormDialog.qml" line="381"/>
        <source>Add files…</source>
        <translation>إضافة ملفات…</translation>
    </message>
    <message>
        <location filename="../../ui/qml/dialogs/StandardContentFormDialog.qml" line="132"/>
        <source>Attach files</source>
        <translation>إرفاق ملفات</translation>
    </message>
</context>
<context>
    <name>TagsField</name>
    <message>
        <location filename="../../ui/qml/widgets/TagsField.qml" line="14"/>
        <source>Tags</source>
        <translation>العلامات</translation>
    </message>
    <message>
        <location filename="../../ui/qml/widgets/TagsField.qml" line="15"/>
        <source>Enter tags separated by commas</source>
        <translation>أدخل العلامات مفصولة بفواصل</translation>
    </message>
    <message>
        <location filename="../../ui/qml/widgets/TagsField.qml" line="80"/>
        <source>e.g. academic, online, 2025</source>
        <translation>مثال: أكاديمي، عبر الإنترنت، 2025</translation>
    </message>
</context>
<context>
    <name>UpdateTagsDialog</name>
    <message>
        <location filename="../../ui/qml/dialogs/UpdateTagsDialog.qml" line="19"/>
        <source>Update Tags</source>
        <translation>تحديث العلامات</translation>
    </message>
    <message>
        <location filename="../../ui/qml/dialogs/UpdateTagsDialog.qml" line="34"/>
        <source>CANCEL</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <location filename="../../ui/qml/dialogs/UpdateTagsDialog.qml" line="40"/>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
</context>
<context>
    <name>UseTlsSwitch</name>
    <message>
        <location filename="../../ui/qml/widgets/UseTlsSwitch.qml" line="25"/>
        <location filename="../../ui/qml/widgets/UseTlsSwitch.qml" line="33"/>
        <source>Use TLS</source>
        <translation>استخدام TLS</translation>
    </message>
</context>
<context>
    <name>ZipText</name>
    <message>
        <location filename="../../core/archive/zip_archive.cpp" line="39"/>
        <source>Not a zip archive</source>
        <translation>ليس أرشيف ZIP</translation>
    </message>
    <message>
        <location filename="../../core/archive/zip_archive.cpp" line="41"/>
        <source>Zip archive inconsistent</source>
        <translation>أرشيف ZIP غير متّسق</translation>
    </message>
    <message>
        <location filename="../../core/archive/zip_archive.cpp" line="43"/>
        <source>Can&apos;t open file</source>
        <translation>تعذّر فتح الملف</translation>
    </message>
    <message>
        <location filename="../../core/archive/zip_archive.cpp" line="45"/>
        <source>No such file</source>
        <translation>لا يوجد ملف بهذا الاسم</translation>
    </message>
    <message>
        <location filename="../../core/archive/zip_archive.cpp" line="47"/>
        <source>Read error</source>
        <translation>خطأ في القراءة</translation>
    </message>
    <message>
        <location filename="../../core/archive/zip_archive.cpp" line="49"/>
        <source>Premature end of file</source>
        <translation>انتهى الملف قبل أوانه</translation>
    </message>
    <message>
        <location filename="../../core/archive/zip_archive.cpp" line="266"/>
        <location filename="../../core/archive/zip_archive.cpp" line="277"/>
        <source>Cannot decode ZIP archive %1: %2</source>
        <translation>تعذّر فك ترميز أرشيف ZIP ⁦%1⁩: %2</translation>
    </message>
    <message>
        <location filename="../../core/archive/zip_archive.cpp" line="271"/>
        <source>ZIP archive %1 has too many entries (%2)</source>
        <translation>يحتوي أرشيف ZIP ⁦%1⁩ على عدد كبير جدًا من العناصر (%2)</translation>
    </message>
    <message>
        <location filename="../../core/archive/zip_archive.cpp" line="286"/>
        <source>ZIP archive %1 expands to more than %2 bytes</source>
        <translation>يتجاوز حجم أرشيف ZIP ⁦%1⁩ بعد فكّه %2 بايت</translation>
    </message>
    <message>
        <location filename="../../core/archive/zip_archive.cpp" line="296"/>
        <source>ZIP archive %1 expands too far: %2 bytes from an archive of %3 bytes</source>
        <translation>يتضخّم أرشيف ZIP ⁦%1⁩ بإفراط: %2 بايت من أرشيف حجمه %3 بايت</translation>
    </message>
    <message>
        <location filename="../../core/archive/zip_archive.cpp" line="320"/>
        <source>Unsupported zip compression method %1</source>
        <translation>طريقة ضغط ZIP غير مدعومة %1</translation>
    </message>
    <message>
        <location filename="../../core/archive/zip_archive.cpp" line="322"/>
        <source>Encrypted ZIP entries are not supported: %1</source>
        <translation>عناصر ZIP المشفّرة غير مدعومة: ⁦%1⁩</translation>
    </message>
    <message>
        <location filename="../../core/archive/zip_archive.cpp" line="326"/>
        <location filename="../../core/archive/zip_archive.cpp" line="337"/>
        <source>Cannot decompress %1: %2</source>
        <translation>تعذّر فك ضغط ⁦%1⁩: %2</translation>
    </message>
    <message>
        <location filename="../../core/archive/zip_archive.cpp" line="344"/>
        <source>ZIP entry %1 holds more data than its declared %2 bytes</source>
        <translation>يحتوي عنصر ZIP ⁦%1⁩ على بيانات أكثر من %2 بايت المعلنة</translation>
    </message>
    <message>
        <location filename="../../core/archive/zip_archive.cpp" line="350"/>
        <source>ZIP entry %1 holds %2 bytes instead of its declared %3</source>
        <translation>يحتوي عنصر ZIP ⁦%1⁩ على %2 بايت بدلًا من %3 المعلنة</translation>
    </message>
</context>
<context>
    <name>vexo::AppLocalizations</name>
    <message>
        <location filename="../app_localizations.cpp" line="80"/>
        <source>Address: %1</source>
        <translation>عنوان %1</translation>
    </message>
    <message numerus="yes">
        <location filename="../app_localizations.cpp" line="85"/>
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
        <location filename="../app_localizations.cpp" line="90"/>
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
        <location filename="../app_localizations.cpp" line="91"/>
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
        <location filename="../app_localizations.cpp" line="96"/>
        <source>Error saving settings: %1</source>
        <translation>خطأ في حفظ الإعدادات: %1</translation>
    </message>
    <message>
        <location filename="../app_localizations.cpp" line="101"/>
        <source>Failed to create certificates: %1</source>
        <translation>فشل في إنشاء الشهادات: %1</translation>
    </message>
    <message>
        <location filename="../app_localizations.cpp" line="106"/>
        <source>Failed to create template: %1</source>
        <translation>فشل في إنشاء القالب: %1</translation>
    </message>
    <message>
        <location filename="../app_localizations.cpp" line="111"/>
        <source>Failed to export content: %1</source>
        <translation>فشل تصدير المحتوى: %1</translation>
    </message>
    <message>
        <location filename="../app_localizations.cpp" line="116"/>
        <source>Failed to process CSV file: %1</source>
        <translation>فشل في معالجة ملف CSV: %1</translation>
    </message>
    <message>
        <location filename="../app_localizations.cpp" line="121"/>
        <source>Failed to update tags: %1</source>
        <translation>فشل تحديث العلامات: %1</translation>
    </message>
    <message numerus="yes">
        <location filename="../app_localizations.cpp" line="126"/>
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
        <location filename="../app_localizations.cpp" line="131"/>
        <source>Selected file: %1</source>
        <translation>الملف المحدد: %1</translation>
    </message>
    <message>
        <location filename="../app_localizations.cpp" line="137"/>
        <source>Template downloaded to: %1
You can open it with any spreadsheet application.</source>
        <translation>تم تنزيل القالب إلى: %1
يمكنك فتحه بأي تطبيق جدول بيانات.</translation>
    </message>
    <message>
        <location filename="../app_localizations.cpp" line="143"/>
        <source>Verification error: %1</source>
        <translation>خطأ في التحقق: %1</translation>
    </message>
    <message>
        <location filename="../app_localizations.cpp" line="148"/>
        <source>Processing: %1 of %2</source>
        <translation>جاري المعالجة: %1 من %2</translation>
    </message>
</context>
<context>
    <name>vexo::ArchiveCheckProvider</name>
    <message>
        <location filename="../../providers/archive_check_provider.cpp" line="162"/>
        <source>There is no signature to trust</source>
        <translation>لا يوجد توقيع للوثوق به</translation>
    </message>
    <message>
        <location filename="../../providers/archive_check_provider.cpp" line="248"/>
        <source>Only a file that matches its recorded hash can be opened</source>
        <translation>لا يمكن فتح إلا ملف يطابق الهاش المسجل له</translation>
    </message>
    <message>
        <location filename="../../providers/archive_check_provider.cpp" line="256"/>
        <source>Cannot create a temporary folder</source>
        <translation>تعذر إنشاء مجلد مؤقت</translation>
    </message>
    <message>
        <location filename="../../providers/archive_check_provider.cpp" line="259"/>
        <source>No program is set up to open %1</source>
        <translation>لا يوجد برنامج مُعد لفتح %1</translation>
    </message>
    <message>
        <location filename="../../providers/archive_check_provider.cpp" line="138"/>
        <source>Read from the certificate data code: compare the data below with the printed page before you rely on it.</source>
        <translation>قُرئت من رمز بيانات الشهادة: قارن البيانات أدناه بالصفحة المطبوعة قبل أن تعتمد عليها.</translation>
    </message>
    <message>
        <location filename="../../providers/archive_check_provider.cpp" line="142"/>
        <source>Only a verify code was found: it names the certificate by its hash and proves nothing of the text printed beside it.</source>
        <translation>لم يُعثر إلا على رمز تحقق: فهو يسمّي الشهادة بهاشها، ولا يثبت شيئًا عن النص المطبوع بجانبه.</translation>
    </message>
</context>
<context>
    <name>vexo::CertificatePreviewItem</name>
    <message>
        <location filename="../../ui/certificate_preview_item.cpp" line="23"/>
        <source>Your institution</source>
        <translation>مؤسستك</translation>
    </message>
    <message>
        <location filename="../../ui/certificate_preview_item.cpp" line="26"/>
        <source>Sample certificate</source>
        <translation>شهادة نموذجية</translation>
    </message>
    <message>
        <location filename="../../ui/certificate_preview_item.cpp" line="29"/>
        <source>Recipient&apos;s Name</source>
        <translation>اسم الحاصل على الشهادة</translation>
    </message>
    <message>
        <location filename="../../ui/certificate_preview_item.cpp" line="31"/>
        <source>Course or achievement</source>
        <translation>الدورة أو الإنجاز</translation>
    </message>
</context>
<context>
    <name>vexo::CertificatePrinter</name>
    <message>
        <location filename="../../providers/certificate_printer.cpp" line="94"/>
        <source>The certificate %1 is no longer in the store</source>
        <translation>الشهادة %1 لم تعد في المخزن</translation>
    </message>
    <message>
        <location filename="../../providers/certificate_printer.cpp" line="100"/>
        <source>No certificates selected</source>
        <translation>لم يتم تحديد شهادات</translation>
    </message>
    <message>
        <location filename="../../providers/certificate_printer.cpp" line="127"/>
        <source>The printer did not start</source>
        <translation>تعذر بدء الطابعة</translation>
    </message>
    <message>
        <location filename="../../providers/certificate_printer.cpp" line="176"/>
        <source>No file selected</source>
        <translation>لم يتم تحديد ملف</translation>
    </message>
    <message>
        <location filename="../../providers/certificate_printer.cpp" line="226"/>
        <source>The print dialogs cannot be shown here</source>
        <translation>لا يمكن عرض نوافذ الطباعة هنا</translation>
    </message>
</context>
<context>
    <name>vexo::ElectrumProvider</name>
    <message>
        <location filename="../../providers/electrum_provider.cpp" line="86"/>
        <source>%1: owner %2, creator %3, %4 reputation points</source>
        <translation>%1: المالك %2، المنشئ %3، %4 نقاط سمعة</translation>
    </message>
    <message>
        <location filename="../../providers/electrum_provider.cpp" line="90"/>
        <source>%1: no profile</source>
        <translation>%1: لا يوجد ملف شخصي</translation>
    </message>
    <message>
        <location filename="../../providers/electrum_provider.cpp" line="94"/>
        <source>%1: could not be asked: %2</source>
        <translation>%1: تعذّر السؤال: %2</translation>
    </message>
    <message>
        <location filename="../../providers/electrum_provider.cpp" line="140"/>
        <source>No node could be asked: %1</source>
        <translation>تعذّر سؤال أي عقدة: %1</translation>
    </message>
    <message>
        <location filename="../../providers/electrum_provider.cpp" line="141"/>
        <source>The nodes disagree: %1</source>
        <translation>العقد غير متفقة: %1</translation>
    </message>
    <message>
        <location filename="../../providers/electrum_provider.cpp" line="160"/>
        <source>Exception: %1</source>
        <translation>خطأ: %1</translation>
    </message>
</context>
<context>
    <name>vexo::ElectrumService</name>
    <message>
        <location filename="../../net/chain_lookup.cpp" line="85"/>
        <location filename="../../net/electrum_service.cpp" line="144"/>
        <source>Electrum server credentials not initialized</source>
        <translation>لم تُضبط بيانات اعتماد خادم Electrum</translation>
    </message>
    <message>
        <location filename="../../net/electrum_service.cpp" line="25"/>
        <source>%1 s</source>
        <translation>%1 ث</translation>
    </message>
    <message>
        <location filename="../../net/electrum_service.cpp" line="26"/>
        <source>%1 ms</source>
        <translation>%1 مللي ث</translation>
    </message>
    <message>
        <location filename="../../net/electrum_service.cpp" line="33"/>
        <source>%1 MiB</source>
        <translation>%1 م.ب</translation>
    </message>
    <message>
        <location filename="../../net/electrum_service.cpp" line="34"/>
        <source>%1 bytes</source>
        <translation>%1 بايت</translation>
    </message>
    <message>
        <location filename="../../net/electrum_service.cpp" line="71"/>
        <source>Cancelled</source>
        <translation>أُلغي</translation>
    </message>
    <message>
        <location filename="../../net/electrum_service.cpp" line="129"/>
        <location filename="../../net/electrum_service.cpp" line="134"/>
        <source>Failed to verify profile: %1</source>
        <translation>فشل التحقق من الملف الشخصي: %1</translation>
    </message>
    <message>
        <location filename="../../net/electrum_service.cpp" line="148"/>
        <source>Failed to connect to Electrum server: %1</source>
        <translation>فشل الاتصال بخادم Electrum: %1</translation>
    </message>
    <message>
        <location filename="../../net/electrum_service.cpp" line="170"/>
        <source>Port %1 is out of range</source>
        <translation>المنفذ %1 خارج النطاق المسموح</translation>
    </message>
    <message>
        <location filename="../../net/electrum_service.cpp" line="189"/>
        <source>Connection timed out after %1</source>
        <translation>انتهت مهلة الاتصال بعد %1</translation>
    </message>
    <message>
        <location filename="../../net/electrum_service.cpp" line="212"/>
        <source>The certificate of %1 has changed: pinned SHA-256 %2, now %3. Accept the new certificate in the settings only if you trust it</source>
        <translation>تغيّرت شهادة %1: بصمة SHA-256 المثبّتة %2، والحالية %3. لا تقبل الشهادة الجديدة في الإعدادات إلا إذا كنت تثق بها</translation>
    </message>
    <message>
        <location filename="../../net/electrum_service.cpp" line="262"/>
        <source>Not connected to Electrum server</source>
        <translation>غير متصل بخادم Electrum</translation>
    </message>
    <message>
        <location filename="../../net/electrum_service.cpp" line="275"/>
        <source>Failed to send request: %1</source>
        <translation>فشل إرسال الطلب: %1</translation>
    </message>
    <message>
        <location filename="../../net/electrum_service.cpp" line="307"/>
        <source>Reply line longer than %1</source>
        <translation>سطر الرد أطول من %1</translation>
    </message>
    <message>
        <location filename="../../net/electrum_service.cpp" line="343"/>
        <source>No reply from the server within %1</source>
        <translation>لم يردّ الخادم خلال %1</translation>
    </message>
    <message>
        <location filename="../../net/electrum_service.cpp" line="351"/>
        <source>Connection closed</source>
        <translation>أُغلق الاتصال</translation>
    </message>
    <message>
        <location filename="../../net/profile_answer.cpp" line="17"/>
        <source>The profile is not a JSON object</source>
        <translation>الملف الشخصي ليس كائن JSON</translation>
    </message>
    <message>
        <location filename="../../net/profile_answer.cpp" line="26"/>
        <source>The answer is the profile of %1, not of %2</source>
        <translation>الرد هو الملف الشخصي لـ %1 وليس لـ %2</translation>
    </message>
    <message>
        <location filename="../../net/profile_answer.cpp" line="35"/>
        <source>The answer has none of the members of a profile (owner, creator, rps)</source>
        <translation>لا يحتوي الرد على أي من عناصر الملف الشخصي (owner، creator، rps)</translation>
    </message>
</context>
<context>
    <name>vexo::SettingsProvider</name>
    <message>
        <location filename="../../settings/settings_provider.cpp" line="464"/>
        <source>A key&apos;s fingerprint is 20 hexadecimal digits, such as 3F2A 91C0 5B7E D4A8 0C61</source>
        <translation>بصمة المفتاح 20 خانة ست عشرية، مثل 3F2A 91C0 5B7E D4A8 0C61</translation>
    </message>
    <message>
        <location filename="../../settings/settings_provider.cpp" line="466"/>
        <source>Give the issuer a name, such as the institution and office</source>
        <translation>أعطِ الجهة المصدرة اسمًا، مثل المؤسسة والمكتب</translation>
    </message>
    <message>
        <location filename="../../settings/settings_provider.cpp" line="471"/>
        <location filename="../../settings/settings_provider.cpp" line="482"/>
        <source>The trusted issuers could not be saved: %1</source>
        <translation>تعذر حفظ جهات الإصدار الموثوقة: %1</translation>
    </message>
</context>
<context>
    <name>vexo::SigningProvider</name>
    <message>
        <location filename="../../settings/signing_provider.cpp" line="98"/>
        <source>Cannot read %1: %2</source>
        <translation>تعذرت قراءة %1: %2</translation>
    </message>
    <message>
        <location filename="../../settings/signing_provider.cpp" line="101"/>
        <source>The file is not a passphrase-protected key file</source>
        <translation>الملف ليس ملف مفتاح محميًا بعبارة مرور</translation>
    </message>
    <message>
        <location filename="../../settings/signing_provider.cpp" line="106"/>
        <source>The passphrase is wrong, or the key file is damaged</source>
        <translation>عبارة المرور خاطئة، أو ملف المفتاح تالف</translation>
    </message>
    <message>
        <location filename="../../settings/signing_provider.cpp" line="116"/>
        <location filename="../../settings/signing_provider.cpp" line="130"/>
        <source>No signing key is set up</source>
        <translation>لم يتم إعداد مفتاح توقيع</translation>
    </message>
    <message>
        <location filename="../../settings/signing_provider.cpp" line="118"/>
        <source>A key file needs a passphrase</source>
        <translation>يحتاج ملف المفتاح إلى عبارة مرور</translation>
    </message>
</context>
</TS>
