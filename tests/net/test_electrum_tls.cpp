#include "electrum_service.h"

#include "net/fake_electrum_server.h"
#include "net/test_certificates.h"
#include "qt_event_loop.h"
#include "utils/errors.h"

#include <QSignalSpy>
#include <QSslConfiguration>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using namespace vexo;
using namespace vexo::testing;

namespace {

const QString certificateHash
    = QStringLiteral("5f2b9c0e8d7a6b5c4d3e2f1a0b9c8d7e6f5a4b3c2d1e0f9a8b7c6d5e4f3a2b1c");

// The failure's message, "" for a profile.
QString failureOf(ElectrumService &service)
{
    const QFuture<Json> lookup = service.verifyProfile(certificateHash);
    EXPECT_TRUE(waitForFuture(lookup));
    try {
        lookup.result();
        return {};
    } catch (const std::exception &error) {
        return errorMessage(error);
    }
}

class ElectrumTlsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QSslSocket::supportsSsl());
        service.setReplyTimeout(2s);
        service.initialize(QStringLiteral("ssl://127.0.0.1"), server.port(), QString(), QString());
    }

    QTemporaryDir dir;
    FakeElectrumServer server;
    ElectrumService service;
};

TEST_F(ElectrumTlsTest, ASelfSignedCertificateIsPinnedOnFirstUseAndAChangedOneRefused)
{
    const CertificateFiles first = selfSignedCertificate(QDir(dir.path()), QStringLiteral("first"));
    const CertificateFiles second = selfSignedCertificate(QDir(dir.path()), QStringLiteral("second"));
    const QString node = QStringLiteral("127.0.0.1:%1").arg(server.port());
    QSignalSpy pinned(&service, &ElectrumService::certificatePinned);
    QSignalSpy refused(&service, &ElectrumService::certificateRefused);

    server.useTls(first.certificate, first.key);
    ASSERT_EQ(failureOf(service), QString());
    ASSERT_EQ(pinned.size(), 1);
    // The fingerprint is the one openssl prints for the certificate.
    EXPECT_EQ(pinned[0], (QVariantList { node, opensslFingerprint(first.certificate) }));
    EXPECT_EQ(service.pinnedCertificate(), opensslFingerprint(first.certificate));
    EXPECT_EQ(server.requests.size(), 2u); // version and profile went over the encrypted line

    // The pinned certificate again: taken without a new pin.
    ASSERT_EQ(failureOf(service), QString());
    EXPECT_EQ(pinned.size(), 1);

    server.useTls(second.certificate, second.key);
    const std::size_t before = server.requests.size();
    EXPECT_EQ(failureOf(service),
        QStringLiteral(
            "Failed to connect to Electrum server: The certificate of %1 has changed: pinned SHA-256 %2, "
            "now %3. Accept the new certificate in the settings only if you trust it")
            .arg(node, opensslFingerprint(first.certificate), opensslFingerprint(second.certificate)));
    EXPECT_EQ(server.requests.size(), before); // nothing was sent to the other certificate
    ASSERT_EQ(refused.size(), 1);
    EXPECT_EQ(refused[0][2], opensslFingerprint(second.certificate));
    EXPECT_FALSE(service.isConnected());

    // Until the user accepts it: then it is the pin.
    service.setPinnedCertificate(opensslFingerprint(second.certificate));
    EXPECT_EQ(failureOf(service), QString());
    EXPECT_EQ(pinned.size(), 1);
}

TEST_F(ElectrumTlsTest, ACertificateOfATrustedAuthorityIsCheckedNormallyAndNeverPinned)
{
    QString authority;
    const CertificateFiles signedFiles = authoritySignedCertificate(QDir(dir.path()), authority);
    server.useTls(signedFiles.certificate, signedFiles.key);
    QSignalSpy pinned(&service, &ElectrumService::certificatePinned);

    // The test authority is trusted for this test only.
    const QSslConfiguration original = QSslConfiguration::defaultConfiguration();
    QSslConfiguration trusting = original;
    trusting.addCaCertificates(authority);
    QSslConfiguration::setDefaultConfiguration(trusting);
    const QString trustedOutcome = failureOf(service);
    QSslConfiguration::setDefaultConfiguration(original);

    EXPECT_EQ(trustedOutcome, QString());
    EXPECT_EQ(pinned.size(), 0);
    EXPECT_EQ(service.pinnedCertificate(), QString());

    // A pin does not override the system's judgement of a certificate it trusts.
    service.setPinnedCertificate(QStringLiteral("00:11"));
    QSslConfiguration::setDefaultConfiguration(trusting);
    const QString withPin = failureOf(service);
    QSslConfiguration::setDefaultConfiguration(original);
    EXPECT_EQ(withPin, QString());
}

TEST_F(ElectrumTlsTest, TlsAndPlainNodesDoNotSpeakToEachOther)
{
    // ssl:// towards a plain node: the handshake never ends, the time limit ends the wait.
    service.setConnectTimeout(500ms);
    const QString toPlain = failureOf(service);
    EXPECT_EQ(
        toPlain, QStringLiteral("Failed to connect to Electrum server: Connection timed out after 500 ms"));
    EXPECT_EQ(server.requests.size(), 0u);

    // A bare host towards a TLS node stays plain TCP, as before: it never gets an answer.
    const CertificateFiles files = selfSignedCertificate(QDir(dir.path()), QStringLiteral("node"));
    server.useTls(files.certificate, files.key);
    service.setReplyTimeout(300ms);
    service.initialize(QStringLiteral("127.0.0.1"), server.port(), QString(), QString());
    QSignalSpy pinned(&service, &ElectrumService::certificatePinned);
    EXPECT_FALSE(failureOf(service).isEmpty());
    EXPECT_EQ(pinned.size(), 0);
    EXPECT_EQ(server.requests.size(), 0u);
}

TEST(ElectrumServiceHost, SslSchemeChoosesTlsAndIsCleanedLikeTheOthers)
{
    EXPECT_TRUE(ElectrumService::usesTls(QStringLiteral("ssl://node.example")));
    EXPECT_FALSE(ElectrumService::usesTls(QStringLiteral("tcp://node.example")));
    EXPECT_FALSE(ElectrumService::usesTls(QStringLiteral("https://node.example")));
    EXPECT_FALSE(ElectrumService::usesTls(QStringLiteral("SSL://node.example")));
    EXPECT_EQ(
        ElectrumService::cleanHost(QStringLiteral("ssl://node.example/x")), QStringLiteral("node.example"));
}

} // namespace
