#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace vexo {

// Web addresses the window links to; their host is a setting of the build.
class AppLinks : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString certificationUrl READ certificationUrl CONSTANT)

public:
    using QObject::QObject;

    // The network's certification page: "https://{VEXO_CERTIFICATION_HOST}/certification".
    static QString certificationUrl();
};

} // namespace vexo
