#pragma once

#include "records.h"
#include "tagged_value.h"

#include <QByteArray>
#include <QString>
#include <array>
#include <utility>

namespace tabulo {

// TBF 1.0: 219 records of 219 bytes. Record 1 is the header, 2 and 3 the file information (3 wins),
// records 4..219 the cells 1..216. Integers are little-endian; texts are a 16-bit byte count and
// that many Windows-1252 bytes; a tagged value is a 16-bit type code and its payload.
inline constexpr int kRecordLength = 219;
inline constexpr int kRecordCount = 219;
inline constexpr int kFirstElementRecord = 4;
inline constexpr qint64 kFileLength = qint64(kRecordLength) * kRecordCount; // 47,961
inline const QString kHeaderText = QStringLiteral("TBFv1.0-File to be read by Tabulocraftor v1.0");

// The sizes of a record's fields: integers of 16 and 32 bits (the colours), a text's byte count and a
// tagged value's type code.
inline constexpr int kInt16Bytes = 2;
inline constexpr int kInt32Bytes = 4;
inline constexpr int kTextCountBytes = kInt16Bytes;
inline constexpr int kTypeCodeBytes = kInt16Bytes;
// What a cell's record takes besides its caption and its texts' characters: Hidden and HideProperties,
// the two colours, and the byte counts of the quick info and the eight property texts (30).
inline constexpr int kCellFixedBytes = 2 * kInt16Bytes + 2 * kInt32Bytes + (1 + kPropertyRows) * kTextCountBytes;
// What a file-information record takes besides its texts' characters: the byte counts of the author,
// the date and the extra text, and ExtraNumber (8).
inline constexpr int kFileInfoFixedBytes = 3 * kTextCountBytes + kInt16Bytes;

// Where each field of an element record starts in the file, for tools that point at a byte.
struct ElementLayout {
    qint64 Hidden = 0;
    qint64 Symbol = 0;
    qint64 ForeColor = 0;
    qint64 BackColor = 0;
    qint64 QuickInfo = 0;
    qint64 HideProperties = 0;
    std::array<qint64, kPropertyRows> Data {}; // Data(1) at [0]
};

// The first 219 records of a data file, held in memory. Bytes beyond the end of the file read as
// zero, so a record past the end reads as all zero. Reading a field whose bytes run past the end of
// its own record throws FormatFailure, naming record, field, offset and what was found.
class TbfImage {
public:
    // Keeps at most kFileLength bytes of `bytes`.
    explicit TbfImage(QByteArray bytes);

    qint64 size() const { return size_; } // bytes actually present (not the zero tail)

    TaggedValue readHeader() const; // record 1
    FileInfoRecord readFileInfo(int record) const; // record 2 or 3
    ElementRecord readElement(int record, ElementLayout* layout = nullptr) const; // record 4..219
    // The same into `into`, reusing the storage of its texts. The record is checked whole first:
    // when reading fails, `into` is left as it was.
    void readElement(int record, ElementRecord& into, ElementLayout* layout = nullptr) const;

private:
    QByteArray bytes_; // always kFileLength bytes: the file's, then zeros
    qint64 size_ = 0;
};

// What the loader reads once a data file is open: the file itself, or the same bytes held in memory,
// so that everything after opening also runs without a file system (tests, fuzzing).
class TbfSource {
public:
    virtual ~TbfSource() = default;
    // The first kFileLength bytes at most. A read error throws FormatFailure.
    virtual TbfImage readImage() = 0;
    virtual void close() = 0; // closing a closed source is no failure
    virtual bool isOpen() const = 0;

protected:
    TbfSource() = default;
    TbfSource(const TbfSource&) = default;
    TbfSource& operator=(const TbfSource&) = default;
};

// A data file opened read-only for one load. Nothing about the file is changed.
class TbfFile final : public TbfSource {
public:
    // "The file must exist" and "open it": throws FileFailure with the system's reason when the name
    // names no file, or names something that is not a regular file or cannot be opened.
    static TbfFile open(const QString& path);

    TbfFile(TbfFile&& other) noexcept;
    TbfFile& operator=(TbfFile&&) = delete;
    TbfFile(const TbfFile&) = delete;
    TbfFile& operator=(const TbfFile&) = delete;
    ~TbfFile() override;

    // Reads the first kFileLength bytes at most, whatever the file's size. A read error throws FormatFailure.
    TbfImage readImage() override;
    void close() override; // closing a closed file is no failure
    bool isOpen() const override { return fd_ >= 0; }

private:
    explicit TbfFile(int fd, QString path)
        : fd_(fd)
        , path_(std::move(path))
    {
    }
    int fd_ = -1;
    QString path_;
};

// The bytes of a data file, held in memory and read as the file with those bytes is read.
class TbfBytes final : public TbfSource {
public:
    explicit TbfBytes(QByteArray bytes)
        : bytes_(std::move(bytes))
    {
    }

    TbfImage readImage() override;
    void close() override { open_ = false; }
    bool isOpen() const override { return open_; }

private:
    QByteArray bytes_;
    bool open_ = true;
};

// Writers, for tests and authoring tools: each returns exactly the bytes the field takes. They throw
// FormatFailure when a text has no Windows-1252 form or is longer than 65535 bytes.
namespace tbfwrite {
    QByteArray int16(Int16 v);
    QByteArray int32(Int32 v);
    QByteArray text(const QString& v);
    QByteArray tagged(const TaggedValue& v);
    QByteArray header(const QString& headerText = kHeaderText);
    QByteArray fileInfo(const FileInfoRecord& info);
    QByteArray element(const ElementRecord& record);
    // Pads (or refuses to cut: throws FormatFailure) one record's bytes to kRecordLength.
    QByteArray padRecord(const QByteArray& bytes, int record);
    // A complete 47,961-byte file.
    QByteArray file(const FileInfoRecord& info, const IndexedArray<ElementRecord, 1, kCellCount>& cells);
}

} // namespace tabulo
