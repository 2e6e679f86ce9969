/*
 * Checks the ZIP writer and reader against each other and against outside tools, Python's zipfile
 * and unzip. Reader tests open archives that a Python script builds once for the suite; several
 * have bytes altered or cut off afterwards, so that one particular check has to notice. Writer
 * tests work in a directory that is new for each test, queue entries, and then call close(), the
 * step that produces the archive. Failures arrive as VexoError, and the tests match part of its
 * message to tell one refusal from another.
 */
#include "archive_tools.h"

#include "archive/zip_archive.h"
#include "utils/errors.h"
#include "utils/sha256.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace vexo;
using vexo::test::runPython;
using vexo::test::runTool;

namespace {

// The reader hands an entry over in blocks through a callback, so the whole content is joined
// here. A missing entry throws instead of giving empty bytes, which keeps it distinct from an
// entry of size zero. Where a test expects a refusal, this error still fails it, because its text
// matches none of the expected messages.
QByteArray readEntry(const ZipReader &reader, const QString &name)
{
    const ZipReader::Entry *entry = reader.find(name);
    if (!entry)
        throw VexoError(QStringLiteral("no entry ") + name);
    QByteArray bytes;
    reader.read(*entry, [&](QByteArrayView block) { bytes.append(block); });
    return bytes;
}

// Has to return void, because the ASSERT macros leave a function with a plain return. That ends
// this helper alone: the calling test carries on with the failure recorded.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// Gives the same bytes on each run, since the generator starts from a fixed seed and wraps modulo
// 2^32. A byte comes from the generator when the state divides by 3, otherwise from the 12-letter
// text at the current position, so the data has repeats to compress without being uniform.
QByteArray mixedBytes(qsizetype size)
{
    QByteArray bytes;
    bytes.reserve(size);
    quint32 state = 12345;
    while (bytes.size() < size) {
        state = state * 1103515245u + 12345u;
        bytes.append(state % 3 == 0 ? char(state >> 16) : "certificate "[bytes.size() % 12]);
    }
    return bytes;
}

// Archives made by Python's zipfile, some of them damaged on purpose.
const char *kFixtureScript = R"PY(
import os, struct, sys, warnings, zipfile
warnings.simplefilter('ignore')
out = sys.argv[1]
p = lambda n: os.path.join(out, n)

with zipfile.ZipFile(p('mixed.zip'), 'w') as z:
    z.writestr(zipfile.ZipInfo('dir/'), b'')
    z.writestr('stored.bin', b'stored bytes', compress_type=zipfile.ZIP_STORED)
    z.writestr('deflated.txt', b'deflate me ' * 1000, compress_type=zipfile.ZIP_DEFLATED)
    z.writestr('bzipped.txt', b'bzip2 me ' * 1000, compress_type=zipfile.ZIP_BZIP2)
    z.writestr('twice', b'first', compress_type=zipfile.ZIP_DEFLATED)
    z.writestr('twice', b'second', compress_type=zipfile.ZIP_STORED)

def one(name, data, method, patch=None):
    with zipfile.ZipFile(p(name), 'w') as z:
        z.writestr('entry', data, compress_type=method)
    raw = bytearray(open(p(name), 'rb').read())
    if patch:
        eocd = raw.rfind(b'PK\x05\x06')
        central = struct.unpack_from('<I', raw, eocd + 16)[0]
        patch(raw, central)
        open(p(name), 'wb').write(raw)

def bad_crc(raw, central):
    raw[14] ^= 0xFF
    raw[central + 16] ^= 0xFF
one('badcrc.zip', b'hello, world', zipfile.ZIP_STORED, bad_crc)

def small_size(raw, central):
    struct.pack_into('<I', raw, 22, 1000)
    struct.pack_into('<I', raw, central + 24, 1000)
one('liar.zip', b'x' * 100000, zipfile.ZIP_DEFLATED, small_size)

def garble(raw, central):
    for i in range(40, 60):
        raw[i] ^= 0x5A
one('garbled.zip', bytes(range(256)) * 64, zipfile.ZIP_DEFLATED, garble)

one('lzma.zip', b'lzma data', zipfile.ZIP_LZMA)
one('bomb.zip', bytes(20 << 20), zipfile.ZIP_BZIP2)
whole = open(p('mixed.zip'), 'rb').read()
open(p('truncated.zip'), 'wb').write(whole[:len(whole) // 2])
open(p('notzip.zip'), 'wb').write(b'this is not a zip archive\n' * 10)
)PY";

// What Python's zipfile sees in an archive written here, header field by header field.
const char *kInspectScript = R"PY(
import json, sys, zipfile
with zipfile.ZipFile(sys.argv[1]) as z:
    print(json.dumps({
        'bad': z.testzip(),
        'comment': z.comment.decode(),
        'entries': [{'name': i.filename, 'method': i.compress_type, 'flags': i.flag_bits,
                     'attr': i.external_attr, 'extra': i.extra.hex(), 'comment': i.comment.decode(),
                     'size': i.file_size, 'time': list(i.date_time), 'data': z.read(i).hex()[:16]}
                    for i in z.infolist()]}))
)PY";

class ZipArchiveTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The script runs once and its archives are shared, so a test must not change them.
        // Deleting the object after the last test also removes the directory from disk.
        fixtures = new QTemporaryDir;
        runPython(QString::fromUtf8(kFixtureScript), { fixtures->path() });
    }
    static void TearDownTestSuite() { delete fixtures; }
    static QString fixture(const QString &name) { return fixtures->filePath(name); }

    static inline QTemporaryDir *fixtures = nullptr;
    // GoogleTest builds a new fixture object for each test, so this directory starts out empty
    // every time and is removed with the test.
    QTemporaryDir work;
};

TEST_F(ZipArchiveTest, WrittenArchivePassesOtherToolsWithTheAgreedHeaderFields)
{
    const QByteArray part = mixedBytes(3 << 20);
    writeFile(work.filePath(QStringLiteral("part")), part);
    const QString archive = work.filePath(QStringLiteral("out.pcontent"));
    const QString unicodeName = QStringLiteral("dosya-\u011f\u00fc\u015f.txt");

    ZipWriter writer(archive);
    writer.addData(QStringLiteral("metadata.json"), "{\"id\":\"x\"}");
    // Size and hash are stated when the file is queued, while its bytes are read again by close().
    // The two can therefore be compared, which the failed-write test below depends on.
    writer.addFile(
        QStringLiteral("files/part"), work.filePath(QStringLiteral("part")), part.size(), Sha256::hex(part));
    writer.addData(unicodeName, "\xC3\xA7");
    const QList<ZipWriter::Entry> planned = writer.entries();
    ASSERT_EQ(planned.size(), 3);
    EXPECT_EQ(planned[0].name, QStringLiteral("metadata.json"));
    EXPECT_EQ(planned[0].size, 10);
    EXPECT_EQ(planned[1].size, part.size());
    EXPECT_FALSE(QFile::exists(archive)) << "nothing is written before close()";
    writer.close();

    const auto unzip = runTool(QStringLiteral("unzip"), { QStringLiteral("-t"), archive });
    EXPECT_EQ(unzip.exitCode, 0) << unzip.output.toStdString();

    const QJsonObject seen
        = QJsonDocument::fromJson(runPython(QString::fromUtf8(kInspectScript), { archive }).toUtf8())
              .object();
    // testzip() gives the name of the first entry whose data does not match its checksum, or None,
    // which turns into JSON null.
    EXPECT_TRUE(seen[QStringLiteral("bad")].isNull()) << "testzip() found a bad entry";
    EXPECT_EQ(seen[QStringLiteral("comment")].toString(), QString());
    const QJsonArray entries = seen[QStringLiteral("entries")].toArray();
    ASSERT_EQ(entries.size(), 3);
    QStringList names;
    for (const auto &value : entries) {
        const QJsonObject entry = value.toObject();
        names << entry[QStringLiteral("name")].toString();
        EXPECT_EQ(entry[QStringLiteral("method")].toInt(), 8);
        // The upper 16 bits of the external attributes hold the Unix mode, so 0644 << 16 means a
        // file that its owner may write and others may read.
        EXPECT_EQ(entry[QStringLiteral("attr")].toInteger(), 0644 << 16);
        EXPECT_EQ(entry[QStringLiteral("extra")].toString(), QString());
        EXPECT_EQ(entry[QStringLiteral("comment")].toString(), QString());
        EXPECT_EQ(entry[QStringLiteral("flags")].toInt() & 0x0008, 0) << "no data descriptor";
        const QJsonArray t = entry[QStringLiteral("time")].toArray();
        // ZIP times count in steps of two seconds and carry no time zone, so the stamp is read as
        // local time. Two minutes of slack cover the rounding and the time spent compressing 3 MiB
        // and running the tools.
        const QDateTime stamp(
            QDate(t[0].toInt(), t[1].toInt(), t[2].toInt()), QTime(t[3].toInt(), t[4].toInt(), t[5].toInt()));
        EXPECT_LE(qAbs(stamp.secsTo(QDateTime::currentDateTime())), 120);
    }
    EXPECT_EQ(
        names, (QStringList { QStringLiteral("metadata.json"), QStringLiteral("files/part"), unicodeName }));
    EXPECT_EQ(entries[2].toObject()[QStringLiteral("flags")].toInt() & 0x0800, 0x0800) << "UTF-8 name flag";
    EXPECT_EQ(entries[1].toObject()[QStringLiteral("size")].toInteger(), part.size());

    // Reading the archive back with the project's own reader compares full contents, while the
    // inspection script passes on no more than the first 8 bytes of an entry.
    ZipReader reader(archive);
    EXPECT_EQ(readEntry(reader, QStringLiteral("files/part")), part);
    EXPECT_EQ(readEntry(reader, unicodeName), QByteArray("\xC3\xA7"));
}

TEST_F(ZipArchiveTest, FailedWriteLeavesTheDestinationAsItWas)
{
    const QString archive = work.filePath(QStringLiteral("out.pcontent"));
    const QString partPath = work.filePath(QStringLiteral("part"));
    const struct {
        const char *name;
        // The three cases need different checks: a removed file cannot be opened, "54321" has the
        // promised 5 bytes and differs in its hash alone, and "123" falls short of the promised
        // size.
        std::function<void()> spoil; // what happens to the part between adding and writing
        const char *reason;
    } cases[] = {
        { "removed", [&] { QFile::remove(partPath); }, "Cannot read " },
        { "changed, same size", [&] { writeFile(partPath, "54321"); },
            "File files/part changed while it was written to the archive" },
        { "shortened", [&] { writeFile(partPath, "123"); },
            "File files/part changed while it was written to the archive" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(archive, "previous archive");
        writeFile(partPath, "12345");
        {
            // The writer lives in an inner scope so that it is destroyed before the directory is
            // looked at; whatever it cleans up at the end of its life is done by then.
            ZipWriter writer(archive);
            writer.addData(QStringLiteral("metadata.json"), "{}");
            writer.addFile(QStringLiteral("files/part"), partPath, 5, Sha256::hex("12345"));
            c.spoil();
            try {
                writer.close();
                ADD_FAILURE() << "no error";
            } catch (const VexoError &error) {
                EXPECT_TRUE(error.message().contains(QLatin1String(c.reason)))
                    << error.message().toStdString();
            }
        }
        QFile file(archive);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), QByteArray("previous archive"));
        QFile::remove(partPath);
        // With the part removed, the earlier archive is the one file that may remain. A second
        // file would be a partly written archive.
        EXPECT_EQ(QDir(work.path()).entryList(QDir::Files).size(), 1) << "no temporary file left behind";
    }
}

TEST_F(ZipArchiveTest, ReadsPythonArchivesWithEveryAcceptedMethodAndLaterDuplicatesWin)
{
    ZipReader reader(fixture(QStringLiteral("mixed.zip")));
    ASSERT_EQ(reader.entries().size(), 6);
    EXPECT_FALSE(reader.entries()[0].isFile());
    EXPECT_EQ(readEntry(reader, QStringLiteral("stored.bin")), QByteArray("stored bytes"));
    EXPECT_EQ(readEntry(reader, QStringLiteral("deflated.txt")), QByteArray("deflate me ").repeated(1000));
    EXPECT_EQ(readEntry(reader, QStringLiteral("bzipped.txt")), QByteArray("bzip2 me ").repeated(1000));
    // Indexes count from zero over all six entries, the directory and both entries of the same
    // name included: "first" is 4 and "second" is 5. Looking up a repeated name has to give the
    // later one.
    EXPECT_EQ(reader.find(QStringLiteral("twice"))->index, 5);
    EXPECT_EQ(readEntry(reader, QStringLiteral("twice")), QByteArray("second"));
    EXPECT_EQ(reader.find(QStringLiteral("missing")), nullptr);
}

// The script flips the same bits of the checksum in the local header and in the central directory,
// so the two headers agree with each other and disagree with the data. The reader must still
// deliver the content.
TEST_F(ZipArchiveTest, WrongCrcDoesNotHideGoodData)
{
    ZipReader reader(fixture(QStringLiteral("badcrc.zip")));
    EXPECT_EQ(readEntry(reader, QStringLiteral("entry")), QByteArray("hello, world"));
}

TEST_F(ZipArchiveTest, RefusesDamagedOrHostileArchivesWithAReason)
{
    struct Case {
        const char *file;
        const char *message;
        bool atOpen;
    };
    // The first three fail in the constructor: plain text, an archive cut in half and so without
    // its end record, and 20 MiB of zeros packed very small. The others open and fail on reading:
    // 100000 bytes declared as 1000, a deflate stream altered from byte 40 on, after the 30-byte
    // header and 5-byte name, and an LZMA entry.
    const Case cases[] = {
        { "notzip.zip", "Cannot decode ZIP archive", true },
        { "truncated.zip", "Cannot decode ZIP archive", true },
        { "bomb.zip", "expands too far", true },
        { "liar.zip", "holds more data than its declared 1000 bytes", false },
        { "garbled.zip", "Cannot decompress entry", false },
        { "lzma.zip", "Unsupported zip compression method 14", false },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file);
        try {
            ZipReader reader(fixture(QString::fromLatin1(c.file)));
            // Reached once the constructor has returned, so an archive that should have been
            // refused at opening is reported here.
            EXPECT_FALSE(c.atOpen) << "opened";
            readEntry(reader, QStringLiteral("entry"));
            ADD_FAILURE() << "read";
        } catch (const VexoError &error) {
            EXPECT_THAT(error.what(), ::testing::HasSubstr(c.message));
        }
    }
}

TEST_F(ZipArchiveTest, LimitsOnEntryCountAndTotalSize)
{
    ZipLimits fewEntries;
    fewEntries.maxEntries = 5;
    EXPECT_THROW(ZipReader(fixture(QStringLiteral("mixed.zip")), fewEntries), VexoError);
    ZipLimits fewBytes;
    fewBytes.maxTotalBytes = 10'000;
    EXPECT_THROW(ZipReader(fixture(QStringLiteral("mixed.zip")), fewBytes), VexoError);
    // Both limits are inclusive, and these values match the archive exactly: 6 entries, and 12 +
    // 11000 + 9000 + 5 + 6 = 20023 unpacked bytes. Both entries named "twice" count towards the
    // total.
    ZipLimits enough;
    enough.maxEntries = 6;
    enough.maxTotalBytes = 20'023;
    EXPECT_NO_THROW(ZipReader(fixture(QStringLiteral("mixed.zip")), enough));
}

} // namespace
