#pragma once

// Whether two tables that tbftool holds are the same table: same header, file information and cells,
// with floating-point payloads compared bit for bit so that NaNs and -0 count.

#include "fuzz_check.h"
#include "table_source.h"

namespace tabulo::tool {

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

} // namespace tabulo::tool
