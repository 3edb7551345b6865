/*
 * Reads the header, file-information and cell records out of an in-memory image of a data file.
 * TbfImage pads its bytes with zeros to the full file length, so any record can be read by its
 * offset. RecordReader walks one record's fields in order, taking each from that record's 219
 * bytes, and throws FormatFailure through fail when a field would run past the record's end. Its
 * Store parameter lets the same walk run as a pure check. readElement runs elementFields once
 * without storing and then once with storing, so a bad record never reaches the destination.
 */
#include "failure.h"
#include "tbf_format.h"
#include "win1252.h"

#include <QtEndian>
#include <bit>
#include <cstring>

namespace tabulo {

namespace {

    // The names failures report for the eight property texts; index 0 is Data(1).
    constexpr const char* kDataNames[kPropertyRows]
        = { "Data(1)", "Data(2)", "Data(3)", "Data(4)", "Data(5)", "Data(6)", "Data(7)", "Data(8)" };

    // Kept out of line: the readers below stay small enough to inline.
    [[noreturn]] Q_DECL_COLD_FUNCTION Q_NEVER_INLINE void fail(
        int record, const char* field, qint64 fieldStart, const QString& found)
    {
        throw FormatFailure(record, QString::fromLatin1(field), fieldStart, found);
    }

    // Reads the fields of one record in order. Every field must end inside its own record; the zero
    // tail of the image makes bytes beyond the end of the file read as zero.
    // With Store false it only walks the fields, checking them, and stores nothing: a record can be
    // checked whole before any of it is written into its destination.
    template <bool Store> class RecordReader {
    public:
        // A record's bytes start at (record - 1) * 219. Record 4, the first cell, spans bytes 657
        // to 875.
        RecordReader(const char* image, int record)
            : image_(image)
            , record_(record)
            , pos_(qint64(record - 1) * kRecordLength)
            , end_(pos_ + kRecordLength)
        {
        }

        qint64 offset() const { return pos_; }

        void int16(const char* field, Int16& into)
        {
            const char* p = take(2, field, pos_);
            if constexpr (Store)
                into = qFromLittleEndian<qint16>(p);
        }

        void int32(const char* field, Int32& into)
        {
            const char* p = take(4, field, pos_);
            if constexpr (Store)
                into = qFromLittleEndian<qint32>(p);
        }

        void text(const char* field, QString& into) { text(field, into, pos_); }

        void tagged(const char* field, TaggedValue& into)
        {
            // Every failure inside a tagged value reports the start of its type code, not of its
            // payload.
            const qint64 start = pos_;
            const auto code = qFromLittleEndian<quint16>(take(2, field, start));
            // Integer and Boolean share a 2-byte payload, and Double and Date an 8-byte one. The
            // code read picks which factory builds the value.
            switch (static_cast<VarType>(code)) {
            case VarType::Empty:
                return store(into, TaggedValue::empty());
            case VarType::Null:
                return store(into, TaggedValue::null());
            case VarType::Integer:
            case VarType::Boolean: {
                const char* p = take(2, field, start);
                if constexpr (Store) {
                    const auto v = qFromLittleEndian<qint16>(p);
                    into = code == quint16(VarType::Integer) ? TaggedValue::integer(v) : TaggedValue::boolean(v);
                }
                return;
            }
            case VarType::Long: {
                const char* p = take(4, field, start);
                if constexpr (Store)
                    into = TaggedValue::longInteger(qFromLittleEndian<qint32>(p));
                return;
            }
            case VarType::Single: {
                const char* p = take(4, field, start);
                if constexpr (Store)
                    into = TaggedValue::single(std::bit_cast<float>(qFromLittleEndian<quint32>(p)));
                return;
            }
            case VarType::Double:
            case VarType::Date: {
                const char* p = take(8, field, start);
                if constexpr (Store) {
                    const auto v = std::bit_cast<double>(qFromLittleEndian<quint64>(p));
                    into = code == quint16(VarType::Double) ? TaggedValue::doubleValue(v) : TaggedValue::date(v);
                }
                return;
            }
            case VarType::Currency: {
                const char* p = take(8, field, start);
                if constexpr (Store)
                    into = TaggedValue::currency(qFromLittleEndian<qint64>(p));
                return;
            }
            case VarType::String: {
                // The storing pass writes into the string that textForWriting returns, so a value
                // that already holds a text reuses its storage. The checking pass hands over a
                // local string, which it never writes.
                if constexpr (Store) {
                    text(field, into.textForWriting(), start);
                } else {
                    QString unused;
                    text(field, unused, start);
                }
                return;
            }
            }
            // Any code without a case reaches this line, such as 9, 10 or anything above 11.
            fail(record_, field, start, QStringLiteral("type code %1, which is not a TBF 1.0 type code").arg(code));
        }

    private:
        static void store(TaggedValue& into, TaggedValue value)
        {
            if constexpr (Store)
                into = std::move(value);
        }

        // `fieldStart` is where the field began, which is what a failure reports.
        const char* take(qint64 n, const char* field, qint64 fieldStart)
        {
            // The failure names fieldStart, the field's first byte, while the message gives pos_,
            // where the missing bytes begin.
            if (n > end_ - pos_) [[unlikely]]
                fail(record_, field, fieldStart,
                    QStringLiteral("%1 more bytes needed at byte %2, but only %3 are left in the record")
                        .arg(n)
                        .arg(pos_)
                        .arg(end_ - pos_));
            const char* p = image_ + pos_;
            pos_ += n;
            return p;
        }

        void text(const char* field, QString& into, qint64 fieldStart)
        {
            const auto count = qFromLittleEndian<quint16>(take(2, field, fieldStart));
            // The count is checked here so that the failure names it. take would refuse it too,
            // but would report only the bytes needed.
            if (count > end_ - pos_) [[unlikely]]
                fail(record_, field, fieldStart,
                    QStringLiteral("a byte count of %1, but only %2 bytes are left in the record")
                        .arg(count)
                        .arg(end_ - pos_));
            const char* p = take(count, field, fieldStart);
            // Only the storing pass decodes; the check pass just moves past the bytes.
            if constexpr (Store)
                decodeWindows1252Into(into, p, count);
        }

        const char* image_;
        int record_;
        qint64 pos_;
        qint64 end_;
    };

    void checkRecord(int record)
    {
        // Records count from 1. A number of 0 or above 219 is the caller's error, not a fault in
        // the file, so it throws std::out_of_range rather than FormatFailure.
        if (record < 1 || record > kRecordCount)
            throw std::out_of_range("TBF record number out of range");
    }

    template <bool Store> void elementFields(const char* image, int record, ElementRecord& r, ElementLayout* at)
    {
        RecordReader<Store> in(image, record);
        // Records the absolute file offset where a field starts, for example Hidden of record 4 at
        // 657 and Symbol at 659. It stores nothing when no layout was asked for.
        const auto mark = [&](qint64 ElementLayout::*field) {
            if (at)
                at->*field = in.offset();
        };
        // This field order is the record's layout and must match tbfwrite::element.
        mark(&ElementLayout::Hidden);
        in.int16("Hidden", r.Hidden);
        mark(&ElementLayout::Symbol);
        in.tagged("Symbol", r.Symbol);
        mark(&ElementLayout::ForeColor);
        in.int32("ForeColor", r.ForeColor);
        mark(&ElementLayout::BackColor);
        in.int32("BackColor", r.BackColor);
        mark(&ElementLayout::QuickInfo);
        in.text("QuickInfo", r.QuickInfo);
        mark(&ElementLayout::HideProperties);
        in.int16("HideProperties", r.HideProperties);
        for (int i = 1; i <= kPropertyRows; ++i) {
            if (at)
                at->Data[static_cast<std::size_t>(i - 1)] = in.offset();
            in.text(kDataNames[i - 1], r.Data(i));
        }
    }

} // namespace

TbfImage::TbfImage(QByteArray bytes)
    : bytes_(std::move(bytes))
{
    // size_ keeps how much of the file was present. A longer input is cut to kFileLength, and a
    // shorter one is grown.
    size_ = std::min<qint64>(bytes_.size(), kFileLength);
    if (bytes_.size() != kFileLength)
        bytes_.resize(kFileLength);
    // Growing a QByteArray leaves the new bytes uninitialised, so the tail is zeroed. A 1000-byte
    // file then reads bytes 1000 to 47960 as zero, and every record from 6 on as all zero.
    if (size_ < kFileLength)
        std::memset(bytes_.data() + size_, 0, static_cast<std::size_t>(kFileLength - size_));
}

TaggedValue TbfImage::readHeader() const
{
    // The header is the tagged value at the start of record 1, which is always in range. The rest
    // of that record is not read.
    RecordReader<true> in(bytes_.constData(), 1);
    TaggedValue header;
    in.tagged("Header", header);
    return header;
}

FileInfoRecord TbfImage::readFileInfo(int record) const
{
    // Records 2 and 3 are read the same way; choosing between them is left to the caller.
    checkRecord(record);
    RecordReader<true> in(bytes_.constData(), record);
    FileInfoRecord info;
    in.text("AuthorName", info.AuthorName);
    in.text("CreatedOn", info.CreatedOn);
    in.int16("ExtraNumber", info.ExtraNumber);
    in.text("ExtraText", info.ExtraText);
    return info;
}

ElementRecord TbfImage::readElement(int record, ElementLayout* layout) const
{
    ElementRecord r;
    readElement(record, r, layout);
    return r;
}

void TbfImage::readElement(int record, ElementRecord& into, ElementLayout* layout) const
{
    checkRecord(record);
    // Check the whole record first, so that a record that fails leaves `into` as it was.
    elementFields<false>(bytes_.constData(), record, into, layout);
    // The layout was already filled by the check pass, and the offsets would be the same, so this
    // pass gets none.
    elementFields<true>(bytes_.constData(), record, into, nullptr);
}

TbfImage TbfBytes::readImage()
{
    // No record is involved, so the failure gives record 0 and offset 0.
    if (!open_)
        throw FormatFailure(0, QStringLiteral("read"), 0, QStringLiteral("the file is not open"));
    // Each call builds a fresh image from the held bytes, so reading twice gives the same image.
    return TbfImage(bytes_);
}

} // namespace tabulo
