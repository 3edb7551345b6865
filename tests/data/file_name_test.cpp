// File names keep their bytes through the program's text type, whatever their encoding.
#include "file_name.h"
#include "qt_printing.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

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

    TEST(FileName, AFileAddressGivesTheBytesThatItsPathEncodes)
    {
        const struct {
            const char* address;
            QByteArray bytes;
        } cases[] = {
            { "file:///tmp/caf%E9.tbf", "/tmp/caf\xE9.tbf" }, // Latin-1, as a file manager sends it
            { "file:///tmp/caf%C3%A9%20table.tbf", "/tmp/caf\xC3\xA9 table.tbf" },
            { "file:///tmp/caf\xC3\xA9.tbf", "/tmp/caf\xC3\xA9.tbf" }, // not encoded at all
            { "file:///tmp/100%25%3F.tbf", "/tmp/100%?.tbf" },
            { "file://server/share/a.tbf", "//server/share/a.tbf" },
        };
        for (const auto& c : cases)
            EXPECT_EQ(encodeFileName(localFileName(QUrl::fromEncoded(c.address))), c.bytes) << c.address;
    }

    TEST(FileName, ValidNamesDecodeAsQtDecodesThem)
    {
        const QString name = QStringLiteral(u"Périodique/表/ü.tbf");
        EXPECT_EQ(decodeFileName(name.toUtf8()), name);
        EXPECT_EQ(encodeFileName(name), name.toUtf8());
    }

    TEST(FileName, CharactersBeyondTheBasicPlaneAreNeverKeptBytes)
    {
        // The low half of a surrogate pair can fall in the range of the kept bytes (U+1F4A1, "💡", is
        // U+D83D U+DCA1); after its high half it is part of the character. Every plane-1 character
        // whose low half falls there, alone and between kept bytes.
        int checked = 0;
        for (char32_t code = 0x10000; code <= 0x1FFFF; ++code) {
            if ((code & 0x3FF) < 0x80 || (code & 0x3FF) > 0xFF)
                continue;
            ++checked;
            const QString text = QString::fromUcs4(&code, 1);
            const QByteArray utf8 = text.toUtf8();
            ASSERT_EQ(decodeFileName(utf8), text) << std::hex << static_cast<unsigned>(code);
            ASSERT_EQ(encodeFileName(text), utf8) << std::hex << static_cast<unsigned>(code);
            ASSERT_EQ(displayFileName(text), text) << std::hex << static_cast<unsigned>(code);
            const QByteArray mixed = "\xE9" + utf8 + "\xA1" + utf8 + utf8 + "\xFF";
            ASSERT_EQ(encodeFileName(decodeFileName(mixed)), mixed) << std::hex << static_cast<unsigned>(code);
        }
        EXPECT_EQ(checked, 64 * 128);

        // A low half with no high half before it is a kept byte, even right after a whole pair.
        const QString bulb = QStringLiteral(u"💡 table.tbf");
        EXPECT_EQ(encodeFileName(bulb), QByteArray("\xF0\x9F\x92\xA1 table.tbf"));
        EXPECT_EQ(encodeFileName(QStringLiteral(u"💡\xDCA1")), QByteArray("\xF0\x9F\x92\xA1\xA1"));
        EXPECT_EQ(displayFileName(QStringLiteral(u"💡\xDCE9")), QStringLiteral(u"💡é"));
        EXPECT_EQ(displayFileName(bulb).toUpper(), QStringLiteral(u"💡 TABLE.TBF"));
    }

    TEST(FileName, KeptBytesReadAsWindows1252)
    {
        EXPECT_EQ(displayFileName(decodeFileName("/data/CAF\xC9 TABLE.TBF")), QStringLiteral(u"/data/CAFÉ TABLE.TBF"));
        EXPECT_EQ(displayFileName(decodeFileName("\x80uro")), QStringLiteral(u"€uro"));
        EXPECT_EQ(displayFileName(QStringLiteral(u"café")), QStringLiteral(u"café"));
    }

    // A name given relative to a folder that is not UTF-8 becomes that folder's bytes and the name's, as
    // the kernel would have read it then; "." steps go, ".." stays (a link before it may lead elsewhere).
    TEST(FileName, AbsoluteNamesKeepTheCurrentFoldersBytes)
    {
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QByteArray folder = QFile::encodeName(dir.path()) + "/caf\xE9";
        ASSERT_EQ(::mkdir(folder.constData(), 0700), 0);
        const QByteArray before = QFile::encodeName(QDir::currentPath());
        ASSERT_EQ(::chdir(folder.constData()), 0);
        const std::pair<QByteArray, QByteArray> cases[] = {
            { "table.tbf", folder + "/table.tbf" },
            { "./table.tbf", folder + "/table.tbf" },
            { "sub//./t\xFC.tbf", folder + "/sub/t\xFC.tbf" },
            { "../table.tbf", folder + "/../table.tbf" },
            { "/srv/./tables//a.tbf", "/srv/tables/a.tbf" },
        };
        for (const auto& [given, expected] : cases) {
            SCOPED_TRACE(given.toStdString());
            EXPECT_EQ(encodeFileName(absoluteFileName(decodeFileName(given))), expected);
        }
        ASSERT_EQ(::chdir(before.constData()), 0);
    }

} // namespace
} // namespace tabulo
