// File names keep their bytes through the program's text type, whatever their encoding.
#include "file_name.h"
#include "qt_printing.h"

#include <gtest/gtest.h>

namespace tabulo {
namespace {

    TEST(FileName, EveryByteStringComesBackAsItWas)
    {
        struct Case {
            const char* what;
            QByteArray bytes;
            QString decoded; // empty: not checked
        };
        const Case cases[] = {
            { "ASCII", "/tmp/DEFAULT.TBF", QStringLiteral("/tmp/DEFAULT.TBF") },
            { "UTF-8, two and four bytes", "caf\xC3\xA9 \xF0\x9F\x98\x80.tbf", QStringLiteral(u"café 😀.tbf") },
            { "Latin-1 byte", "CAF\xC9 TABLE.TBF", QStringLiteral(u"CAF\xDCC9 TABLE.TBF") },
            { "cut-off sequence", "a\xC3", QStringLiteral(u"a\xDCC3") },
            { "overlong slash", "\xC0\xAF", QStringLiteral(u"\xDCC0\xDCAF") },
            { "encoded surrogate", "\xED\xA0\x80", QStringLiteral(u"\xDCED\xDCA0\xDC80") },
            { "past U+10FFFF", "\xF4\x90\x80\x80", {} },
            { "bytes that never start UTF-8", "\xFF\xFE\x80", {} },
            { "escape-like UTF-8 kept as text", "\xED\xB3\x89", {} },
        };
        for (const Case& c : cases) {
            const QString name = decodeFileName(c.bytes);
            if (!c.decoded.isEmpty()) {
                EXPECT_EQ(name, c.decoded) << c.what;
            }
            EXPECT_EQ(encodeFileName(name), c.bytes) << c.what;
        }
        // All 256 single bytes, and every pair.
        for (int a = 0; a < 256; ++a) {
            for (int b = 0; b < 256; ++b) {
                const QByteArray bytes { static_cast<char>(a), static_cast<char>(b) };
                ASSERT_EQ(encodeFileName(decodeFileName(bytes)), bytes) << a << " " << b;
            }
        }
    }

    TEST(FileName, ValidNamesDecodeAsQtDecodesThem)
    {
        const QString name = QStringLiteral(u"Périodique/表/ü.tbf");
        EXPECT_EQ(decodeFileName(name.toUtf8()), name);
        EXPECT_EQ(encodeFileName(name), name.toUtf8());
    }

    TEST(FileName, KeptBytesReadAsWindows1252)
    {
        EXPECT_EQ(displayFileName(decodeFileName("/data/CAF\xC9 TABLE.TBF")), QStringLiteral(u"/data/CAFÉ TABLE.TBF"));
        EXPECT_EQ(displayFileName(decodeFileName("\x80uro")), QStringLiteral(u"€uro"));
        EXPECT_EQ(displayFileName(QStringLiteral(u"café")), QStringLiteral(u"café"));
    }

} // namespace
} // namespace tabulo
