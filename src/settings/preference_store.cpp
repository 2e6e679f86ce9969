#include "preference_store.h"

#include "utils/errors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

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

// QSettings replaces the file through a temporary one that takes over the old file's
// permissions, so a file made private once stays private whatever the umask.
void makePrivate(const QString &file)
{
    if (file.isEmpty())
        return;
    QDir().mkpath(QFileInfo(file).path());
    QFile settings(file);
    if (!settings.exists() && settings.open(QIODevice::WriteOnly))
        settings.close();
    settings.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

} // namespace

void PreferenceStore::setValue(const QString &key, const QString &value)
{
    makePrivate(m_settings->fileName());
    m_settings->setValue(key, value);
    m_settings->sync();
    if (m_settings->status() == QSettings::NoError)
        return;
    // QSettings keeps its first error for good and keeps the unsaved value in memory; start
    // again from what is on disk so the next write is judged on its own. The old object must be
    // gone first: objects open on one file share its unsaved changes.
    const QString file = m_settings->fileName();
    m_settings.reset();
    m_settings = m_open();
    throw VexoError(QStringLiteral("Could not write the preferences to %1").arg(file));
}

} // namespace vexo
