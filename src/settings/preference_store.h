#pragma once

#include <QSettings>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace vexo {

// The key-value store of the user's preferences, read into memory when opened. Every write is
// flushed at once, and a write that does not reach the disk fails.
class PreferenceStore {
public:
    // The application's own store: organisation and application "VexoCertifier".
    PreferenceStore();
    // An INI file of one's choosing (tests, portable set-ups).
    explicit PreferenceStore(const QString &iniFile);

    std::optional<QString> value(const QString &key) const;
    // Throws VexoError when the value cannot be persisted.
    void setValue(const QString &key, const QString &value);

    QString fileName() const { return m_settings->fileName(); }

private:
    explicit PreferenceStore(std::function<std::unique_ptr<QSettings>()> open);

    std::function<std::unique_ptr<QSettings>()> m_open;
    std::unique_ptr<QSettings> m_settings;
};

} // namespace vexo
