#pragma once

#include "utils/json.h"

#include "chain_lookup.h"
#include "electrum_service.h"
#include "settings_provider.h"

#include <QFuture>
#include <QHash>
#include <QJSValue>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>

class QJSEngine;
class QQmlEngine;

namespace vexo {

// Profile lookups for the window: one at a time, configured from the node settings before each,
// every profile fetched kept by certificate hash, and the text of the last failure. The main node
// is asked alone unless the settings say to ask every node; then the nodes that answer must agree.
class ElectrumProvider : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool loading READ isLoading NOTIFY loadingChanged)
    Q_PROPERTY(bool connected READ isConnected NOTIFY connectedChanged)
    // "" when the last lookup did not fail
    Q_PROPERTY(QString error READ errorText NOTIFY errorChanged)

public:
    // QML's instance is the application's own (see AppState).
    static ElectrumProvider *create(QQmlEngine *, QJSEngine *);

    // No default constructor: QML would make one of its own instead of calling create().
    explicit ElectrumProvider(QObject *parent);
    ~ElectrumProvider() override;

    // The source of the node settings; without one (or without loaded settings) the client
    // keeps what it was given before.
    void setSettingsProvider(SettingsProvider *settingsProvider);

    // Looks the profile up and keeps it; never fails. While a lookup runs, returns at once.
    // Every call ends with profileFetchFinished; ok when the node answered (with a profile or
    // without one).
    Q_INVOKABLE QFuture<void> fetchProfile(const QString &contentHash);
    // Ends the running lookup at once: it finishes with profileFetchFinished(false, hash, ""),
    // keeps what was stored for the hash and records no error, as the user chose to stop it.
    Q_INVOKABLE void cancelFetch();

    std::optional<Json> profile(const QString &contentHash) const;
    // The profile as a script object in the profile's own member order, or null.
    Q_INVOKABLE QJSValue profileObject(const QString &contentHash) const;

    bool isLoading() const { return m_isLoading; }
    bool isConnected() const { return m_electrumService.isConnected(); }
    const std::optional<QString> &error() const { return m_error; }
    QString errorText() const { return m_error.value_or(QString()); }

    ElectrumService &electrumService() { return m_electrumService; }
    ChainLookup &chainLookup() { return m_chainLookup; }

signals:
    void loadingChanged();
    void connectedChanged();
    void errorChanged();
    // The node answered with a profile for that hash (before profileFetchFinished).
    void profileFound(const QString &contentHash, const vexo::Json &profile);
    void profileFetchFinished(bool ok, const QString &contentHash, const QString &error);

private:
    void initializeWithSettings();
    QFuture<Json> lookUpOnEveryNode(const QString &contentHash);
    void finishFetch(const QString &contentHash, const QFuture<Json> &lookup);
    void forgetErrorOfOtherNode();
    void setLoading(bool loading);
    void setError(std::optional<QString> error);

    ElectrumService m_electrumService;
    ChainLookup m_chainLookup;
    QPointer<SettingsProvider> m_settingsProvider;
    bool m_isLoading = false;
    quint64 m_fetchSerial = 0; // tells a cancelled lookup's late end from the current one
    QString m_fetchingHash;
    std::optional<QString> m_error;
    QString m_errorNodes; // the nodes configured when the error happened
    QHash<QString, Json> m_profiles;
};

} // namespace vexo
