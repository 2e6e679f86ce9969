#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQmlIntegration/qqmlintegration.h>

#include <memory>
#include <vector>

class QJSEngine;
class QQmlEngine;
class QTranslator;

namespace vexo {

// The text catalogue of the window. Fixed texts are translated where they are written (qsTr);
// this object selects the active language, installs its translations and offers the messages
// that carry inserted values.
class AppLocalizations : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString languageCode READ languageCode NOTIFY languageChanged)
    Q_PROPERTY(bool rightToLeft READ rightToLeft NOTIFY languageChanged)

public:
    // QML's instance is the application's own (see AppState).
    static AppLocalizations *create(QQmlEngine *, QJSEngine *);

    // No default constructor: QML would make one of its own instead of calling create().
    explicit AppLocalizations(QObject *parent);
    ~AppLocalizations() override;

    // Supported language codes, in the order the application lists them.
    static QStringList supportedLanguages();
    // The supported language for a stored code: its language part when supported, else "en".
    static QString resolveLanguage(const QString &code);

    // Installs the translations of the resolved language: every compiled catalogue of the
    // application (":/i18n/*_<code>.qm", one translator each) and the toolkit's own texts.
    void setLanguage(const QString &code);

    QString languageCode() const { return m_language; }
    bool rightToLeft() const { return m_language == QLatin1String("ar"); }

    Q_INVOKABLE QString addressQRTitle(const QString &label) const;
    Q_INVOKABLE QString certificatesCreatedSuccess(int count) const;
    Q_INVOKABLE QString certificatesCreatedWithSkipped(int created, int skipped) const;
    Q_INVOKABLE QString errorSavingSettings(const QString &error) const;
    Q_INVOKABLE QString failedToCreateCertificates(const QString &error) const;
    Q_INVOKABLE QString failedToCreateTemplate(const QString &error) const;
    Q_INVOKABLE QString failedToExportContent(const QString &error) const;
    Q_INVOKABLE QString failedToProcessCSV(const QString &error) const;
    Q_INVOKABLE QString failedToUpdateTags(const QString &error) const;
    Q_INVOKABLE QString foundCertificates(int count) const;
    Q_INVOKABLE QString selectedFile(const QString &fileName) const;
    Q_INVOKABLE QString templateDownloaded(const QString &path) const;
    Q_INVOKABLE QString verificationError(const QString &error) const;
    Q_INVOKABLE QString processingProgress(int current, int total) const;

signals:
    void languageChanged();

private:
    void installTranslator(const QString &fileName, const QString &directory);

    QString m_language = QStringLiteral("en");
    std::vector<std::unique_ptr<QTranslator>> m_translators;
};

} // namespace vexo
