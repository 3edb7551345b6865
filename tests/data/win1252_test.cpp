/*
 * Tests the Windows-1252 conversions both ways: fromWindows1252 on a byte array or on a pointer
 * and length, decodeWindows1252Into, which overwrites a QString it is given, and toWindows1252,
 * which returns an optional that is empty when a character has no byte. The tests check that ASCII
 * and bytes from 0xA0 keep their value and that five undefined bytes decode to the C1 control of
 * the same value. They also check that all 256 bytes decode to distinct characters that encode
 * back unchanged, and that every length and position decodes the same as the whole-array call.
 */
#include "win1252.h"

#include "qt_printing.h"

#include <QSet>

#include <gtest/gtest.h>

namespace tabulo {
namespace {

    // Byte i holds value i, so text.at(b) in the tests below is the character decoded from byte b.
    QByteArray allBytes()
    {
        QByteArray bytes;
        for (int b = 0; b < 256; ++b)
            bytes.append(static_cast<char>(b));
        return bytes;
    }

    TEST(Windows1252, HighHalfMapsToItsCharacters)
    {
        const QString text = fromWindows1252(QByteArray("\x80\x8A\x91\x92\x93\x94\x96\x97\x99\x9F"));
        EXPECT_EQ(text, QString::fromUtf8("€Š‘’“”–—™Ÿ"));
    }

    TEST(Windows1252, UndefinedBytesBecomeC1Controls)
    {
        // These five bytes are the ones this test treats as undefined; each must decode to exactly
        // one code unit equal to the byte.
        for (unsigned char b : { 0x81, 0x8D, 0x8F, 0x90, 0x9D }) {
            const char byte = static_cast<char>(b);
            const QString text = fromWindows1252(&byte, 1);
            ASSERT_EQ(text.size(), 1);
            EXPECT_EQ(text.at(0).unicode(), b) << std::hex << int(b);
        }
    }

    TEST(Windows1252, AsciiAndLatin1AreUnchanged)
    {
        const QByteArray bytes = allBytes();
        const QString text = fromWindows1252(bytes);
        ASSERT_EQ(text.size(), 256);
        for (int b = 0; b < 256; ++b) {
            if (b < 0x80 || b >= 0xA0) {
                EXPECT_EQ(text.at(b).unicode(), b);
            } else {
                // In 0x80 to 0x9F a byte either keeps its value, as the undefined five do, or maps
                // above 0xFF, never to another Latin-1 character.
                EXPECT_TRUE(text.at(b).unicode() == b || text.at(b).unicode() > 0xFF) << b;
            }
        }
    }

    TEST(Windows1252, EveryByteRoundTrips)
    {
        const QByteArray bytes = allBytes();
        const QString text = fromWindows1252(bytes);
        // 256 distinct characters mean no two bytes share one, which the round trip on the next
        // line needs to give back each byte.
        EXPECT_EQ(QSet<QChar>(text.begin(), text.end()).size(), 256);
        EXPECT_EQ(toWindows1252(text), bytes);
    }

    TEST(Windows1252, MixedTextAroundTheHighHalf)
    {
        // A long ASCII stretch with one high-half byte at either end and in the middle.
        QByteArray bytes = QByteArray("\x80") + QByteArray(100, 'a') + "\x85" + QByteArray(100, 'b') + "\x9F";
        const QString text = fromWindows1252(bytes);
        EXPECT_EQ(text,
            QString::fromUtf8("€") + QString(100, u'a') + QString::fromUtf8("…") + QString(100, u'b')
                + QString::fromUtf8("Ÿ"));
        // Encoding must restore all three high-half bytes in place, not just the ASCII between
        // them.
        EXPECT_EQ(toWindows1252(text), bytes);
    }

    TEST(Windows1252, DecodingIntoATextLeavesItsCopiesAlone)
    {
        QString text = QStringLiteral("a longer text that was there before");
        const QString copy = text;
        const QByteArray bytes = QByteArray(40, 'x') + "\x80";
        // text shares its data with copy, so the decode must not write through to copy; the target
        // also shrinks here from 35 characters to 41 bytes' worth, then stays the same length,
        // then goes to 1 and to 0.
        decodeWindows1252Into(text, bytes.constData(), bytes.size());
        EXPECT_EQ(text, QString(40, u'x') + QString::fromUtf8("€"));
        EXPECT_EQ(copy, QStringLiteral("a longer text that was there before"));

        const QString sameLength = text;
        decodeWindows1252Into(text, QByteArray(41, 'y').constData(), 41);
        EXPECT_EQ(text, QString(41, u'y'));
        EXPECT_EQ(sameLength, QString(40, u'x') + QString::fromUtf8("€"));

        decodeWindows1252Into(text, "\x9F", 1);
        EXPECT_EQ(text, QString::fromUtf8("Ÿ"));
        decodeWindows1252Into(text, "", 0);
        EXPECT_TRUE(text.isEmpty());
    }

    TEST(Windows1252, EveryLengthAndPosition)
    {
        // Stretches of ASCII of every length up to 40 with one byte from the high half at each place.
        for (int length = 1; length <= 40; ++length) {
            for (int at = 0; at < length; ++at) {
                QByteArray bytes(length, 'a');
                bytes[at] = '\x93';
                QString expected(length, u'a');
                expected[at] = QChar(0x201C);
                ASSERT_EQ(fromWindows1252(bytes), expected) << length << " " << at;
                // "previous" is 8 characters, so lengths below and above 8 check that old contents
                // are neither kept nor change the result's length.
                QString into = QStringLiteral("previous");
                decodeWindows1252Into(into, bytes.constData(), bytes.size());
                ASSERT_EQ(into, expected) << length << " " << at;
            }
        }
    }

    TEST(Windows1252, EmptyText)
    {
        // Empty input gives an empty result both ways; toWindows1252 gives an empty array, not
        // nullopt.
        EXPECT_EQ(fromWindows1252(QByteArray()), QString());
        EXPECT_EQ(toWindows1252(QString()), QByteArray());
    }

    // Besides the two C1 controls: U+0100 lies just past Latin-1, "a😀" shows one unencodable
    // character refuses the whole text even after an encodable prefix, and U+FFFD is refused as
    // well.
    TEST(Windows1252, CharactersWithoutAFormAreRefused)
    {
        // U+0080 and U+009F are C1 controls whose bytes 1252 gives to other characters.
        for (const QString& text : { QString(QChar(0x80)), QString(QChar(0x9F)), QString(QChar(0x0100)),
                 QString::fromUtf8("中"), QString::fromUtf8("a😀"), QString(QChar(0xFFFD)) })
            EXPECT_EQ(toWindows1252(text), std::nullopt) << text.toStdString();
    }

} // namespace
} // namespace tabulo
