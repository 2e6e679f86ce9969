#pragma once

#include "utils/json.h"

#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QtQmlIntegration/qqmlintegration.h>

namespace vexo {

// What the create dialog hands over: the texts as typed, nothing trimmed (the standard's
// validation does that). An empty optional text is a field left out.
struct CertificateForm {
    Q_GADGET
    QML_VALUE_TYPE(certificateForm)
    Q_PROPERTY(QString name MEMBER name)
    // The certificate description, also the certificate's own description.
    Q_PROPERTY(QString description MEMBER description)
    Q_PROPERTY(QString type MEMBER type)
    Q_PROPERTY(QString recipient MEMBER recipient)
    Q_PROPERTY(QString issuer MEMBER issuer)
    Q_PROPERTY(QString date MEMBER date)
    Q_PROPERTY(QString duration MEMBER duration)
    Q_PROPERTY(QString event MEMBER event)
    Q_PROPERTY(QString location MEMBER location)
    Q_PROPERTY(QString certificateId MEMBER certificateId)
    Q_PROPERTY(QStringList tags MEMBER tags)
    // The form's first, optional description: kept with the data outside the hashed fields.
    Q_PROPERTY(QString contentDescription MEMBER contentDescription)
    // The files to attach, as paths.
    Q_PROPERTY(QStringList files MEMBER files)

public:
    QString name;
    QString description;
    QString type;
    QString recipient;
    QString issuer;
    QString date;
    QString duration;
    QString event;
    QString location;
    QString certificateId;
    QStringList tags;
    QString contentDescription;
    QStringList files;

    // The certificate data to store, members in the form's order: name, description, type,
    // recipient, issuer, date, then the optional texts given, the tags as "a,b" and the
    // content description.
    Json certificateData() const;

    bool operator==(const CertificateForm &) const = default;
};

} // namespace vexo
