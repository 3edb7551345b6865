// Bytes -> the viewer's reader -> the editor's document -> Save: any table the reader accepts and the
// viewer shows, the editor takes and saves as the very same table; an edit and its undo leave the
// saved bytes as they were. A table the viewer would refuse is refused by the document too, with a
// SourceFailure.

#include "build_file.h"
#include "editor_document.h"
#include "fuzz_check.h"
#include "source_contract.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tabulo;
    using namespace tabulo::authoring;
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    TableSource table;
    try {
        table = readTable(bytes);
    } catch (const FormatFailure&) {
        return 0; // the reader refuses it: nothing for the editor to open
    }

    editor::EditorDocument document;
    try {
        document.openTable(table, QStringLiteral("fuzz.tbf"));
    } catch (const SourceFailure&) {
        FUZZ_CHECK(editor::EditorDocument::refusal(table).has_value());
        return 0; // one the viewer would refuse
    }
    const QByteArray saved = document.bytes();
    FUZZ_CHECK(saved.size() == kFileLength);
    FUZZ_CHECK(saved == buildFile(table));
    checkSameTable(table, readTable(saved));

    // A caption and a colour for the first cell, then undone: the same bytes again.
    const auto refused
        = document.editCells({ 1 }, editor::Field::Caption, QStringLiteral("Caption"), [](editor::CellContent& c) {
              c.record.Symbol = TaggedValue::text(QStringLiteral("Zz"));
              c.symbolPayload.clear();
              c.record.BackColor = 0x00123456;
          });
    if (!refused) {
        FUZZ_CHECK(document.isModified() || document.bytes() == saved);
        while (document.undoStack()->canUndo())
            document.undoStack()->undo();
        FUZZ_CHECK(document.bytes() == saved);
    }
    return 0;
}
