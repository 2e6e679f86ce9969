#pragma once

#include "csv/csv_service.h"

#include <QByteArray>
#include <QIODevice>
#include <QStringDecoder>

#include <optional>
#include <string>

namespace vexo {

// Guesses the code page of bytes that are not UTF-8, fed a block at a time (see
// CSVService::detectEncoding).
class CodePageGuess {
public:
    void add(QByteArrayView bytes);
    CsvEncoding encoding() const;

private:
    qsizetype m_highNextToHigh = 0;
    qsizetype m_highNextToAscii = 0;
    bool m_undefinedIn1254 = false;
    bool m_lastWasHigh = false; // the block before ended in a high byte
};

// A CSV file's text as UTF-8, read from device a block at a time. The encoding is the one
// given, or decided by a first read through the whole file: UTF-8 with a byte-order mark or when
// every byte is, else the code page CodePageGuess names. Only a seekable device (a file, a
// buffer) can be read twice.
class CsvTextStream {
public:
    CsvTextStream(QIODevice &device, std::optional<CsvEncoding> wanted);

    CsvEncoding encoding() const { return m_encoding; }
    bool byteOrderMark() const { return m_byteOrderMark; }

    // Starts again from the first byte.
    void rewind();
    // Replaces text by the next piece of the file; false at its end. Throws CsvFileError when
    // the file cannot be read or is no text in the encoding.
    bool next(std::string &text);

private:
    QByteArray readBlock();
    // The pending bytes and block up to the last whole UTF-8 character; the start of one the
    // block cuts off waits for the next block. Checked so, block by block, a file passes
    // exactly when it passes as a whole.
    QByteArray wholeCharacters(const QByteArray &block);
    [[noreturn]] void notText() const;

    QIODevice &m_device;
    CsvEncoding m_encoding = CsvEncoding::Utf8;
    bool m_byteOrderMark = false;
    bool m_atStart = true;
    QByteArray m_pending; // the start of a UTF-8 character the last block cut off
    std::optional<QStringDecoder> m_decoder;
};

} // namespace vexo
