#pragma once

#include <QColor>
#include <QImage>
#include <QString>

#include <array>

namespace vexo {

// One who signs the certificate: the signature as drawn, with the name and title printed under it.
struct Signatory {
    QImage signature;
    QString name;
    QString title;

    bool isEmpty() const { return signature.isNull() && name.isEmpty() && title.isEmpty(); }
};

// The institution's own look of its certificates. Every part is optional; a design with none of
// them leaves the page as it is without one.
struct CertificateDesign {
    static constexpr int signatoryCount = 2;

    QString institution; // the name as printed, above the heading
    QImage logo;
    std::array<Signatory, signatoryCount> signatories;
    QImage seal;
    QColor accent; // the border's and the heading's colour; invalid for the usual one

    bool hasSignatories() const { return !signatories[0].isEmpty() || !signatories[1].isEmpty(); }
    bool isEmpty() const
    {
        return institution.isEmpty() && logo.isNull() && !hasSignatories() && seal.isNull()
            && !accent.isValid();
    }
};

} // namespace vexo
