#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>

namespace vexo {

// What a file manager shows of a PDF: its document information.
struct PdfInfo {
    QString title;
    QString author;
    QString subject;
    QString creator; // the program that made it
};

// The same information as XMP metadata, for readers that look there instead.
QByteArray xmpMetadata(const PdfInfo &info);

// Passes a PDF through to the target device and, once the writer is done, appends an
// incremental update that makes `info` the document information. The writer's own information
// stays in the file as an earlier revision; every reader takes the latest one.
class PdfInfoUpdater : public QIODevice {
public:
    explicit PdfInfoUpdater(QIODevice &target);

    // Throws VexoError when what passed through does not end in a PDF trailer.
    void appendInfo(const PdfInfo &info);

    bool isSequential() const override { return true; }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 length) override;

private:
    QIODevice &m_target;
    qint64 m_written = 0;
    QByteArray m_tail; // the last bytes written, enough to hold the trailer
};

} // namespace vexo
