#include "win1252.h"

#include <QStringDecoder>
#include <array>
#include <cstdint>
#include <cstring>

namespace tabulo {

namespace {

    // 0x80..0x9F, where Windows-1252 differs from Latin-1. The five undefined bytes keep their
    // C1 control character, which is also what Latin-1 gives them.
    constexpr std::array<char16_t, 32> kHighHalf {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 80..87
        0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 88..8F
        0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90..97
        0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 98..9F
    };

    bool inHighHalf(unsigned char c) { return static_cast<unsigned char>(c - 0x80) < 0x20; }

    // Whether any of eight bytes is 100xxxxx, i.e. in 0x80..0x9F (a zero byte after masking).
    bool anyInHighHalf(std::uint64_t word)
    {
        constexpr std::uint64_t ones = 0x0101010101010101u;
        const std::uint64_t v = (word & (0xE0 * ones)) ^ (0x80 * ones);
        return ((v - ones) & ~v & (0x80 * ones)) != 0;
    }

    // Latin-1 agrees with 1252 everywhere but 0x80..0x9F: patch those few characters afterwards,
    // eight bytes at a time, since most texts have none.
    void patchHighHalf(QChar* out, const unsigned char* in, qsizetype size)
    {
        qsizetype i = 0;
        for (; i + 8 <= size; i += 8) {
            std::uint64_t word;
            std::memcpy(&word, in + i, sizeof word);
            if (!anyInHighHalf(word))
                continue;
            for (qsizetype k = i; k < i + 8; ++k) {
                if (inHighHalf(in[k]))
                    out[k] = QChar(kHighHalf[in[k] - 0x80]);
            }
        }
        for (; i < size; ++i) {
            if (inHighHalf(in[i]))
                out[i] = QChar(kHighHalf[in[i] - 0x80]);
        }
    }

} // namespace

void decodeWindows1252Into(QString& text, const char* bytes, qsizetype size)
{
    text.resize(size); // keeps the buffer when it is unshared and large enough
    if (size == 0)
        return;
    QStringDecoder latin1(QStringDecoder::Latin1); // stateless and vectorised
    QChar* out = text.data();
    latin1.appendToBuffer(out, QByteArrayView(bytes, size));
    patchHighHalf(out, reinterpret_cast<const unsigned char*>(bytes), size);
}

QString fromWindows1252(const char* bytes, qsizetype size)
{
    QString text = QString::fromLatin1(bytes, size);
    if (size > 0)
        patchHighHalf(text.data(), reinterpret_cast<const unsigned char*>(bytes), size);
    return text;
}

std::optional<QByteArray> toWindows1252(const QString& text)
{
    QByteArray bytes(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text.at(i).unicode();
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            bytes[i] = static_cast<char>(u);
            continue;
        }
        bool found = false;
        for (std::size_t k = 0; k < kHighHalf.size(); ++k) {
            if (kHighHalf[k] == u) {
                bytes[i] = static_cast<char>(0x80 + k);
                found = true;
                break;
            }
        }
        if (!found)
            return std::nullopt;
    }
    return bytes;
}

} // namespace tabulo
