/*
 * Keeps the user's certificate design in two places: texts and the accent colour as preferences,
 * pictures as files in a folder of their own. The pictures are decoded into memory at construction
 * and served from there, while texts and colour are read from the preferences each time. The
 * setters throw on bad input, store the value and then emit changed(); the choose and forget
 * methods wrap them and return the error as text. design() puts everything together for drawing.
 */
#include "certificate_design_settings.h"

#include "design_image.h"
#include "preference_store.h"
#include "settings_logging.h"
#include "store/atomic_file.h"
#include "utils/errors.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

namespace vexo {

namespace {

const QString accentKey = QStringLiteral("design_accent");
const QStringList pictureSuffixes { QStringLiteral("png"), QStringLiteral("jpg"), QStringLiteral("svg") };

// Relies on signatory1 and signatory2 being exactly ten characters: signatory2Title splits into
// signatory2 and Title and gives design_signatory2_title. A two-digit number would be cut in the
// wrong place.
QString preferenceKey(const QString &part)
{
    if (part == QLatin1String("institution"))
        return QStringLiteral("design_institution");
    // signatory1Name -> design_signatory1_name
    return QStringLiteral("design_") + part.left(10) + QLatin1Char('_') + part.mid(10).toLower();
}

// Part names become preference keys and file names, so a setter calls this before it builds
// either.
void checkPart(const QStringList &parts, const QString &part)
{
    if (!parts.contains(part))
        throw VexoError(QStringLiteral("Unknown part of the design: %1 (%2)")
                            .arg(part, parts.join(QStringLiteral(", "))));
}

// The bytes of a file of at most the pictures' bound, read without following it when it is a
// symbolic link in the design folder.
QByteArray boundedFileBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw VexoError(
            QStringLiteral("Cannot read %1: %2").arg(QDir::toNativeSeparators(path), file.errorString()));
    // The shift by 20 turns bytes into units of 1024 × 1024: 5242880 is shown as 5.
    if (file.size() > maximumDesignImageBytes)
        throw VexoError(QStringLiteral("%1 is larger than %2 MB")
                            .arg(QDir::toNativeSeparators(path))
                            .arg(maximumDesignImageBytes >> 20));
    // The read is capped as well, because a file may have grown since its size was asked.
    return file.read(maximumDesignImageBytes + 1);
}

} // namespace

const QStringList CertificateDesignSettings::textParts { QStringLiteral("institution"),
    QStringLiteral("signatory1Name"), QStringLiteral("signatory1Title"), QStringLiteral("signatory2Name"),
    QStringLiteral("signatory2Title") };
const QStringList CertificateDesignSettings::pictureParts { QStringLiteral("logo"), QStringLiteral("seal"),
    QStringLiteral("signature1"), QStringLiteral("signature2") };

CertificateDesignSettings::CertificateDesignSettings(PreferenceStore &prefs, QString folder, QObject *parent)
    : QObject(parent)
    , m_prefs(prefs)
    , m_folder(std::move(folder))
{
    // Files put into the folder by other means later are not seen until the pictures are loaded
    // again.
    loadPictures();
}

QString CertificateDesignSettings::defaultFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/design");
}

QString CertificateDesignSettings::storedText(const QString &part) const
{
    return m_prefs.value(preferenceKey(part)).value_or(QString());
}

CertificateDesign CertificateDesignSettings::design() const
{
    CertificateDesign design;
    design.institution = storedText(QStringLiteral("institution")).trimmed();
    // A part without a picture gives a null image here, not an error.
    design.logo = m_pictures.value(QStringLiteral("logo"));
    design.seal = m_pictures.value(QStringLiteral("seal"));
    for (int i = 0; i < CertificateDesign::signatoryCount; ++i) {
        // Parts are numbered from 1 and the array from 0: index 0 takes signature1, signatory1Name
        // and signatory1Title.
        const QString number = QString::number(i + 1);
        design.signatories[i] = { m_pictures.value(QStringLiteral("signature") + number),
            storedText(QStringLiteral("signatory%1Name").arg(number)).trimmed(),
            storedText(QStringLiteral("signatory%1Title").arg(number)).trimmed() };
    }
    // Without a stored colour the design keeps its own default accent.
    if (const QString color = accent(); !color.isEmpty())
        design.accent = QColor(color);
    return design;
}

QVariantMap CertificateDesignSettings::texts() const
{
    QVariantMap texts;
    for (const QString &part : textParts)
        texts.insert(part, storedText(part));
    return texts;
}

QString CertificateDesignSettings::accent() const
{
    const QString stored = m_prefs.value(accentKey).value_or(QString());
    // Always gives #rrggbb or nothing: a stored red comes out as #ff0000, and a value that names
    // no colour counts as not set.
    return QColor::isValidColorName(stored) ? QColor(stored).name() : QString();
}

// Lists the pictures that could be decoded, so a damaged file in the folder is not reported as
// set.
QStringList CertificateDesignSettings::pictures() const
{
    QStringList set;
    for (const QString &part : pictureParts) {
        if (m_pictures.contains(part))
            set.append(part);
    }
    return set;
}

// The suffixes are tried in order, so a png wins over a jpg or svg of the same part. An empty path
// means there is no picture.
QString CertificateDesignSettings::picturePath(const QString &part) const
{
    for (const QString &suffix : pictureSuffixes) {
        const QFileInfo file(QDir(m_folder).filePath(part + QLatin1Char('.') + suffix));
        // Only a file of the folder's own: a link placed there could lead anywhere.
        if (file.isFile() && !file.isSymLink())
            return file.filePath();
    }
    return {};
}

void CertificateDesignSettings::loadPictures()
{
    m_pictures.clear();
    for (const QString &part : pictureParts) {
        const QString path = picturePath(part);
        if (path.isEmpty())
            continue;
        // Caught for each picture, so that one damaged file costs only itself and the object can
        // still be built.
        try {
            m_pictures.insert(part, readDesignImage(boundedFileBytes(path), QDir::toNativeSeparators(path)));
        } catch (const VexoError &error) {
            qCWarning(lcSettings).noquote()
                << QStringLiteral("The design's %1 is left out: %2").arg(part, error.message());
        }
    }
}

void CertificateDesignSettings::setText(const QString &part, const QString &value)
{
    checkPart(textParts, part);
    m_prefs.setValue(preferenceKey(part), value.trimmed());
    emit changed();
}

void CertificateDesignSettings::setAccentColor(const QString &color)
{
    if (!color.isEmpty() && !QColor::isValidColorName(color))
        throw VexoError(QStringLiteral("%1 is no colour (#rrggbb or a colour name)").arg(color));
    // An empty colour is stored as an empty text, which accent() reads as not set. name() gives no
    // alpha: #80ff0000 is kept as #ff0000.
    m_prefs.setValue(accentKey, color.isEmpty() ? QString() : QColor(color).name());
    emit changed();
}

void CertificateDesignSettings::setPicture(const QString &part, const QString &sourcePath)
{
    checkPart(pictureParts, part);
    const QByteArray bytes = boundedFileBytes(sourcePath);
    // Decoded before anything is written, so a file that is no usable picture leaves the present
    // one alone.
    const QImage image = readDesignImage(bytes, QDir::toNativeSeparators(sourcePath));
    const QByteArray format = designImageFormat(bytes);
    // The kept copy must end in one of pictureSuffixes, or picturePath() would not find it at the
    // next start; jpeg is not among them.
    const QString suffix = format == "jpeg" ? QStringLiteral("jpg") : QString::fromLatin1(format);
    makeFolder(m_folder);
    const QString kept = QDir(m_folder).filePath(part + QLatin1Char('.') + suffix);
    writeFileAtomically(kept, bytes);
    // The copy of another kind the part had before.
    for (const QString &other : pictureSuffixes) {
        // Removed only after the new file is in place, so a failed write loses nothing. Were an
        // old logo.png left beside a new logo.svg, the png would come back at the next start.
        if (other != suffix)
            QFile::remove(QDir(m_folder).filePath(part + QLatin1Char('.') + other));
    }
    // Memory follows the disk: had the write thrown, the old picture would still be in use and no
    // change announced.
    m_pictures.insert(part, image);
    emit changed();
}

void CertificateDesignSettings::removePicture(const QString &part)
{
    checkPart(pictureParts, part);
    for (const QString &suffix : pictureSuffixes) {
        QFile file(QDir(m_folder).filePath(part + QLatin1Char('.') + suffix));
        // exists() follows a link and is false when its target is gone, so links are asked for
        // separately. Removing one deletes the link, not what it points to.
        if (QFileInfo(file).exists() || QFileInfo(file).isSymLink()) {
            if (!file.remove())
                throw VexoError(QStringLiteral("Cannot remove %1: %2")
                                    .arg(QDir::toNativeSeparators(file.fileName()), file.errorString()));
        }
    }
    m_pictures.remove(part);
    emit changed();
}

// Turns a setter's exception into a text for the caller, where an empty answer means the change
// was made. The fault is logged as well.
QString CertificateDesignSettings::answer(const std::function<void()> &change)
{
    try {
        change();
        return {};
    } catch (const std::exception &error) {
        qCWarning(lcSettings).noquote()
            << QStringLiteral("Error saving the certificate design: %1").arg(errorText(error));
        return errorText(error);
    }
}

QString CertificateDesignSettings::chooseText(const QString &part, const QString &value)
{
    return answer([&] { setText(part, value); });
}

QString CertificateDesignSettings::chooseAccent(const QString &color)
{
    return answer([&] { setAccentColor(color); });
}

QString CertificateDesignSettings::choosePicture(const QString &part, const QUrl &file)
{
    // A URL that is not a local file is passed on in its text form, so that a failed open can name
    // it.
    return answer([&] { setPicture(part, file.isLocalFile() ? file.toLocalFile() : file.toString()); });
}

QString CertificateDesignSettings::forgetPicture(const QString &part)
{
    return answer([&] { removePicture(part); });
}

} // namespace vexo
