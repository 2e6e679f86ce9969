#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace vexo {

// The certificate standard's name and its certificate types, as the core defines them, for the
// forms and pages that show or offer them.
class CertificateStandardInfo : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(CertificateStandard)
    QML_SINGLETON
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QStringList types READ types CONSTANT)

public:
    using QObject::QObject;

    static QString name();
    static QStringList types();
};

} // namespace vexo
