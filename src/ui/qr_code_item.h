#pragma once

#include "qr_payload.h"
#include "qr_symbol.h"

#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

namespace vexo {

// A value shown as a QR code for a wallet to scan: black modules on a white square, a white
// margin around them. `mode` wraps the value as the dialogs' mode buttons choose (0 the value
// itself, 1 "UR:SEND-RPS/", 2 "UR:VERIFY-PROFILE/"); `payload` is the text the symbol holds.
class QrCodeItem : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString value READ value WRITE setValue NOTIFY payloadChanged)
    Q_PROPERTY(int mode READ mode WRITE setMode NOTIFY payloadChanged)
    Q_PROPERTY(QString payload READ payload NOTIFY payloadChanged)
    Q_PROPERTY(qreal margin READ margin WRITE setMargin NOTIFY marginChanged)
    Q_PROPERTY(int modules READ modules NOTIFY payloadChanged) // modules per side; 0 when nothing is drawn

public:
    explicit QrCodeItem(QQuickItem *parent = nullptr);

    QString value() const { return m_value; }
    void setValue(const QString &value);
    int mode() const { return static_cast<int>(m_mode); }
    void setMode(int mode);
    QString payload() const { return m_payload; }
    qreal margin() const { return m_margin; }
    void setMargin(qreal margin);
    int modules() const { return m_symbol.size(); }

    void paint(QPainter *painter) override;

signals:
    void payloadChanged();
    void marginChanged();

private:
    void encode();

    QString m_value;
    QrPayloadMode m_mode = QrPayloadMode::Hash;
    QString m_payload;
    QrSymbol m_symbol;
    qreal m_margin = 8;
};

} // namespace vexo
