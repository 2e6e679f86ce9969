#pragma once

#include "certificate_design_settings.h"

#include <QPointer>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

namespace vexo {

// A sample certificate's page in the institution's design, drawn by the same painter as the PDF
// files and the printer, scaled to the item with its proportions kept. It follows every change
// of the design.
class CertificatePreviewItem : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(vexo::CertificateDesignSettings *design READ design WRITE setDesign NOTIFY designChanged)
    // "en", "tr" or "ar": the page's language
    Q_PROPERTY(QString language READ language WRITE setLanguage NOTIFY pageChanged)
    Q_PROPERTY(bool letter READ letter WRITE setLetter NOTIFY pageChanged)
    Q_PROPERTY(bool portrait READ portrait WRITE setPortrait NOTIFY pageChanged)
    // The page's width over its height, for a layout that sizes the item.
    Q_PROPERTY(qreal aspectRatio READ aspectRatio NOTIFY pageChanged)

public:
    explicit CertificatePreviewItem(QQuickItem *parent = nullptr);

    CertificateDesignSettings *design() const { return m_design; }
    void setDesign(CertificateDesignSettings *design);
    QString language() const { return m_language; }
    void setLanguage(const QString &language);
    bool letter() const { return m_letter; }
    void setLetter(bool letter);
    bool portrait() const { return m_portrait; }
    void setPortrait(bool portrait);
    qreal aspectRatio() const;

    void paint(QPainter *painter) override;

signals:
    void designChanged();
    void pageChanged();

private:
    QSizeF pageMillimetres() const;

    QPointer<CertificateDesignSettings> m_design;
    QString m_language = QStringLiteral("en");
    bool m_letter = false;
    bool m_portrait = false;
};

} // namespace vexo
