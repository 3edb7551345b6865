// Bytes -> tbftool's CSV source reader. A source it refuses must be refused with a SourceFailure;
// whatever it accepts must build into a file that reads back, through the viewer's reader, to the
// same table, and the CSV that dump prints for that file must build the very same bytes again.

#include "csv_source.h"
#include "fuzz_check.h"
#include "same_table.h"

#include <cstddef>
#include <cstdint>

using namespace tabulo;
using namespace tabulo::tool;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray csv(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    TableSource source;
    QByteArray file;
    try {
        source = fromCsv(csv);
        file = buildFile(source);
    } catch (const SourceFailure&) {
        return 0; // refused, naming the line and the column; any other failure escapes and is a finding
    }
    FUZZ_CHECK(file.size() == kFileLength);

    const TableSource read = readTable(file);
    checkSameTable(source, read);

    // dump --csv, then build: the same file, byte for byte.
    const TableSource again = fromCsv(toCsv(read));
    checkSameTable(read, again);
    FUZZ_CHECK(buildFile(again) == file);
    return 0;
}
