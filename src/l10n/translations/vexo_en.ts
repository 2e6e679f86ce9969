<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>ArchiveCheckScreen</name>
    <message numerus="yes">
        <location filename="../../ui/qml/screens/ArchiveCheckScreen.qml" line="242"/>
        <source>Checked %1 of %n file(s)…</source>
        <translation>
            <numerusform>Checked %1 of %n file…</numerusform>
            <numerusform>Checked %1 of %n files…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../../ui/qml/screens/ArchiveCheckScreen.qml" line="243"/>
        <source>Stopped after %1 of %n file(s)</source>
        <translation>
            <numerusform>Stopped after %1 of %n file</numerusform>
            <numerusform>Stopped after %1 of %n files</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../../ui/qml/screens/ArchiveCheckScreen.qml" line="284"/>
        <source>%n file(s) checked. Choose a row to see its checks.</source>
        <translation>
            <numerusform>%n file checked. Choose a row to see its checks.</numerusform>
            <numerusform>%n files checked. Choose a row to see its checks.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CertificateBatchScreen</name>
    <message numerus="yes">
        <location filename="../../ui/qml/screens/CertificateBatchScreen.qml" line="167"/>
        <source>Stopped at row %1; %n certificate(s) created before it.</source>
        <translation>
            <numerusform>Stopped at row %1; %n certificate created before it.</numerusform>
            <numerusform>Stopped at row %1; %n certificates created before it.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../../ui/qml/screens/CertificateBatchScreen.qml" line="430"/>
        <source>%n row(s) left out by the reader (listed below)</source>
        <translation>
            <numerusform>%n row left out by the reader (listed below)</numerusform>
            <numerusform>%n rows left out by the reader (listed below)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../../ui/qml/screens/CertificateBatchScreen.qml" line="175"/>
        <source>%n duplicate(s) skipped</source>
        <translation>
            <numerusform>%n duplicate skipped</numerusform>
            <numerusform>%n duplicates skipped</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../../ui/qml/screens/CertificateBatchScreen.qml" line="177"/>
        <source>%n row(s) refused (listed below)</source>
        <translation>
            <numerusform>%n row refused (listed below)</numerusform>
            <numerusform>%n rows refused (listed below)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ContentListScreen</name>
    <message numerus="yes">
        <location filename="../../ui/qml/screens/ContentListScreen.qml" line="16"/>
        <source>Showing %1-%2 of %n</source>
        <translation>
            <numerusform>Showing %1-%2 of %n</numerusform>
            <numerusform>Showing %1-%2 of %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../../ui/qml/screens/ContentListScreen.qml" line="147"/>
        <location filename="../../ui/qml/screens/ContentListScreen.qml" line="161"/>
        <source>%n certificate(s) restored</source>
        <translation>
            <numerusform>%n certificate restored</numerusform>
            <numerusform>%n certificates restored</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../../ui/qml/screens/ContentListScreen.qml" line="122"/>
        <source>Are you sure you want to delete %n selected certificate(s)?</source>
        <translation>
            <numerusform>Are you sure you want to delete %n selected certificate?</numerusform>
            <numerusform>Are you sure you want to delete %n selected certificates?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FailureText</name>
    <message numerus="yes">
        <location filename="../../ui/qml/theme/FailureText.qml" line="29"/>
        <source>%n certificate(s) were changed or deleted by another program meanwhile and were left as stored: make your change to them again if it is still needed.</source>
        <translation>
            <numerusform>%n certificate was changed or deleted by another program meanwhile and was left as stored: make your change to it again if it is still needed.</numerusform>
            <numerusform>%n certificates were changed or deleted by another program meanwhile and were left as stored: make your change to them again if it is still needed.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FileDropArea</name>
    <message numerus="yes">
        <location filename="../../ui/qml/widgets/FileDropArea.qml" line="20"/>
        <source>Drop to check the certificates in these %n archives, PDFs, images or folders</source>
        <translation>
            <numerusform>Drop to check the certificates in this archive, PDF, image or folder</numerusform>
            <numerusform>Drop to check the certificates in these %n archives, PDFs, images or folders</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vexo::AppLocalizations</name>
    <message numerus="yes">
        <location filename="../app_localizations.cpp" line="85"/>
        <source>Successfully created %n certificate(s)</source>
        <translation>
            <numerusform>Successfully created %n certificate</numerusform>
            <numerusform>Successfully created %n certificates</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../app_localizations.cpp" line="90"/>
        <source>Successfully created %n certificate(s), skipped %1</source>
        <translation>
            <numerusform>Successfully created %n certificate, skipped %1</numerusform>
            <numerusform>Successfully created %n certificates, skipped %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../app_localizations.cpp" line="91"/>
        <source>%n duplicate(s)</source>
        <translation>
            <numerusform>%n duplicate</numerusform>
            <numerusform>%n duplicates</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../app_localizations.cpp" line="126"/>
        <source>Found %n certificate(s) to process.</source>
        <translation>
            <numerusform>Found %n certificate to process.</numerusform>
            <numerusform>Found %n certificates to process.</numerusform>
        </translation>
    </message>
</context>
</TS>
