#pragma once

#include <QByteArrayView>

namespace tabulo {

// One strict reading of UTF-8 (RFC 3629), for every place that must tell UTF-8 from other bytes: file
// names and the CSV source's encoding.
struct Utf8Sequence {
    int length = 0; // 1 for ASCII, 2 to 4 for one whole character beyond it, 0 where none starts
    char32_t code = 0; // the character, when length > 0
};

// The well-formed sequence that starts at `at`. Overlong forms, surrogates, code points past U+10FFFF
// and a sequence cut short by the end of the bytes are none.
Utf8Sequence utf8SequenceAt(QByteArrayView bytes, qsizetype at);

} // namespace tabulo
