#include "win1252.h"

#include <array>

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

} // namespace

QString fromWindows1252(const char* bytes, qsizetype size)
{
    // Latin-1 agrees with 1252 everywhere but 0x80..0x9F; let Qt's vectorised conversion do the bulk
    // and patch the few characters from that range afterwards.
    QString text = QString::fromLatin1(bytes, size);
    const auto* in = reinterpret_cast<const unsigned char*>(bytes);
    bool any = false;
    for (qsizetype i = 0; i < size; ++i)
        any |= inHighHalf(in[i]);
    if (!any)
        return text;
    QChar* out = text.data();
    for (qsizetype i = 0; i < size; ++i) {
        if (inHighHalf(in[i]))
            out[i] = QChar(kHighHalf[in[i] - 0x80]);
    }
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
