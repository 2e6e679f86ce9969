#pragma once

#include "certificate_design.h"

#include <QHash>
#include <QImage>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariantMap>

namespace vexo {

class PreferenceStore;

// The institution's certificate design. Its texts and accent colour are kept in the preference
// store ("design_institution", "design_signatory1_name", "design_signatory1_title", the same for
// signatory 2, "design_accent" as #rrggbb); its pictures are copies of those chosen, kept in a
// folder of their own under fixed names (logo, seal, signature1, signature2, each .png, .jpg or
// .svg). No preference names a file, so nothing outside that folder is ever read as a design
// picture. Setters persist at once; the window's answer "" when saved, else the error text.
class CertificateDesignSettings : public QObject {
    Q_OBJECT
    // institution, signatory1Name, signatory1Title, signatory2Name, signatory2Title
    Q_PROPERTY(QVariantMap texts READ texts NOTIFY changed)
    // "#rrggbb", "" for the usual colour
    Q_PROPERTY(QString accent READ accent NOTIFY changed)
    // The pictures set, of logo, seal, signature1 and signature2.
    Q_PROPERTY(QStringList pictures READ pictures NOTIFY changed)

public:
    static const QStringList textParts;
    static const QStringList pictureParts;

    // folder: where the pictures are kept (see defaultFolder()).
    CertificateDesignSettings(PreferenceStore &prefs, QString folder, QObject *parent = nullptr);

    // The application's data folder's "design".
    static QString defaultFolder();
    QString folder() const { return m_folder; }

    // What the pages are drawn with.
    CertificateDesign design() const;

    QVariantMap texts() const;
    QString accent() const;
    QStringList pictures() const;
    // The kept copy of a picture part, "" when it is not set.
    QString picturePath(const QString &part) const;

    // Throw VexoError for an unknown part, a malformed colour, a picture that is not one or a
    // failing write.
    void setText(const QString &part, const QString &value);
    void setAccentColor(const QString &color);
    void setPicture(const QString &part, const QString &sourcePath);
    void removePicture(const QString &part);

    Q_INVOKABLE QString chooseText(const QString &part, const QString &value);
    Q_INVOKABLE QString chooseAccent(const QString &color);
    // The file dialog's answer.
    Q_INVOKABLE QString choosePicture(const QString &part, const QUrl &file);
    Q_INVOKABLE QString forgetPicture(const QString &part);

signals:
    void changed();

private:
    QString storedText(const QString &part) const;
    void loadPictures();
    QString answer(const std::function<void()> &change);

    PreferenceStore &m_prefs;
    QString m_folder;
    QHash<QString, QImage> m_pictures;
};

} // namespace vexo
