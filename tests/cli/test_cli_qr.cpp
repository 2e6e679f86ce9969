#include "qr/zbar_decoder.h"
#include "standards/z5_certificate_standard.h"
#include "store/content_service.h"

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vexo;

namespace {

struct QrRun {
    int exitCode;
    QByteArray out;
    QByteArray err;
};

QrRun vexocert(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral(VEXOCERT_BINARY), QStringList { QStringLiteral("--quiet") } + arguments);
    process.waitForFinished(60000);
    return { process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
        process.readAllStandardOutput(), process.readAllStandardError() };
}

const QString hash = QStringLiteral("f59df016fb7a9b04aed6791d36c4915531941c807606f0bb5072826fabae45c3");

} // namespace

TEST(CliQr, WritesAPngThatScansBackToEachPayloadForm)
{
    QTemporaryDir dir;
    struct Case {
        QStringList options;
        QString payload;
        int size;
    };
    const QList<Case> cases {
        { {}, hash, 240 },
        { { QStringLiteral("--mode"), QStringLiteral("hash") }, hash, 240 },
        { { QStringLiteral("--mode"), QStringLiteral("register") }, "UR:SEND-RPS/" + hash, 240 },
        { { QStringLiteral("--mode"), QStringLiteral("verify"), QStringLiteral("--size"),
              QStringLiteral("1200") },
            "UR:VERIFY-PROFILE/" + hash, 1200 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.payload.toStdString());
        const QString out = dir.filePath(QStringLiteral("code.png"));
        const QrRun run
            = vexocert(QStringList { QStringLiteral("qr"), hash, QStringLiteral("--out"), out } + c.options);
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        EXPECT_EQ(run.out, c.payload.toUtf8() + '\n');
        const QImage image(out);
        EXPECT_EQ(image.size(), QSize(c.size, c.size));
        EXPECT_EQ(decodeQrFile(out), c.payload);
    }
}

TEST(CliQr, TakesTheCertificateHashOfAStoredContent)
{
    QTemporaryDir documents;
    QString id;
    QString contentHash;
    {
        ContentService store(documents.path());
        store.initialize();
        const PortableContent content = store.createContent(QStringLiteral("Jane Doe - 2024-06-15"),
            QStringLiteral("Physics"), {}, Z5CertificateStandard::standardName,
            Json::parse(R"({"type":"degree","recipient":"Jane Doe","issuer":"Example University",)"
                        R"("description":"Physics","date":"2024-06-15"})"));
        id = content.id();
        contentHash = content.contentHash();
    }
    const QString out = documents.filePath(QStringLiteral("code.png"));
    const QrRun run = vexocert({ QStringLiteral("--documents"), documents.path(), QStringLiteral("qr"), id,
        QStringLiteral("--mode"), QStringLiteral("register"), QStringLiteral("--out"), out });
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(decodeQrFile(out), "UR:SEND-RPS/" + contentHash);

    const QrRun missing = vexocert({ QStringLiteral("--documents"), documents.path(), QStringLiteral("qr"),
        QStringLiteral("0b6c1f7e-2a51-4d8e-9d0a-4f1c2b3a4d5e"), QStringLiteral("--out"), out });
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_TRUE(missing.err.startsWith("error: No content with id 0b6c1f7e-2a51-4d8e-9d0a-4f1c2b3a4d5e"));
}

TEST(CliQr, RefusesABadCommandLine)
{
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("code.png"));
    const QList<QStringList> cases {
        { QStringLiteral("qr"), hash }, // no --out
        { QStringLiteral("qr"), QStringLiteral("--out"), out }, // no value
        { QStringLiteral("qr"), hash, QStringLiteral("--out"), out, QStringLiteral("--mode"),
            QStringLiteral("Hash") },
        { QStringLiteral("qr"), hash, QStringLiteral("--out"), out, QStringLiteral("--size"),
            QStringLiteral("abc") },
        { QStringLiteral("qr"), hash, QStringLiteral("--out"), out, QStringLiteral("--size"),
            QStringLiteral("30") },
    };
    for (const QStringList &arguments : cases) {
        SCOPED_TRACE(arguments.join(QLatin1Char(' ')).toStdString());
        EXPECT_EQ(vexocert(arguments).exitCode, 2);
    }
    EXPECT_FALSE(QFile::exists(out));
    EXPECT_EQ(
        vexocert({ QStringLiteral("qr"), hash, QStringLiteral("--out"), dir.filePath("missing/dir/x.png") })
            .exitCode,
        1);
}
