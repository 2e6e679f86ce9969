#include "archive_tools.h"
#include "store_test_support.h"

#include "archive/zip_archive.h"
#include "check/archive_check_report.h"
#include "signing/issuer_signature.h"
#include "signing/signed_form.h"
#include "store/content_service.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace vexo;
using namespace vexo::test;
using ::testing::HasSubstr;
using ::testing::Not;

namespace {

QByteArray entryOf(const QString &archive, const QString &name)
{
    const ZipReader reader(archive);
    const ZipReader::Entry *entry = reader.find(name);
    if (!entry)
        return {};
    QByteArray bytes;
    reader.read(*entry, [&](QByteArrayView block) { bytes.append(block); });
    return bytes;
}

QStringList entryNames(const QString &archive)
{
    QStringList names;
    const ZipReader reader(archive);
    for (const ZipReader::Entry &entry : reader.entries())
        names << entry.name;
    return names;
}

TEST(SigningKey, SignsVerifiesAndRefusesAnyOtherKeyOrMessage)
{
    const SigningKey key = SigningKey::generate();
    const SigningKey other = SigningKey::generate();
    const QByteArray signature = key.sign("signed form");
    EXPECT_TRUE(key.publicKey().verify("signed form", signature));
    EXPECT_FALSE(key.publicKey().verify("signed form.", signature));
    EXPECT_FALSE(other.publicKey().verify("signed form", signature));
    EXPECT_FALSE(key.publicKey().verify("signed form", signature.left(63)));
    // The stored seed gives the same key back.
    EXPECT_EQ(SigningKey::fromRawPrivate(key.rawPrivate()).publicKey(), key.publicKey());
    EXPECT_EQ(PublicKey::fromPem(key.publicKey().toPem()), key.publicKey());
    EXPECT_THAT(
        key.publicKey().fingerprint().toStdString(), ::testing::MatchesRegex("([0-9A-F]{4} ){4}[0-9A-F]{4}"));
    EXPECT_EQ(normalizedFingerprint(key.publicKey().fingerprint().toLower().remove(QLatin1Char(' '))),
        key.publicKey().fingerprint());
    EXPECT_EQ(normalizedFingerprint(QStringLiteral("ABCD")), QString());
}

TEST(SigningKey, KeyFileNeedsItsPassphraseAndOpensslReadsIt)
{
    QTemporaryDir work;
    const SigningKey key = SigningKey::generate();
    const QByteArray pem = key.toEncryptedPem(QStringLiteral("correct horse"));
    EXPECT_TRUE(pem.startsWith("-----BEGIN ENCRYPTED PRIVATE KEY-----"));
    EXPECT_FALSE(pem.contains(key.rawPrivate().toBase64()));
    EXPECT_EQ(
        SigningKey::fromEncryptedPem(pem, QStringLiteral("correct horse")).publicKey(), key.publicKey());
    try {
        SigningKey::fromEncryptedPem(pem, QStringLiteral("wrong horse"));
        ADD_FAILURE() << "a wrong passphrase opened the key file";
    } catch (const VexoError &error) {
        EXPECT_EQ(error.message(), QStringLiteral("The passphrase is wrong, or the key file is damaged"));
    }
    EXPECT_THROW(SigningKey::fromEncryptedPem(key.publicKey().toPem(), QStringLiteral("x")), VexoError);
    EXPECT_THROW((void)key.toEncryptedPem(QString()), VexoError);

    // Another reader of PKCS#8 opens it with the passphrase, and only with it.
    const QString file = work.filePath(QStringLiteral("key.pem"));
    writeBytes(file, pem);
    const ToolResult opened = runTool(QStringLiteral("openssl"),
        { QStringLiteral("pkey"), QStringLiteral("-in"), file, QStringLiteral("-passin"),
            QStringLiteral("pass:correct horse"), QStringLiteral("-pubout") });
    EXPECT_EQ(opened.exitCode, 0) << opened.output.toStdString();
    EXPECT_EQ(opened.output.toUtf8(), key.publicKey().toPem());
    EXPECT_NE(runTool(QStringLiteral("openssl"),
                  { QStringLiteral("pkey"), QStringLiteral("-in"), file, QStringLiteral("-passin"),
                      QStringLiteral("pass:wrong") })
                  .exitCode,
        0);
}

// An issuer's store with its key, and a receiver who checks what it exports.
class SignedArchiveTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        content = issuer.create("Jane Doe", { QByteArray("%PDF transcript ").repeated(40), "photo bytes" });
        issuerStore.initialize();
        issuerStore.setSigningKey(key);
        signedArchive = exportFrom(issuerStore, content, QStringLiteral("signed"));
        ContentService unsignedStore(issuer.documents());
        unsignedStore.initialize();
        unsignedArchive = exportFrom(unsignedStore, content, QStringLiteral("unsigned"));
    }

    QString exportFrom(ContentService &store, const PortableContent &certificate, const QString &name)
    {
        const QString file = work.filePath(name + QStringLiteral(".pcontent"));
        store.exportContent(certificate, file);
        return file;
    }

    CheckReport check(const QString &archive, const TrustedIssuers &trusted = {}) const
    {
        return archiveCheckReport(checkContentArchive(standards, archive), trusted, false, std::nullopt);
    }

    static const CheckStep &step(const CheckReport &report, const QString &key)
    {
        for (const CheckStep &step : report.steps) {
            if (step.key == key)
                return step;
        }
        static const CheckStep none;
        ADD_FAILURE() << "no step " << key.toStdString();
        return none;
    }

    TrustedIssuers trustingIssuer() const
    {
        return TrustedIssuers().with(
            { key.publicKey().fingerprint(), QStringLiteral("Example University, registrar") });
    }

    TempStore issuer;
    ContentService issuerStore { issuer.documents() };
    const SigningKey key = SigningKey::generate();
    ContentService standards { QString() };
    QTemporaryDir work;
    PortableContent content;
    QString signedArchive;
    QString unsignedArchive;
};

TEST_F(SignedArchiveTest, AnExportWithoutAKeyHoldsOnlyTheMetadataAndTheFiles)
{
    const QStringList files { QStringLiteral("files/") + content.parts()[0].id(),
        QStringLiteral("files/") + content.parts()[1].id() };
    EXPECT_EQ(entryNames(unsignedArchive), QStringList { QStringLiteral("metadata.json") } + files);
    // The signature comes after the files, and everything before it is what an unsigned export holds.
    EXPECT_EQ(entryNames(signedArchive),
        QStringList { QStringLiteral("metadata.json") } + files
            + QStringList { QStringLiteral("signature.json") });
    for (const QString &name : QStringList { QStringLiteral("metadata.json") } + files)
        EXPECT_EQ(entryOf(signedArchive, name), entryOf(unsignedArchive, name)) << name.toStdString();
}

TEST_F(SignedArchiveTest, OpensslVerifiesTheSignatureOverTheFormRebuiltWithJq)
{
    const QString metadata = work.filePath(QStringLiteral("metadata.json"));
    writeBytes(metadata, entryOf(signedArchive, QStringLiteral("metadata.json")));
    const Json entry = parseJson(entryOf(signedArchive, QStringLiteral("signature.json")).toStdString());
    EXPECT_EQ(entry["algorithm"], "Ed25519");
    EXPECT_EQ(QString::fromStdString(entry["fingerprint"]), key.publicKey().fingerprint());
    const QString publicKey = work.filePath(QStringLiteral("issuer.pem"));
    writeBytes(publicKey, QByteArray::fromStdString(entry["publicKey"]));
    const QString signature = work.filePath(QStringLiteral("signature.bin"));
    writeBytes(signature, QByteArray::fromBase64(QByteArray::fromStdString(entry["signature"])));

    // The recipe of the README, run by tools this project did not write.
    const ToolResult form = runTool(QStringLiteral("jq"),
        { QStringLiteral("-cj"),
            QStringLiteral("{id, standardName, standardVersion, standardData, contentHash, "
                           "parts: [.parts[] | {id, name, mimeType, size, hash}]}"),
            metadata });
    ASSERT_EQ(form.exitCode, 0) << form.output.toStdString();
    EXPECT_EQ(form.output.toUtf8(), signedForm(content));
    const QString formFile = work.filePath(QStringLiteral("form.json"));
    writeBytes(formFile, form.output.toUtf8());
    const auto verify = [&](const QString &message) {
        return runTool(QStringLiteral("openssl"),
            { QStringLiteral("pkeyutl"), QStringLiteral("-verify"), QStringLiteral("-pubin"),
                QStringLiteral("-inkey"), publicKey, QStringLiteral("-rawin"), QStringLiteral("-in"), message,
                QStringLiteral("-sigfile"), signature });
    };
    const ToolResult verified = verify(formFile);
    EXPECT_EQ(verified.exitCode, 0) << verified.output.toStdString();
    EXPECT_THAT(verified.output.toStdString(), HasSubstr("Signature Verified Successfully"));
    writeBytes(formFile, form.output.toUtf8().replace("Jane Doe", "Jane Dough"));
    EXPECT_NE(verify(formFile).exitCode, 0);
}

TEST_F(SignedArchiveTest, TheSignatureStepForEachKindOfSigner)
{
    const TrustedIssuers someoneElse
        = TrustedIssuers().with({ SigningKey::generate().publicKey().fingerprint(), "X" });
    struct Case {
        const char *name;
        QString archive;
        TrustedIssuers trusted;
        CheckStep::Status signature;
        CheckStep::Status files;
        CheckStep::Anchor filesAnchor;
        const char *detail;
    };
    const Case cases[] = {
        { "trusted", signedArchive, trustingIssuer(), CheckStep::Status::Passed, CheckStep::Status::Passed,
            CheckStep::Anchor::TrustedIssuer,
            "Signed by \u2068Example University, registrar\u2069, a trusted issuer" },
        { "untrusted", signedArchive, someoneElse, CheckStep::Status::Partial, CheckStep::Status::Partial,
            CheckStep::Anchor::UntrustedKey, "Signed by a key you have not marked as trusted" },
        { "unsigned", unsignedArchive, trustingIssuer(), CheckStep::Status::Partial,
            CheckStep::Status::Partial, CheckStep::Anchor::ArchiveList, "Not signed" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const CheckReport report = check(c.archive, c.trusted);
        EXPECT_EQ(report.verdict, CheckVerdict::Intact);
        EXPECT_EQ(step(report, QStringLiteral("signature")).status, c.signature);
        EXPECT_THAT(step(report, QStringLiteral("signature")).detail.toStdString(), HasSubstr(c.detail));
        EXPECT_EQ(step(report, QStringLiteral("files")).status, c.files);
        EXPECT_EQ(step(report, QStringLiteral("files")).anchor, c.filesAnchor);
        EXPECT_EQ(report.untrustedFingerprint.isEmpty(), QLatin1String(c.name) != QLatin1String("untrusted"));
        // Only a trusted issuer's signature lets the verdict speak for the files.
        EXPECT_EQ(report.explanation.contains(QStringLiteral("Nothing in this certificate was changed")),
            QLatin1String(c.name) == QLatin1String("trusted"));
    }
}

ChainQuorum registeredTo(const QString &owner, const QString &creator)
{
    ChainAnswer answer;
    answer.status = ChainAnswer::Status::Found;
    answer.node = QStringLiteral("node.example:50001");
    answer.owner = owner;
    answer.creator = creator;
    answer.rps = 3;
    return { { answer } };
}

TEST_F(SignedArchiveTest, TheChainStepNamesTheTrustedIssuerThatRegisteredIt)
{
    const QString registrar = QStringLiteral("Example University, registrar");
    const auto trusting = [&](QStringList addresses) {
        return TrustedIssuers().with({ key.publicKey().fingerprint(), registrar, std::move(addresses) });
    };
    struct Case {
        const char *name;
        QString archive;
        TrustedIssuers trusted;
        ChainQuorum chain;
        CheckStep::Status status;
        CheckVerdict verdict;
        const char *detail;
    };
    const Case cases[] = {
        { "owner matches", signedArchive, trusting({ "ownerA", "creatorB" }),
            registeredTo("ownerA", "someone"), CheckStep::Status::Passed, CheckVerdict::Verified,
            "Registered by \u2068Example University, registrar\u2069: owner ownerA, creator someone, 3 "
            "reputation points" },
        { "creator matches", signedArchive, trusting({ "creatorB" }), registeredTo("someone", "creatorB"),
            CheckStep::Status::Passed, CheckVerdict::Verified,
            "Registered by \u2068Example University, registrar\u2069:" },
        { "issuer without addresses", signedArchive, trusting({}), registeredTo("someone", "else"),
            CheckStep::Status::Passed, CheckVerdict::Verified, "Registered: owner someone, creator else" },
        { "signer's addresses do not match", signedArchive, trusting({ "ownerA" }),
            registeredTo("someone", "else"), CheckStep::Status::Failed, CheckVerdict::NotRegistered,
            "Registered, but not by \u2068Example University, registrar\u2069, who signed this archive" },
        // An empty owner is no address, though a damaged entry might hold one.
        { "no owner is no match", signedArchive, trusting({ "ownerA" }), registeredTo(QString(), "else"),
            CheckStep::Status::Failed, CheckVerdict::NotRegistered, "Registered, but not by" },
        // Unsigned, nothing claims an issuer; a registration by a trusted one is still named.
        { "unsigned, registered by a trusted issuer", unsignedArchive, trusting({ "ownerA" }),
            registeredTo("ownerA", "else"), CheckStep::Status::Passed, CheckVerdict::Verified,
            "Registered by \u2068Example University, registrar\u2069:" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const CheckReport report
            = archiveCheckReport(checkContentArchive(standards, c.archive), c.trusted, true, c.chain);
        EXPECT_EQ(step(report, QStringLiteral("chain")).status, c.status);
        EXPECT_THAT(step(report, QStringLiteral("chain")).detail.toStdString(), HasSubstr(c.detail));
        EXPECT_EQ(report.verdict, c.verdict);
        if (c.verdict == CheckVerdict::NotRegistered) {
            EXPECT_EQ(report.title, QStringLiteral("Not registered by its issuer"));
            // The chain does hold a registration: the explanation must not deny it.
            EXPECT_THAT(report.explanation.toStdString(), HasSubstr("someone else registered it"));
        }
    }
    // A hash looked up alone names the registering issuer too.
    EXPECT_THAT(
        hashCheckReport(content.contentHash(), registeredTo("x", "creatorB"), trusting({ "creatorB" }))
            .steps.first()
            .detail.toStdString(),
        HasSubstr("Registered by"));
}

TEST(TrustedIssuers, AddressesAreStoredAndListsWrittenWithoutThemStillRead)
{
    const QString fingerprint = SigningKey::generate().publicKey().fingerprint();
    const TrustedIssuers written = TrustedIssuers().with(
        { fingerprint, QStringLiteral("Registrar"), addressesFromText(QStringLiteral(" a1, b2  a1,,c3 ")) });
    EXPECT_EQ(written.issuers().first().addresses, QStringList({ "a1", "b2", "c3" }));
    const TrustedIssuers read = TrustedIssuers::fromJsonText(written.toJsonText());
    EXPECT_EQ(read.find(fingerprint)->addresses, QStringList({ "a1", "b2", "c3" }));
    EXPECT_EQ(read.holderOf({ QString(), "c3" })->label, QStringLiteral("Registrar"));
    EXPECT_FALSE(read.holderOf({ QString(), "d4" }));

    const QString older
        = QStringLiteral("[{\"fingerprint\":\"%1\",\"label\":\"Registrar\"}]").arg(fingerprint);
    const TrustedIssuers old = TrustedIssuers::fromJsonText(older);
    ASSERT_TRUE(old.find(fingerprint));
    EXPECT_TRUE(old.find(fingerprint)->addresses.isEmpty());
    // Without addresses the stored text stays as it was, for versions that read only the two fields.
    EXPECT_EQ(old.toJsonText(), older);
}

// What an adversary does to an archive, each with the metadata made to agree with the change.
TEST_F(SignedArchiveTest, TamperingIsNeverCalledUnchanged)
{
    const QString script = QStringLiteral(R"PY(
import hashlib, json, sys, uuid, zipfile
source, target, what = sys.argv[1:4]
with zipfile.ZipFile(source) as z:
    entries = [(i.filename, z.read(i)) for i in z.infolist()]
meta = json.loads(dict(entries)['metadata.json'])
files = {n: d for n, d in entries if n.startswith('files/')}
if what == 'swapped file':
    part = meta['parts'][0]
    files['files/' + part['id']] = b'another transcript'
    part['hash'] = hashlib.sha256(b'another transcript').hexdigest()
    part['size'] = len(b'another transcript')
if what == 'changed data':
    meta['standardData']['recipient'] = 'Mallory'
if what == 'dropped file':
    part = meta['parts'].pop()
    del files['files/' + part['id']]
if what == 'added file':
    extra = b'a forged letter'
    pid = str(uuid.uuid4())
    meta['parts'].append({'id': pid, 'name': 'letter.pdf', 'hash': hashlib.sha256(extra).hexdigest(),
                          'mimeType': 'application/pdf', 'size': len(extra)})
    files['files/' + pid] = extra
with zipfile.ZipFile(target, 'w', zipfile.ZIP_DEFLATED) as out:
    out.writestr('metadata.json', json.dumps(meta, ensure_ascii=False, separators=(',', ':')))
    for name, data in files.items():
        out.writestr(name, data)
    for name, data in entries:
        if name == 'signature.json':
            out.writestr(name, data)
)PY");
    const char *changes[] = { "swapped file", "changed data", "dropped file", "added file" };
    for (const char *change : changes) {
        for (const bool isSigned : { false, true }) {
            SCOPED_TRACE(std::string(change) + (isSigned ? ", signed" : ", unsigned"));
            const QString target = work.filePath(QStringLiteral("tampered.pcontent"));
            QFile::remove(target);
            runPython(
                script, { isSigned ? signedArchive : unsignedArchive, target, QString::fromLatin1(change) });
            const CheckReport report = check(target, trustingIssuer());
            EXPECT_THAT(report.explanation.toStdString(), Not(HasSubstr("othing in")));
            if (isSigned) {
                EXPECT_EQ(report.verdict, CheckVerdict::Altered);
                EXPECT_EQ(step(report, QStringLiteral("signature")).status, CheckStep::Status::Failed);
            } else if (QLatin1String(change) != QLatin1String("changed data")) {
                // The files agree with the archive's own list, which is all an unsigned archive has.
                EXPECT_NE(step(report, QStringLiteral("files")).status, CheckStep::Status::Passed);
                EXPECT_EQ(step(report, QStringLiteral("files")).anchor, CheckStep::Anchor::ArchiveList);
            } else {
                EXPECT_EQ(report.verdict, CheckVerdict::Altered);
            }
        }
    }
}

TEST_F(SignedArchiveTest, AnImportKeepsTheIssuersSignatureAndItsExportCarriesItUnchanged)
{
    TempStore receiver;
    ContentService store(receiver.documents());
    store.initialize();
    store.setSigningKey(SigningKey::generate()); // the receiver's own key signs only its own certificates
    const ImportedContent imported = store.importContent(signedArchive);
    ASSERT_TRUE(imported.signature);
    EXPECT_EQ(imported.signature->fingerprint(), key.publicKey().fingerprint());
    EXPECT_EQ(
        readBytes(receiver.root() + QStringLiteral("/signatures/") + content.id() + QStringLiteral(".json")),
        entryOf(signedArchive, QStringLiteral("signature.json")));
    EXPECT_EQ(store.provenance(content.id()).origin, storeSignatures::Origin::SignedByIssuer);

    // A label changed locally stays outside the signed form.
    PortableContent::Fields renamed = store.cachedContent(content.id())->content.fields();
    renamed.name = QStringLiteral("My degree");
    renamed.description = QStringLiteral("kept in a drawer");
    store.updateContent(PortableContent(renamed));
    const QString again = work.filePath(QStringLiteral("again.pcontent"));
    store.exportContent(store.cachedContent(content.id())->content, again);
    EXPECT_EQ(entryOf(again, QStringLiteral("signature.json")),
        entryOf(signedArchive, QStringLiteral("signature.json")));
    EXPECT_EQ(check(again, trustingIssuer()).verdict, CheckVerdict::Intact);
    EXPECT_EQ(
        step(check(again, trustingIssuer()), QStringLiteral("files")).status, CheckStep::Status::Passed);

    // An unsigned certificate from elsewhere stays unsigned, though this store has a key.
    TempStore third;
    ContentService thirdStore(third.documents());
    thirdStore.initialize();
    thirdStore.setSigningKey(SigningKey::generate());
    thirdStore.importContent(unsignedArchive);
    EXPECT_EQ(thirdStore.provenance(content.id()).origin, storeSignatures::Origin::ImportedUnsigned);
    const QString fromThird = work.filePath(QStringLiteral("third.pcontent"));
    thirdStore.exportContent(thirdStore.cachedContent(content.id())->content, fromThird);
    EXPECT_FALSE(entryNames(fromThird).contains(QStringLiteral("signature.json")));
}

TEST_F(SignedArchiveTest, AnImportDropsASignatureThatDoesNotHold)
{
    const QString forged = work.filePath(QStringLiteral("forged.pcontent"));
    QList<PyEntry> entries;
    for (const QString &name : entryNames(signedArchive))
        entries.append({ name, entryOf(signedArchive, name) });
    // A signature by someone else's key over the same certificate, passed off with the issuer's key.
    Json entry = parseJson(entries.last().bytes.toStdString());
    entry["signature"] = SigningKey::generate().sign(signedForm(content)).toBase64().toStdString();
    entries.last().bytes = QByteArray::fromStdString(toCompactJson(entry));
    writePythonZip(forged, entries);

    TempStore receiver;
    ContentService store(receiver.documents());
    store.initialize();
    const ImportedContent imported = store.importContent(forged);
    EXPECT_FALSE(imported.signature);
    EXPECT_THAT(imported.signatureProblem.toStdString(), HasSubstr("does not match"));
    EXPECT_EQ(store.provenance(content.id()).origin, storeSignatures::Origin::ImportedUnsigned);
    EXPECT_EQ(check(forged, trustingIssuer()).verdict, CheckVerdict::Altered);
}

} // namespace
