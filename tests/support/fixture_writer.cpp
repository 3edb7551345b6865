/*
 * Assembles TBF test files: the builder keeps structured header, file-information and cell
 * contents, optional raw bytes per record, and queued byte edits. bytes() takes each record from
 * its raw bytes if set, or else serializes the structured content, pads it, and then applies the
 * edits in order. Setting a structured record drops that record's raw bytes, so the later call
 * wins.
 */
#include "fixture_writer.h"

#include <QFile>
#include <stdexcept>

namespace tabulo::test {

ElementRecord sampleCell(int index)
{
    ElementRecord r;
    r.Hidden = 0;
    r.Symbol = TaggedValue::text(QStringLiteral("E%1").arg(index));
    r.ForeColor = 0x00000000 + index; // RGB, varying in the red channel
    // The index is shifted into bits 16 to 23 and ORed in: cell 2 gives 0x00C0FF00 | 0x020000 =
    // 0x00C2FF00.
    r.BackColor = 0x00C0FF00 | (index << 16 & 0xFF0000);
    r.QuickInfo = QStringLiteral("Element %1").arg(index);
    r.HideProperties = 0;
    for (int row = 1; row <= kPropertyRows; ++row)
        r.Data(row) = QStringLiteral("cell %1 row %2").arg(index).arg(row);
    return r;
}

FileInfoRecord sampleInfo(const QString& author, const QString& createdOn)
{
    FileInfoRecord info;
    info.AuthorName = author;
    info.CreatedOn = createdOn;
    info.ExtraNumber = 7;
    info.ExtraText = QStringLiteral("kept, never shown");
    return info;
}

TbfBuilder::TbfBuilder()
    : header_(TaggedValue::text(kHeaderText))
    , info2_(sampleInfo())
    , info3_(sampleInfo())
{
    for (int i = 1; i <= kCellCount; ++i)
        cells_(i) = sampleCell(i);
}

TbfBuilder& TbfBuilder::header(const TaggedValue& value)
{
    header_ = value;
    // A structured value replaces any raw bytes set earlier for record 1.
    raw_.erase(1);
    return *this;
}

TbfBuilder& TbfBuilder::info(int record, const FileInfoRecord& info)
{
    if (record != 2 && record != 3)
        throw std::invalid_argument("file information lives in records 2 and 3");
    (record == 2 ? info2_ : info3_) = info;
    raw_.erase(record);
    return *this;
}

TbfBuilder& TbfBuilder::infos(const FileInfoRecord& info)
{
    this->info(2, info);
    return this->info(3, info);
}

TbfBuilder& TbfBuilder::cell(int index, const ElementRecord& record)
{
    cells_(index) = record;
    // Cell 1 maps to record kFirstElementRecord, the mapping bytes() reverses; dropping the raw
    // bytes lets the new structured cell be written.
    raw_.erase(index + kFirstElementRecord - 1);
    return *this;
}

TbfBuilder& TbfBuilder::editCell(int index, const std::function<void(ElementRecord&)>& edit)
{
    ElementRecord r = cells_(index);
    edit(r);
    return cell(index, r);
}

TbfBuilder& TbfBuilder::allCells(const std::function<void(int, ElementRecord&)>& edit)
{
    for (int i = 1; i <= kCellCount; ++i) {
        ElementRecord r = cells_(i);
        edit(i, r);
        cell(i, r);
    }
    return *this;
}

TbfBuilder& TbfBuilder::rawRecord(int record, const QByteArray& bytes)
{
    if (record < 1 || record > kRecordCount)
        throw std::invalid_argument("record number out of range");
    // Longer input is cut here; padding to record length happens later in bytes().
    raw_[record] = bytes.left(kRecordLength);
    return *this;
}

TbfBuilder& TbfBuilder::patch(qint64 offset, const QByteArray& bytes)
{
    edits_.push_back([offset, bytes](QByteArray& file) {
        // The file first grows with zeros to exactly offset plus patch length: a 2-byte patch at
        // 12 on a 10-byte file gives 14 bytes, with bytes 10 and 11 zero.
        if (file.size() < offset + bytes.size())
            file.append(offset + bytes.size() - file.size(), '\0');
        file.replace(offset, bytes.size(), bytes);
    });
    return *this;
}

TbfBuilder& TbfBuilder::append(const QByteArray& bytes)
{
    edits_.push_back([bytes](QByteArray& file) { file.append(bytes); });
    return *this;
}

TbfBuilder& TbfBuilder::truncate(qint64 size)
{
    edits_.push_back([size](QByteArray& file) { file.truncate(size); });
    return *this;
}

QByteArray TbfBuilder::bytes() const
{
    QByteArray file;
    file.reserve(kFileLength);
    for (int record = 1; record <= kRecordCount; ++record) {
        QByteArray content;
        // Each record comes from its raw bytes, else from the header, file information, or the
        // cell numbered record minus kFirstElementRecord plus one.
        if (auto raw = raw_.find(record); raw != raw_.end())
            content = raw->second;
        else if (record == 1)
            content = tbfwrite::tagged(header_);
        else if (record < kFirstElementRecord)
            content = tbfwrite::fileInfo(infoAt(record));
        else
            content = tbfwrite::element(cells_(record - kFirstElementRecord + 1));
        file += tbfwrite::padRecord(content, record);
    }
    // Edits run after padding, so their offsets count from the file's first byte.
    for (const auto& edit : edits_)
        edit(file);
    return file;
}

QString TbfBuilder::write(const QTemporaryDir& dir, const QString& name) const { return writeFile(dir, name, bytes()); }

QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    QString path = dir.filePath(name);
    QFile file(path);
    // A short write fails like a failed open, raising runtime_error with the path.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write test file " + path.toStdString());
    return path;
}

} // namespace tabulo::test
