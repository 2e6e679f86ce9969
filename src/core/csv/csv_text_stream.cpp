#include "csv/csv_text_stream.h"

#include <cctype>

namespace vexo {

namespace {

constexpr qint64 blockSize = 64 * 1024;
const QByteArray utf8Mark = QByteArrayLiteral("\xEF\xBB\xBF");

// Where the UTF-8 character that block ends in starts, when the block cuts it off: a block
// is checked up to there and the rest goes with the next one, so that a check block by block
// says what a check of the whole file says.
qsizetype cutCharacterStart(QByteArrayView block)
{
    for (qsizetype back = 1; back <= 4 && back <= block.size(); ++back) {
        const auto byte = static_cast<unsigned char>(block[block.size() - back]);
        if ((byte & 0xC0) == 0x80)
            continue; // a continuation byte: its lead is further back
        const qsizetype length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
        return length > back ? block.size() - back : block.size();
    }
    return block.size();
}

bool isUtf8(QByteArrayView bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8);
    [[maybe_unused]] const QString text = decoder.decode(bytes);
    return !decoder.hasError();
}

} // namespace

void CodePageGuess::add(QByteArrayView bytes)
{
    // Arabic words are runs of high bytes; Turkish ones are Latin letters with a few of them.
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (m_lastWasHigh) {
            if (byte >= 0x80)
                ++m_highNextToHigh;
            else if (std::isalpha(byte))
                ++m_highNextToAscii;
        }
        m_lastWasHigh = byte >= 0x80;
        if (byte == 0x81 || byte == 0x8D || byte == 0x8E || byte == 0x8F || byte == 0x90 || byte == 0x9D
            || byte == 0x9E)
            m_undefinedIn1254 = true;
    }
}

CsvEncoding CodePageGuess::encoding() const
{
    if (m_highNextToHigh > m_highNextToAscii)
        return CsvEncoding::Windows1256;
    return m_undefinedIn1254 ? CsvEncoding::Iso8859_9 : CsvEncoding::Windows1254;
}

CsvTextStream::CsvTextStream(QIODevice &device, std::optional<CsvEncoding> wanted)
    : m_device(device)
{
    const QByteArray start = readBlock();
    const bool marked = start.startsWith(utf8Mark);
    if (wanted) {
        m_encoding = *wanted;
    } else if (marked) {
        m_encoding = CsvEncoding::Utf8;
    } else {
        bool utf8 = true;
        CodePageGuess codePage;
        for (QByteArray block = start;; block = readBlock()) {
            utf8 = utf8 && isUtf8(wholeCharacters(block));
            if (block.isEmpty())
                break;
            codePage.add(block);
        }
        m_encoding = utf8 ? CsvEncoding::Utf8 : codePage.encoding();
    }
    m_byteOrderMark = marked && m_encoding == CsvEncoding::Utf8;
    rewind();
}

QByteArray CsvTextStream::readBlock()
{
    QByteArray block = m_device.read(blockSize);
    if (block.isEmpty() && !m_device.atEnd())
        throw CsvFileError(CsvFileError::Kind::Unreadable,
            QStringLiteral("Cannot read the CSV file: %1").arg(m_device.errorString()),
            m_device.errorString());
    return block;
}

void CsvTextStream::rewind()
{
    if (!m_device.seek(0))
        throw CsvFileError(CsvFileError::Kind::Unreadable,
            QStringLiteral("Cannot read the CSV file: %1").arg(m_device.errorString()),
            m_device.errorString());
    m_atStart = true;
    m_pending.clear();
    m_decoder.reset();
    if (m_encoding != CsvEncoding::Utf8) {
        m_decoder.emplace(csvEncodingName(m_encoding).toLatin1().constData());
        if (!m_decoder->isValid())
            notText();
    }
}

void CsvTextStream::notText() const
{
    throw CsvFileError(CsvFileError::Kind::NotText,
        QStringLiteral("CSV file is not valid %1 text").arg(csvEncodingName(m_encoding)),
        csvEncodingName(m_encoding));
}

bool CsvTextStream::next(std::string &text)
{
    QByteArray block = readBlock();
    if (m_atStart && m_byteOrderMark)
        block.remove(0, utf8Mark.size());
    m_atStart = false;
    if (m_decoder) {
        if (block.isEmpty())
            return false;
        const QString decoded = m_decoder->decode(block);
        if (m_decoder->hasError())
            notText();
        text = decoded.toStdString();
        return true;
    }
    const bool atEnd = block.isEmpty();
    const QByteArray bytes = wholeCharacters(block);
    if (atEnd && bytes.isEmpty())
        return false;
    if (!isUtf8(bytes))
        notText();
    text.assign(bytes.constData(), std::size_t(bytes.size()));
    return true;
}

QByteArray CsvTextStream::wholeCharacters(const QByteArray &block)
{
    QByteArray bytes = m_pending + block;
    // At the end of the file (an empty block) nothing more comes to complete a character.
    const qsizetype cut = block.isEmpty() ? bytes.size() : cutCharacterStart(bytes);
    m_pending = bytes.sliced(cut);
    bytes.truncate(cut);
    return bytes;
}

} // namespace vexo
