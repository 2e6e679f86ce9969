/*
 * Runs the openssl command to write EC keys and two-day certificates into a directory the caller
 * provides, and returns their paths. The makers build argument lists around one shared key section
 * and pass them to one runner. The runner records a test failure but still returns, so later steps
 * run even after a failed one. The fingerprint function reads a certificate back, which gives
 * tests a value computed independently of the client. Nothing here deletes the files; that is left
 * to the owner of the directory.
 */
#pragma once

// Certificates for a local TLS node, made by the openssl command at test time: self-signed ones
// (what these nodes mostly serve) and one signed by a test authority.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

namespace vexo::testing {

// Paths of PEM files, not their contents.
struct CertificateFiles {
    QString certificate;
    QString key;
};

inline QString runOpenssl(const QStringList &arguments)
{
    QProcess openssl;
    openssl.start(QStringLiteral("openssl"), arguments);
    // Blocks for up to 30 seconds, and is false as well when openssl could not be started.
    EXPECT_TRUE(openssl.waitForFinished(30000)) << arguments.join(' ').toStdString();
    EXPECT_EQ(openssl.exitCode(), 0) << openssl.readAllStandardError().toStdString();
    return QString::fromUtf8(openssl.readAllStandardOutput()).trimmed();
}

inline QStringList newKeyArguments(const QString &keyFile)
{
    // With -nodes the key is written unencrypted, so openssl does not ask for a passphrase and the
    // key can be loaded without one.
    return { QStringLiteral("-newkey"), QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
        QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes"), QStringLiteral("-keyout"),
        keyFile };
}

// A certificate for 127.0.0.1 that signs itself.
inline CertificateFiles selfSignedCertificate(const QDir &dir, const QString &name)
{
    // The name "node" gives node.pem and node.key; using a name twice in one directory overwrites
    // the first pair.
    const CertificateFiles files { dir.filePath(name + QStringLiteral(".pem")),
        dir.filePath(name + QStringLiteral(".key")) };
    // The -x509 option makes req write a finished certificate, signed with the new key, instead of
    // a signing request. The address is in subjectAltName because that is where host checks look
    // for an IP address.
    runOpenssl(QStringList { QStringLiteral("req"), QStringLiteral("-x509") } + newKeyArguments(files.key)
        + QStringList { QStringLiteral("-out"), files.certificate, QStringLiteral("-days"),
            QStringLiteral("2"), QStringLiteral("-subj"), QStringLiteral("/CN=electrum node ") + name,
            QStringLiteral("-addext"), QStringLiteral("subjectAltName=IP:127.0.0.1") });
    return files;
}

// A test authority and a certificate for 127.0.0.1 that it signed; `authority` gets the
// authority's own certificate.
inline CertificateFiles authoritySignedCertificate(const QDir &dir, QString &authority)
{
    authority = dir.filePath(QStringLiteral("ca.pem"));
    const QString authorityKey = dir.filePath(QStringLiteral("ca.key"));
    // CA:TRUE and keyCertSign mark this certificate as one that may sign others; verification
    // would refuse it as an issuer without them.
    runOpenssl(QStringList { QStringLiteral("req"), QStringLiteral("-x509") } + newKeyArguments(authorityKey)
        + QStringList { QStringLiteral("-out"), authority, QStringLiteral("-days"), QStringLiteral("2"),
            QStringLiteral("-subj"), QStringLiteral("/CN=Test authority"), QStringLiteral("-addext"),
            QStringLiteral("basicConstraints=critical,CA:TRUE"), QStringLiteral("-addext"),
            QStringLiteral("keyUsage=critical,keyCertSign,cRLSign") });
    const CertificateFiles files { dir.filePath(QStringLiteral("signed.pem")),
        dir.filePath(QStringLiteral("signed.key")) };
    const QString request = dir.filePath(QStringLiteral("signed.csr"));
    // Without -x509 this writes only a signing request for the new key. The authority turns it
    // into a certificate in the last step.
    runOpenssl(QStringList { QStringLiteral("req") } + newKeyArguments(files.key)
        + QStringList {
            QStringLiteral("-out"), request, QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1") });
    // The extensions are given to the signing step in a file, because x509 -req does not take them
    // over from the request by default.
    const QString extensions = dir.filePath(QStringLiteral("signed.ext"));
    QFile file(extensions);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("subjectAltName=IP:127.0.0.1\nextendedKeyUsage=serverAuth\n");
    // Closing flushes the text to disk before the next openssl process reads it.
    file.close();
    runOpenssl({ QStringLiteral("x509"), QStringLiteral("-req"), QStringLiteral("-in"), request,
        QStringLiteral("-CA"), authority, QStringLiteral("-CAkey"), authorityKey,
        QStringLiteral("-CAcreateserial"), QStringLiteral("-days"), QStringLiteral("2"),
        QStringLiteral("-extfile"), extensions, QStringLiteral("-out"), files.certificate });
    return files;
}

// "AB:CD:..." as openssl prints it.
inline QString opensslFingerprint(const QString &certificateFile)
{
    const QString line = runOpenssl({ QStringLiteral("x509"), QStringLiteral("-in"), certificateFile,
        QStringLiteral("-noout"), QStringLiteral("-fingerprint"), QStringLiteral("-sha256") });
    // Takes everything after the first equals sign: "sha256 Fingerprint=AB:CD" becomes "AB:CD".
    return line.section(QLatin1Char('='), 1);
}

} // namespace vexo::testing
