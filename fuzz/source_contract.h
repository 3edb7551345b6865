#pragma once

// What every reader of an author's source (JSON, CSV) must hold, for the fuzz targets: a source it
// refuses is refused with a SourceFailure; whatever it accepts builds a file that reads back, through
// the viewer's reader, to the same table; and the source that dump prints for that file builds the
// very same bytes again. Tables are compared with floating-point payloads bit for bit, so that NaNs
// and -0 count.

#include "build_file.h"
#include "fuzz_check.h"
#include "table_source.h"

namespace tabulo::authoring {

// The payload bytes a floating-point value takes in the file: its raw bits when the source gives them,
// else the bits of its value.
inline QByteArray floatBits(const SourceValue& v)
{
    return v.rawPayload.isEmpty() ? tbfwrite::tagged(v.value).mid(2) : v.rawPayload;
}

// Same kind and same payload; floating-point payloads bit for bit, so that NaNs and -0 count.
inline bool sameValue(const SourceValue& a, const SourceValue& b)
{
    if (a.value.type() != b.value.type())
        return false;
    return isFloatKind(a.value.type()) ? floatBits(a) == floatBits(b) : a.value == b.value;
}

inline bool sameCell(const ElementRecord& a, const ElementRecord& b)
{
    return a.Hidden == b.Hidden && a.ForeColor == b.ForeColor && a.BackColor == b.BackColor
        && a.QuickInfo == b.QuickInfo && a.HideProperties == b.HideProperties && a.Data == b.Data;
}

inline void checkSameTable(const TableSource& built, const TableSource& read)
{
    FUZZ_CHECK(sameValue(built.header, read.header));
    FUZZ_CHECK(built.info == read.info);
    for (int cell = 1; cell <= kCellCount; ++cell) {
        FUZZ_CHECK(sameCell(built.cells(cell), read.cells(cell)));
        FUZZ_CHECK(sameValue({ built.cells(cell).Symbol, built.symbolPayload(cell) },
            { read.cells(cell).Symbol, read.symbolPayload(cell) }));
    }
}

// Checks the contract for `text`, read by `read` (fromJson, fromCsv) and printed by `write` (toJson,
// toCsv). Any failure other than a SourceFailure escapes and is a finding.
template <typename Read, typename Write> void checkSourceReader(const QByteArray& text, Read read, Write write)
{
    TableSource source;
    QByteArray file;
    try {
        source = read(text);
        file = buildFile(source);
    } catch (const SourceFailure&) {
        return; // refused, saying where and why
    }
    FUZZ_CHECK(file.size() == kFileLength);

    const TableSource table = readTable(file);
    checkSameTable(source, table);

    // dump, then build: the same file, byte for byte.
    const TableSource again = read(write(table));
    checkSameTable(table, again);
    FUZZ_CHECK(buildFile(again) == file);
}

} // namespace tabulo::authoring
