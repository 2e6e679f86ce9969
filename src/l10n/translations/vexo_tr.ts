<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR">
<context>
    <name>AddressQRDialog</name>
    <message>
        <location filename="../../ui/qml/dialogs/AddressQRDialog.qml" line="28"/>
        <source>Support Address</source>
        <translation>Destek Adresi</translation>
    </message>
    <message>
        <location filename="../../ui/qml/dialogs/AddressQRDialog.qml" line="28"/>
        <source>Verify Address</source>
        <translation>Adresi Doğrula</translation>
    </message>
    <message>
        <location filename="../../ui/qml/dialogs/AddressQRDialog.qml" line="29"/>
        <source>Hash</source>
        <translation>Hash Değeri</translation>
    </message>
    <message>
        <location filename="../../ui/qml/dialogs/AddressQRDialog.qml" line="29"/>
        <source>Support</source>
        <translation>Destek</translation>
    </message>
    <message>
        <location filename="../../ui/qml/dialogs/AddressQRDialog.qml" line="29"/>
        <source>Verify</source>
        <translation>Doğrula</translation>
    </message>
    <message>
        <location filename="../../ui/qml/dialogs/AddressQRDialog.qml" line="30"/>
        <source>Address Hash</source>
        <translation>Adres Hash&apos;i</translation>
    </message>
    <message>
        <location filename="../../ui/qml/dialogs/AddressQRDialog.qml" line="36"/>
        <source>Copy</source>
        <translation>Kopyala</translation>
    </message>
    <message>
        <location filename="../../ui/qml/dialogs/AddressQRDialog.qml" line="43"/>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
</context>
<context>
    <name>AppBar</name>
    <message>
        <location filename="../../ui/qml/widgets/AppBar.qml" line="31"/>
        <source>Back</source>
        <translation>Geri</translation>
    </message>
</context>
<context>
    <name>AppChip</name>
    <message>
        <location filename="../../ui/qml/widgets/AppChip.qml" line="51"/>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
</context>
<context>
    <name>ArchiveAmbiguities</name>
    <message>
        <location filename="../../core/archive/archive_ambiguities.cpp" line="25"/>
        <source>the archive holds %1 entries named %2</source>
        <translation>arşivde %2 adlı %1 girdi var</translation>
    </message>
    <message>
        <location filename="../../core/archive/archive_ambiguities.cpp" line="38"/>
        <source>metadata.json has the member &quot;%1&quot; twice in one object</source>
        <translation>metadata.json dosyasında bir nesnede &quot;%1&quot; üyesi iki kez geçiyor</translation>
    </message>
</context>
<context>
    <name>ArchiveCheckProvider</name>
    <message>
        <location filename="../../providers/received_check_run.cpp" line="42"/>
        <source>No certificate archives, PDFs or images were found in this folder</source>
        <translation>Bu klasörde sertifika arşivi, PDF ya da görüntü bulunamadı</translation>
    </message>
</context>
<context>
    <name>ArchiveCheckReport</name>
    <message>
        <location filename="../../core/check/archive_check_report.cpp" line="62"/>
        <source>Readable archive</source>
        <translation>Okunabilir arşiv</translation>
    </message>
    <message>
        <location filename="../../core/check/archive_check_report.cpp" line="87"/>
        <source>%1 does not match its recorded hash</source>
        <translation>%1 kayıtlı hash değeriyle eşleşmiyor</translation>
    </message>
    <message>
        <location filename="../../core/check/archive_check_report.cpp" line="90"/>
        <source>%1 is missing from the archive</source>
        <translation>%1 arşivde yok</translation>
    </message>
    <message>
        <location filename="../../core/check/archive_check_report.cpp" line="92"/>
        <source>%1 cannot be read: %2</source>
        <translation>%1 okunamıyor: %2</translation>
    </message>
    <message>
        <location filename="../../core/check/archive_check_report.cpp" line="103"/>
        <source>Attached files</source>
        <translation>Ekli dosyalar</translation>
    </message>
    <message>
        <location filename="../../core/check/archive_check_report.cpp" line="55"/>
        <source>Not checked: the archive cannot be read</source>
        <translation>Denetlenmedi: arşiv okunamıyor</translation>
    </message>
    <message>
        <location filename="../../core/check/archive_check_report.cpp" line="120"/>
        <source>The archive has no attached files</source>
        <translation>Arşivde ekli dosya yok</translation>
    </message>
    <message>
        <location filename="../../core/check/archive_check_report.cpp" line="157"/>
        <source>Certificate data</source>
        <translation>Sertifika verileri</translation>
    </message>
    <message>
        <location filename="../../core/check/archive_check_report.cpp" line="162"/>
        <source>Valid under the standard %1</source>
        <translation>%1 standardına göre geçerli</translation>
    </message>
    <message>
        <location filename="../../core/check/archive_check_report.cpp" line="172"/>
        <location filename="../../received/received_check.cpp" line="117"/>
        <location filename="../../received/received_check.cpp" line="136"/>
        <source>Certificate hash</source>
        <translation>Sertifika hash&apos;i</translation>
    </message>
    <message>
        <location filename="../../core/check/archive_check_report.cpp" line="177"/>
        <location filename="../../received/received_check.cpp" line="118"/>
        <source>Not checked: the certificate data is not valid</source>
        <translation>Denetlenmedi: sertifika verileri geçerli değil</translation>
    </message>
    <message>
        <location filename="../../core/check/archive_check_report.cpp" line="180"/>
        <source>The data gives the recorded hash %1</source>
        <translation>Veriler kayıtlı hash değerini veriyor: %1</translation>
    </message>
    <message>
        <location filename="../../core/check/archive_check_report.cpp" line="184"/>
        <source>The archive records %1, but the data gives %2: this is not the certificate that was registered</source>
        <translation>Arşiv %1 kaydediyor, ancak veriler %2 veriyor: bu, kaydedilen sertifika değil</translation>
    </message>
    <message>
        <location filename="../../core/check/archive_check_report.cpp" line="189"/>
        <source>no hash</source>
        <translation>hash yok</translation>
    </message>
    <message>
        <location filename="../../core/check/archive_check_report.cpp" line="435"/>
        <location filename="../../core/check/archive_check_report.cpp" line="484"/>
        <source>Registration on the chain</source>
        <translation>Zincirdeki kayıt</translation>
    </message>
    <message>
        <location filename="../../core/check/archive_check_report.cpp" line="379"/>
        <source>Registered: owner %1, creator %2, %3 reputation points</source>
        <translation>Kayıtlı: sahip %1, oluşturan %2, %3 itibar puanı</translation>
    </message>
    <message>
        <location filename="../../core/check/archive_check_report.cpp" line="369"/>
        <source>Not registered: owner %1, creator %2, %3 reputation points</source>
        <translation>Kayıtlı değil: sahip %1, oluşturan %2, %3 itibar puanı</translation>
    </message>
    <message>
        <location filename="../../core/check/archive_check_report.cpp" line="364"/>
        <source>not set</source>
        <translation>ayarlanmadı</translation>
    </message>
    <message>
        <location filename="../../core/check/archive_check_report.cpp" line="385"/>
        <source>Not registered: the node %1 has no profile for %2</source>
        <translation>Kayıtlı değil: %1 düğümünde %2 için profil yok</translation>
    </message>
    <message>
        <location filename="../../core/check/archive_check_report.cpp" line="391"/>
        <source>The node %1 could not be asked: %2</source>
        <translation>%1 düğümüne sorulamadı: %2</translation>
    </message>
    <message>
        <location filename="../../core/check/archive_check_report.cpp" line="485"/>
        <source>Not asked: the archive did not pass the checks above</source>
        <translation>Sorulmadı: arşiv yukarıdaki denetimlerden geçmedi</translation>
    </message>
    <message>
        <location filename="../../core/check/archive_check_report.cpp" line="297"/>
        <source>Checking…</source>
        <translation>Denetleniyor…</translation>
    </message>
    <message>
        <location filename="../../core/check/archive_check_report.cpp" line="299"/>
        <source>Verified</source>
        <translation>Doğrulandı</translation>
    </message>
    <message>
        <location filename="../../core/check/archive_check_report.cpp" line="301"/>
        <source>Intact</source>
        <translation>Bozulmamış</translation>
    </message>
    <message>
        <location filename="../../core/check/archive_check_report.cpp" line="303"/>
        <source>Not registered</source>
        <translation>Kayıtlı değil</translation>
    </message>
    <message>
        <location filename="../../core/check/archive_check_report.cpp" line="305"/>
        <source>Altered</source>
        <translation>Değiştirilmiş</translation>
    </message>
    <message>
        <location filename="../../core/check/archive_check_report.cpp" line="307"/>
        <source>Could not check</source>
        <translation>Denetlenemedi</translation>
    </message>
    <message>
        <location filename="../../core/check/archive_check_report.cpp" line="321"/>
        <source>The checks are running.</source>
        <translation>Denetimler sürüyor.</translation>
    </message>
    <message>
        <location filename="../../core/check/archive_check_report.cpp" line="324"/>
        <source>This certificate is registered on the chain, and nothing in it was changed.</source>
        <translation>Bu sertifika zincirde kayıtlı ve içinde hiçbir şey değiştirilmemiş.</translation>
    </message>
    <message>
        <location filename="../../core/check/archive_check_report.cpp" line="332"/>
        <source>Nothing in this certificate was changed; its registration was not looked up.</source>
        <translation>Bu sertifikada hiçbir şey değiştirilmemiş; kaydı sorgulanmadı.</translation>
    </message>
    <message>
        <location filename="../../core/check/archive_check_report.cpp" line="338"/>
        <source>The chain holds no registration for this certificate.</source>
        <translation>Zincirde bu sertifika için kayıt yok.</translation>
    </message>
    <message>
        <location filename="../../core/check/archive_check_report.cpp" line="340"/>
        <source>This archive is damaged or was changed after it was exported. Do not rely on it.</source>
        <translation>Bu arşiv bozuk ya da dışa aktarıldıktan sonra değiştirilmiş. Ona güvenmeyin.</translation>
    </message>
    <message>
        <location filename="../../core/check/archive_check_report.cpp" line="343"/>
        <source>The node could not be asked whether this certificate is registered. This is not the same as not registered: try again later or check the node settings.</source>
        <translation>Düğüme bu sertifikanın kayıtlı olup olmadığı sorulamadı. Bu, kayıtlı olmamakla aynı şey değildir: daha sonra yeniden deneyin ya da düğüm ayarlarını denetleyin.</translation>
    </message>
    <message>
        <location filename="../../core/check/archive_check_report.cpp" line="384"/>
        <source>Not registered: no profile for this hash</source>
        <translation>Kayıtlı değil: bu hash için profil yok</translation>
    </message>
    <message>
        <location filename="../../core/check/archive_check_report.cpp" line="390"/>
        <source>Could not be asked: %1</source>
        <translation>Sorgulanamadı: %1</translation>
    </message>
    <message>
        <location filename="../../core/check/archive_check_report.cpp" line="465"/>
        <source>The nodes disagree:</source>
        <translation>Düğümler farklı yanıt veriyor:</translation>
    </message>
    <message>
        <location filename="../../core/check/archive_check_report.cpp" line="309"/>
        <source>The nodes disagree</source>
        <translation>Düğümler farklı yanıt veriyor</translation>
    </message>
    <message>
        <location filename="../../core/check/archive_check_report.cpp" line="347"/>
        <source>The nodes asked give different answers about this certificate, so its registration cannot be trusted. At least one of them is wrong or was tampered with: compare their answers below.</source>
        <translation>Sorgulanan düğümler bu sertifika için farklı yanıtlar veriyor; bu yüzden kaydına güvenilemez. En az biri yanlış ya da yanıtı değiştirilmiş: aşağıdaki yanıtlarını karşılaştırın.</translation>
    </message>
    <message>
        <location filename="../../core/check/archive_check_report.cpp" line="77"/>
        <source>Certificate id %1; entries in the archive: %2</source>
        <translation>Sertifika kimliği %1; arşivdeki öğeler: %2</translation>
    </message>
    <message>
        <location filename="../../core/check/archive_check_report.cpp" line="129"/>
        <source>Every file matches the hash its issuer signed (files checked: %1)</source>
        <translation>Her dosya, düzenleyenin imzaladığı hash değeriyle eşleşiyor (denetlenen dosya: %1)</translation>
    </message>
    <message>
        <location filename="../../core/check/archive_check_report.cpp" line="135"/>
        <source>Every file matches the hash the signature covers, but the signing key is not one you trust (files checked: %1)</source>
        <translation>Her dosya imzanın kapsadığı hash değeriyle eşleşiyor, ancak imzalayan anahtar güvendiğiniz bir anahtar değil (denetlenen dosya: %1)</translation>
    </message>
    <message>
        <location filename="../../core/check/archive_check_report.cpp" line="145"/>
        <source>Every file matches the hash the archive lists for it; the registration does not cover attached files (files checked: %1)</source>
        <translation>Her dosya, arşivin kendisi için listelediği hash değeriyle eşleşiyor; kayıt ekli dosyaları kapsamaz (denetlenen dosya: %1)</translation>
    </message>
    <message>
        <location filename="../../core/check/archive_check_report.cpp" line="198"/>
        <source>Issuer signature</source>
        <translation>Düzenleyen imzası</translation>
    </message>
    <message>
        <location filename="../../core/check/archive_check_report.cpp" line="206"/>
        <source>Not signed: nothing in the archive says who issued it, and anyone could have made it</source>
        <translation>İmzasız: arşivde onu kimin düzenlediğini gösteren hiçbir şey yok, herkes hazırlamış olabilir</translation>
    </message>
    <message>
        <location filename="../../core/check/archive_check_report.cpp" line="216"/>
        <source>The signature of the key %1 does not match: the certificate or its files were changed after it was signed</source>
        <translation>%1 anahtarının imzası eşleşmiyor: sertifika ya da dosyaları imzalandıktan sonra değiştirilmiş</translation>
    </message>
    <message>
        <location filename="../../core/check/archive_check_report.cpp" line="224"/>
        <source>Signed by a key you have not marked as trusted: %1</source>
        <translation>Güvenilir olarak işaretlemediğiniz bir anahtarla imzalanmış: %1</translation>
    </message>
    <message>
        <location filename="../../core/check/archive_check_report.cpp" line="230"/>
        <source>Signed by %1, a trusted issuer (key %2)</source>
        <translation>Güvenilir bir düzenleyen olan %1 tarafından imzalanmış (anahtar %2)</translation>
    </message>
    <message>
        <location filename="../../core/check/archive_check_report.cpp" line="326"/>
        <source>The certificate data is registered on the chain and was not changed. The attached files only match the archive&apos;s own list, which neither the registration nor a trusted issuer&apos;s signature covers.</source>
        <translation>Sertifika verileri zincirde kayıtlı ve değiştirilmemiş. Ekli dosyalar yalnızca arşivin kendi listesiyle eşleşiyor; bu listeyi ne kayıt ne de güvenilir bir düzenleyenin imzası kapsıyor.</translation>
    </message>
    <message>
        <location filename="../../core/check/archive_check_report.cpp" line="334"/>
        <source>The certificate data matches its hash; its registration was not looked up. The attached files only match the archive&apos;s own list, which no trusted issuer&apos;s signature covers.</source>
        <translation>Sertifika verileri hash değeriyle eşleşiyor; kaydına bakılmadı. Ekli dosyalar yalnızca arşivin kendi listesiyle eşleşiyor; bu listeyi hiçbir güvenilir düzenleyenin imzası kapsamıyor.</translation>
    </message>
    <message>
        <location filename="../../core/check/archive_check_report.cpp" line="529"/>
        <source>This hash is registered</source>
        <translation>Bu hash kayıtlı</translation>
    </message>
    <message>
        <location filename="../../core/check/archive_check_report.cpp" line="530"/>
        <source>Only the hash was looked up: this says nothing about a certificate&apos;s text or files. Check the archive itself to see whether it holds this certificate unchanged.</source>
        <translation>Yalnızca hash değerine bakıldı: bu, bir sertifikanın metni ya da dosyaları hakkında hiçbir şey söylemez. Bu sertifikayı değiştirilmeden içerip içermediğini görmek için arşivin kendisini denetleyin.</translation>
    </message>
    <message>
        <location filename="../../core/check/archive_check_report.cpp" line="535"/>
        <source>The chain holds no registration for this hash.</source>
        <translation>Zincirde bu hash için bir kayıt yok.</translation>
    </message>
    <message>
        <location filename="../../core/check/archive_check_report.cpp" line="72"/>
        <source>Other programs would read this archive differently: %1</source>
        <translation>Diğer programlar bu arşivi farklı okur: %1</translation>
    </message>
    <message>
        <location filename="../../core/check/archive_check_report.cpp" line="251"/>
        <source>The archive&apos;s name &quot;%1&quot; does not mention the recipient %2 of the certified data; the name is a label the check does not cover</source>
        <translation>Arşivin adı &quot;%1&quot; sertifikalı verilerdeki alıcı %2 kişisinden söz etmiyor; ad, denetimin kapsamadığı bir etikettir</translation>
    </message>
    <message>
        <location filename="../../core/check/archive_check_report.cpp" line="258"/>
        <source>The archive&apos;s description &quot;%1&quot; differs from the certified description &quot;%2&quot;; it is a label the check does not cover</source>
        <translation>Arşivin açıklaması &quot;%1&quot; sertifikalı açıklamadan &quot;%2&quot; farklı; bu, denetimin kapsamadığı bir etikettir</translation>
    </message>
    <message>
        <location filename="../../core/check/archive_check_report.cpp" line="274"/>
        <source>The certified field %1 holds characters that change the order in which text is shown (%2): read it as its characters, not as it looks</source>
        <translation>Sertifikalı %1 alanı, metnin gösterilme sırasını değiştiren karakterler içeriyor (%2): alanı göründüğü gibi değil, karakterleriyle okuyun</translation>
    </message>
    <message>
        <location filename="../../core/check/archive_check_report.cpp" line="374"/>
        <source>Registered by %1: owner %2, creator %3, %4 reputation points</source>
        <translation>%1 tarafından kayıtlı: sahip %2, oluşturan %3, %4 itibar puanı</translation>
    </message>
    <message>
        <location filename="../../core/check/archive_check_report.cpp" line="453"/>
        <source>Registered, but not by %1, who signed this archive: neither the owner nor the creator is one of its addresses</source>
        <translation>Kayıtlı, ancak bu arşivi imzalayan %1 tarafından değil: ne sahip ne de oluşturan onun adreslerinden biri</translation>
    </message>
    <message>
        <location filename="../../core/check/archive_check_report.cpp" line="510"/>
        <source>Not registered by its issuer</source>
        <translation>Düzenleyeni tarafından kaydedilmemiş</translation>
    </message>
    <message>
        <location filename="../../core/check/archive_check_report.cpp" line="511"/>
        <source>The chain holds a registration for this certificate, but not by %1, the trusted issuer who signed it: someone else registered it. Do not take the registration as the issuer&apos;s.</source>
        <translation>Zincirde bu sertifika için bir kayıt var, ancak onu imzalayan güvenilir düzenleyen %1 tarafından değil: başka biri kaydetmiş. Bu kaydı düzenleyenin kaydı saymayın.</translation>
    </message>
</context>
<context>
    <name>ArchiveCheckScreen</name>
    <message>
        <location filename="../../ui/qml/screens/ArchiveCheckScreen.qml" line="16"/>
        <source>Check a certificate</source>
        <translation>Sertifika denetle</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ArchiveCheckScreen.qml" line="82"/>
        <source>Enter a certificate hash: 64 hexadecimal digits, or a scanned UR:VERIFY-PROFILE/… or UR:SEND-RPS/… text</source>
        <translation>Bir sertifika hash&apos;i girin: 64 onaltılık basamak ya da taranmış bir UR:VERIFY-PROFILE/… veya UR:SEND-RPS/… metni</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ArchiveCheckScreen.qml" line="130"/>
        <source>Certificate archives (*.pcontent *.PCONTENT)</source>
        <translation>Sertifika arşivleri (*.pcontent *.PCONTENT)</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ArchiveCheckScreen.qml" line="133"/>
        <source>All files (*)</source>
        <translation>Tüm dosyalar (*)</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ArchiveCheckScreen.qml" line="187"/>
        <source>or paste a certificate hash</source>
        <translation>ya da bir sertifika hash&apos;i yapıştırın</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ArchiveCheckScreen.qml" line="196"/>
        <source>Check hash</source>
        <translation>Hash&apos;i denetle</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ArchiveCheckScreen.qml" line="451"/>
        <source>Checks</source>
        <translation>Denetimler</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ArchiveCheckScreen.qml" line="494"/>
        <source>%1: could not check</source>
        <translation>%1: denetlenemedi</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ArchiveCheckScreen.qml" line="659"/>
        <source>Certificate Details</source>
        <translation>Sertifika Detayları</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ArchiveCheckScreen.qml" line="689"/>
        <source>Certificate Hash</source>
        <translation>Sertifika Hash&apos;i</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ArchiveCheckScreen.qml" line="695"/>
        <source>Hide what was hashed</source>
        <translation>Hash&apos;lenen veriyi gizle</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ArchiveCheckScreen.qml" line="695"/>
        <source>Show what was hashed</source>
        <translation>Hash&apos;lenen veriyi göster</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ArchiveCheckScreen.qml" line="731"/>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ArchiveCheckScreen.qml" line="738"/>
        <source>Save as PDF…</source>
        <translation>PDF olarak kaydet…</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ArchiveCheckScreen.qml" line="749"/>
        <source>Import into my store</source>
        <translation>Depoma aktar</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ArchiveCheckScreen.qml" line="519"/>
        <source>Issuer&apos;s name, e.g. the university and office</source>
        <translation>Düzenleyenin adı, örneğin üniversite ve birim</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ArchiveCheckScreen.qml" line="525"/>
        <source>Trust this issuer…</source>
        <translation>Bu düzenleyene güven…</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ArchiveCheckScreen.qml" line="757"/>
        <source>Import an altered archive?</source>
        <translation>Değiştirilmiş bir arşiv içe aktarılsın mı?</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ArchiveCheckScreen.qml" line="758"/>
        <source>This check failed: %1 Import it anyway?</source>
        <translation>Bu denetim başarısız oldu: %1 Yine de içe aktarılsın mı?</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ArchiveCheckScreen.qml" line="759"/>
        <source>IMPORT</source>
        <translation>İçe aktar</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ArchiveCheckScreen.qml" line="561"/>
        <source>Attached files</source>
        <translation>Ekli dosyalar</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ArchiveCheckScreen.qml" line="589"/>
        <source>Matches its recorded hash</source>
        <translation>Kayıtlı hash değeriyle eşleşiyor</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ArchiveCheckScreen.qml" line="590"/>
        <source>Does not match its recorded hash</source>
        <translation>Kayıtlı hash değeriyle eşleşmiyor</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ArchiveCheckScreen.qml" line="591"/>
        <source>Missing from the archive</source>
        <translation>Arşivde yok</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ArchiveCheckScreen.qml" line="592"/>
        <source>Cannot be read</source>
        <translation>Okunamıyor</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ArchiveCheckScreen.qml" line="593"/>
        <source>%1 bytes</source>
        <translation>%1 bayt</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ArchiveCheckScreen.qml" line="602"/>
        <source>Open</source>
        <translation>Aç</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ArchiveCheckScreen.qml" line="678"/>
        <source>Name (label, not checked)</source>
        <translation>Ad (etiket, denetlenmez)</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ArchiveCheckScreen.qml" line="684"/>
        <source>Description (label, not checked)</source>
        <translation>Açıklama (etiket, denetlenmez)</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ArchiveCheckScreen.qml" line="628"/>
        <source>The copy in your store</source>
        <translation>Deponuzdaki kopya</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ArchiveCheckScreen.qml" line="630"/>
        <source>This is the certificate with this hash as your store holds it; the check looked up its registration only.</source>
        <translation>Bu, deponuzda bu hash ile kayıtlı sertifikadır; denetim yalnızca kaydını sorguladı.</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ArchiveCheckScreen.qml" line="639"/>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message numerus="yes">
        <location filename="../../ui/qml/screens/ArchiveCheckScreen.qml" line="284"/>
        <source>%n file(s) checked. Choose a row to see its checks.</source>
        <translation>
            <numerusform>%n dosya denetlendi. Denetimlerini görmek için bir satır seçin.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ArchiveCheckScreen.qml" line="324"/>
        <source>attached archive</source>
        <translation>ekli arşiv</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ArchiveCheckScreen.qml" line="689"/>
        <source>Certificate Hash (recomputed offline)</source>
        <translation>Sertifika Hash&apos;i (çevrimdışı yeniden hesaplandı)</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ArchiveCheckScreen.qml" line="126"/>
        <source>Check certificates</source>
        <translation>Sertifikaları denetle</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ArchiveCheckScreen.qml" line="129"/>
        <source>Certificates: archives, PDFs and images (*.pcontent *.PCONTENT *.pdf *.PDF *.png *.PNG *.jpg *.JPG *.jpeg *.JPEG)</source>
        <translation>Sertifikalar: arşivler, PDF&apos;ler ve görüntüler (*.pcontent *.PCONTENT *.pdf *.PDF *.png *.PNG *.jpg *.JPG *.jpeg *.JPEG)</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ArchiveCheckScreen.qml" line="131"/>
        <source>PDF documents (*.pdf *.PDF)</source>
        <translation>PDF belgeleri (*.pdf *.PDF)</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ArchiveCheckScreen.qml" line="132"/>
        <source>PNG and JPEG images, photos and scans (*.png *.PNG *.jpg *.JPG *.jpeg *.JPEG)</source>
        <translation>PNG ve JPEG görüntüleri, fotoğraflar ve taramalar (*.png *.PNG *.jpg *.JPG *.jpeg *.JPEG)</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ArchiveCheckScreen.qml" line="140"/>
        <source>Check the certificates in a folder</source>
        <translation>Bir klasördeki sertifikaları denetle</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ArchiveCheckScreen.qml" line="169"/>
        <source>Choose files…</source>
        <translation>Dosya seçin…</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ArchiveCheckScreen.qml" line="176"/>
        <source>Choose a folder…</source>
        <translation>Klasör seçin…</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ArchiveCheckScreen.qml" line="216"/>
        <source>Choose what you were given, or drop it here: a .pcontent certificate archive, a PDF, a photo or scan of a printed certificate (PNG or JPEG), several of them or a folder. Each certificate found is checked for being intact and registered. Nothing is added to your store unless you import it.</source>
        <translation>Size verileni seçin ya da buraya bırakın: bir .pcontent sertifika arşivi, bir PDF, basılı bir sertifikanın fotoğrafı ya da taraması (PNG veya JPEG), bunlardan birkaçı ya da bir klasör. Bulunan her sertifikanın bozulmamış ve kayıtlı olup olmadığı denetlenir. İçe aktarmadıkça deponuza hiçbir şey eklenmez.</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ArchiveCheckScreen.qml" line="241"/>
        <source>Looking for files to check…</source>
        <translation>Denetlenecek dosyalar aranıyor…</translation>
    </message>
    <message numerus="yes">
        <location filename="../../ui/qml/screens/ArchiveCheckScreen.qml" line="242"/>
        <source>Checked %1 of %n file(s)…</source>
        <translation>
            <numerusform>%n dosyanın %1 tanesi denetlendi…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../../ui/qml/screens/ArchiveCheckScreen.qml" line="243"/>
        <source>Stopped after %1 of %n file(s)</source>
        <translation>
            <numerusform>%n dosyanın %1 tanesinden sonra durduruldu</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ArchiveCheckScreen.qml" line="262"/>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ArchiveCheckScreen.qml" line="281"/>
        <source>Certificates found: %1</source>
        <translation>Bulunan sertifikalar: %1</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ArchiveCheckScreen.qml" line="325"/>
        <source>attached archive %1</source>
        <translation>ekli arşiv %1</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ArchiveCheckScreen.qml" line="327"/>
        <source>certificate data code</source>
        <translation>sertifika veri kodu</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ArchiveCheckScreen.qml" line="329"/>
        <source>verify code</source>
        <translation>doğrulama kodu</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ArchiveCheckScreen.qml" line="659"/>
        <source>Certificate data from the code</source>
        <translation>Koddaki sertifika verileri</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ArchiveCheckScreen.qml" line="664"/>
        <source>Compare every line below with the text printed on the paper. The code proves only the data it holds: if the printed recipient, issuer, date or any other line differs, the page was altered.</source>
        <translation>Aşağıdaki her satırı kâğıtta basılı metinle karşılaştırın. Kod yalnızca taşıdığı verileri kanıtlar: basılı alıcı, veren kurum, tarih ya da başka bir satır farklıysa sayfa değiştirilmiştir.</translation>
    </message>
</context>
<context>
    <name>ArchiveExport</name>
    <message>
        <location filename="../../ui/qml/widgets/ArchiveExport.qml" line="20"/>
        <source>Export Content</source>
        <translation>İçeriği Dışa Aktar</translation>
    </message>
    <message>
        <location filename="../../ui/qml/widgets/ArchiveExport.qml" line="22"/>
        <source>Certificate archives (*.pcontent *.PCONTENT)</source>
        <translation>Sertifika arşivleri (*.pcontent *.PCONTENT)</translation>
    </message>
    <message>
        <location filename="../../ui/qml/widgets/ArchiveExport.qml" line="35"/>
        <source>Content exported successfully</source>
        <translation>İçerik başarıyla dışa aktarıldı</translation>
    </message>
</context>
<context>
    <name>CertificateBatchScreen</name>
    <message>
        <location filename="../../ui/qml/screens/CertificateBatchScreen.qml" line="47"/>
        <source>No certificates to process</source>
        <translation>İşlenecek sertifika yok</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/CertificateBatchScreen.qml" line="133"/>
        <source>Batch Certificate Upload</source>
        <translation>Toplu Sertifika Yükleme</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/CertificateBatchScreen.qml" line="152"/>
        <source>No valid certificate data found in the CSV file</source>
        <translation>CSV dosyasında geçerli sertifika verisi bulunamadı</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/CertificateBatchScreen.qml" line="201"/>
        <location filename="../../ui/qml/screens/CertificateBatchScreen.qml" line="296"/>
        <source>Select CSV File</source>
        <translation>CSV Dosyası Seç</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/CertificateBatchScreen.qml" line="228"/>
        <source>Upload Multiple Certificates</source>
        <translation>Birden Çok Sertifika Yükleyin</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/CertificateBatchScreen.qml" line="236"/>
        <source>Use this tool to upload multiple certificates at once using a CSV file. Each row in the CSV will be converted to a separate certificate.</source>
        <translation>Bu araçla bir CSV dosyası kullanarak birden çok sertifikayı tek seferde yükleyebilirsiniz. CSV dosyasındaki her satır ayrı bir sertifikaya dönüştürülür.</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/CertificateBatchScreen.qml" line="252"/>
        <source>Step 1: Download Template</source>
        <translation>Adım 1: Şablonu İndirin</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/CertificateBatchScreen.qml" line="259"/>
        <source>Download a CSV template with all required and optional fields for certificates.</source>
        <translation>Sertifikaların zorunlu ve isteğe bağlı tüm alanlarını içeren bir CSV şablonu indirin.</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/CertificateBatchScreen.qml" line="265"/>
        <source>Download Template</source>
        <translation>Şablonu İndir</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/CertificateBatchScreen.qml" line="283"/>
        <source>Step 2: Upload CSV File</source>
        <translation>Adım 2: CSV Dosyasını Yükleyin</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/CertificateBatchScreen.qml" line="290"/>
        <source>Fill in the template with your certificate data and upload it here.</source>
        <translation>Şablonu sertifika bilgilerinizle doldurup buraya yükleyin.</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/CertificateBatchScreen.qml" line="410"/>
        <source>Step 3: Review &amp; Process</source>
        <translation>Adım 3: Gözden Geçirin ve İşleyin</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/CertificateBatchScreen.qml" line="436"/>
        <source>Add tags to all certificates:</source>
        <translation>Tüm sertifikalara etiket ekleyin:</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/CertificateBatchScreen.qml" line="445"/>
        <source>Enter common tags for all certificates</source>
        <translation>Tüm sertifikalar için ortak etiketleri girin</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/CertificateBatchScreen.qml" line="511"/>
        <source>%1 from %2</source>
        <translation>%2 tarafından verilen %1</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/CertificateBatchScreen.qml" line="557"/>
        <source>Create Certificates</source>
        <translation>Sertifikaları Oluştur</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/CertificateBatchScreen.qml" line="578"/>
        <source>Skipped rows</source>
        <translation>Atlanan satırlar</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/CertificateBatchScreen.qml" line="589"/>
        <source>Row %1: %2</source>
        <translation>Satır %1: %2</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/CertificateBatchScreen.qml" line="107"/>
        <source>duplicate of a certificate in the collection</source>
        <translation>koleksiyondaki bir sertifikanın aynısı</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/CertificateBatchScreen.qml" line="618"/>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message numerus="yes">
        <location filename="../../ui/qml/screens/CertificateBatchScreen.qml" line="167"/>
        <source>Stopped at row %1; %n certificate(s) created before it.</source>
        <translation>
            <numerusform>%1. satırda durdu; ondan önce %n sertifika oluşturuldu.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../../ui/qml/screens/CertificateBatchScreen.qml" line="430"/>
        <source>%n row(s) left out by the reader (listed below)</source>
        <translation>
            <numerusform>%n satır okunurken dışarıda bırakıldı (aşağıda listelenmiştir)</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/CertificateBatchScreen.qml" line="521"/>
        <source>Will fail: %1</source>
        <translation>Başarısız olacak: %1</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/CertificateBatchScreen.qml" line="190"/>
        <source>Save CSV Template</source>
        <translation>CSV Şablonunu Kaydet</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/CertificateBatchScreen.qml" line="67"/>
        <source>Certificate Type</source>
        <translation>Sertifika Türü</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/CertificateBatchScreen.qml" line="68"/>
        <source>Recipient</source>
        <translation>Alıcı</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/CertificateBatchScreen.qml" line="69"/>
        <source>Issuer</source>
        <translation>Veren Kurum</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/CertificateBatchScreen.qml" line="70"/>
        <source>Description</source>
        <translation>Açıklama</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/CertificateBatchScreen.qml" line="71"/>
        <source>Date</source>
        <translation>Tarih</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/CertificateBatchScreen.qml" line="72"/>
        <source>Tags</source>
        <translation>Etiketler</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/CertificateBatchScreen.qml" line="73"/>
        <source>Duration</source>
        <translation>Süre</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/CertificateBatchScreen.qml" line="74"/>
        <source>Event</source>
        <translation>Etkinlik</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/CertificateBatchScreen.qml" line="75"/>
        <source>Location</source>
        <translation>Konum</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/CertificateBatchScreen.qml" line="76"/>
        <source>Certificate ID</source>
        <translation>Sertifika Kimliği</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/CertificateBatchScreen.qml" line="84"/>
        <source>The CSV file is empty.</source>
        <translation>CSV dosyası boş.</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/CertificateBatchScreen.qml" line="85"/>
        <source>The column &quot;%1&quot; (%2) is missing from the header row.</source>
        <translation>Başlık satırında &quot;%1&quot; (%2) sütunu yok.</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/CertificateBatchScreen.qml" line="86"/>
        <source>A quoted value starting on line %1 is never closed.</source>
        <translation>%1. satırda başlayan tırnaklı bir değer hiç kapatılmamış.</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/CertificateBatchScreen.qml" line="87"/>
        <source>The file is not %1 text. Choose another encoding.</source>
        <translation>Dosya %1 metni değil. Başka bir kodlama seçin.</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/CertificateBatchScreen.qml" line="98"/>
        <source>It has %1 values but the header row has %2.</source>
        <translation>%1 değer içeriyor, ancak başlık satırında %2 sütun var.</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/CertificateBatchScreen.qml" line="100"/>
        <source>%1: this required value is empty.</source>
        <translation>%1: bu zorunlu değer boş.</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/CertificateBatchScreen.qml" line="101"/>
        <source>%1: &quot;%2&quot; has a two-digit year. Write the year with four digits (for example 2024).</source>
        <translation>%1: &quot;%2&quot; iki haneli bir yıl içeriyor. Yılı dört haneyle yazın (örneğin 2024).</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/CertificateBatchScreen.qml" line="102"/>
        <source>%1: &quot;%2&quot; is not a date.</source>
        <translation>%1: &quot;%2&quot; bir tarih değil.</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/CertificateBatchScreen.qml" line="104"/>
        <source>%1: &quot;%2&quot; is not a day of the calendar in the column&apos;s day/month order.</source>
        <translation>%1: &quot;%2&quot;, sütunun gün/ay sırasına göre takvimde olmayan bir gün.</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/CertificateBatchScreen.qml" line="106"/>
        <source>This is the template&apos;s sample row; it is not imported.</source>
        <translation>Bu, şablonun örnek satırı; içe aktarılmaz.</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/CertificateBatchScreen.qml" line="108"/>
        <source>Refused: %1</source>
        <translation>Reddedildi: %1</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/CertificateBatchScreen.qml" line="114"/>
        <source>semicolons</source>
        <translation>noktalı virgüllerle</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/CertificateBatchScreen.qml" line="115"/>
        <source>tabs</source>
        <translation>sekmelerle</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/CertificateBatchScreen.qml" line="115"/>
        <source>commas</source>
        <translation>virgüllerle</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/CertificateBatchScreen.qml" line="116"/>
        <source>Read as %1, values separated by %2.</source>
        <translation>%1 olarak okundu, değerler %2 ayrılmış.</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/CertificateBatchScreen.qml" line="120"/>
        <source>day first (DD/MM/YYYY)</source>
        <translation>önce gün (GG/AA/YYYY)</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/CertificateBatchScreen.qml" line="120"/>
        <source>month first (MM/DD/YYYY)</source>
        <translation>önce ay (AA/GG/YYYY)</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/CertificateBatchScreen.qml" line="122"/>
        <source>Dates are read %1, as the rows show.</source>
        <translation>Tarihler satırların gösterdiği gibi %1 okunuyor.</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/CertificateBatchScreen.qml" line="123"/>
        <source>Dates are read %1, as the file&apos;s encoding or separator shows.</source>
        <translation>Tarihler dosyanın kodlamasının veya ayırıcısının gösterdiği gibi %1 okunuyor.</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/CertificateBatchScreen.qml" line="124"/>
        <source>Dates are read %1, as the window&apos;s language writes them. No row tells the order: check it.</source>
        <translation>Tarihler pencerenin dilindeki gibi %1 okunuyor. Hiçbir satır sırayı belirlemiyor: kontrol edin.</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/CertificateBatchScreen.qml" line="125"/>
        <source>Dates are read %1, as you chose.</source>
        <translation>Tarihler seçtiğiniz gibi %1 okunuyor.</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/CertificateBatchScreen.qml" line="126"/>
        <source>Some dates read only day first and others only month first. Choose the order of the date column.</source>
        <translation>Bazı tarihler yalnızca önce gün, bazıları yalnızca önce ay okunabiliyor. Tarih sütununun sırasını seçin.</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/CertificateBatchScreen.qml" line="171"/>
        <source>No certificate was created</source>
        <translation>Hiç sertifika oluşturulmadı</translation>
    </message>
    <message numerus="yes">
        <location filename="../../ui/qml/screens/CertificateBatchScreen.qml" line="175"/>
        <source>%n duplicate(s) skipped</source>
        <translation>
            <numerusform>%n yinelenen atlandı</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../../ui/qml/screens/CertificateBatchScreen.qml" line="177"/>
        <source>%n row(s) refused (listed below)</source>
        <translation>
            <numerusform>%n satır reddedildi (aşağıda listelenmiştir)</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/CertificateBatchScreen.qml" line="343"/>
        <source>Ignored columns (not certificate fields): %1</source>
        <translation>Yok sayılan sütunlar (sertifika alanı değil): %1</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/CertificateBatchScreen.qml" line="353"/>
        <location filename="../../ui/qml/screens/CertificateBatchScreen.qml" line="367"/>
        <source>Encoding</source>
        <translation>Kodlama</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/CertificateBatchScreen.qml" line="374"/>
        <location filename="../../ui/qml/screens/CertificateBatchScreen.qml" line="390"/>
        <source>Day/month order of the dates</source>
        <translation>Tarihlerin gün/ay sırası</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/CertificateBatchScreen.qml" line="381"/>
        <source>Day first (DD/MM/YYYY)</source>
        <translation>Önce gün (GG/AA/YYYY)</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/CertificateBatchScreen.qml" line="381"/>
        <source>Month first (MM/DD/YYYY)</source>
        <translation>Önce ay (AA/GG/YYYY)</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/CertificateBatchScreen.qml" line="382"/>
        <source>Choose…</source>
        <translation>Seçin…</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/CertificateBatchScreen.qml" line="496"/>
        <source>Row %1: the sheet says &quot;%2&quot;, stored as %3 (%4)</source>
        <translation>Satır %1: tabloda &quot;%2&quot; yazıyor, %3 (%4) olarak saklanacak</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/CertificateBatchScreen.qml" line="105"/>
        <source>%1: &quot;%2&quot; is not a day of the calendar.</source>
        <translation>%1: &quot;%2&quot; takvimde olmayan bir gün.</translation>
    </message>
</context>
<context>
    <name>CertificateDataRows</name>
    <message>
        <location filename="../../ui/qml/widgets/CertificateDataRows.qml" line="25"/>
        <source>Type</source>
        <translation>Tür</translation>
    </message>
    <message>
        <location filename="../../ui/qml/widgets/CertificateDataRows.qml" line="28"/>
        <source>Recipient</source>
        <translation>Alıcı</translation>
    </message>
    <message>
        <location filename="../../ui/qml/widgets/CertificateDataRows.qml" line="31"/>
        <source>Issuer</source>
        <translation>Veren Kurum</translation>
    </message>
    <message>
        <location filename="../../ui/qml/widgets/CertificateDataRows.qml" line="32"/>
        <source>Description</source>
        <translation>Açıklama</translation>
    </message>
    <message>
        <location filename="../../ui/qml/widgets/CertificateDataRows.qml" line="33"/>
        <source>Date</source>
        <translation>Tarih</translation>
    </message>
    <message>
        <location filename="../../ui/qml/widgets/CertificateDataRows.qml" line="36"/>
        <source>Duration</source>
        <translation>Süre</translation>
    </message>
    <message>
        <location filename="../../ui/qml/widgets/CertificateDataRows.qml" line="41"/>
        <source>Event</source>
        <translation>Etkinlik</translation>
    </message>
    <message>
        <location filename="../../ui/qml/widgets/CertificateDataRows.qml" line="46"/>
        <source>Location</source>
        <translation>Konum</translation>
    </message>
    <message>
        <location filename="../../ui/qml/widgets/CertificateDataRows.qml" line="51"/>
        <source>Certificate ID</source>
        <translation>Sertifika Kimliği</translation>
    </message>
</context>
<context>
    <name>CertificateDesignSection</name>
    <message>
        <location filename="../../ui/qml/widgets/CertificateDesignSection.qml" line="34"/>
        <source>Pictures (*.png *.jpg *.jpeg *.svg)</source>
        <translation>Resimler (*.png *.jpg *.jpeg *.svg)</translation>
    </message>
    <message>
        <location filename="../../ui/qml/widgets/CertificateDesignSection.qml" line="40"/>
        <location filename="../../ui/qml/widgets/CertificateDesignSection.qml" line="145"/>
        <source>Accent colour</source>
        <translation>Vurgu rengi</translation>
    </message>
    <message>
        <location filename="../../ui/qml/widgets/CertificateDesignSection.qml" line="72"/>
        <source>Set</source>
        <translation>Seçildi</translation>
    </message>
    <message>
        <location filename="../../ui/qml/widgets/CertificateDesignSection.qml" line="72"/>
        <source>None</source>
        <translation>Yok</translation>
    </message>
    <message>
        <location filename="../../ui/qml/widgets/CertificateDesignSection.qml" line="77"/>
        <location filename="../../ui/qml/widgets/CertificateDesignSection.qml" line="158"/>
        <source>Choose…</source>
        <translation>Seçin…</translation>
    </message>
    <message>
        <location filename="../../ui/qml/widgets/CertificateDesignSection.qml" line="86"/>
        <source>Remove</source>
        <translation>Kaldır</translation>
    </message>
    <message>
        <location filename="../../ui/qml/widgets/CertificateDesignSection.qml" line="98"/>
        <source>Certificate design</source>
        <translation>Sertifika tasarımı</translation>
    </message>
    <message>
        <location filename="../../ui/qml/widgets/CertificateDesignSection.qml" line="103"/>
        <source>Your institution on every page you print or save as PDF. Leave a part empty to go without it.</source>
        <translation>Kurumunuz, yazdırdığınız veya PDF olarak kaydettiğiniz her sayfada yer alır. İstemediğiniz bölümü boş bırakın.</translation>
    </message>
    <message>
        <location filename="../../ui/qml/widgets/CertificateDesignSection.qml" line="112"/>
        <source>Institution name as printed</source>
        <translation>Kurumun basılacak adı</translation>
    </message>
    <message>
        <location filename="../../ui/qml/widgets/CertificateDesignSection.qml" line="114"/>
        <source>Logo</source>
        <translation>Logo</translation>
    </message>
    <message>
        <location filename="../../ui/qml/widgets/CertificateDesignSection.qml" line="115"/>
        <source>Seal</source>
        <translation>Mühür</translation>
    </message>
    <message>
        <location filename="../../ui/qml/widgets/CertificateDesignSection.qml" line="127"/>
        <source>First signature</source>
        <translation>Birinci imza</translation>
    </message>
    <message>
        <location filename="../../ui/qml/widgets/CertificateDesignSection.qml" line="127"/>
        <source>Second signature</source>
        <translation>İkinci imza</translation>
    </message>
    <message>
        <location filename="../../ui/qml/widgets/CertificateDesignSection.qml" line="131"/>
        <source>Name under the signature</source>
        <translation>İmzanın altındaki ad</translation>
    </message>
    <message>
        <location filename="../../ui/qml/widgets/CertificateDesignSection.qml" line="135"/>
        <source>Title under the name</source>
        <translation>Adın altındaki unvan</translation>
    </message>
    <message>
        <location filename="../../ui/qml/widgets/CertificateDesignSection.qml" line="164"/>
        <source>Usual colour</source>
        <translation>Olağan renk</translation>
    </message>
    <message>
        <location filename="../../ui/qml/widgets/CertificateDesignSection.qml" line="173"/>
        <source>Preview</source>
        <translation>Önizleme</translation>
    </message>
    <message>
        <location filename="../../ui/qml/widgets/CertificateDesignSection.qml" line="187"/>
        <source>Landscape</source>
        <translation>Yatay</translation>
    </message>
    <message>
        <location filename="../../ui/qml/widgets/CertificateDesignSection.qml" line="187"/>
        <source>Portrait</source>
        <translation>Dikey</translation>
    </message>
    <message>
        <location filename="../../ui/qml/widgets/CertificateDesignSection.qml" line="201"/>
        <source>Preview of a certificate page in this design</source>
        <translation>Bu tasarımda bir sertifika sayfasının önizlemesi</translation>
    </message>
</context>
<context>
    <name>CertificateDocument</name>
    <message>
        <location filename="../../print/document_language.cpp" line="16"/>
        <source>Degree Certificate</source>
        <translation>Diploma</translation>
    </message>
    <message>
        <location filename="../../print/document_language.cpp" line="17"/>
        <source>Certificate of Attendance</source>
        <translation>Katılım Belgesi</translation>
    </message>
    <message>
        <location filename="../../print/document_language.cpp" line="18"/>
        <source>Certificate of Appreciation</source>
        <translation>Takdir Belgesi</translation>
    </message>
    <message>
        <location filename="../../print/document_language.cpp" line="19"/>
        <source>Certificate of Participation</source>
        <translation>İştirak Belgesi</translation>
    </message>
    <message>
        <location filename="../../print/document_language.cpp" line="20"/>
        <source>Certificate of Completion</source>
        <translation>Tamamlama Belgesi</translation>
    </message>
    <message>
        <location filename="../../print/document_language.cpp" line="21"/>
        <source>Certificate of Honor</source>
        <translation>Onur Belgesi</translation>
    </message>
    <message>
        <location filename="../../print/document_language.cpp" line="31"/>
        <source>Certificate</source>
        <translation>Sertifika</translation>
    </message>
    <message>
        <location filename="../../print/certificate_page.cpp" line="25"/>
        <source>This certificate is presented to</source>
        <translation>Bu sertifika şu kişiye verilmiştir</translation>
    </message>
    <message>
        <location filename="../../print/certificate_page.cpp" line="26"/>
        <source>Issued by</source>
        <translation>Veren Kurum</translation>
    </message>
    <message>
        <location filename="../../print/certificate_page.cpp" line="27"/>
        <source>Date</source>
        <translation>Tarih</translation>
    </message>
    <message>
        <location filename="../../print/certificate_page.cpp" line="28"/>
        <source>Certificate ID</source>
        <translation>Sertifika Kimliği</translation>
    </message>
    <message>
        <location filename="../../print/certificate_page.cpp" line="29"/>
        <source>Location</source>
        <translation>Konum</translation>
    </message>
    <message>
        <location filename="../../print/certificate_page.cpp" line="30"/>
        <source>Duration</source>
        <translation>Süre</translation>
    </message>
    <message>
        <location filename="../../print/certificate_page.cpp" line="31"/>
        <source>Event</source>
        <translation>Etkinlik</translation>
    </message>
    <message>
        <location filename="../../print/certificate_page.cpp" line="32"/>
        <source>Certificate Hash</source>
        <translation>Sertifika Hash&apos;i</translation>
    </message>
    <message>
        <location filename="../../print/certificate_page.cpp" line="39"/>
        <source>To check this certificate, scan the code with a wallet or run “vexocert verify-archive” on its .pcontent archive: the hash it shows must match the one above.</source>
        <translation>Bu sertifikayı doğrulamak için kodu bir cüzdanla tarayın ya da .pcontent arşivi üzerinde “vexocert verify-archive” komutunu çalıştırın: gösterdiği hash yukarıdakiyle aynı olmalıdır.</translation>
    </message>
    <message>
        <location filename="../../print/certificate_document.cpp" line="20"/>
        <source>Certificates</source>
        <translation>Sertifikalar</translation>
    </message>
    <message>
        <location filename="../../print/certificate_page.cpp" line="33"/>
        <source>Scan to check the registration</source>
        <translation>Kaydı denetlemek için tarayın</translation>
    </message>
    <message>
        <location filename="../../print/certificate_page.cpp" line="35"/>
        <source>Certificate data, for an offline check</source>
        <translation>Sertifika verileri, çevrimdışı denetim için</translation>
    </message>
    <message>
        <location filename="../../print/certificate_page.cpp" line="36"/>
        <source>The certificate data is too long for a readable code on this page: check the certificate with its .pcontent archive or its hash.</source>
        <translation>Sertifika verileri bu sayfada okunabilir bir kod için çok uzun: sertifikayı .pcontent arşiviyle ya da hash&apos;iyle denetleyin.</translation>
    </message>
</context>
<context>
    <name>CertificatePrinting</name>
    <message>
        <location filename="../../ui/qml/widgets/CertificatePrinting.qml" line="50"/>
        <source>Cancelled; nothing was written</source>
        <translation>İptal edildi; hiçbir şey yazılmadı</translation>
    </message>
    <message>
        <location filename="../../ui/qml/widgets/CertificatePrinting.qml" line="54"/>
        <source>Saved as %1</source>
        <translation>%1 olarak kaydedildi</translation>
    </message>
    <message>
        <location filename="../../ui/qml/widgets/CertificatePrinting.qml" line="56"/>
        <source>Sent to the printer</source>
        <translation>Yazıcıya gönderildi</translation>
    </message>
    <message>
        <location filename="../../ui/qml/widgets/CertificatePrinting.qml" line="63"/>
        <source>Save as PDF</source>
        <translation>PDF olarak kaydet</translation>
    </message>
    <message>
        <location filename="../../ui/qml/widgets/CertificatePrinting.qml" line="65"/>
        <source>PDF documents (*.pdf)</source>
        <translation>PDF belgeleri (*.pdf)</translation>
    </message>
    <message>
        <location filename="../../ui/qml/widgets/CertificatePrinting.qml" line="76"/>
        <source>Preparing the document</source>
        <translation>Belge hazırlanıyor</translation>
    </message>
    <message>
        <location filename="../../ui/qml/widgets/CertificatePrinting.qml" line="85"/>
        <source>Page %1 of %2</source>
        <translation>Sayfa %1 / %2</translation>
    </message>
    <message>
        <location filename="../../ui/qml/widgets/CertificatePrinting.qml" line="98"/>
        <source>CANCEL</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>CertificateTypeText</name>
    <message>
        <location filename="../../ui/qml/theme/CertificateTypeText.qml" line="9"/>
        <source>Degree</source>
        <translation>Diploma</translation>
    </message>
    <message>
        <location filename="../../ui/qml/theme/CertificateTypeText.qml" line="10"/>
        <source>Attendance</source>
        <translation>Katılım</translation>
    </message>
    <message>
        <location filename="../../ui/qml/theme/CertificateTypeText.qml" line="11"/>
        <source>Appreciation</source>
        <translation>Takdir</translation>
    </message>
    <message>
        <location filename="../../ui/qml/theme/CertificateTypeText.qml" line="12"/>
        <source>Participation</source>
        <translation>İştirak</translation>
    </message>
    <message>
        <location filename="../../ui/qml/theme/CertificateTypeText.qml" line="13"/>
        <source>Completion</source>
        <translation>Tamamlama</translation>
    </message>
    <message>
        <location filename="../../ui/qml/theme/CertificateTypeText.qml" line="14"/>
        <source>Honor</source>
        <translation>Onur</translation>
    </message>
</context>
<context>
    <name>ConfirmDialog</name>
    <message>
        <location filename="../../ui/qml/dialogs/ConfirmDialog.qml" line="12"/>
        <source>CANCEL</source>
        <translation>İptal</translation>
    </message>
    <message>
        <location filename="../../ui/qml/dialogs/ConfirmDialog.qml" line="13"/>
        <source>DELETE</source>
        <translation>Sil</translation>
    </message>
</context>
<context>
    <name>ContentCard</name>
    <message>
        <location filename="../../ui/qml/screens/ContentCard.qml" line="75"/>
        <source>Registered</source>
        <translation>Kayıtlı</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentCard.qml" line="213"/>
        <source>Read more...</source>
        <translation>Devamını oku...</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentCard.qml" line="294"/>
        <source>Share</source>
        <translation>Paylaş</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentCard.qml" line="300"/>
        <source>View</source>
        <translation>Görüntüle</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentCard.qml" line="306"/>
        <source>DELETE</source>
        <translation>Sil</translation>
    </message>
</context>
<context>
    <name>ContentCardMenu</name>
    <message>
        <location filename="../../ui/qml/screens/ContentCardMenu.qml" line="29"/>
        <source>View</source>
        <translation>Görüntüle</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentCardMenu.qml" line="34"/>
        <source>Show QR Code</source>
        <translation>QR Kodunu Göster</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentCardMenu.qml" line="39"/>
        <source>Look up profile</source>
        <translation>Profili sorgula</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentCardMenu.qml" line="44"/>
        <source>Export</source>
        <translation>Dışa aktar</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentCardMenu.qml" line="49"/>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentCardMenu.qml" line="55"/>
        <source>Select</source>
        <translation>Seç</translation>
    </message>
</context>
<context>
    <name>ContentDetailsScreen</name>
    <message>
        <location filename="../../ui/qml/screens/ContentDetailsScreen.qml" line="396"/>
        <source>Copy hash</source>
        <translation>Hash&apos;i kopyala</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentDetailsScreen.qml" line="67"/>
        <source>Certificate hash verified</source>
        <translation>Sertifika hash&apos;i doğrulandı</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentDetailsScreen.qml" line="77"/>
        <source>Verifying content...</source>
        <translation>İçerik doğrulanıyor...</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentDetailsScreen.qml" line="87"/>
        <location filename="../../ui/qml/screens/ContentDetailsScreen.qml" line="537"/>
        <source>Delete Content</source>
        <translation>İçeriği Sil</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentDetailsScreen.qml" line="88"/>
        <source>Are you sure you want to delete this certificate? You can undo it for 10 seconds afterwards.</source>
        <translation>Bu sertifikayı silmek istediğinizden emin misiniz? Sildikten sonra 10 saniye boyunca geri alabilirsiniz.</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentDetailsScreen.qml" line="140"/>
        <source>Content verification successful! All files are valid.</source>
        <translation>İçerik başarıyla doğrulandı</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentDetailsScreen.qml" line="143"/>
        <source>Content verification failed. Files may be corrupted or missing.</source>
        <translation>İçerik doğrulaması başarısız. Dosyalar bozuk veya eksik olabilir.</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentDetailsScreen.qml" line="161"/>
        <source>Tags updated successfully</source>
        <translation>Etiketler başarıyla güncellendi</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentDetailsScreen.qml" line="230"/>
        <source>Certificate Details</source>
        <translation>Sertifika Detayları</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentDetailsScreen.qml" line="448"/>
        <source>Description</source>
        <translation>Açıklama</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentDetailsScreen.qml" line="240"/>
        <location filename="../../ui/qml/screens/ContentDetailsScreen.qml" line="470"/>
        <source>Tags</source>
        <translation>Etiketler</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentDetailsScreen.qml" line="277"/>
        <source>No tags</source>
        <translation>Etiket yok</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentDetailsScreen.qml" line="289"/>
        <source>Edit tags</source>
        <translation>Etiketleri düzenle</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentDetailsScreen.qml" line="306"/>
        <source>Content Information</source>
        <translation>İçerik Bilgileri</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentDetailsScreen.qml" line="307"/>
        <source>ID</source>
        <translation>Kimlik</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentDetailsScreen.qml" line="308"/>
        <source>Standard Name</source>
        <translation>Standart Adı</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentDetailsScreen.qml" line="309"/>
        <source>Standard Version</source>
        <translation>Standart Sürümü</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentDetailsScreen.qml" line="373"/>
        <source>Content Hash</source>
        <translation>İçerik Hash&apos;i</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentDetailsScreen.qml" line="406"/>
        <source>Hashed data</source>
        <translation>Hash&apos;lenen veri</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentDetailsScreen.qml" line="435"/>
        <source>Copy to clipboard</source>
        <translation>Panoya kopyala</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentDetailsScreen.qml" line="109"/>
        <location filename="../../ui/qml/screens/ContentDetailsScreen.qml" line="439"/>
        <source>Copied to clipboard</source>
        <translation>Panoya kopyalandı</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentDetailsScreen.qml" line="444"/>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentDetailsScreen.qml" line="451"/>
        <source>Created</source>
        <translation>Oluşturulma</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentDetailsScreen.qml" line="454"/>
        <location filename="../../ui/qml/screens/ContentDetailsScreen.qml" line="457"/>
        <source>Creator</source>
        <translation>Oluşturan</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentDetailsScreen.qml" line="455"/>
        <location filename="../../ui/qml/screens/ContentDetailsScreen.qml" line="462"/>
        <source>Not Set</source>
        <translation>Ayarlanmadı</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentDetailsScreen.qml" line="461"/>
        <location filename="../../ui/qml/screens/ContentDetailsScreen.qml" line="464"/>
        <source>Owner</source>
        <translation>Sahip</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentDetailsScreen.qml" line="466"/>
        <source>Reputation Score</source>
        <translation>İtibar Puanı</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentDetailsScreen.qml" line="496"/>
        <source>Actions</source>
        <translation>İşlemler</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentDetailsScreen.qml" line="500"/>
        <source>Verify Content</source>
        <translation>İçeriği Doğrula</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentDetailsScreen.qml" line="506"/>
        <source>Export Content</source>
        <translation>İçeriği Dışa Aktar</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentDetailsScreen.qml" line="554"/>
        <source>Show QR Code</source>
        <translation>QR Kodunu Göster</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentDetailsScreen.qml" line="513"/>
        <source>Print…</source>
        <translation>Yazdır…</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentDetailsScreen.qml" line="522"/>
        <source>Save as PDF…</source>
        <translation>PDF olarak kaydet…</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentDetailsScreen.qml" line="530"/>
        <source>Page Layout…</source>
        <translation>Sayfa Düzeni…</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentDetailsScreen.qml" line="37"/>
        <source>The certificate data no longer matches its hash. Recorded hash: %1. Computed hash: %2.</source>
        <translation>Sertifika verileri artık hash&apos;iyle eşleşmiyor. Kayıtlı hash: %1. Hesaplanan hash: %2.</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentDetailsScreen.qml" line="40"/>
        <source>File %1 was changed. Recorded hash: %2. Computed hash: %3.</source>
        <translation>%1 dosyası değiştirilmiş. Kayıtlı hash: %2. Hesaplanan hash: %3.</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentDetailsScreen.qml" line="43"/>
        <source>File %1 is missing.</source>
        <translation>%1 dosyası eksik.</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentDetailsScreen.qml" line="45"/>
        <source>File %1 cannot be read: %2</source>
        <translation>%1 dosyası okunamıyor: %2</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentDetailsScreen.qml" line="47"/>
        <source>The certificate data is no longer valid: %1</source>
        <translation>Sertifika verileri artık geçerli değil: %1</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentDetailsScreen.qml" line="49"/>
        <source>Unknown standard: %1</source>
        <translation>Bilinmeyen standart: %1</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentDetailsScreen.qml" line="69"/>
        <source>Certificate hash verification failed</source>
        <translation>Sertifika hash&apos;i doğrulanamadı</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentDetailsScreen.qml" line="325"/>
        <source>Attached files</source>
        <translation>Ekli dosyalar</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentDetailsScreen.qml" line="355"/>
        <source>Open</source>
        <translation>Aç</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentDetailsScreen.qml" line="365"/>
        <source>Save as…</source>
        <translation>Farklı kaydet…</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentDetailsScreen.qml" line="183"/>
        <source>Cannot open %1: %2</source>
        <translation>%1 açılamıyor: %2</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentDetailsScreen.qml" line="187"/>
        <source>Saved to %1</source>
        <translation>%1 konumuna kaydedildi</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentDetailsScreen.qml" line="189"/>
        <source>Cannot save the file: %1</source>
        <translation>Dosya kaydedilemiyor: %1</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentDetailsScreen.qml" line="196"/>
        <source>Save attached file</source>
        <translation>Ekli dosyayı kaydet</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentDetailsScreen.qml" line="314"/>
        <source>Issuer signature</source>
        <translation>Düzenleyen imzası</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentDetailsScreen.qml" line="316"/>
        <source>Signed by %1 (key %2)</source>
        <translation>%1 tarafından imzalanmış (anahtar %2)</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentDetailsScreen.qml" line="317"/>
        <source>Signed by a key you have not marked as trusted: %1</source>
        <translation>Güvenilir olarak işaretlemediğiniz bir anahtarla imzalanmış: %1</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentDetailsScreen.qml" line="318"/>
        <source>Not signed: imported without an issuer&apos;s signature</source>
        <translation>İmzasız: düzenleyen imzası olmadan içe aktarılmış</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentDetailsScreen.qml" line="319"/>
        <source>Created here: its exports are signed with your key %1</source>
        <translation>Burada oluşturuldu: dışa aktarımları %1 anahtarınızla imzalanır</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentDetailsScreen.qml" line="320"/>
        <source>Created here: not signed, as no signing key is set up</source>
        <translation>Burada oluşturuldu: imza anahtarı ayarlanmadığı için imzasız</translation>
    </message>
</context>
<context>
    <name>ContentListScreen</name>
    <message>
        <location filename="../../ui/qml/screens/ContentListScreen.qml" line="138"/>
        <source>Undo</source>
        <translation>Geri al</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentListScreen.qml" line="239"/>
        <source>Certificate deleted</source>
        <translation>Sertifika silindi</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentListScreen.qml" line="241"/>
        <source>Failed to delete content: %1</source>
        <translation>İçerik silinemedi: %1</translation>
    </message>
    <message numerus="yes">
        <location filename="../../ui/qml/screens/ContentListScreen.qml" line="147"/>
        <location filename="../../ui/qml/screens/ContentListScreen.qml" line="161"/>
        <source>%n certificate(s) restored</source>
        <translation>
            <numerusform>%n sertifika geri yüklendi</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentListScreen.qml" line="151"/>
        <source>Nothing was restored: %1</source>
        <translation>Hiçbir şey geri yüklenmedi: %1</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentListScreen.qml" line="156"/>
        <source>%1 was not restored: the backup of %2 no longer matches its recorded hash.</source>
        <translation>%1 geri yüklenmedi: %2 dosyasının yedeği artık kayıtlı hash&apos;iyle eşleşmiyor.</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentListScreen.qml" line="158"/>
        <source>%1 was not restored: %2</source>
        <translation>%1 geri yüklenmedi: %2</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentListScreen.qml" line="162"/>
        <source>Some certificates were not restored</source>
        <translation>Bazı sertifikalar geri yüklenmedi</translation>
    </message>
    <message numerus="yes">
        <location filename="../../ui/qml/screens/ContentListScreen.qml" line="16"/>
        <source>Showing %1-%2 of %n</source>
        <translation>
            <numerusform>Gösteriliyor %1-%2 / %n</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentListScreen.qml" line="105"/>
        <source>No certificates found</source>
        <translation>Sertifika bulunamadı</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentListScreen.qml" line="282"/>
        <location filename="../../ui/qml/screens/ContentListScreen.qml" line="286"/>
        <source>Export to CSV</source>
        <translation>CSV&apos;ye Aktar</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentListScreen.qml" line="121"/>
        <source>Delete Certificates</source>
        <translation>Sertifikaları Sil</translation>
    </message>
    <message numerus="yes">
        <location filename="../../ui/qml/screens/ContentListScreen.qml" line="122"/>
        <source>Are you sure you want to delete %n selected certificate(s)?</source>
        <translation>
            <numerusform>Seçili %n sertifikayı silmek istediğinizden emin misiniz?</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentListScreen.qml" line="123"/>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentListScreen.qml" line="124"/>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentListScreen.qml" line="130"/>
        <source>DELETE</source>
        <translation>Sil</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentListScreen.qml" line="130"/>
        <source>Delete selected</source>
        <translation>Seçilenleri sil</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentListScreen.qml" line="171"/>
        <source>Verifying Certificate</source>
        <translation>Sertifika Doğrulanıyor</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentListScreen.qml" line="172"/>
        <source>Fetching certificate profile...</source>
        <translation>Sertifika profili alınıyor...</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentListScreen.qml" line="217"/>
        <source>Export Successful</source>
        <translation>Dışa Aktarma Başarılı</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentListScreen.qml" line="218"/>
        <source>Certificates exported to: %1</source>
        <translation>Sertifikalar şuraya aktarıldı: %1</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentListScreen.qml" line="323"/>
        <source>Active Tags:</source>
        <translation>Aktif Etiketler</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentListScreen.qml" line="344"/>
        <source>Clear Filters</source>
        <translation>Filtreleri Temizle</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentListScreen.qml" line="381"/>
        <location filename="../../ui/qml/screens/ContentListScreen.qml" line="386"/>
        <location filename="../../ui/qml/screens/ContentListScreen.qml" line="395"/>
        <location filename="../../ui/qml/screens/ContentListScreen.qml" line="396"/>
        <source>per page</source>
        <translation>sayfa başına</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentListScreen.qml" line="485"/>
        <source>Loading certificates...</source>
        <translation>Sertifikalar yükleniyor...</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentListScreen.qml" line="500"/>
        <source>First page</source>
        <translation>İlk sayfa</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentListScreen.qml" line="507"/>
        <source>Previous page</source>
        <translation>Önceki sayfa</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentListScreen.qml" line="520"/>
        <source>Next page</source>
        <translation>Sonraki sayfa</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentListScreen.qml" line="527"/>
        <source>Last page</source>
        <translation>Son sayfa</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentListScreen.qml" line="220"/>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentListScreen.qml" line="367"/>
        <source>Table view</source>
        <translation>Tablo görünümü</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentListScreen.qml" line="230"/>
        <source>Failed to delete contents: %1</source>
        <translation>İçerikler silinemedi: %1</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentListScreen.qml" line="232"/>
        <source>%1 certificates deleted, %2 failed</source>
        <translation>%1 sertifika silindi, %2 silinemedi</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentListScreen.qml" line="234"/>
        <source>%1 certificates deleted successfully</source>
        <translation>%1 sertifika başarıyla silindi</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentListScreen.qml" line="223"/>
        <source>Export to CSV: %1</source>
        <translation>CSV&apos;ye aktarma: %1</translation>
    </message>
</context>
<context>
    <name>ContentTableColumns</name>
    <message>
        <location filename="../../ui/qml/screens/ContentTableColumns.qml" line="23"/>
        <source>Registered</source>
        <translation>Kayıtlı</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentTableColumns.qml" line="24"/>
        <source>Certificate date</source>
        <translation>Sertifika tarihi</translation>
    </message>
</context>
<context>
    <name>ContentTableHeader</name>
    <message>
        <location filename="../../ui/qml/screens/ContentTableHeader.qml" line="71"/>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentTableHeader.qml" line="72"/>
        <source>Type</source>
        <translation>Tür</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentTableHeader.qml" line="73"/>
        <source>Certificate ID</source>
        <translation>Sertifika Kimliği</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentTableHeader.qml" line="74"/>
        <source>Recipient</source>
        <translation>Alıcı</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentTableHeader.qml" line="75"/>
        <source>Issuer</source>
        <translation>Veren Kurum</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentTableHeader.qml" line="76"/>
        <source>Certificate date</source>
        <translation>Sertifika tarihi</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/ContentTableHeader.qml" line="77"/>
        <source>Registered</source>
        <translation>Kayıtlı</translation>
    </message>
</context>
<context>
    <name>EditTagsDialog</name>
    <message>
        <location filename="../../ui/qml/dialogs/EditTagsDialog.qml" line="28"/>
        <source>Edit Certificate Tags</source>
        <translation>Sertifika Etiketlerini Düzenle</translation>
    </message>
    <message>
        <location filename="../../ui/qml/dialogs/EditTagsDialog.qml" line="37"/>
        <source>Certificate Tags</source>
        <translation>Sertifika Etiketleri</translation>
    </message>
    <message>
        <location filename="../../ui/qml/dialogs/EditTagsDialog.qml" line="38"/>
        <source>Enter tags separated by commas</source>
        <translation>Etiketleri virgülle ayırarak girin</translation>
    </message>
    <message>
        <location filename="../../ui/qml/dialogs/EditTagsDialog.qml" line="45"/>
        <source>CANCEL</source>
        <translation>İptal</translation>
    </message>
    <message>
        <location filename="../../ui/qml/dialogs/EditTagsDialog.qml" line="51"/>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
</context>
<context>
    <name>EmptyListState</name>
    <message>
        <location filename="../../ui/qml/screens/EmptyListState.qml" line="30"/>
        <source>No certificates yet</source>
        <translation>Henüz sertifika yok</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/EmptyListState.qml" line="31"/>
        <source>No certificates found</source>
        <translation>Sertifika bulunamadı</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/EmptyListState.qml" line="31"/>
        <source>No certificates match</source>
        <translation>Eşleşen sertifika yok</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/EmptyListState.qml" line="40"/>
        <source>Create a certificate, import an archive or import many from a CSV file.</source>
        <translation>Bir sertifika oluşturun, bir arşiv içe aktarın ya da bir CSV dosyasından toplu içe aktarın.</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/EmptyListState.qml" line="41"/>
        <source>Try removing some tag filters</source>
        <translation>Bazı etiket filtrelerini kaldırmayı deneyin</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/EmptyListState.qml" line="42"/>
        <source>Nothing matches the search and the filters.</source>
        <translation>Arama ve filtrelerle eşleşen bir şey yok.</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/EmptyListState.qml" line="57"/>
        <source>Create Certificate</source>
        <translation>Sertifika Oluştur</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/EmptyListState.qml" line="64"/>
        <source>Import Certificate</source>
        <translation>Sertifika İçe Aktar</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/EmptyListState.qml" line="72"/>
        <source>Batch Import</source>
        <translation>Toplu İçe Aktarma</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/EmptyListState.qml" line="80"/>
        <source>Clear Filters</source>
        <translation>Filtreleri Temizle</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/EmptyListState.qml" line="87"/>
        <source>Clear search and filters</source>
        <translation>Aramayı ve filtreleri temizle</translation>
    </message>
</context>
<context>
    <name>FailureText</name>
    <message>
        <location filename="../../ui/qml/theme/FailureText.qml" line="13"/>
        <source>Exception: No file selected</source>
        <translation>Hata: Dosya seçilmedi</translation>
    </message>
    <message>
        <location filename="../../ui/qml/theme/FailureText.qml" line="15"/>
        <source>Exception: Please select a .pcontent file</source>
        <translation>Hata: Lütfen bir .pcontent dosyası seçin</translation>
    </message>
    <message>
        <location filename="../../ui/qml/theme/FailureText.qml" line="17"/>
        <source>Exception: Content not found</source>
        <translation>Hata: İçerik bulunamadı</translation>
    </message>
    <message>
        <location filename="../../ui/qml/theme/FailureText.qml" line="19"/>
        <source>Exception: No certificates selected for export</source>
        <translation>Hata: Dışa aktarmak için sertifika seçilmedi</translation>
    </message>
    <message>
        <location filename="../../ui/qml/theme/FailureText.qml" line="21"/>
        <source>Exception: No certificates found for export</source>
        <translation>Hata: Dışa aktarılacak sertifika bulunamadı</translation>
    </message>
    <message>
        <location filename="../../ui/qml/theme/FailureText.qml" line="23"/>
        <source>Exception: Cannot write to the folder %1</source>
        <translation>Hata: %1 klasörüne yazılamıyor</translation>
    </message>
    <message>
        <location filename="../../ui/qml/theme/FailureText.qml" line="34"/>
        <source>Exception: %1</source>
        <translation>Hata: %1</translation>
    </message>
    <message>
        <location filename="../../ui/qml/theme/FailureText.qml" line="27"/>
        <source>&quot;%1&quot; was deleted by another program meanwhile, so your change was not saved.</source>
        <translation>&quot;%1&quot; bu arada başka bir program tarafından silindi; bu yüzden değişikliğiniz kaydedilmedi.</translation>
    </message>
    <message>
        <location filename="../../ui/qml/theme/FailureText.qml" line="25"/>
        <source>&quot;%1&quot; was changed by another program meanwhile, so your change was not saved. Its stored version is shown now: make your change again if it is still needed.</source>
        <translation>&quot;%1&quot; bu arada başka bir program tarafından değiştirildi; bu yüzden değişikliğiniz kaydedilmedi. Şimdi kayıtlı hâli gösteriliyor: gerekiyorsa değişikliğinizi yeniden yapın.</translation>
    </message>
    <message numerus="yes">
        <location filename="../../ui/qml/theme/FailureText.qml" line="29"/>
        <source>%n certificate(s) were changed or deleted by another program meanwhile and were left as stored: make your change to them again if it is still needed.</source>
        <translation>
            <numerusform>%n sertifika bu arada başka bir program tarafından değiştirildi veya silindi ve kayıtlı hâliyle bırakıldı: gerekiyorsa bunlardaki değişikliğinizi yeniden yapın.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../ui/qml/theme/FailureText.qml" line="31"/>
        <source>This archive failed its check, so it was not imported: %1</source>
        <translation>Bu arşiv denetimi geçemediği için içe aktarılmadı: %1</translation>
    </message>
</context>
<context>
    <name>FileDropArea</name>
    <message>
        <location filename="../../ui/qml/widgets/FileDropArea.qml" line="22"/>
        <source>Drop to open this CSV file in batch import</source>
        <translation>Bu CSV dosyasını toplu içe aktarmada açmak için bırakın</translation>
    </message>
    <message>
        <location filename="../../ui/qml/widgets/FileDropArea.qml" line="19"/>
        <source>Drop to check the certificates in this archive, PDF, image or folder</source>
        <translation>Bu arşivdeki, PDF&apos;teki, görüntüdeki ya da klasördeki sertifikaları denetlemek için bırakın</translation>
    </message>
    <message numerus="yes">
        <location filename="../../ui/qml/widgets/FileDropArea.qml" line="20"/>
        <source>Drop to check the certificates in these %n archives, PDFs, images or folders</source>
        <translation>
            <numerusform>Bu %n arşivdeki, PDF&apos;teki, görüntüdeki ya da klasördeki sertifikaları denetlemek için bırakın</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../ui/qml/widgets/FileDropArea.qml" line="23"/>
        <source>Only certificate archives (.pcontent), PDFs, PNG and JPEG images, folders, and one CSV file at a time can be dropped here</source>
        <translation>Buraya yalnızca sertifika arşivleri (.pcontent), PDF&apos;ler, PNG ve JPEG görüntüleri, klasörler ve bir seferde tek bir CSV dosyası bırakılabilir</translation>
    </message>
</context>
<context>
    <name>FilterDialog</name>
    <message>
        <location filename="../../ui/qml/dialogs/FilterDialog.qml" line="26"/>
        <source>Please write the year with four digits (for example 2025)</source>
        <translation>Lütfen yılı dört haneyle yazın (örneğin 2025)</translation>
    </message>
    <message>
        <location filename="../../ui/qml/dialogs/FilterDialog.qml" line="27"/>
        <source>This date does not exist in the calendar</source>
        <translation>Bu tarih takvimde yok</translation>
    </message>
    <message>
        <location filename="../../ui/qml/dialogs/FilterDialog.qml" line="28"/>
        <source>Please enter a valid date</source>
        <translation>Lütfen geçerli bir tarih girin</translation>
    </message>
    <message>
        <location filename="../../ui/qml/dialogs/FilterDialog.qml" line="53"/>
        <source>Filter Content</source>
        <translation>İçeriği Filtrele</translation>
    </message>
    <message>
        <location filename="../../ui/qml/dialogs/FilterDialog.qml" line="68"/>
        <source>Clear Filters</source>
        <translation>Filtreleri Temizle</translation>
    </message>
    <message>
        <location filename="../../ui/qml/dialogs/FilterDialog.qml" line="77"/>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <location filename="../../ui/qml/dialogs/FilterDialog.qml" line="83"/>
        <source>Apply</source>
        <translation>Uygula</translation>
    </message>
    <message>
        <location filename="../../ui/qml/dialogs/FilterDialog.qml" line="100"/>
        <source>Filter Logic:</source>
        <translation>Filtre Mantığı:</translation>
    </message>
    <message>
        <location filename="../../ui/qml/dialogs/FilterDialog.qml" line="119"/>
        <location filename="../../ui/qml/dialogs/FilterDialog.qml" line="124"/>
        <source>Unified</source>
        <translation>Birleşik Arama</translation>
    </message>
    <message>
        <location filename="../../ui/qml/dialogs/FilterDialog.qml" line="129"/>
        <location filename="../../ui/qml/dialogs/FilterDialog.qml" line="139"/>
        <source>Standard:</source>
        <translation>Standart:</translation>
    </message>
    <message>
        <location filename="../../ui/qml/dialogs/FilterDialog.qml" line="134"/>
        <source>All Standards</source>
        <translation>Tüm Standartlar</translation>
    </message>
    <message>
        <location filename="../../ui/qml/dialogs/FilterDialog.qml" line="143"/>
        <location filename="../../ui/qml/dialogs/FilterDialog.qml" line="148"/>
        <source>Show Registered Only</source>
        <translation>Yalnızca Kayıtlıları Göster</translation>
    </message>
    <message>
        <location filename="../../ui/qml/dialogs/FilterDialog.qml" line="153"/>
        <location filename="../../ui/qml/dialogs/FilterDialog.qml" line="164"/>
        <source>Certificate Type:</source>
        <translation>Sertifika Türü:</translation>
    </message>
    <message>
        <location filename="../../ui/qml/dialogs/FilterDialog.qml" line="158"/>
        <source>All Types</source>
        <translation>Tüm Türler</translation>
    </message>
    <message>
        <location filename="../../ui/qml/dialogs/FilterDialog.qml" line="170"/>
        <source>Issuer contains</source>
        <translation>Veren kurumda geçen</translation>
    </message>
    <message>
        <location filename="../../ui/qml/dialogs/FilterDialog.qml" line="171"/>
        <source>Part of the issuing institution&apos;s name</source>
        <translation>Veren kurumun adının bir kısmı</translation>
    </message>
    <message>
        <location filename="../../ui/qml/dialogs/FilterDialog.qml" line="174"/>
        <source>Certificate date:</source>
        <translation>Sertifika tarihi:</translation>
    </message>
    <message>
        <location filename="../../ui/qml/dialogs/FilterDialog.qml" line="186"/>
        <source>From</source>
        <translation>Başlangıç</translation>
    </message>
    <message>
        <location filename="../../ui/qml/dialogs/FilterDialog.qml" line="196"/>
        <source>To</source>
        <translation>Bitiş</translation>
    </message>
    <message>
        <location filename="../../ui/qml/dialogs/FilterDialog.qml" line="221"/>
        <source>The first date is after the second: no certificate falls between them.</source>
        <translation>İlk tarih ikinciden sonra: aralarına düşen sertifika yok.</translation>
    </message>
    <message>
        <location filename="../../ui/qml/dialogs/FilterDialog.qml" line="230"/>
        <location filename="../../ui/qml/dialogs/FilterDialog.qml" line="260"/>
        <source>Filter by Tags</source>
        <translation>Etiketlere Göre Filtrele</translation>
    </message>
    <message>
        <location filename="../../ui/qml/dialogs/FilterDialog.qml" line="236"/>
        <source>Active Tags:</source>
        <translation>Aktif Etiketler</translation>
    </message>
</context>
<context>
    <name>FurtherNodesSection</name>
    <message>
        <location filename="../../ui/qml/widgets/FurtherNodesSection.qml" line="20"/>
        <source>Please enter the node address</source>
        <translation>Lütfen düğüm adresini girin</translation>
    </message>
    <message>
        <location filename="../../ui/qml/widgets/FurtherNodesSection.qml" line="23"/>
        <source>Please enter a valid port number (1-65535)</source>
        <translation>Lütfen geçerli bir port numarası girin (1-65535)</translation>
    </message>
    <message>
        <location filename="../../ui/qml/widgets/FurtherNodesSection.qml" line="82"/>
        <source>Node Address</source>
        <translation>Düğüm Adresi</translation>
    </message>
    <message>
        <location filename="../../ui/qml/widgets/FurtherNodesSection.qml" line="36"/>
        <source>Further Nodes</source>
        <translation>Diğer Düğümler</translation>
    </message>
    <message>
        <location filename="../../ui/qml/widgets/FurtherNodesSection.qml" line="40"/>
        <source>A chain check asks every node at once. A certificate counts as registered only when every node that answers agrees.</source>
        <translation>Zincir denetimi tüm düğümlere aynı anda sorar. Bir sertifika ancak yanıt veren her düğüm aynı şeyi söylediğinde kayıtlı sayılır.</translation>
    </message>
    <message>
        <location filename="../../ui/qml/widgets/FurtherNodesSection.qml" line="68"/>
        <source>Remove node</source>
        <translation>Düğümü kaldır</translation>
    </message>
    <message>
        <location filename="../../ui/qml/widgets/FurtherNodesSection.qml" line="83"/>
        <source>e.g., ssl://electrum.example.org</source>
        <translation>ör. ssl://electrum.example.org</translation>
    </message>
    <message>
        <location filename="../../ui/qml/widgets/FurtherNodesSection.qml" line="105"/>
        <source>Add Node</source>
        <translation>Düğüm Ekle</translation>
    </message>
    <message>
        <location filename="../../ui/qml/widgets/FurtherNodesSection.qml" line="115"/>
        <location filename="../../ui/qml/widgets/FurtherNodesSection.qml" line="128"/>
        <source>Ask every node for certificate profiles</source>
        <translation>Sertifika profillerini tüm düğümlere sor</translation>
    </message>
</context>
<context>
    <name>HelpScreen</name>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="206"/>
        <source>Context menu of a certificate</source>
        <translation>Sertifikanın bağlam menüsü</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="179"/>
        <source>Keyboard shortcuts</source>
        <translation>Klavye kısayolları</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="192"/>
        <source>New certificate</source>
        <translation>Yeni sertifika</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="193"/>
        <source>Find</source>
        <translation>Bul</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="194"/>
        <source>Import archive</source>
        <translation>Arşiv içe aktar</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="195"/>
        <source>Batch import</source>
        <translation>Toplu içe aktarma</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="196"/>
        <source>Refresh</source>
        <translation>Yenile</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="198"/>
        <source>Help</source>
        <translation>Yardım</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="199"/>
        <source>Select all (multi-selection)</source>
        <translation>Tümünü seç (çoklu seçim)</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="200"/>
        <source>Delete (asks first)</source>
        <translation>Sil (önce sorar)</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="201"/>
        <source>Undo a deletion (while its message shows)</source>
        <translation>Silmeyi geri al (mesajı görünürken)</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="202"/>
        <source>Back</source>
        <translation>Geri</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="203"/>
        <source>Close a dialog</source>
        <translation>İletişim kutusunu kapat</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="204"/>
        <source>Copy hash (certificate page)</source>
        <translation>Hash&apos;i kopyala (sertifika sayfası)</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="205"/>
        <source>Show QR code (certificate page)</source>
        <translation>QR kodunu göster (sertifika sayfası)</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="208"/>
        <source>Print (certificate page or multi-selection)</source>
        <translation>Yazdır (sertifika sayfası veya çoklu seçim)</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="12"/>
        <source>Help &amp; Information</source>
        <translation>Yardım ve Bilgi</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="17"/>
        <source>Could not launch %1</source>
        <translation>%1 açılamadı</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="37"/>
        <source>About Z5 Certificate Manager</source>
        <translation>Z5 Sertifika Yöneticisi Hakkında</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="38"/>
        <source>Z5 Certificate Manager is an application designed to create, manage, and verify academic certificates using the Z5CertificateStandard, which builds on Tavrin v1.1.</source>
        <translation>Z5 Sertifika Yöneticisi, Tavrin v1.1 üzerine kurulu Z5CertificateStandard ile akademik sertifikalar oluşturmak, yönetmek ve doğrulamak için tasarlanmış bir uygulamadır.</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="46"/>
        <source>Certificate Types</source>
        <translation>Sertifika Türleri</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="47"/>
        <source>The application supports various certificate types including: degree, attendance, appreciation, participation, completion, and honor certificates.</source>
        <translation>Uygulama çeşitli sertifika türlerini destekler: diploma, katılım, takdir, iştirak, tamamlama ve onur sertifikaları.</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="56"/>
        <source>Creating Certificates</source>
        <translation>Sertifika Oluşturma</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="62"/>
        <source>Single Certificate</source>
        <translation>Tekli Sertifika</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="63"/>
        <source>Tap the + button in the bottom right corner to create a new certificate. Fill in all required fields (marked with *) and any optional fields.</source>
        <translation>Yeni bir sertifika oluşturmak için sağ alt köşedeki + düğmesine dokunun. Tüm zorunlu alanları (* ile işaretli) ve istediğiniz isteğe bağlı alanları doldurun.</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="66"/>
        <source>Batch Import</source>
        <translation>Toplu İçe Aktarma</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="67"/>
        <source>Tap the chart icon to import multiple certificates at once using a CSV file. The CSV must include all required fields (type, recipient, issuer, description, date).</source>
        <translation>Bir CSV dosyasıyla birden çok sertifikayı aynı anda içe aktarmak için grafik simgesine dokunun. CSV tüm zorunlu alanları (type, recipient, issuer, description, date) içermelidir.</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="70"/>
        <source>Required Fields</source>
        <translation>Zorunlu Alanlar</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="71"/>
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
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="74"/>
        <source>Optional Fields</source>
        <translation>İsteğe Bağlı Alanlar</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="75"/>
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
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="82"/>
        <source>Managing Certificates</source>
        <translation>Sertifikaları Yönetme</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="88"/>
        <source>Searching</source>
        <translation>Arama</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="89"/>
        <source>Use the search bar at the top of the main screen to find certificates by recipient name, description, or other fields.</source>
        <translation>Sertifikaları alıcı adına, açıklamaya veya diğer alanlara göre bulmak için ana ekranın üstündeki arama çubuğunu kullanın.</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="92"/>
        <source>Filtering by Tags</source>
        <translation>Etiketlere Göre Filtreleme</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="93"/>
        <source>Click the tag icon in the top right to filter certificates by tags. You can choose between AND/OR logic for multiple tags.</source>
        <translation>Sertifikaları etiketlere göre filtrelemek için sağ üstteki etiket simgesine tıklayın. Birden çok etiket için AND/OR mantığı arasında seçim yapabilirsiniz.</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="96"/>
        <source>Certificate Details</source>
        <translation>Sertifika Detayları</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="97"/>
        <source>Click on any certificate in the list to view its full details, including all fields and verification status.</source>
        <translation>Tüm alanlar ve doğrulama durumu dahil tam ayrıntılarını görmek için listedeki herhangi bir sertifikaya tıklayın.</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="100"/>
        <source>QR Code</source>
        <translation>QR Kodu</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="101"/>
        <source>Use the QR code button on a certificate to generate a QR code containing the certificate hash for easy verification.</source>
        <translation>Kolay doğrulama için sertifika hash&apos;ini içeren bir QR kodu oluşturmak üzere sertifikadaki QR kodu düğmesini kullanın.</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="104"/>
        <source>Deleting</source>
        <translation>Silme</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="105"/>
        <source>Swipe left on a certificate or use the delete button to remove it from your collection.</source>
        <translation>Bir sertifikayı koleksiyonunuzdan kaldırmak için sola kaydırın veya sil düğmesini kullanın.</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="111"/>
        <source>Batch Operations</source>
        <translation>Toplu İşlemler</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="117"/>
        <source>Multi-Select Mode</source>
        <translation>Çoklu Seçim Modu</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="118"/>
        <source>Long press on any certificate to enter multi-select mode. Then tap on other certificates to select multiple items.</source>
        <translation>Çoklu seçim moduna girmek için herhangi bir sertifikaya uzun basın. Ardından birden çok öğe seçmek için diğer sertifikalara dokunun.</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="121"/>
        <source>Batch Tag Updates</source>
        <translation>Toplu Etiket Güncellemeleri</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="122"/>
        <source>In multi-select mode, tap the tag icon to update tags for all selected certificates at once.</source>
        <translation>Çoklu seçim modunda, seçili tüm sertifikaların etiketlerini bir kerede güncellemek için etiket simgesine dokunun.</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="125"/>
        <source>CSV Export</source>
        <translation>CSV Dışa Aktarma</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="126"/>
        <source>In multi-select mode, tap the download icon to export all selected certificates to a CSV file that can be used for re-import.</source>
        <translation>Çoklu seçim modunda, seçili tüm sertifikaları yeniden içe aktarmada kullanılabilecek bir CSV dosyasına aktarmak için indirme simgesine dokunun.</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="129"/>
        <source>Batch Delete</source>
        <translation>Toplu Silme</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="130"/>
        <source>In multi-select mode, tap the delete icon to remove all selected certificates at once.</source>
        <translation>Çoklu seçim modunda, seçili tüm sertifikaları bir kerede kaldırmak için sil simgesine dokunun.</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="136"/>
        <source>Verification &amp; Blockchain</source>
        <translation>Doğrulama ve Blokzincir</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="142"/>
        <source>Certificate Hash</source>
        <translation>Sertifika Hash&apos;i</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="143"/>
        <source>Each certificate has a unique and deterministic hash created based on its content. This hash ensures the certificate cannot be tampered with.</source>
        <translation>Her sertifikanın içeriğinden üretilen benzersiz ve belirlenimci bir hash&apos;i vardır. Bu hash, sertifikanın kurcalanamamasını sağlar.</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="146"/>
        <source>ElectrumX Connection</source>
        <translation>ElectrumX Bağlantısı</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="147"/>
        <source>Configure your ElectrumX server connection in the settings screen to verify certificates against blockchain records.</source>
        <translation>Sertifikaları blokzincir kayıtlarına göre doğrulamak için ayarlar ekranında ElectrumX sunucu bağlantınızı yapılandırın.</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="150"/>
        <source>Verification Status</source>
        <translation>Doğrulama Durumu</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="151"/>
        <source>Certificates registered on the blockchain will show a verification badge with the number of confirmations.</source>
        <translation>Blokzincire kayıtlı sertifikalar, onay sayısıyla birlikte bir doğrulama rozeti gösterir.</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="157"/>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="197"/>
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="163"/>
        <source>ElectrumX Server</source>
        <translation>ElectrumX Sunucusu</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="164"/>
        <source>Configure the ElectrumX server connection details including host, port, and protocol.</source>
        <translation>Sunucu adresi, port ve protokol dahil ElectrumX sunucu bağlantı ayrıntılarını yapılandırın.</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="167"/>
        <source>Theme Settings</source>
        <translation>Tema Ayarları</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="168"/>
        <source>Change between light and dark themes or use system default.</source>
        <translation>Açık ve koyu temalar arasında geçiş yapın veya sistem varsayılanını kullanın.</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="171"/>
        <source>Language Settings</source>
        <translation>Dil Ayarları</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="172"/>
        <source>Choose your preferred language for the application interface.</source>
        <translation>Uygulama arayüzü için tercih ettiğiniz dili seçin.</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="235"/>
        <source>Storage Information</source>
        <translation>Depolama Bilgileri</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="236"/>
        <source>Certificate data is stored locally on your device in the application&apos;s documents directory. The app can efficiently handle thousands of certificates, but performance may decrease with very large collections.</source>
        <translation>Sertifika verileri cihazınızda, uygulamanın belgeler dizininde yerel olarak saklanır. Uygulama binlerce sertifikayı verimli biçimde işleyebilir, ancak çok büyük koleksiyonlarda performans düşebilir.</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="245"/>
        <source>Export Directories</source>
        <translation>Dışa Aktarma Dizinleri</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="251"/>
        <source>Export Location</source>
        <translation>Dışa Aktarma Konumu</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="252"/>
        <source>All exported files (certificates and CSV exports) are saved to a dedicated &quot;VexoCertifier&quot; folder for easy access.</source>
        <translation>Dışa aktarılan tüm dosyalar (sertifikalar ve CSV dışa aktarımları) kolay erişim için ayrı bir &quot;VexoCertifier&quot; klasörüne kaydedilir.</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="255"/>
        <source>Windows</source>
        <translation>Windows</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="260"/>
        <source>macOS</source>
        <translation>macOS</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="261"/>
        <source>/Users/Username/Documents/VexoCertifier/</source>
        <translation>/Users/Kullanıcıadı/Documents/VexoCertifier/</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="264"/>
        <source>Linux</source>
        <translation>Linux</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="265"/>
        <source>/home/username/Documents/VexoCertifier/</source>
        <translation>/home/kullanıcıadı/Documents/VexoCertifier/</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="268"/>
        <source>Android</source>
        <translation>Android</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="269"/>
        <source>In the Downloads/VexoCertifier folder in your device storage.</source>
        <translation>Cihaz depolamanızdaki Downloads/VexoCertifier klasöründe.</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="272"/>
        <source>iOS</source>
        <translation>iOS</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="273"/>
        <source>In the app&apos;s documents directory under VexoCertifier folder.</source>
        <translation>Uygulamanın belgeler dizininde, VexoCertifier klasörü altında.</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="279"/>
        <source>Blockchain Integration</source>
        <translation>Blokzincir Entegrasyonu</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="285"/>
        <source>Privacy-Preserving Verification</source>
        <translation>Gizliliği Koruyan Doğrulama</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="286"/>
        <source>Only a cryptographic hash of the certificate data is recorded on-chain. The actual content remains off-chain, preserving privacy while allowing public verification.</source>
        <translation>Zincire yalnızca sertifika verilerinin kriptografik hash&apos;i kaydedilir. Asıl içerik zincir dışında kalır; böylece gizlilik korunurken herkese açık doğrulama mümkün olur.</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="289"/>
        <source>Immutable Issuer Identity</source>
        <translation>Değiştirilemez Veren Kimliği</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="290"/>
        <source>Each certificate is permanently linked to a blockchain-based identity representing the issuing institution, preventing forgery and ensuring trust.</source>
        <translation>Her sertifika, veren kurumu temsil eden blokzincir tabanlı bir kimliğe kalıcı olarak bağlanır; bu da sahteciliği önler ve güven sağlar.</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="293"/>
        <source>Delegated Certificate Issuance</source>
        <translation>Yetki Devriyle Sertifika Düzenleme</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="294"/>
        <source>Issuance can be done via a delegated profile that represents the institution rather than a personal cryptographic key, ensuring institutional continuity.</source>
        <translation>Düzenleme, kişisel bir kriptografik anahtar yerine kurumu temsil eden, yetki devredilmiş bir profil üzerinden yapılabilir; bu da kurumsal sürekliliği sağlar.</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="297"/>
        <source>Certificate Ownership</source>
        <translation>Sertifika Sahipliği</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="298"/>
        <source>Students may optionally receive on-chain ownership of their certificates, enhancing control and portability without requiring it for verification.</source>
        <translation>Öğrenciler isteğe bağlı olarak sertifikalarının zincir üstü sahipliğini alabilir; bu, doğrulama için şart olmadan kontrolü ve taşınabilirliği artırır.</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="301"/>
        <source>Implementation Process</source>
        <translation>Uygulama Süreci</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="302"/>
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
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="308"/>
        <source>About LUMARA Network</source>
        <translation>LUMARA Ağı Hakkında</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="314"/>
        <source>Decentralized Identities (DIDs)</source>
        <translation>Merkeziyetsiz Kimlikler (DID&apos;ler)</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="315"/>
        <source>LUMARA provides secure, blockchain-verified digital identities directly connected to your wallet, ensuring ownership and control over your digital self with on-chain profiles and a comprehensive reputation system.</source>
        <translation>LUMARA, cüzdanınıza doğrudan bağlı, güvenli ve blokzincirle doğrulanmış dijital kimlikler sunar; zincir üstü profiller ve kapsamlı bir itibar sistemiyle dijital kimliğiniz üzerinde sahiplik ve kontrol sağlar.</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="318"/>
        <source>Z5 Content Management</source>
        <translation>Z5 İçerik Yönetimi</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="319"/>
        <source>Create and secure NFTs locally with the Z5CM app, enabling offline content creation and direct blockchain registration without third parties. This app is part of the LUMARA ecosystem for certificate management.</source>
        <translation>Z5CM uygulamasıyla NFT&apos;leri yerel olarak oluşturun ve güvenceye alın; çevrimdışı içerik oluşturma ve üçüncü taraflar olmadan doğrudan blokzincir kaydı mümkün olur. Bu uygulama, sertifika yönetimi için LUMARA ekosisteminin bir parçasıdır.</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="322"/>
        <source>Reputation Points (RPs)</source>
        <translation>İtibar Puanları (RP&apos;ler)</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="323"/>
        <source>Earn and build Reputation Points through network participation, creating a trustless system for evaluating user credibility and institution trustworthiness.</source>
        <translation>Ağa katılarak İtibar Puanları kazanın ve biriktirin; böylece kullanıcıların ve kurumların güvenilirliğini değerlendirmek için güvene dayanmayan bir sistem oluşur.</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="326"/>
        <source>Multiple Profile Types</source>
        <translation>Çoklu Profil Türleri</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="327"/>
        <source>Choose from various profile types including Identity, NFTs, and Domains, each with specific features suited to different use cases including certificate issuance.</source>
        <translation>Kimlik, NFT&apos;ler ve Alan Adları dahil çeşitli profil türleri arasından seçim yapın; her biri, sertifika düzenleme dahil farklı kullanım durumlarına uygun özellikler sunar.</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="348"/>
        <source>Official Website</source>
        <translation>Resmi Web Sitesi</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="381"/>
        <source>Z5 Certificate Manager v1.0</source>
        <translation>Z5 Sertifika Yöneticisi v1.0</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HelpScreen.qml" line="257"/>
        <source>C:/Users/Username/Documents/VexoCertifier/</source>
        <translation>C:/Users/Kullanıcıadı/Documents/VexoCertifier/</translation>
    </message>
</context>
<context>
    <name>HomeScreen</name>
    <message>
        <location filename="../../ui/qml/screens/HomeScreen.qml" line="226"/>
        <source>Check a certificate</source>
        <translation>Sertifika denetle</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HomeScreen.qml" line="117"/>
        <source>Imported with warnings</source>
        <translation>Uyarılarla içe aktarıldı</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HomeScreen.qml" line="119"/>
        <source>Certificate imported successfully</source>
        <translation>Sertifika başarıyla içe aktarıldı</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HomeScreen.qml" line="127"/>
        <location filename="../../ui/qml/screens/HomeScreen.qml" line="218"/>
        <source>Import Certificate</source>
        <translation>Sertifika İçe Aktar</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HomeScreen.qml" line="128"/>
        <source>Certificate archives (*.pcontent *.PCONTENT)</source>
        <translation>Sertifika arşivleri (*.pcontent *.PCONTENT)</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HomeScreen.qml" line="128"/>
        <source>All files (*)</source>
        <translation>Tüm dosyalar (*)</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HomeScreen.qml" line="161"/>
        <location filename="../../ui/qml/screens/HomeScreen.qml" line="164"/>
        <location filename="../../ui/qml/screens/HomeScreen.qml" line="167"/>
        <source>Search certificates...</source>
        <translation>Sertifikaları ara...</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HomeScreen.qml" line="189"/>
        <source>Clear</source>
        <translation>Temizle</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HomeScreen.qml" line="202"/>
        <source>Filter Content</source>
        <translation>İçeriği Filtrele</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HomeScreen.qml" line="210"/>
        <source>Create Certificate</source>
        <translation>Sertifika Oluştur</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HomeScreen.qml" line="232"/>
        <source>Batch Import</source>
        <translation>Toplu İçe Aktarma</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HomeScreen.qml" line="239"/>
        <source>Refresh</source>
        <translation>Yenile</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HomeScreen.qml" line="246"/>
        <source>Help</source>
        <translation>Yardım</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HomeScreen.qml" line="253"/>
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HomeScreen.qml" line="303"/>
        <source>Importing certificate...</source>
        <translation>Sertifika içe aktarılıyor...</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HomeScreen.qml" line="121"/>
        <source>Failed to import content: %1</source>
        <translation>İçerik içe aktarılamadı: %1</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HomeScreen.qml" line="35"/>
        <source>Import an altered archive?</source>
        <translation>Değiştirilmiş bir arşiv içe aktarılsın mı?</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HomeScreen.qml" line="36"/>
        <source>This archive failed its check. Import it anyway?</source>
        <translation>Bu arşiv denetimi geçemedi. Yine de içe aktarılsın mı?</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/HomeScreen.qml" line="37"/>
        <source>IMPORT</source>
        <translation>İçe aktar</translation>
    </message>
</context>
<context>
    <name>ImportNotice</name>
    <message>
        <location filename="../../core/models/import_notice.cpp" line="33"/>
        <source>The archive records the certificate hash %1, but its data gives %2: this is not the certificate that was registered.</source>
        <translation>Arşiv %1 sertifika hash&apos;ini kaydediyor, ancak verileri %2 veriyor: bu, kaydedilen sertifika değil.</translation>
    </message>
    <message>
        <location filename="../../core/models/import_notice.cpp" line="18"/>
        <source>(none)</source>
        <translation>(yok)</translation>
    </message>
    <message>
        <location filename="../../core/models/import_notice.cpp" line="40"/>
        <source>The archive&apos;s owner (%1), creator (%2) and reputation points (%3) were not taken over; look the profile up on the chain.</source>
        <translation>Arşivdeki sahip (%1), oluşturan (%2) ve itibar puanı (%3) alınmadı; profili zincirde sorgulayın.</translation>
    </message>
    <message>
        <location filename="../../core/models/import_notice.cpp" line="17"/>
        <source>not set</source>
        <translation>ayarlanmadı</translation>
    </message>
    <message>
        <location filename="../../core/models/import_notice.cpp" line="47"/>
        <source>Other programs would read this archive differently (%1); it was imported as the later entry or member reads.</source>
        <translation>Başka programlar bu arşivi farklı okuyabilir (%1); arşiv, sonraki girdi veya üyenin okunduğu şekliyle içe aktarıldı.</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <location filename="../../ui/qml/Main.qml" line="70"/>
        <source>%1 cannot be opened: only certificate archives (.pcontent), PDFs, PNG and JPEG images, folders and CSV files can.</source>
        <translation>%1 açılamıyor: yalnızca sertifika arşivleri (.pcontent), PDF&apos;ler, PNG ve JPEG görüntüleri, klasörler ve CSV dosyaları açılabilir.</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <location filename="../../ui/qml/dialogs/MessageDialog.qml" line="14"/>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <location filename="../../ui/qml/dialogs/MessageDialog.qml" line="45"/>
        <source>Open folder</source>
        <translation>Klasörü aç</translation>
    </message>
</context>
<context>
    <name>NodeCertificate</name>
    <message>
        <location filename="../../ui/qml/widgets/NodeCertificate.qml" line="25"/>
        <source>Pinned certificate (SHA-256)</source>
        <translation>Sabitlenmiş sertifika (SHA-256)</translation>
    </message>
    <message>
        <location filename="../../ui/qml/widgets/NodeCertificate.qml" line="46"/>
        <source>The node now shows another certificate (SHA-256). Accept it only if you know why it changed.</source>
        <translation>Düğüm artık başka bir sertifika gösteriyor (SHA-256). Yalnızca neden değiştiğini biliyorsanız kabul edin.</translation>
    </message>
    <message>
        <location filename="../../ui/qml/widgets/NodeCertificate.qml" line="70"/>
        <source>Accept new certificate</source>
        <translation>Yeni sertifikayı kabul et</translation>
    </message>
    <message>
        <location filename="../../ui/qml/widgets/NodeCertificate.qml" line="78"/>
        <source>Forget certificate</source>
        <translation>Sertifikayı unut</translation>
    </message>
</context>
<context>
    <name>ProfileDialog</name>
    <message>
        <location filename="../../ui/qml/dialogs/ProfileDialog.qml" line="24"/>
        <source>Certificate Profile</source>
        <translation>Sertifika Profili</translation>
    </message>
    <message>
        <location filename="../../ui/qml/dialogs/ProfileDialog.qml" line="40"/>
        <source>No profile information found</source>
        <translation>Profil bilgisi bulunamadı</translation>
    </message>
    <message>
        <location filename="../../ui/qml/dialogs/ProfileDialog.qml" line="92"/>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <location filename="../../ui/qml/dialogs/ProfileDialog.qml" line="56"/>
        <source>Node: %1</source>
        <translation>Düğüm: %1</translation>
    </message>
</context>
<context>
    <name>ProgressDialog</name>
    <message>
        <location filename="../../ui/qml/widgets/ProgressDialog.qml" line="44"/>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>QRDialog</name>
    <message>
        <location filename="../../ui/qml/dialogs/QRDialog.qml" line="27"/>
        <source>Register Certificate</source>
        <translation>Sertifikayı Kaydet</translation>
    </message>
    <message>
        <location filename="../../ui/qml/dialogs/QRDialog.qml" line="27"/>
        <source>Verify Certificate</source>
        <translation>Sertifikayı Doğrula</translation>
    </message>
    <message>
        <location filename="../../ui/qml/dialogs/QRDialog.qml" line="28"/>
        <source>Hash</source>
        <translation>Hash Değeri</translation>
    </message>
    <message>
        <location filename="../../ui/qml/dialogs/QRDialog.qml" line="28"/>
        <source>Register</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <location filename="../../ui/qml/dialogs/QRDialog.qml" line="28"/>
        <location filename="../../ui/qml/dialogs/QRDialog.qml" line="36"/>
        <source>Verify</source>
        <translation>Doğrula</translation>
    </message>
    <message>
        <location filename="../../ui/qml/dialogs/QRDialog.qml" line="29"/>
        <source>Certificate Hash</source>
        <translation>Sertifika Hash&apos;i</translation>
    </message>
    <message>
        <location filename="../../ui/qml/dialogs/QRDialog.qml" line="43"/>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
</context>
<context>
    <name>QrCodePanel</name>
    <message>
        <location filename="../../ui/qml/widgets/QrCodePanel.qml" line="17"/>
        <source>Hash</source>
        <translation>Hash Değeri</translation>
    </message>
    <message>
        <location filename="../../ui/qml/widgets/QrCodePanel.qml" line="26"/>
        <source>Copied to clipboard</source>
        <translation>Panoya kopyalandı</translation>
    </message>
    <message>
        <location filename="../../ui/qml/widgets/QrCodePanel.qml" line="89"/>
        <source>Copy to clipboard</source>
        <translation>Panoya kopyala</translation>
    </message>
</context>
<context>
    <name>ReceivedCheck</name>
    <message>
        <location filename="../../received/received_check.cpp" line="50"/>
        <source>Your store</source>
        <translation>Deponuz</translation>
    </message>
    <message>
        <location filename="../../received/received_check.cpp" line="50"/>
        <source>This certificate is in your store</source>
        <translation>Bu sertifika deponuzda var</translation>
    </message>
    <message>
        <location filename="../../received/received_check.cpp" line="115"/>
        <source>Certificate data from the code</source>
        <translation>Koddaki sertifika verileri</translation>
    </message>
    <message>
        <location filename="../../received/received_check.cpp" line="124"/>
        <source>The code does not hold the data in its canonical form, so its hash is not the certificate&apos;s</source>
        <translation>Kod verileri kurallı biçiminde taşımıyor, bu yüzden hash&apos;i sertifikanınki değil</translation>
    </message>
    <message>
        <location filename="../../received/received_check.cpp" line="129"/>
        <source>Valid certificate data: compare it with the printed text (recipient %1, issuer %2, date %3)</source>
        <translation>Geçerli sertifika verileri: basılı metinle karşılaştırın (alıcı %1, veren %2, tarih %3)</translation>
    </message>
    <message>
        <location filename="../../received/received_check.cpp" line="134"/>
        <source>Recomputed offline from the data: %1</source>
        <translation>Verilerden çevrimdışı yeniden hesaplandı: %1</translation>
    </message>
    <message>
        <location filename="../../received/received_check.cpp" line="161"/>
        <source>Not asked: a code that holds only the hash is checked on the chain</source>
        <translation>Sorulmadı: yalnızca hash taşıyan bir kod zincirde denetlenir</translation>
    </message>
    <message>
        <location filename="../../received/received_check.cpp" line="191"/>
        <location filename="../../received/received_check.cpp" line="196"/>
        <source>Both codes</source>
        <translation>İki kod</translation>
    </message>
    <message>
        <location filename="../../received/received_check.cpp" line="192"/>
        <source>The verify code names the same certificate as the data code</source>
        <translation>Doğrulama kodu, veri koduyla aynı sertifikayı gösteriyor</translation>
    </message>
    <message>
        <location filename="../../received/received_check.cpp" line="197"/>
        <source>The verify code names another certificate: %1</source>
        <translation>Doğrulama kodu başka bir sertifikayı gösteriyor: %1</translation>
    </message>
    <message>
        <location filename="../../received/received_check.cpp" line="214"/>
        <source>This PDF carries no certificate: no certificate archive is attached to it and no certificate code was found on its pages</source>
        <translation>Bu PDF bir sertifika taşımıyor: ekinde sertifika arşivi yok ve sayfalarında sertifika kodu bulunamadı</translation>
    </message>
    <message>
        <location filename="../../received/received_check.cpp" line="219"/>
        <source>No certificate code was found on this image</source>
        <translation>Bu görüntüde sertifika kodu bulunamadı</translation>
    </message>
    <message>
        <location filename="../../received/received_check.cpp" line="221"/>
        <source>This file is neither a certificate archive, a PDF nor an image</source>
        <translation>Bu dosya ne bir sertifika arşivi, ne PDF ne de görüntü</translation>
    </message>
    <message>
        <location filename="../../received/received_check.cpp" line="246"/>
        <source>No certificate</source>
        <translation>Sertifika yok</translation>
    </message>
    <message>
        <location filename="../../received/received_check.cpp" line="269"/>
        <source>The printed page</source>
        <translation>Basılı sayfa</translation>
    </message>
    <message>
        <location filename="../../received/received_check.cpp" line="270"/>
        <source>The printed page matches the certificate data</source>
        <translation>Basılı sayfa sertifika verileriyle eşleşiyor</translation>
    </message>
    <message>
        <location filename="../../received/received_check.cpp" line="275"/>
        <source>the recipient “%1”</source>
        <translation>alıcı “%1”</translation>
    </message>
    <message>
        <location filename="../../received/received_check.cpp" line="276"/>
        <source>the issuer “%1”</source>
        <translation>veren kurum “%1”</translation>
    </message>
    <message>
        <location filename="../../received/received_check.cpp" line="286"/>
        <source>the hash %1</source>
        <translation>hash %1</translation>
    </message>
    <message>
        <location filename="../../received/received_check.cpp" line="292"/>
        <source>The printed page does not match the certificate data: it does not show %1</source>
        <translation>Basılı sayfa sertifika verileriyle eşleşmiyor: şunu göstermiyor: %1</translation>
    </message>
</context>
<context>
    <name>SaveFileDialog</name>
    <message>
        <location filename="../../ui/qml/widgets/SaveFileDialog.qml" line="23"/>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
</context>
<context>
    <name>SelectionBar</name>
    <message>
        <location filename="../../ui/qml/screens/SelectionBar.qml" line="33"/>
        <source>CANCEL</source>
        <translation>İptal</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/SelectionBar.qml" line="41"/>
        <source>Selected</source>
        <translation>Seçildi</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/SelectionBar.qml" line="49"/>
        <source>Select all</source>
        <translation>Tümünü seç</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/SelectionBar.qml" line="57"/>
        <source>Export to CSV</source>
        <translation>CSV&apos;ye Aktar</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/SelectionBar.qml" line="81"/>
        <source>Update tags</source>
        <translation>Etiketleri güncelle</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/SelectionBar.qml" line="88"/>
        <source>Delete selected</source>
        <translation>Seçilenleri sil</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/SelectionBar.qml" line="65"/>
        <source>Print…</source>
        <translation>Yazdır…</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/SelectionBar.qml" line="74"/>
        <source>Save as PDF…</source>
        <translation>PDF olarak kaydet…</translation>
    </message>
</context>
<context>
    <name>SettingsScreen</name>
    <message>
        <location filename="../../ui/qml/screens/SettingsScreen.qml" line="257"/>
        <source>The node password is stored in clear text in the settings file. Remove it and save it again once a credential store is available.</source>
        <translation>Düğüm parolası ayarlar dosyasında düz metin olarak saklanıyor. Parolayı kaldırın ve bir kimlik bilgisi deposu kullanılabilir olduğunda yeniden kaydedin.</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/SettingsScreen.qml" line="264"/>
        <source>Remove the stored password</source>
        <translation>Saklanan parolayı kaldır</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/SettingsScreen.qml" line="16"/>
        <source>Please enter the node address</source>
        <translation>Lütfen düğüm adresini girin</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/SettingsScreen.qml" line="21"/>
        <source>Please enter the port number</source>
        <translation>Lütfen port numarasını girin</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/SettingsScreen.qml" line="23"/>
        <location filename="../../ui/qml/screens/SettingsScreen.qml" line="25"/>
        <source>Please enter a valid port number (1-65535)</source>
        <translation>Lütfen geçerli bir port numarası girin (1-65535)</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/SettingsScreen.qml" line="55"/>
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/SettingsScreen.qml" line="71"/>
        <source>Settings saved successfully</source>
        <translation>Ayarlar başarıyla kaydedildi</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/SettingsScreen.qml" line="111"/>
        <source>Connection Error</source>
        <translation>Bağlantı Hatası</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/SettingsScreen.qml" line="144"/>
        <source>Connected to Electrum server</source>
        <translation>Electrum sunucusuna bağlandı</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/SettingsScreen.qml" line="162"/>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/SettingsScreen.qml" line="168"/>
        <source>System</source>
        <translation>Sistem</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/SettingsScreen.qml" line="169"/>
        <source>Light</source>
        <translation>Açık</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/SettingsScreen.qml" line="170"/>
        <source>Dark</source>
        <translation>Koyu</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/SettingsScreen.qml" line="244"/>
        <source>Node Settings</source>
        <translation>Düğüm Ayarları</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/SettingsScreen.qml" line="277"/>
        <source>Node Address</source>
        <translation>Düğüm Adresi</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/SettingsScreen.qml" line="278"/>
        <source>e.g., localhost or http://localhost</source>
        <translation>örn., localhost veya http://localhost</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/SettingsScreen.qml" line="279"/>
        <source>You can include http:// or https:// in the address</source>
        <translation>Adrese http:// veya https:// ekleyebilirsiniz</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/SettingsScreen.qml" line="301"/>
        <source>e.g., 19332</source>
        <translation>örn., 19332</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/SettingsScreen.qml" line="310"/>
        <source>Username (Optional)</source>
        <translation>Kullanıcı Adı (İsteğe Bağlı)</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/SettingsScreen.qml" line="311"/>
        <location filename="../../ui/qml/screens/SettingsScreen.qml" line="327"/>
        <source>Leave empty if not required</source>
        <translation>Gerekli değilse boş bırakın</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/SettingsScreen.qml" line="318"/>
        <location filename="../../ui/qml/screens/SettingsScreen.qml" line="328"/>
        <source>Password (Optional)</source>
        <translation>Şifre (İsteğe Bağlı)</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/SettingsScreen.qml" line="335"/>
        <source>Save Settings</source>
        <translation>Ayarları Kaydet</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/SettingsScreen.qml" line="354"/>
        <source>Reset to Defaults</source>
        <translation>Varsayılanlara Sıfırla</translation>
    </message>
</context>
<context>
    <name>Shell</name>
    <message>
        <location filename="../../ui/qml/theme/Shell.qml" line="49"/>
        <source>Open folder</source>
        <translation>Klasörü aç</translation>
    </message>
</context>
<context>
    <name>SigningSettings</name>
    <message>
        <location filename="../../ui/qml/widgets/SigningSettings.qml" line="25"/>
        <source>Signing key imported</source>
        <translation>İmza anahtarı içe aktarıldı</translation>
    </message>
    <message>
        <location filename="../../ui/qml/widgets/SigningSettings.qml" line="26"/>
        <source>Signing key saved</source>
        <translation>İmza anahtarı kaydedildi</translation>
    </message>
    <message>
        <location filename="../../ui/qml/widgets/SigningSettings.qml" line="26"/>
        <source>Key file saved</source>
        <translation>Anahtar dosyası kaydedildi</translation>
    </message>
    <message>
        <location filename="../../ui/qml/widgets/SigningSettings.qml" line="42"/>
        <source>Key files (*.key *.pem)</source>
        <translation>Anahtar dosyaları (*.key *.pem)</translation>
    </message>
    <message>
        <location filename="../../ui/qml/widgets/SigningSettings.qml" line="42"/>
        <source>All files (*)</source>
        <translation>Tüm dosyalar (*)</translation>
    </message>
    <message>
        <location filename="../../ui/qml/widgets/SigningSettings.qml" line="57"/>
        <source>Signing key</source>
        <translation>İmza anahtarı</translation>
    </message>
    <message>
        <location filename="../../ui/qml/widgets/SigningSettings.qml" line="62"/>
        <source>With a signing key, every archive of a certificate created here carries your institution&apos;s signature, so that a recipient can prove who issued it and that none of its files was changed. The private key stays in the system&apos;s credential store.</source>
        <translation>Bir imza anahtarıyla, burada oluşturulan her sertifikanın arşivi kurumunuzun imzasını taşır; böylece alıcı onu kimin düzenlediğini ve dosyalarından hiçbirinin değiştirilmediğini kanıtlayabilir. Özel anahtar sistemin kimlik bilgisi deposunda kalır.</translation>
    </message>
    <message>
        <location filename="../../ui/qml/widgets/SigningSettings.qml" line="71"/>
        <source>Fingerprint</source>
        <translation>Parmak izi</translation>
    </message>
    <message>
        <location filename="../../ui/qml/widgets/SigningSettings.qml" line="78"/>
        <source>Your institution&apos;s name, e.g. Ankara University, registrar&apos;s office</source>
        <translation>Kurumunuzun adı, örneğin Ankara Üniversitesi, Öğrenci İşleri Daire Başkanlığı</translation>
    </message>
    <message>
        <location filename="../../ui/qml/widgets/SigningSettings.qml" line="85"/>
        <source>Passphrase of the key file</source>
        <translation>Anahtar dosyasının parolası</translation>
    </message>
    <message>
        <location filename="../../ui/qml/widgets/SigningSettings.qml" line="95"/>
        <source>Create a signing key</source>
        <translation>İmza anahtarı oluştur</translation>
    </message>
    <message>
        <location filename="../../ui/qml/widgets/SigningSettings.qml" line="106"/>
        <source>Import a key file…</source>
        <translation>Anahtar dosyası içe aktar…</translation>
    </message>
    <message>
        <location filename="../../ui/qml/widgets/SigningSettings.qml" line="117"/>
        <source>Export the key pair…</source>
        <translation>Anahtar çiftini dışa aktar…</translation>
    </message>
    <message>
        <location filename="../../ui/qml/widgets/SigningSettings.qml" line="128"/>
        <source>Export the public key…</source>
        <translation>Açık anahtarı dışa aktar…</translation>
    </message>
    <message>
        <location filename="../../ui/qml/widgets/SigningSettings.qml" line="150"/>
        <source>Trusted issuers</source>
        <translation>Güvenilir düzenleyenler</translation>
    </message>
    <message>
        <location filename="../../ui/qml/widgets/SigningSettings.qml" line="156"/>
        <source>No issuer is trusted yet. A checked archive signed by a trusted issuer proves its files too.</source>
        <translation>Henüz güvenilen bir düzenleyen yok. Güvenilir bir düzenleyen tarafından imzalanmış bir arşiv denetlendiğinde dosyaları da kanıtlanır.</translation>
    </message>
    <message>
        <location filename="../../ui/qml/widgets/SigningSettings.qml" line="203"/>
        <source>Remove</source>
        <translation>Kaldır</translation>
    </message>
    <message>
        <location filename="../../ui/qml/widgets/SigningSettings.qml" line="216"/>
        <source>Fingerprint, e.g. 3F2A 91C0 5B7E D4A8 0C61</source>
        <translation>Parmak izi, örneğin 3F2A 91C0 5B7E D4A8 0C61</translation>
    </message>
    <message>
        <location filename="../../ui/qml/widgets/SigningSettings.qml" line="222"/>
        <source>Issuer&apos;s name, e.g. the university and office</source>
        <translation>Düzenleyenin adı, örneğin üniversite ve birim</translation>
    </message>
    <message>
        <location filename="../../ui/qml/widgets/SigningSettings.qml" line="233"/>
        <source>Trust this issuer</source>
        <translation>Bu düzenleyene güven</translation>
    </message>
    <message>
        <location filename="../../ui/qml/widgets/SigningSettings.qml" line="192"/>
        <source>Addresses on the chain: %1</source>
        <translation>Zincirdeki adresler: %1</translation>
    </message>
    <message>
        <location filename="../../ui/qml/widgets/SigningSettings.qml" line="228"/>
        <source>Its addresses on the chain, separated by commas (optional)</source>
        <translation>Zincirdeki adresleri, virgülle ayrılmış (isteğe bağlı)</translation>
    </message>
</context>
<context>
    <name>SortMenuButton</name>
    <message>
        <location filename="../../ui/qml/screens/SortMenuButton.qml" line="23"/>
        <source>Sort by</source>
        <translation>Sırala</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/SortMenuButton.qml" line="15"/>
        <source>Date created</source>
        <translation>Oluşturulma tarihi</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/SortMenuButton.qml" line="16"/>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/SortMenuButton.qml" line="17"/>
        <source>Certificate date</source>
        <translation>Sertifika tarihi</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/SortMenuButton.qml" line="18"/>
        <source>Recipient</source>
        <translation>Alıcı</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/SortMenuButton.qml" line="19"/>
        <source>Certificate ID</source>
        <translation>Sertifika Kimliği</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/SortMenuButton.qml" line="74"/>
        <source>Ascending</source>
        <translation>Artan</translation>
    </message>
    <message>
        <location filename="../../ui/qml/screens/SortMenuButton.qml" line="79"/>
        <source>Descending</source>
        <translation>Azalan</translation>
    </message>
</context>
<context>
    <name>StandardContentFormDialog</name>
    <message>
        <location filename="../../ui/qml/dialogs/StandardContentFormDialog.qml" line="56"/>
        <source>Please enter a name</source>
        <translation>Lütfen bir ad girin</translation>
    </message>
    <message>
        <location filename="../../ui/qml/dialogs/StandardContentFormDialog.qml" line="57"/>
        <source>Please select a certificate type</source>
        <translation>Lütfen bir sertifika türü seçin</translation>
    </message>
    <message>
        <location filename="../../ui/qml/dialogs/StandardContentFormDialog.qml" line="59"/>
        <source>Please enter recipient name</source>
        <translation>Lütfen alıcının adını girin</translation>
    </message>
    <message>
        <location filename="../../ui/qml/dialogs/StandardContentFormDialog.qml" line="60"/>
        <source>Please enter issuer name</source>
        <translation>Lütfen veren kurumun adını girin</translation>
    </message>
    <message>
        <location filename="../../ui/qml/dialogs/StandardContentFormDialog.qml" line="61"/>
        <source>Please enter a description</source>
        <translation>Lütfen bir açıklama girin</translation>
    </message>
    <message>
        <location filename="../../ui/qml/dialogs/StandardContentFormDialog.qml" line="73"/>
        <source>Please enter a date</source>
        <translation>Lütfen bir tarih girin</translation>
    </message>
    <message>
        <location filename="../../ui/qml/dialogs/StandardContentFormDialog.qml" line="76"/>
        <source>Please enter a valid date</source>
        <translation>Lütfen geçerli bir tarih girin</translation>
    </message>
    <message>
        <location filename="../../ui/qml/dialogs/StandardContentFormDialog.qml" line="107"/>
        <source>Create New Content</source>
        <translation>Yeni İçerik Oluştur</translation>
    </message>
    <message>
        <location filename="../../ui/qml/dialogs/StandardContentFormDialog.qml" line="115"/>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <location filename="../../ui/qml/dialogs/StandardContentFormDialog.qml" line="122"/>
        <source>Create</source>
        <translation>Oluştur</translation>
    </message>
    <message>
        <location filename="../../ui/qml/dialogs/StandardContentFormDialog.qml" line="172"/>
        <source>Content Standard:</source>
        <translation>İçerik Standardı:</translation>
    </message>
    <message>
        <location filename="../../ui/qml/dialogs/StandardContentFormDialog.qml" line="185"/>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <location filename="../../ui/qml/dialogs/StandardContentFormDialog.qml" line="186"/>
        <source>Enter content name</source>
        <translation>İçerik adını girin</translation>
    </message>
    <message>
        <location filename="../../ui/qml/dialogs/StandardContentFormDialog.qml" line="193"/>
        <source>Description</source>
        <translation>Açıklama</translation>
    </message>
    <message>
        <location filename="../../ui/qml/dialogs/StandardContentFormDialog.qml" line="194"/>
        <source>Enter content description</source>
        <translation>İçerik açıklamasını girin</translation>
    </message>
    <message>
        <location filename="../../ui/qml/dialogs/StandardContentFormDialog.qml" line="200"/>
        <location filename="../../ui/qml/dialogs/StandardContentFormDialog.qml" line="217"/>
        <source>Certificate Type</source>
        <translation>Sertifika Türü</translation>
    </message>
    <message>
        <location filename="../../ui/qml/dialogs/StandardContentFormDialog.qml" line="211"/>
        <source>Select certificate type</source>
        <translation>Sertifika türünü seçin</translation>
    </message>
    <message>
        <location filename="../../ui/qml/dialogs/StandardContentFormDialog.qml" line="231"/>
        <source>Recipient Name *</source>
        <translation>Alıcı Adı *</translation>
    </message>
    <message>
        <location filename="../../ui/qml/dialogs/StandardContentFormDialog.qml" line="232"/>
        <source>Enter recipient full name</source>
        <translation>Alıcının adını ve soyadını girin</translation>
    </message>
    <message>
        <location filename="../../ui/qml/dialogs/StandardContentFormDialog.qml" line="239"/>
        <source>Issuer *</source>
        <translation>Veren Kurum *</translation>
    </message>
    <message>
        <location filename="../../ui/qml/dialogs/StandardContentFormDialog.qml" line="240"/>
        <source>Enter issuing institution or organization</source>
        <translation>Sertifikayı veren kurumu veya kuruluşu girin</translation>
    </message>
    <message>
        <location filename="../../ui/qml/dialogs/StandardContentFormDialog.qml" line="247"/>
        <source>Description *</source>
        <translation>Açıklama *</translation>
    </message>
    <message>
        <location filename="../../ui/qml/dialogs/StandardContentFormDialog.qml" line="248"/>
        <source>Enter certificate description or purpose</source>
        <translation>Sertifikanın açıklamasını veya amacını girin</translation>
    </message>
    <message>
        <location filename="../../ui/qml/dialogs/StandardContentFormDialog.qml" line="255"/>
        <source>Issue Date *</source>
        <translation>Veriliş Tarihi *</translation>
    </message>
    <message>
        <location filename="../../ui/qml/dialogs/StandardContentFormDialog.qml" line="270"/>
        <source>Optional Fields</source>
        <translation>İsteğe Bağlı Alanlar</translation>
    </message>
    <message>
        <location filename="../../ui/qml/dialogs/StandardContentFormDialog.qml" line="277"/>
        <source>Certificate Tags</source>
        <translation>Sertifika Etiketleri</translation>
    </message>
    <message>
        <location filename="../../ui/qml/dialogs/StandardContentFormDialog.qml" line="278"/>
        <source>Enter tags separated by commas (e.g., academic, online, 2025)</source>
        <translation>Etiketleri virgülle ayırarak girin (ör. akademik, çevrimiçi, 2025)</translation>
    </message>
    <message>
        <location filename="../../ui/qml/dialogs/StandardContentFormDialog.qml" line="288"/>
        <source>Duration</source>
        <translation>Süre</translation>
    </message>
    <message>
        <location filename="../../ui/qml/dialogs/StandardContentFormDialog.qml" line="289"/>
        <source>Enter duration (e.g., 3 days)</source>
        <translation>Süreyi girin (ör. 3 gün)</translation>
    </message>
    <message>
        <location filename="../../ui/qml/dialogs/StandardContentFormDialog.qml" line="296"/>
        <source>Event</source>
        <translation>Etkinlik</translation>
    </message>
    <message>
        <location filename="../../ui/qml/dialogs/StandardContentFormDialog.qml" line="297"/>
        <source>Enter event name</source>
        <translation>Etkinlik adını girin</translation>
    </message>
    <message>
        <location filename="../../ui/qml/dialogs/StandardContentFormDialog.qml" line="304"/>
        <source>Location</source>
        <translation>Konum</translation>
    </message>
    <message>
        <location filename="../../ui/qml/dialogs/StandardContentFormDialog.qml" line="305"/>
        <source>Enter location</source>
        <translation>Konumu girin</translation>
    </message>
    <message>
        <location filename="../../ui/qml/dialogs/StandardContentFormDialog.qml" line="312"/>
        <source>Certificate ID</source>
        <translation>Sertifika Kimliği</translation>
    </message>
    <message>
        <location filename="../../ui/qml/dialogs/StandardContentFormDialog.qml" line="313"/>
        <source>Enter unique certificate identifier</source>
        <translation>Benzersiz sertifika kimliğini girin</translation>
    </message>
    <message>
        <location filename="../../ui/qml/dialogs/StandardContentFormDialog.qml" line="75"/>
        <source>This date does not exist in the calendar</source>
        <translation>Bu tarih takvimde yok</translation>
    </message>
    <message>
        <location filename="../../ui/qml/dialogs/StandardContentFormDialog.qml" line="74"/>
        <source>Please write the year with four digits (for example 2025)</source>
        <translation>Lütfen yılı dört haneyle yazın (örneğin 2025)</translation>
    </message>
    <message>
        <location filename="../../ui/qml/dialogs/StandardContentFormDialog.qml" line="256"/>
        <source>e.g., %1 or %2</source>
        <translation>örn. %1 veya %2</translation>
    </message>
    <message>
        <location filename="../../ui/qml/dialogs/StandardContentFormDialog.qml" line="262"/>
        <source>Will be stored as %1 (%2)</source>
        <translation>%1 (%2) olarak saklanacak</translation>
    </message>
    <message>
        <location filename="../../ui/qml/dialogs/StandardContentFormDialog.qml" line="40"/>
        <source>Cannot read: %1</source>
        <translation>Okunamıyor: %1</translation>
    </message>
    <message>
        <location filename="../../ui/qml/dialogs/StandardContentFormDialog.qml" line="320"/>
        <source>Attached files</source>
        <translation>Ekli dosyalar</translation>
    </message>
    <message>
        <location filename="../../ui/qml/dialogs/StandardContentFormDialog.qml" line="326"/>
        <source>Add files with the button, or drop them onto this dialog.</source>
        <translation>Dosyaları düğmeyle ekleyin ya da bu pencereye bırakın.</translation>
    </message>
    <message>
        <location filename="../../ui/qml/dialogs/StandardContentFormDialog.qml" line="366"/>
        <source>Remove %1</source>
        <translation>%1 dosyasını kaldır</translation>
    </message>
    <message>
        <location filename="../../ui/qml/dialogs/StandardContentFormDialog.qml" line="381"/>
        <source>Add files…</source>
        <translation>Dosya ekle…</translation>
    </message>
    <message>
        <location filename="../../ui/qml/dialogs/StandardContentFormDialog.qml" line="132"/>
        <source>Attach files</source>
        <translation>Dosya ekle</translation>
    </message>
</context>
<context>
    <name>TagsField</name>
    <message>
        <location filename="../../ui/qml/widgets/TagsField.qml" line="14"/>
        <source>Tags</source>
        <translation>Etiketler</translation>
    </message>
    <message>
        <location filename="../../ui/qml/widgets/TagsField.qml" line="15"/>
        <source>Enter tags separated by commas</source>
        <translation>Etiketleri virgülle ayırarak girin</translation>
    </message>
    <message>
        <location filename="../../ui/qml/widgets/TagsField.qml" line="80"/>
        <source>e.g. academic, online, 2025</source>
        <translation>ör. akademik, çevrimiçi, 2025</translation>
    </message>
</context>
<context>
    <name>UpdateTagsDialog</name>
    <message>
        <location filename="../../ui/qml/dialogs/UpdateTagsDialog.qml" line="19"/>
        <source>Update Tags</source>
        <translation>Etiketleri Güncelle</translation>
    </message>
    <message>
        <location filename="../../ui/qml/dialogs/UpdateTagsDialog.qml" line="34"/>
        <source>CANCEL</source>
        <translation>İptal</translation>
    </message>
    <message>
        <location filename="../../ui/qml/dialogs/UpdateTagsDialog.qml" line="40"/>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
</context>
<context>
    <name>UseTlsSwitch</name>
    <message>
        <location filename="../../ui/qml/widgets/UseTlsSwitch.qml" line="25"/>
        <location filename="../../ui/qml/widgets/UseTlsSwitch.qml" line="33"/>
        <source>Use TLS</source>
        <translation>TLS kullan</translation>
    </message>
</context>
<context>
    <name>ZipText</name>
    <message>
        <location filename="../../core/archive/zip_archive.cpp" line="39"/>
        <source>Not a zip archive</source>
        <translation>ZIP arşivi değil</translation>
    </message>
    <message>
        <location filename="../../core/archive/zip_archive.cpp" line="41"/>
        <source>Zip archive inconsistent</source>
        <translation>ZIP arşivi tutarsız</translation>
    </message>
    <message>
        <location filename="../../core/archive/zip_archive.cpp" line="43"/>
        <source>Can&apos;t open file</source>
        <translation>Dosya açılamıyor</translation>
    </message>
    <message>
        <location filename="../../core/archive/zip_archive.cpp" line="45"/>
        <source>No such file</source>
        <translation>Böyle bir dosya yok</translation>
    </message>
    <message>
        <location filename="../../core/archive/zip_archive.cpp" line="47"/>
        <source>Read error</source>
        <translation>Okuma hatası</translation>
    </message>
    <message>
        <location filename="../../core/archive/zip_archive.cpp" line="49"/>
        <source>Premature end of file</source>
        <translation>Dosya beklenenden önce bitiyor</translation>
    </message>
    <message>
        <location filename="../../core/archive/zip_archive.cpp" line="266"/>
        <location filename="../../core/archive/zip_archive.cpp" line="277"/>
        <source>Cannot decode ZIP archive %1: %2</source>
        <translation>%1 ZIP arşivi çözülemiyor: %2</translation>
    </message>
    <message>
        <location filename="../../core/archive/zip_archive.cpp" line="271"/>
        <source>ZIP archive %1 has too many entries (%2)</source>
        <translation>%1 ZIP arşivinde çok fazla girdi var (%2)</translation>
    </message>
    <message>
        <location filename="../../core/archive/zip_archive.cpp" line="286"/>
        <source>ZIP archive %1 expands to more than %2 bytes</source>
        <translation>%1 ZIP arşivi açıldığında %2 bayttan büyük oluyor</translation>
    </message>
    <message>
        <location filename="../../core/archive/zip_archive.cpp" line="296"/>
        <source>ZIP archive %1 expands too far: %2 bytes from an archive of %3 bytes</source>
        <translation>%1 ZIP arşivi aşırı büyüyor: %3 baytlık arşivden %2 bayt</translation>
    </message>
    <message>
        <location filename="../../core/archive/zip_archive.cpp" line="320"/>
        <source>Unsupported zip compression method %1</source>
        <translation>Desteklenmeyen ZIP sıkıştırma yöntemi %1</translation>
    </message>
    <message>
        <location filename="../../core/archive/zip_archive.cpp" line="322"/>
        <source>Encrypted ZIP entries are not supported: %1</source>
        <translation>Şifreli ZIP girdileri desteklenmiyor: %1</translation>
    </message>
    <message>
        <location filename="../../core/archive/zip_archive.cpp" line="326"/>
        <location filename="../../core/archive/zip_archive.cpp" line="337"/>
        <source>Cannot decompress %1: %2</source>
        <translation>%1 açılamıyor: %2</translation>
    </message>
    <message>
        <location filename="../../core/archive/zip_archive.cpp" line="344"/>
        <source>ZIP entry %1 holds more data than its declared %2 bytes</source>
        <translation>%1 ZIP girdisi bildirdiği %2 bayttan fazla veri içeriyor</translation>
    </message>
    <message>
        <location filename="../../core/archive/zip_archive.cpp" line="350"/>
        <source>ZIP entry %1 holds %2 bytes instead of its declared %3</source>
        <translation>%1 ZIP girdisi bildirdiği %3 bayt yerine %2 bayt içeriyor</translation>
    </message>
</context>
<context>
    <name>vexo::AppLocalizations</name>
    <message>
        <location filename="../app_localizations.cpp" line="80"/>
        <source>Address: %1</source>
        <translation>Adres: %1</translation>
    </message>
    <message numerus="yes">
        <location filename="../app_localizations.cpp" line="85"/>
        <source>Successfully created %n certificate(s)</source>
        <translation>
            <numerusform>%n sertifika başarıyla oluşturuldu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../app_localizations.cpp" line="90"/>
        <source>Successfully created %n certificate(s), skipped %1</source>
        <translation>
            <numerusform>%n sertifika başarıyla oluşturuldu, %1 atlandı</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../app_localizations.cpp" line="91"/>
        <source>%n duplicate(s)</source>
        <translation>
            <numerusform>yinelenen %n kayıt</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../app_localizations.cpp" line="96"/>
        <source>Error saving settings: %1</source>
        <translation>Ayarlar kaydedilirken hata oluştu: %1</translation>
    </message>
    <message>
        <location filename="../app_localizations.cpp" line="101"/>
        <source>Failed to create certificates: %1</source>
        <translation>Sertifikalar oluşturulamadı: %1</translation>
    </message>
    <message>
        <location filename="../app_localizations.cpp" line="106"/>
        <source>Failed to create template: %1</source>
        <translation>Şablon oluşturulamadı: %1</translation>
    </message>
    <message>
        <location filename="../app_localizations.cpp" line="111"/>
        <source>Failed to export content: %1</source>
        <translation>İçerik dışa aktarılamadı: %1</translation>
    </message>
    <message>
        <location filename="../app_localizations.cpp" line="116"/>
        <source>Failed to process CSV file: %1</source>
        <translation>CSV dosyası işlenemedi: %1</translation>
    </message>
    <message>
        <location filename="../app_localizations.cpp" line="121"/>
        <source>Failed to update tags: %1</source>
        <translation>Etiketler güncellenemedi: %1</translation>
    </message>
    <message numerus="yes">
        <location filename="../app_localizations.cpp" line="126"/>
        <source>Found %n certificate(s) to process.</source>
        <translation>
            <numerusform>İşlenecek %n sertifika bulundu.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../app_localizations.cpp" line="131"/>
        <source>Selected file: %1</source>
        <translation>Seçilen dosya: %1</translation>
    </message>
    <message>
        <location filename="../app_localizations.cpp" line="137"/>
        <source>Template downloaded to: %1
You can open it with any spreadsheet application.</source>
        <translation>Şablon şuraya indirildi: %1
Herhangi bir elektronik tablo uygulamasıyla açabilirsiniz.</translation>
    </message>
    <message>
        <location filename="../app_localizations.cpp" line="143"/>
        <source>Verification error: %1</source>
        <translation>Doğrulama hatası: %1</translation>
    </message>
    <message>
        <location filename="../app_localizations.cpp" line="148"/>
        <source>Processing: %1 of %2</source>
        <translation>İşleniyor: %1 / %2</translation>
    </message>
</context>
<context>
    <name>vexo::ArchiveCheckProvider</name>
    <message>
        <location filename="../../providers/archive_check_provider.cpp" line="162"/>
        <source>There is no signature to trust</source>
        <translation>Güvenilecek bir imza yok</translation>
    </message>
    <message>
        <location filename="../../providers/archive_check_provider.cpp" line="248"/>
        <source>Only a file that matches its recorded hash can be opened</source>
        <translation>Yalnızca kayıtlı hash değeriyle eşleşen bir dosya açılabilir</translation>
    </message>
    <message>
        <location filename="../../providers/archive_check_provider.cpp" line="256"/>
        <source>Cannot create a temporary folder</source>
        <translation>Geçici klasör oluşturulamıyor</translation>
    </message>
    <message>
        <location filename="../../providers/archive_check_provider.cpp" line="259"/>
        <source>No program is set up to open %1</source>
        <translation>%1 dosyasını açacak bir program ayarlanmamış</translation>
    </message>
    <message>
        <location filename="../../providers/archive_check_provider.cpp" line="138"/>
        <source>Read from the certificate data code: compare the data below with the printed page before you rely on it.</source>
        <translation>Sertifika veri kodundan okundu: güvenmeden önce aşağıdaki verileri basılı sayfayla karşılaştırın.</translation>
    </message>
    <message>
        <location filename="../../providers/archive_check_provider.cpp" line="142"/>
        <source>Only a verify code was found: it names the certificate by its hash and proves nothing of the text printed beside it.</source>
        <translation>Yalnızca bir doğrulama kodu bulundu: sertifikayı hash&apos;iyle adlandırır, yanında basılı metin hakkında hiçbir şey kanıtlamaz.</translation>
    </message>
</context>
<context>
    <name>vexo::CertificatePreviewItem</name>
    <message>
        <location filename="../../ui/certificate_preview_item.cpp" line="23"/>
        <source>Your institution</source>
        <translation>Kurumunuz</translation>
    </message>
    <message>
        <location filename="../../ui/certificate_preview_item.cpp" line="26"/>
        <source>Sample certificate</source>
        <translation>Örnek sertifika</translation>
    </message>
    <message>
        <location filename="../../ui/certificate_preview_item.cpp" line="29"/>
        <source>Recipient&apos;s Name</source>
        <translation>Alıcının Adı</translation>
    </message>
    <message>
        <location filename="../../ui/certificate_preview_item.cpp" line="31"/>
        <source>Course or achievement</source>
        <translation>Kurs veya başarı</translation>
    </message>
</context>
<context>
    <name>vexo::CertificatePrinter</name>
    <message>
        <location filename="../../providers/certificate_printer.cpp" line="94"/>
        <source>The certificate %1 is no longer in the store</source>
        <translation>%1 sertifikası artık depoda değil</translation>
    </message>
    <message>
        <location filename="../../providers/certificate_printer.cpp" line="100"/>
        <source>No certificates selected</source>
        <translation>Seçili sertifika yok</translation>
    </message>
    <message>
        <location filename="../../providers/certificate_printer.cpp" line="127"/>
        <source>The printer did not start</source>
        <translation>Yazıcı başlatılamadı</translation>
    </message>
    <message>
        <location filename="../../providers/certificate_printer.cpp" line="176"/>
        <source>No file selected</source>
        <translation>Dosya seçilmedi</translation>
    </message>
    <message>
        <location filename="../../providers/certificate_printer.cpp" line="226"/>
        <source>The print dialogs cannot be shown here</source>
        <translation>Yazdırma pencereleri burada gösterilemiyor</translation>
    </message>
</context>
<context>
    <name>vexo::ElectrumProvider</name>
    <message>
        <location filename="../../providers/electrum_provider.cpp" line="86"/>
        <source>%1: owner %2, creator %3, %4 reputation points</source>
        <translation>%1: sahibi %2, oluşturan %3, %4 itibar puanı</translation>
    </message>
    <message>
        <location filename="../../providers/electrum_provider.cpp" line="90"/>
        <source>%1: no profile</source>
        <translation>%1: profil yok</translation>
    </message>
    <message>
        <location filename="../../providers/electrum_provider.cpp" line="94"/>
        <source>%1: could not be asked: %2</source>
        <translation>%1: sorulamadı: %2</translation>
    </message>
    <message>
        <location filename="../../providers/electrum_provider.cpp" line="140"/>
        <source>No node could be asked: %1</source>
        <translation>Hiçbir düğüme sorulamadı: %1</translation>
    </message>
    <message>
        <location filename="../../providers/electrum_provider.cpp" line="141"/>
        <source>The nodes disagree: %1</source>
        <translation>Düğümler farklı yanıt veriyor: %1</translation>
    </message>
    <message>
        <location filename="../../providers/electrum_provider.cpp" line="160"/>
        <source>Exception: %1</source>
        <translation>Hata: %1</translation>
    </message>
</context>
<context>
    <name>vexo::ElectrumService</name>
    <message>
        <location filename="../../net/chain_lookup.cpp" line="85"/>
        <location filename="../../net/electrum_service.cpp" line="144"/>
        <source>Electrum server credentials not initialized</source>
        <translation>Electrum sunucusu bilgileri ayarlanmadı</translation>
    </message>
    <message>
        <location filename="../../net/electrum_service.cpp" line="25"/>
        <source>%1 s</source>
        <translation>%1 sn</translation>
    </message>
    <message>
        <location filename="../../net/electrum_service.cpp" line="26"/>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <location filename="../../net/electrum_service.cpp" line="33"/>
        <source>%1 MiB</source>
        <translation>%1 MiB</translation>
    </message>
    <message>
        <location filename="../../net/electrum_service.cpp" line="34"/>
        <source>%1 bytes</source>
        <translation>%1 bayt</translation>
    </message>
    <message>
        <location filename="../../net/electrum_service.cpp" line="71"/>
        <source>Cancelled</source>
        <translation>İptal edildi</translation>
    </message>
    <message>
        <location filename="../../net/electrum_service.cpp" line="129"/>
        <location filename="../../net/electrum_service.cpp" line="134"/>
        <source>Failed to verify profile: %1</source>
        <translation>Profil doğrulanamadı: %1</translation>
    </message>
    <message>
        <location filename="../../net/electrum_service.cpp" line="148"/>
        <source>Failed to connect to Electrum server: %1</source>
        <translation>Electrum sunucusuna bağlanılamadı: %1</translation>
    </message>
    <message>
        <location filename="../../net/electrum_service.cpp" line="170"/>
        <source>Port %1 is out of range</source>
        <translation>%1 bağlantı noktası geçerli aralığın dışında</translation>
    </message>
    <message>
        <location filename="../../net/electrum_service.cpp" line="189"/>
        <source>Connection timed out after %1</source>
        <translation>Bağlantı %1 sonra zaman aşımına uğradı</translation>
    </message>
    <message>
        <location filename="../../net/electrum_service.cpp" line="212"/>
        <source>The certificate of %1 has changed: pinned SHA-256 %2, now %3. Accept the new certificate in the settings only if you trust it</source>
        <translation>%1 sertifikası değişti: sabitlenen SHA-256 %2, şimdiki %3. Yeni sertifikayı ayarlarda yalnızca ona güveniyorsanız kabul edin</translation>
    </message>
    <message>
        <location filename="../../net/electrum_service.cpp" line="262"/>
        <source>Not connected to Electrum server</source>
        <translation>Electrum sunucusuna bağlı değil</translation>
    </message>
    <message>
        <location filename="../../net/electrum_service.cpp" line="275"/>
        <source>Failed to send request: %1</source>
        <translation>İstek gönderilemedi: %1</translation>
    </message>
    <message>
        <location filename="../../net/electrum_service.cpp" line="307"/>
        <source>Reply line longer than %1</source>
        <translation>Yanıt satırı %1 sınırından uzun</translation>
    </message>
    <message>
        <location filename="../../net/electrum_service.cpp" line="343"/>
        <source>No reply from the server within %1</source>
        <translation>Sunucu %1 içinde yanıt vermedi</translation>
    </message>
    <message>
        <location filename="../../net/electrum_service.cpp" line="351"/>
        <source>Connection closed</source>
        <translation>Bağlantı kapandı</translation>
    </message>
    <message>
        <location filename="../../net/profile_answer.cpp" line="17"/>
        <source>The profile is not a JSON object</source>
        <translation>Profil bir JSON nesnesi değil</translation>
    </message>
    <message>
        <location filename="../../net/profile_answer.cpp" line="26"/>
        <source>The answer is the profile of %1, not of %2</source>
        <translation>Yanıt %2 değil, %1 profili</translation>
    </message>
    <message>
        <location filename="../../net/profile_answer.cpp" line="35"/>
        <source>The answer has none of the members of a profile (owner, creator, rps)</source>
        <translation>Yanıtta bir profilin alanlarından hiçbiri yok (owner, creator, rps)</translation>
    </message>
</context>
<context>
    <name>vexo::SettingsProvider</name>
    <message>
        <location filename="../../settings/settings_provider.cpp" line="464"/>
        <source>A key&apos;s fingerprint is 20 hexadecimal digits, such as 3F2A 91C0 5B7E D4A8 0C61</source>
        <translation>Bir anahtarın parmak izi 20 onaltılık basamaktan oluşur, örneğin 3F2A 91C0 5B7E D4A8 0C61</translation>
    </message>
    <message>
        <location filename="../../settings/settings_provider.cpp" line="466"/>
        <source>Give the issuer a name, such as the institution and office</source>
        <translation>Düzenleyene bir ad verin, örneğin kurum ve birim</translation>
    </message>
    <message>
        <location filename="../../settings/settings_provider.cpp" line="471"/>
        <location filename="../../settings/settings_provider.cpp" line="482"/>
        <source>The trusted issuers could not be saved: %1</source>
        <translation>Güvenilir düzenleyenler kaydedilemedi: %1</translation>
    </message>
</context>
<context>
    <name>vexo::SigningProvider</name>
    <message>
        <location filename="../../settings/signing_provider.cpp" line="98"/>
        <source>Cannot read %1: %2</source>
        <translation>%1 okunamıyor: %2</translation>
    </message>
    <message>
        <location filename="../../settings/signing_provider.cpp" line="101"/>
        <source>The file is not a passphrase-protected key file</source>
        <translation>Dosya parola ile korunan bir anahtar dosyası değil</translation>
    </message>
    <message>
        <location filename="../../settings/signing_provider.cpp" line="106"/>
        <source>The passphrase is wrong, or the key file is damaged</source>
        <translation>Parola yanlış ya da anahtar dosyası bozuk</translation>
    </message>
    <message>
        <location filename="../../settings/signing_provider.cpp" line="116"/>
        <location filename="../../settings/signing_provider.cpp" line="130"/>
        <source>No signing key is set up</source>
        <translation>Bir imza anahtarı ayarlanmamış</translation>
    </message>
    <message>
        <location filename="../../settings/signing_provider.cpp" line="118"/>
        <source>A key file needs a passphrase</source>
        <translation>Anahtar dosyası için bir parola gerekir</translation>
    </message>
</context>
</TS>
