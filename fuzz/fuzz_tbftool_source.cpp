// Bytes -> tbftool's JSON source reader. A source it refuses must be refused with a SourceFailure;
// whatever it accepts and builds must read back, through the viewer's reader, to the same table, and
// the JSON that dump prints for that file must build the very same bytes again.

#include "fuzz_check.h"
#include "table_source.h"

#include <cstddef>
#include <cstdint>

using namespace tabulo;
using namespace tabulo::tool;

namespace {

bool isFloatKind(VarType t) { return t == VarType::Single || t == VarType::Double || t == VarType::Date; }

// The payload bytes a floating-point value takes in the file: its raw bits when the source gives them,
// else the bits of its value.
QByteArray floatBits(const SourceValue& v)
{
    return v.rawPayload.isEmpty() ? tbfwrite::tagged(v.value).mid(2) : v.rawPayload;
}

// Same kind and same payload; floating-point payloads bit for bit, so that NaNs and -0 count.
bool sameValue(const SourceValue& a, const SourceValue& b)
{
    if (a.value.type() != b.value.type())
        return false;
    return isFloatKind(a.value.type()) ? floatBits(a) == floatBits(b) : a.value == b.value;
}

bool sameCell(const ElementRecord& a, const ElementRecord& b)
{
    return a.Hidden == b.Hidden && a.ForeColor == b.ForeColor && a.BackColor == b.BackColor
        && a.QuickInfo == b.QuickInfo && a.HideProperties == b.HideProperties && a.Data == b.Data;
}

void checkSameTable(const TableSource& built, const TableSource& read)
{
    FUZZ_CHECK(sameValue(built.header, read.header));
    FUZZ_CHECK(built.info == read.info);
    for (int cell = 1; cell <= kCellCount; ++cell) {
        FUZZ_CHECK(sameCell(built.cells(cell), read.cells(cell)));
        FUZZ_CHECK(sameValue({ built.cells(cell).Symbol, built.symbolPayload(cell) },
            { read.cells(cell).Symbol, read.symbolPayload(cell) }));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray json(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    TableSource source;
    QByteArray file;
    try {
        source = fromJson(json);
        file = buildFile(source);
    } catch (const SourceFailure&) {
        return 0; // refused, with a place and a problem; any other failure escapes and is a finding
    }
    FUZZ_CHECK(file.size() == kFileLength);

    const TableSource read = readTable(file);
    checkSameTable(source, read);

    // dump --json, then build: the same file, byte for byte.
    const TableSource again = fromJson(toJson(read));
    checkSameTable(read, again);
    FUZZ_CHECK(buildFile(again) == file);
    return 0;
}
