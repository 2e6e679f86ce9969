/*
 * Checks that stored content can be exported as a ZIP archive and that the archive gets a sound
 * name and folder. The fixture creates content in a temporary store, loads it through a
 * ContentService, exports it, and reads the result back with ZipReader; one test also has unzip
 * and Python read it. The failure tests damage stored files before or during the export, then
 * check the error text and what is left at the destination. The export path tests need no store
 * and steer the folder choice through the USERPROFILE variable.
 */
#include "archive_tools.h"
#include "store_test_support.h"

#include "archive/export_paths.h"
#include "archive/zip_archive.h"
#include "utils/errors.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace vexo;
using namespace vexo::test;

namespace {

// Keeps the order in which the archive lists its entries, so comparing the result with a list
// checks order, and a repeated entry would show up too.
QStringList entryNames(const QString &archive)
{
    QStringList names;
    for (const ZipReader::Entry &entry : ZipReader(archive).entries())
        names << entry.name;
    return names;
}

// The entry must exist, because the result of find is dereferenced directly. The reader hands over
// the data in blocks, which are joined here.
QByteArray entryBytes(const QString &archive, const QString &name)
{
    const ZipReader reader(archive);
    QByteArray bytes;
    reader.read(*reader.find(name), [&](QByteArrayView block) { bytes.append(block); });
    return bytes;
}

class ArchiveExportTest : public ::testing::Test {
protected:
    // Create the content before calling this: initialize fills the cache that cachedContent looks
    // in. An id that was not loaded makes value() throw, which ends the test.
    StoredContent load(const QString &id)
    {
        store.initialize();
        return store.cachedContent(id).value();
    }

    // Must stay declared before store, whose initializer asks it for the documents folder.
    TempStore temp;
    ContentService store { temp.documents() };
    QTemporaryDir out;
};

TEST_F(ArchiveExportTest, WritesMetadataThenPartsInOrderReadableByOtherTools)
{
    // 20 bytes repeated 20,000 times give a part of 400,000 bytes, against a second part of only
    // 11.
    const QByteArray first = QByteArray("%PDF-1.4 first part ").repeated(20000);
    const PortableContent created = temp.create("Jane Doe", { first, "second part" });
    const PortableContent content = load(created.id()).content;
    const QString archive = out.filePath(QStringLiteral("jane.pcontent"));
    // Not a ZIP file, so the checks below can pass only if the export replaces it completely.
    writeBytes(archive, "an older archive of the same name");

    ArchiveConsole console;
    store.exportContent(content, archive);

    // Entries are named by part id, not by part name, and follow the order of content.parts().
    EXPECT_EQ(entryNames(archive),
        (QStringList { QStringLiteral("metadata.json"), QStringLiteral("files/") + content.parts()[0].id(),
            QStringLiteral("files/") + content.parts()[1].id() }));
    // The entry has to match the stored metadata file byte for byte; equivalent JSON with another
    // layout would fail.
    EXPECT_EQ(
        entryBytes(archive, QStringLiteral("metadata.json")), readBytes(temp.metadataFile(content.id())));
    EXPECT_EQ(entryBytes(archive, QStringLiteral("files/") + content.parts()[0].id()), first);

    const ToolResult unzip = runTool(QStringLiteral("unzip"), { QStringLiteral("-t"), archive });
    EXPECT_EQ(unzip.exitCode, 0) << unzip.output.toStdString();
    // testzip() returns None when every checksum is right. Method 8 is deflate, and as the set
    // drops repeats, "[8]" means that all three entries use it.
    const QString python
        = runPython(QStringLiteral("import sys, zipfile\n"
                                   "z = zipfile.ZipFile(sys.argv[1])\n"
                                   "print(z.testzip(), sorted({i.compress_type for i in z.infolist()}))\n"),
            { archive });
    EXPECT_EQ(python.trimmed(), QStringLiteral("None [8]"));

    const qint64 metadataSize = readBytes(temp.metadataFile(content.id())).size();
    for (const QString &line : { QStringLiteral("Content verification successful"),
             QStringLiteral("Added metadata.json to archive (%1 bytes)").arg(metadataSize),
             QStringLiteral("Added to archive as: files/%1 (%2 bytes)")
                 .arg(content.parts()[0].id())
                 .arg(first.size()),
             QStringLiteral("\nSize verification successful"),
             QStringLiteral("Writing archive to: %1").arg(archive),
             QStringLiteral("Archive verification successful"), QStringLiteral("=== Export Complete ===\n") })
        EXPECT_TRUE(console.has(line)) << line.toStdString();
}

TEST_F(ArchiveExportTest, ContentWithoutPartsIsOneMetadataEntry)
{
    const PortableContent content = load(temp.create("No Parts").id()).content;
    const QString archive = out.filePath(QStringLiteral("none.pcontent"));
    store.exportContent(content, archive);
    EXPECT_EQ(entryNames(archive), QStringList { QStringLiteral("metadata.json") });
    EXPECT_EQ(entryBytes(archive, QStringLiteral("metadata.json")),
        QByteArray::fromStdString(content.toJsonText()));
}

TEST_F(ArchiveExportTest, DamagedStoredFilesStopTheExportBeforeTheDestinationExists)
{
    // Both damages happen after loading, so the cached content still looks intact and only a look
    // at the disk can reveal them: one changes a part's bytes, the other removes the content's
    // whole folder.
    const QList<std::function<void(const PortableContent &)>> damages {
        [&](const PortableContent &c) { writeBytes(temp.storedFile(c, 0), "altered since loading"); },
        [&](const PortableContent &c) {
            QDir(temp.root() + QStringLiteral("/files/") + c.id()).removeRecursively();
        },
    };
    for (qsizetype i = 0; i < damages.size(); ++i) {
        SCOPED_TRACE(i);
        const PortableContent content
            = load(temp.create("Damaged " + std::to_string(i), { "original" }).id()).content;
        damages[i](content);
        // Both rounds share this path, so a file left behind by the first would also fail the
        // second.
        const QString archive = out.filePath(QStringLiteral("damaged.pcontent"));
        ArchiveConsole console;
        try {
            store.exportContent(content, archive);
            ADD_FAILURE() << "exported";
        } catch (const VexoError &error) {
            EXPECT_STREQ(error.what(), "Content verification failed - some files are missing or corrupted");
        }
        EXPECT_TRUE(console.has(QStringLiteral("ERROR in exportContent: Exception: Content verification "
                                               "failed - some files are missing or corrupted")));
        EXPECT_FALSE(QFile::exists(archive));
    }
}

// Rewrites the first stored file once the export has checked the parts' folder and before the
// archive is written, and, when asked, puts the original back before the export reads it again.
class ChangeDuringExport {
public:
    // Uses the export's own log messages as the signal for when to write. The file must already
    // exist, since its present bytes are saved here to be put back later.
    ChangeDuringExport(QString file, bool putBack)
        : m_previous(qInstallMessageHandler(&handle))
    {
        s_file = std::move(file);
        s_original = readBytes(s_file);
        s_putBack = putBack;
        // Messages of a disabled category never reach the handler, and then neither write would
        // happen.
        QLoggingCategory::setFilterRules(QStringLiteral("vexo.archive.debug=true"));
    }
    ~ChangeDuringExport()
    {
        QLoggingCategory::setFilterRules(QString());
        qInstallMessageHandler(m_previous);
    }

private:
    // Qt takes a plain function pointer here, so the handler has no object to work on and its
    // state is static. Only one instance may therefore be alive at a time.
    static void handle(QtMsgType, const QMessageLogContext &, const QString &message)
    {
        // Must equal the logged text exactly. "ALTERED!" has 8 bytes, just like the "original"
        // stored by the test, so the size still fits and only the hash gives the change away.
        if (message == QStringLiteral("\nEncoding archive..."))
            writeBytes(s_file, "ALTERED!");
        else if (s_putBack && message == QStringLiteral("\nChecking the stored files again..."))
            writeBytes(s_file, s_original);
    }
    static inline QString s_file;
    static inline QByteArray s_original;
    static inline bool s_putBack = false;
    QtMessageHandler m_previous;
};

// Each file is read once, by the writer; only when its bytes do not hash to the part's hash is it
// read again, to tell a damaged store from a file that changed while the archive was written.
TEST_F(ArchiveExportTest, FileChangedDuringTheExportFailsItWithTheMessageThatApplies)
{
    const PortableContent content = load(temp.create("Raced", { "original" }).id()).content;
    const QString changed = QStringLiteral("File files/%1 changed while it was written to the archive")
                                .arg(content.parts()[0].id());
    const QString damaged
        = QStringLiteral("Content verification failed - some files are missing or corrupted");
    // With putBack the second read finds the right bytes again, so the store is sound and the file
    // is reported as changed; without it the second read fails too, and the store is reported as
    // damaged.
    for (const auto &[putBack, expected] : { std::pair { true, changed }, std::pair { false, damaged } }) {
        SCOPED_TRACE(putBack);
        const QString archive = out.filePath(QStringLiteral("raced.pcontent"));
        writeBytes(archive, "an older archive of the same name");
        {
            // The inner block removes the hook before the checks below run.
            ChangeDuringExport change(temp.storedFile(content, 0), putBack);
            try {
                store.exportContent(content, archive);
                ADD_FAILURE() << "exported bytes that are not the part's";
            } catch (const VexoError &error) {
                EXPECT_TRUE(error.message().endsWith(expected)) << error.message().toStdString();
            }
        }
        EXPECT_EQ(readBytes(archive), "an older archive of the same name");
        // Without putBack the file still holds the altered bytes, and a following round would save
        // those as its original.
        writeBytes(temp.storedFile(content, 0), "original");
    }
}

TEST(ExportPaths, FileNameKeepsTheArchiveInsideTheExportFolder)
{
    // Each separator, reserved character, space, tab or newline becomes one underscore, while
    // dots, hyphens and non-ASCII letters stay. "../x" thus turns into the single name
    // ".._x.pcontent", with no folder step left in it.
    const std::pair<QString, QString> cases[] = {
        { QStringLiteral("Jane Doe - 2024-06-15"), QStringLiteral("Jane_Doe_-_2024-06-15.pcontent") },
        { QStringLiteral("../x"), QStringLiteral(".._x.pcontent") },
        { QStringLiteral("a/b\\c:d*e?f\"g<h>i|j"), QStringLiteral("a_b_c_d_e_f_g_h_i_j.pcontent") },
        { QStringLiteral("tab\there\nnew"), QStringLiteral("tab_here_new.pcontent") },
        { QStringLiteral("Ay\u015fe \u00c7elik \u0634\u0647\u0627\u062f\u0629"),
            QStringLiteral("Ay\u015fe_\u00c7elik_\u0634\u0647\u0627\u062f\u0629.pcontent") },
    };
    for (const auto &[name, expected] : cases)
        EXPECT_EQ(exportFileName(name), expected) << name.toStdString();
}

TEST(ExportPaths, ExportFolderFollowsTheUserProfileAndFallsBackToDocuments)
{
    QTemporaryDir home;
    const QString documents = home.filePath(QStringLiteral("docs"));
    const QByteArray saved = qgetenv("USERPROFILE");
    // A null value means the variable was not set at all, which differs from set but empty, so it
    // is removed again rather than set to nothing.
    const auto restore = qScopeGuard([&] {
        if (saved.isNull())
            qunsetenv("USERPROFILE");
        else
            qputenv("USERPROFILE", saved);
    });

    qunsetenv("USERPROFILE");
    EXPECT_EQ(exportDirectory(documents), documents + QStringLiteral("/VexoCertifier"));
    // The folder is created by the call; not even its parent existed before.
    EXPECT_TRUE(QFileInfo(documents + QStringLiteral("/VexoCertifier")).isDir());

    qputenv("USERPROFILE", home.filePath(QStringLiteral("profile")).toUtf8());
    const QString profileFolder = home.filePath(QStringLiteral("profile/Documents/VexoCertifier"));
    EXPECT_EQ(exportDirectory(documents), profileFolder);
    EXPECT_TRUE(QFileInfo(profileFolder).isDir());
    const PortableContent content(PortableContent::Fields { .name = QStringLiteral("Jane Doe") });
    EXPECT_EQ(createExportFile(content, documents), profileFolder + QStringLiteral("/Jane_Doe.pcontent"));
    // A name that would hide the archive gives way to the id.
    for (const QString name : { QString(), QStringLiteral(".."), QStringLiteral(".profile") }) {
        const PortableContent hidden(PortableContent::Fields {
            .id = QStringLiteral("0b0f4d1e-6a57-4b2a-9c59-3f1e2d4c5b6a"), .name = name });
        EXPECT_EQ(createExportFile(hidden, documents),
            profileFolder + QStringLiteral("/0b0f4d1e-6a57-4b2a-9c59-3f1e2d4c5b6a.pcontent"));
    }

    // No folder can be created below a regular file, so the profile location fails and the
    // documents folder is used, with a logged message instead of an exception.
    writeBytes(home.filePath(QStringLiteral("blocked")), "a file where a folder should be");
    qputenv("USERPROFILE", home.filePath(QStringLiteral("blocked")).toUtf8());
    ArchiveConsole console;
    EXPECT_EQ(exportDirectory(documents), documents + QStringLiteral("/VexoCertifier"));
    EXPECT_THAT(console.startingWith(QStringLiteral("Failed to access Documents directory: Exception: "))
                    .toStdString(),
        ::testing::HasSubstr("blocked"));
}

} // namespace
