// The certificate design as kept: texts and colour in the preferences, copies of the pictures in
// the design folder, read back by a new instance; pictures from outside refused when they are
// none or too large, and nothing read from outside the folder.

#include "certificate_design_settings.h"
#include "design_image.h"
#include "preference_store.h"
#include "utils/errors.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vexo;

namespace {

// Holds two folders apart: `dir` has what the settings keep (preferences and design folder),
// `outside` has the pictures a user would pick. Both are new for each test.
class DesignSettingsTest : public ::testing::Test {
protected:
    // The application object is given `argc` by reference and must find `argv` unchanged for as
    // long as it lives, so they are static as well as `app`.
    static void SetUpTestSuite()
    {
        static int argc = 1;
        static char name[] = "test_certificate_design_settings";
        static char *argv[] = { name, nullptr };
        static QGuiApplication app(argc, argv);
    }

    QString writeFile(const QString &name, const QByteArray &bytes)
    {
        QFile file(outside.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }

    QString png(const QString &name, QSize size, const QColor &color)
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(color);
        const QString path = outside.filePath(name);
        EXPECT_TRUE(image.save(path, "PNG"));
        return path;
    }

    // Stays above `prefs` and `folder`: members are initialised in the order of declaration, and
    // both take their path from it.
    QTemporaryDir dir;
    QTemporaryDir outside;
    PreferenceStore prefs { dir.filePath(QStringLiteral("preferences.ini")) };
    QString folder = dir.filePath(QStringLiteral("design"));
};

} // namespace

TEST_F(DesignSettingsTest, WhatIsSetIsReadBackByANewInstance)
{
    {
        // The inner block ends this instance before the reading starts, so what is read below
        // comes from the preferences and the folder, not from its memory.
        CertificateDesignSettings design(prefs, folder);
        EXPECT_TRUE(design.design().isEmpty());
        // The blanks at both ends are not kept: the text is read back without them.
        design.setText(QStringLiteral("institution"), QStringLiteral("  İstanbul Teknik Üniversitesi "));
        design.setText(QStringLiteral("signatory2Name"), QStringLiteral("أحمد علي"));
        design.setText(QStringLiteral("signatory2Title"), QStringLiteral("Dekan"));
        design.setAccentColor(QStringLiteral("#7A1F2B"));
        design.setPicture(QStringLiteral("logo"), png(QStringLiteral("logo.png"), { 40, 20 }, Qt::red));
        design.setPicture(QStringLiteral("signature2"),
            writeFile(QStringLiteral("sig.svg"),
                "<svg xmlns='http://www.w3.org/2000/svg' width='80' "
                "height='20'><rect width='80' height='20'/></svg>"));
        // A second choice replaces the first, whatever its kind.
        design.setPicture(QStringLiteral("logo"),
            writeFile(QStringLiteral("logo.svg"),
                "<svg xmlns='http://www.w3.org/2000/svg' width='30' "
                "height='30'><circle r='10' cx='15' cy='15'/></svg>"));
    }
    const CertificateDesignSettings design(prefs, folder);
    const CertificateDesign read = design.design();
    EXPECT_EQ(read.institution, QStringLiteral("İstanbul Teknik Üniversitesi"));
    // The keys count signatories from 1 and the array from 0, so "signatory2Name" is read at index
    // 1. The first signatory stays empty and the second does not move up.
    EXPECT_EQ(read.signatories[1].name, QStringLiteral("أحمد علي"));
    EXPECT_EQ(read.signatories[1].title, QStringLiteral("Dekan"));
    EXPECT_TRUE(read.signatories[0].isEmpty());
    EXPECT_FALSE(read.signatories[1].signature.isNull());
    EXPECT_EQ(read.accent, QColor(0x7a, 0x1f, 0x2b));
    // The colour comes back in lower case, though it was set as "#7A1F2B".
    EXPECT_EQ(design.accent(), QStringLiteral("#7a1f2b"));
    // A square size also shows which logo was read: the replaced PNG was 40 by 20.
    EXPECT_EQ(read.logo.size(), QSize(1000, 1000)); // the SVG, drawn at the size for paper
    EXPECT_TRUE(read.seal.isNull());
    EXPECT_EQ(design.pictures(), QStringList({ QStringLiteral("logo"), QStringLiteral("signature2") }));
    // Copies in the folder: the picked files may go.
    EXPECT_EQ(design.picturePath(QStringLiteral("logo")), folder + QStringLiteral("/logo.svg"));
    // The second logo has another extension, so it does not overwrite the first copy; that one
    // must be removed, or two logos would lie side by side.
    EXPECT_FALSE(QFile::exists(folder + QStringLiteral("/logo.png")));
    EXPECT_TRUE(QFile::remove(outside.filePath(QStringLiteral("logo.svg"))));
    EXPECT_FALSE(CertificateDesignSettings(prefs, folder).design().logo.isNull());

    CertificateDesignSettings changed(prefs, folder);
    changed.removePicture(QStringLiteral("logo"));
    // An empty text clears the colour, which is then read back as an invalid QColor, while a text
    // that names no colour is refused.
    changed.setAccentColor(QString());
    EXPECT_TRUE(CertificateDesignSettings(prefs, folder).design().logo.isNull());
    EXPECT_FALSE(CertificateDesignSettings(prefs, folder).design().accent.isValid());
}

TEST_F(DesignSettingsTest, RefusesWhatIsNoPictureOrTooLargeAndKeepsTheOneBefore)
{
    CertificateDesignSettings design(prefs, folder);
    // A good seal comes first, so that the end of the test can tell a refusal that keeps it from
    // one that loses it.
    design.setPicture(QStringLiteral("seal"), png(QStringLiteral("seal.png"), { 20, 20 }, Qt::blue));
    {
        QFile file(outside.filePath(QStringLiteral("big.png")));
        ASSERT_TRUE(file.open(QIODevice::Append));
        file.write(QByteArray(maximumDesignImageBytes, '\0'));
    }
    // The linked picture really exists, so the SVG is not refused merely for a dead link, and the
    // blanks around the equals sign are legal XML that a search for "href=" would pass over.
    const QStringList refused { writeFile(QStringLiteral("text.png"), "not a picture"),
        writeFile(QStringLiteral("page.svg"), "<html><body>no svg</body></html>"),
        writeFile(QStringLiteral("linked.svg"),
            "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink' "
            "width='9' height='9'><image xlink:href = '"
                + png(QStringLiteral("private.png"), { 9, 9 }, Qt::red).toUtf8()
                + "' width='9' height='9'/></svg>"),
        outside.filePath(QStringLiteral("big.png")), outside.filePath(QStringLiteral("missing.png")) };
    for (const QString &path : refused) {
        SCOPED_TRACE(path.toStdString());
        // The same refusal in two forms: `setPicture` throws, `choosePicture` takes a URL and
        // returns a text that is not empty.
        EXPECT_THROW(design.setPicture(QStringLiteral("seal"), path), VexoError);
        EXPECT_FALSE(design.choosePicture(QStringLiteral("seal"), QUrl::fromLocalFile(path)).isEmpty());
    }
    // A header that claims more pixels than any design picture needs is not decoded.
    QImage wide(30000, 30000, QImage::Format_Mono);
    // One value for all 900 million pixels lets PNG compress them well, so the file is tiny beside
    // the 3.6 GB they would take at 32 bits each.
    wide.fill(0);
    ASSERT_TRUE(wide.save(outside.filePath(QStringLiteral("wide.png"))));
    EXPECT_THROW(
        design.setPicture(QStringLiteral("seal"), outside.filePath(QStringLiteral("wide.png"))), VexoError);

    // 20 by 20 is the seal set at the start: no refused picture has replaced or removed it.
    EXPECT_EQ(CertificateDesignSettings(prefs, folder).design().seal.size(), QSize(20, 20));
    // The picture itself is good; the key is what gets refused, as a file named after it would
    // land outside the folder.
    EXPECT_THROW(
        design.setPicture(QStringLiteral("../escape"), png(QStringLiteral("x.png"), { 5, 5 }, Qt::red)),
        VexoError);
    EXPECT_THROW(design.setText(QStringLiteral("design_accent"), QStringLiteral("x")), VexoError);
    EXPECT_THROW(design.setAccentColor(QStringLiteral("not a colour")), VexoError);
}

TEST_F(DesignSettingsTest, ALinkInTheFolderIsNotFollowed)
{
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString picture = png(QStringLiteral("elsewhere.png"), { 10, 10 }, Qt::red);
    // The target is a valid PNG and the link has the name a logo copy would have, so being a link
    // is the one reason left to pass it over.
    ASSERT_TRUE(QFile::link(picture, folder + QStringLiteral("/logo.png")));
    const CertificateDesignSettings design(prefs, folder);
    EXPECT_TRUE(design.design().logo.isNull());
    EXPECT_TRUE(design.pictures().isEmpty());
}
