#pragma once

// Records in, bytes out: builds TBF files for tests in a few lines. A builder starts as a complete,
// valid 219-record file; a test overrides what its case is about and writes the result to disk.

#include "records.h"
#include "tbf_format.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <functional>
#include <map>
#include <vector>

namespace tabulo::test {

// Distinct, valid content for cell `index`: a text caption, RGB colours, a quick-info text, eight
// property texts, visible, HideProperties 0.
ElementRecord sampleCell(int index);
FileInfoRecord sampleInfo(
    const QString& author = QStringLiteral("Ada Lovelace"), const QString& createdOn = QStringLiteral("1843-09-05"));

class TbfBuilder {
public:
    TbfBuilder(); // header, sampleInfo() in records 2 and 3, sampleCell(i) for every cell

    // Structured records. Each must fit its 219 bytes (else FormatFailure from the writer).
    TbfBuilder& header(const TaggedValue& value); // record 1
    TbfBuilder& headerText(const QString& text) { return header(TaggedValue::text(text)); }
    TbfBuilder& info(int record, const FileInfoRecord& info); // record 2 or 3
    TbfBuilder& infos(const FileInfoRecord& info); // records 2 and 3
    TbfBuilder& cell(int index, const ElementRecord& record); // cell 1..216, record index + 3
    TbfBuilder& editCell(int index, const std::function<void(ElementRecord&)>& edit);
    TbfBuilder& allCells(const std::function<void(int, ElementRecord&)>& edit);

    // Raw bytes for one record (1..219), in place of its structured content: padded with zeros to
    // 219 bytes, and cut at 219 bytes when longer, as the record boundary cuts a field that runs on.
    TbfBuilder& rawRecord(int record, const QByteArray& bytes);

    // Edits of the assembled bytes, applied in the order given.
    TbfBuilder& patch(qint64 offset, const QByteArray& bytes); // overwrite, growing the file if needed
    TbfBuilder& append(const QByteArray& bytes);
    TbfBuilder& truncate(qint64 size);

    // What the structured records hold: what a successful load must leave in the module.
    const IndexedArray<ElementRecord, 1, kCellCount>& cells() const { return cells_; }
    const ElementRecord& cellAt(int index) const { return cells_(index); }
    const FileInfoRecord& infoAt(int record) const { return record == 2 ? info2_ : info3_; }

    QByteArray bytes() const;
    // Writes bytes() to `name` inside `dir` and returns the full path.
    QString write(const QTemporaryDir& dir, const QString& name = QStringLiteral("table.tbf")) const;

private:
    TaggedValue header_;
    FileInfoRecord info2_;
    FileInfoRecord info3_;
    IndexedArray<ElementRecord, 1, kCellCount> cells_;
    std::map<int, QByteArray> raw_;
    std::vector<std::function<void(QByteArray&)>> edits_;
};

// Writes `bytes` to `name` inside `dir` and returns the full path.
QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes);

} // namespace tabulo::test
