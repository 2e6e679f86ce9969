#include "preference_store.h"

#include "store/atomic_file.h"
#include "utils/errors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>

namespace vexo {

PreferenceStore::PreferenceStore()
    : PreferenceStore([] {
        return std::make_unique<QSettings>(QStringLiteral("VexoCertifier"), QStringLiteral("VexoCertifier"));
    })
{
}

PreferenceStore::PreferenceStore(const QString &iniFile)
    : PreferenceStore([iniFile] { return std::make_unique<QSettings>(iniFile, QSettings::IniFormat); })
{
}

PreferenceStore::PreferenceStore(std::function<std::unique_ptr<QSettings>()> open)
    : m_open(std::move(open))
    , m_settings(m_open())
{
}

std::optional<QString> PreferenceStore::value(const QString &key) const
{
    const QVariant stored = m_settings->value(key);
    if (!stored.isValid())
        return std::nullopt;
    return stored.toString();
}

namespace {

using Values = QMap<QString, QVariant>;

Values valuesOf(const QSettings &settings)
{
    Values values;
    for (const QString &key : settings.allKeys())
        values.insert(key, settings.value(key));
    return values;
}

// The settings file's text holding values, laid out by QSettings in a file of its own and read
// back. QSettings writes through a buffer whose failed flush it does not notice, and would put
// what it managed to write in place of the user's file; here such a text is caught, because it
// does not read back as the values given.
// The text is laid out beside the file it will replace, so that what it holds never leaves the
// user's own settings folder.
QByteArray iniText(const Values &values, const QString &beside)
{
    const QTemporaryDir folder(QFileInfo(beside).path() + QStringLiteral("/.settings-XXXXXX"));
    if (!folder.isValid())
        throw VexoError(folder.errorString());
    const QString file = folder.filePath(QStringLiteral("settings.ini"));
    {
        QSettings settings(file, QSettings::IniFormat);
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            settings.setValue(it.key(), it.value());
        settings.sync();
        if (settings.status() != QSettings::NoError)
            throw VexoError(QStringLiteral("cannot lay out the settings"));
    }
    if (valuesOf(QSettings(file, QSettings::IniFormat)) != values)
        throw VexoError(QStringLiteral("the settings did not read back as written"));
    QFile written(file);
    if (!written.open(QIODevice::ReadOnly))
        throw VexoError(written.errorString());
    return written.readAll();
}

} // namespace

void PreferenceStore::setValue(const QString &key, const QString &value)
{
    const QString file = m_settings->fileName();
    try {
        // Start from the file as it is now: another window may have written it since.
        m_settings.reset();
        m_settings = m_open();
        Values values = valuesOf(*m_settings);
        values.insert(key, value);
        makeFolder(QFileInfo(file).path());
        const QByteArray text = iniText(values, file);
        writeFileAtomically(file, text, FileAccess::OwnerOnly);
    } catch (const VexoError &error) {
        m_settings.reset();
        m_settings = m_open();
        throw VexoError(
            QStringLiteral("Could not write the preferences to %1: %2").arg(file, error.message()));
    }
    // Read again from the file now on disk.
    m_settings.reset();
    m_settings = m_open();
}

} // namespace vexo
