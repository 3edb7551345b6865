// The one strict UTF-8 reading: the length and character of each well-formed sequence, and none where
// RFC 3629 says there is none.
#include "utf8.h"

#include <QByteArray>
#include <gtest/gtest.h>

namespace tabulo {
namespace {

    TEST(Utf8, SequencesAndTheBytesThatStartNone)
    {
        struct Case {
            const char* what;
            QByteArray bytes;
            int length;
            char32_t code;
        };
        const Case cases[] = {
            { "ASCII", "A", 1, U'A' },
            { "NUL", QByteArray(1, '\0'), 1, 0 },
            { "two bytes", "\xC3\xA9", 2, U'é' },
            { "three bytes", "\xE2\x82\xAC", 3, U'€' },
            { "four bytes", "\xF0\x9F\x98\x80", 4, U'😀' },
            { "last code point", "\xF4\x8F\xBF\xBF", 4, 0x10FFFF },
            { "first three-byte code point", "\xE0\xA0\x80", 3, 0x800 },
            { "overlong two bytes", "\xC0\xAF", 0, 0 },
            { "overlong three bytes", "\xE0\x9F\xBF", 0, 0 },
            { "overlong four bytes", "\xF0\x8F\xBF\xBF", 0, 0 },
            { "surrogate", "\xED\xA0\x80", 0, 0 },
            { "past U+10FFFF", "\xF4\x90\x80\x80", 0, 0 },
            { "lead past F4", "\xF5\x80\x80\x80", 0, 0 },
            { "lone continuation byte", "\x80", 0, 0 },
            { "cut short by the end", "\xE2\x82", 0, 0 },
            { "ASCII where a continuation belongs",
                "\xC3"
                "A",
                0, 0 },
            { "Windows-1252 byte", "\xE9t\xE9", 0, 0 },
        };
        for (const Case& c : cases) {
            const Utf8Sequence sequence = utf8SequenceAt(c.bytes, 0);
            EXPECT_EQ(sequence.length, c.length) << c.what;
            if (c.length > 0) {
                EXPECT_EQ(sequence.code, c.code) << c.what;
            }
        }
        // A sequence is read where it starts, not from the beginning of the bytes.
        EXPECT_EQ(utf8SequenceAt("ab\xC3\xA9", 2).length, 2);
    }

} // namespace
} // namespace tabulo
