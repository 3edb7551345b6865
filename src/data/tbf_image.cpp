#include "failure.h"
#include "tbf_format.h"
#include "win1252.h"

#include <QtEndian>
#include <cstring>

namespace tabulo {

namespace {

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
    class RecordReader {
    public:
        RecordReader(const char* image, int record)
            : image_(image)
            , record_(record)
            , pos_(qint64(record - 1) * kRecordLength)
            , end_(pos_ + kRecordLength)
        {
        }

        qint64 offset() const { return pos_; }

        Int16 int16(const char* field) { return qFromLittleEndian<qint16>(take(2, field, pos_)); }
        Int32 int32(const char* field) { return qFromLittleEndian<qint32>(take(4, field, pos_)); }

        void text(const char* field, QString& into) { textAt(field, pos_, into); }
        QString text(const char* field)
        {
            QString s;
            textAt(field, pos_, s);
            return s;
        }

        TaggedValue tagged(const char* field)
        {
            const qint64 start = pos_;
            const auto code = qFromLittleEndian<quint16>(take(2, field, start));
            switch (static_cast<VarType>(code)) {
            case VarType::Empty:
                return TaggedValue::empty();
            case VarType::Null:
                return TaggedValue::null();
            case VarType::Integer:
                return TaggedValue::integer(qFromLittleEndian<qint16>(take(2, field, start)));
            case VarType::Long:
                return TaggedValue::longInteger(qFromLittleEndian<qint32>(take(4, field, start)));
            case VarType::Single: {
                float v;
                std::memcpy(&v, take(4, field, start), sizeof v);
                return TaggedValue::single(v);
            }
            case VarType::Double:
                return TaggedValue::doubleValue(float64(field, start));
            case VarType::Currency:
                return TaggedValue::currency(qFromLittleEndian<qint64>(take(8, field, start)));
            case VarType::Date:
                return TaggedValue::date(float64(field, start));
            case VarType::String: {
                QString s;
                textAt(field, start, s);
                return TaggedValue::text(s);
            }
            case VarType::Boolean:
                return TaggedValue::boolean(qFromLittleEndian<qint16>(take(2, field, start)));
            }
            fail(record_, field, start, QStringLiteral("type code %1, which is not a TBF 1.0 type code").arg(code));
        }

    private:
        // `fieldStart` is where the field began, which is what a failure reports.
        const char* take(qint64 n, const char* field, qint64 fieldStart)
        {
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

        double float64(const char* field, qint64 fieldStart)
        {
            const auto bits = qFromLittleEndian<quint64>(take(8, field, fieldStart));
            double v;
            std::memcpy(&v, &bits, sizeof v);
            return v;
        }

        void textAt(const char* field, qint64 fieldStart, QString& into)
        {
            const auto count = qFromLittleEndian<quint16>(take(2, field, fieldStart));
            if (count > end_ - pos_) [[unlikely]]
                fail(record_, field, fieldStart,
                    QStringLiteral("a byte count of %1, but only %2 bytes are left in the record")
                        .arg(count)
                        .arg(end_ - pos_));
            decodeWindows1252Into(into, take(count, field, fieldStart), count);
        }

        const char* image_;
        int record_;
        qint64 pos_;
        qint64 end_;
    };

    void checkRecord(int record)
    {
        if (record < 1 || record > kRecordCount)
            throw std::out_of_range("TBF record number out of range");
    }

} // namespace

TbfImage::TbfImage(QByteArray bytes)
    : bytes_(std::move(bytes))
{
    size_ = std::min<qint64>(bytes_.size(), kFileLength);
    if (bytes_.size() != kFileLength)
        bytes_.resize(kFileLength);
    if (size_ < kFileLength)
        std::memset(bytes_.data() + size_, 0, static_cast<std::size_t>(kFileLength - size_));
}

TaggedValue TbfImage::readHeader() const
{
    RecordReader in(bytes_.constData(), 1);
    return in.tagged("Header");
}

FileInfoRecord TbfImage::readFileInfo(int record) const
{
    checkRecord(record);
    RecordReader in(bytes_.constData(), record);
    FileInfoRecord info;
    in.text("AuthorName", info.AuthorName);
    in.text("CreatedOn", info.CreatedOn);
    info.ExtraNumber = in.int16("ExtraNumber");
    in.text("ExtraText", info.ExtraText);
    return info;
}

ElementRecord TbfImage::readElement(int record, ElementLayout* layout) const
{
    ElementRecord r;
    readElement(record, r, layout);
    return r;
}

void TbfImage::readElement(int record, ElementRecord& r, ElementLayout* layout) const
{
    checkRecord(record);
    RecordReader in(bytes_.constData(), record);
    ElementLayout scratch;
    ElementLayout& at = layout ? *layout : scratch; // filled as far as the record could be read
    at.Hidden = in.offset();
    r.Hidden = in.int16("Hidden");
    at.Symbol = in.offset();
    r.Symbol = in.tagged("Symbol");
    at.ForeColor = in.offset();
    r.ForeColor = in.int32("ForeColor");
    at.BackColor = in.offset();
    r.BackColor = in.int32("BackColor");
    at.QuickInfo = in.offset();
    in.text("QuickInfo", r.QuickInfo);
    at.HideProperties = in.offset();
    r.HideProperties = in.int16("HideProperties");
    for (int i = 1; i <= kPropertyRows; ++i) {
        at.Data[static_cast<std::size_t>(i - 1)] = in.offset();
        in.text(kDataNames[i - 1], r.Data(i));
    }
}

} // namespace tabulo
