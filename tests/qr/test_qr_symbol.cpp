#include "qr/zbar_decoder.h"
#include "qr_payload.h"
#include "qr_symbol.h"
#include "utils/errors.h"

#include <QPainter>

#include <gtest/gtest.h>

using namespace vexo;

namespace {

const QString certificateHash
    = QStringLiteral("f59df016fb7a9b04aed6791d36c4915531941c807606f0bb5072826fabae45c3");
const QString address = QStringLiteral("LmRq7u9JpW3xYzT2bV8cN4kH6sD1fG5aE0");

} // namespace

TEST(QrPayload, WrapsTheValueExactlyAsGiven)
{
    EXPECT_EQ(qrPayload(QrPayloadMode::Hash, certificateHash), certificateHash);
    EXPECT_EQ(qrPayload(QrPayloadMode::Register, certificateHash), "UR:SEND-RPS/" + certificateHash);
    EXPECT_EQ(qrPayload(QrPayloadMode::Verify, QStringLiteral(" AbC ")), "UR:VERIFY-PROFILE/ AbC ");
}

TEST(QrPayload, CertificateDataTravelsAsBase64urlOfTheExactBytes)
{
    // "???" and ">>>" give "/" and "+" in standard base64: "_" and "-" here.
    const QByteArray canonical = QByteArrayLiteral("{\"recipient\":\"J\xc3\xbcrgen ?\?\?>>>\"}");
    const QString payload = certificateDataPayload(canonical);
    EXPECT_EQ(payload, QStringLiteral("UR:CERT-DATA/eyJyZWNpcGllbnQiOiJKw7xyZ2VuID8_Pz4-PiJ9"));
    EXPECT_EQ(certificateDataOfPayload(payload), canonical);
    EXPECT_EQ(
        certificateDataOfPayload(QStringLiteral(" ur:cert-data/eyJyZWNpcGllbnQiOiJKw7xyZ2VuID8_Pz4-PiJ9\n")),
        canonical);
    EXPECT_EQ(certificateDataOfPayload(QStringLiteral("UR:CERT-DATA/eyJhIjoxfQ")), QByteArray("{\"a\":1}"));
    EXPECT_EQ(certificateDataOfPayload(QStringLiteral("UR:CERT-DATA/eyJhIjoxfQ==")), QByteArray("{\"a\":1}"));
    for (const QString &other : { QStringLiteral("UR:VERIFY-PROFILE/") + certificateHash, certificateHash,
             QStringLiteral("UR:CERT-DATA/"), QStringLiteral("UR:CERT-DATA/not base64!") })
        EXPECT_EQ(certificateDataOfPayload(other), std::nullopt) << other.toStdString();
}

// Every payload form, at both dialog sizes, must scan back to exactly the payload.
TEST(QrSymbol, ScansBackToThePayload)
{
    for (const QString &value : { certificateHash, address, QStringLiteral("x") }) {
        for (QrPayloadMode mode : { QrPayloadMode::Hash, QrPayloadMode::Register, QrPayloadMode::Verify }) {
            const QString payload = qrPayload(mode, value);
            const QrSymbol symbol = QrSymbol::encode(payload);
            for (int pixels : { 180, 240 }) {
                SCOPED_TRACE(payload.toStdString() + " at " + std::to_string(pixels));
                EXPECT_EQ(decodeQrImage(symbol.toImage(pixels, 8)), payload);
            }
        }
    }
}

TEST(QrSymbol, StaysAtLevelLInTheSmallestVersion)
{
    // 64 lowercase hex characters are byte mode: version 3-L holds 53 bytes, 4-L holds 78. A boosted
    // level would still pick version 4 but at M; the size tells the version, the format bits the level.
    const QrSymbol hash = QrSymbol::encode(certificateHash);
    EXPECT_EQ(hash.size(), 33); // version 4
    // "UR:SEND-RPS/" + 64 hex = 76 bytes still fits version 4 at L (78) but not at M (62).
    EXPECT_EQ(QrSymbol::encode("UR:SEND-RPS/" + certificateHash).size(), 33);
    // 81 bytes: version 5 (37 modules).
    EXPECT_EQ(QrSymbol::encode("UR:VERIFY-PROFILE/" + certificateHash).size(), 37);

    // The two level bits lead the format information, drawn at (0,8) and (1,8) under the top-left
    // finder. L is 01; after the fixed mask 10... both modules are dark, which no other level gives.
    // A one-letter text would be boosted all the way to H in version 1.
    for (const QrSymbol &symbol : { hash, QrSymbol::encode(QStringLiteral("x")) }) {
        EXPECT_TRUE(symbol.module(0, 8));
        EXPECT_TRUE(symbol.module(1, 8));
    }
}

TEST(QrSymbol, LevelMIsKeptWhenAsked)
{
    // 76 bytes: version 4 at L, but M holds 62 bytes there, so version 5.
    const QrSymbol symbol
        = QrSymbol::encode("UR:SEND-RPS/" + certificateHash, QrSymbol::ErrorCorrection::Medium);
    EXPECT_EQ(symbol.size(), 37);
    // M is 00; after the fixed mask the first format modules are dark, light.
    EXPECT_TRUE(symbol.module(0, 8));
    EXPECT_FALSE(symbol.module(1, 8));
    EXPECT_EQ(decodeQrImage(symbol.toImage(240, 8)), "UR:SEND-RPS/" + certificateHash);
}

TEST(QrSymbol, KeepsTheMarginWhiteAndModulesSharp)
{
    const QImage image = QrSymbol::encode(certificateHash).toImage(240, 8);
    ASSERT_EQ(image.size(), QSize(240, 240));
    for (int i = 0; i < 240; ++i) {
        for (int edge : { 0, 7, 232, 239 }) {
            ASSERT_EQ(qGray(image.pixel(i, edge)), 255) << i << "," << edge;
            ASSERT_EQ(qGray(image.pixel(edge, i)), 255) << edge << "," << i;
        }
    }
    for (int y = 0; y < 240; ++y)
        for (int x = 0; x < 240; ++x)
            ASSERT_TRUE(qGray(image.pixel(x, y)) == 0 || qGray(image.pixel(x, y)) == 255) << x << "," << y;
}

TEST(QrSymbol, EmptyAndOversizedTexts)
{
    QImage blank = QrSymbol().toImage(40, 8);
    EXPECT_EQ(blank.pixel(20, 20), QColor(Qt::white).rgb());
    EXPECT_THROW(QrSymbol::encode(QString(3000, QLatin1Char('a'))), VexoError);
}
