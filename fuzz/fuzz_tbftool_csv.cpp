// Bytes -> tbftool's CSV source reader, held to the contract of every source reader
// (source_contract.h), with dump --csv as its printer.

#include "csv_source.h"
#include "source_contract.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tabulo::authoring;
    checkSourceReader(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)), fromCsv, toCsv);
    return 0;
}
