#include "win1252.h"

#include <array>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

    // The whole code page, for decoding in one pass.
    constexpr std::array<char16_t, 256> kCodePage = [] {
        std::array<char16_t, 256> page {};
        for (int b = 0; b < 256; ++b)
            page[static_cast<std::size_t>(b)]
                = (b >= 0x80 && b < 0xA0) ? kHighHalf[static_cast<std::size_t>(b - 0x80)] : static_cast<char16_t>(b);
        return page;
    }();

    // Most texts are plain ASCII: widen those stretches sixteen or eight bytes at a time and look up
    // the code page only for the rest.
    void decode(QChar* out, const char* bytes, qsizetype size)
    {
        const auto* in = reinterpret_cast<const unsigned char*>(bytes);
        qsizetype i = 0;
#if defined(__SSE2__)
        const __m128i zero = _mm_setzero_si128();
        for (; i + 16 <= size; i += 16) {
            const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
            if (_mm_movemask_epi8(chunk) != 0)
                break;
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_unpacklo_epi8(chunk, zero));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i + 8), _mm_unpackhi_epi8(chunk, zero));
        }
        for (; i + 8 <= size; i += 8) {
            const __m128i chunk = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(in + i));
            if (_mm_movemask_epi8(chunk) != 0)
                break;
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_unpacklo_epi8(chunk, zero));
        }
#endif
        for (; i < size; ++i)
            out[i] = QChar(kCodePage[in[i]]);
    }

} // namespace

void decodeWindows1252Into(QString& text, const char* bytes, qsizetype size)
{
    if (text.size() != size)
        text.resize(size); // keeps the buffer when it is unshared and large enough
    if (size > 0)
        decode(text.data(), bytes, size);
}

QString fromWindows1252(const char* bytes, qsizetype size)
{
    QString text(size, Qt::Uninitialized);
    if (size > 0)
        decode(text.data(), bytes, size);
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
