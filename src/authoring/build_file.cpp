#include "build_file.h"

#include "win1252.h"

#include <QCoreApplication>

namespace tabulo::authoring {

// ---------------------------------------------------------------------------------------------------
// Bytes out

namespace {

    // Lays out one record field by field, so that a refusal can name the field that does not fit.
    class RecordWriter {
    public:
        // `textBudget`: the bytes the record's texts share, what its fixed fields leave of the 219.
        RecordWriter(int record, QString where, qint64 textBudget)
            : record_(record)
            , where_(std::move(where))
            , textBudget_(textBudget)
        {
        }

        void fixed(const QString& field, const QByteArray& bytes) { add(field, bytes, 0); }

        void text(const QString& field, const QString& value) { add(field, encodeText(field, value), 2); }

        void tagged(const QString& field, const SourceValue& v)
        {
            QByteArray bytes = tbfwrite::int16(static_cast<Int16>(v.value.type()));
            if (!v.rawPayload.isEmpty()) {
                bytes += v.rawPayload;
                add(field, bytes, 0);
            } else if (v.value.type() == VarType::String) {
                add(field, bytes + encodeText(field, v.value.textPayload()), 4);
            } else {
                add(field, tbfwrite::tagged(v.value), 0);
            }
        }

        QByteArray finish() const { return tbfwrite::padRecord(bytes_, record_); }
        const QByteArray& bytes() const { return bytes_; }

    private:
        QString place(const QString& field) const { return where_ + QStringLiteral(", ") + field; }

        // The byte count and the characters; refuses a character that Windows-1252 has no byte for.
        QByteArray encodeText(const QString& field, const QString& value) const
        {
            for (qsizetype i = 0; i < value.size(); ++i) {
                const bool pair
                    = value.at(i).isHighSurrogate() && i + 1 < value.size() && value.at(i + 1).isLowSurrogate();
                const QString one = value.mid(i, pair ? 2 : 1);
                if (!toWindows1252(one)) {
                    const char32_t code
                        = pair ? QChar::surrogateToUcs4(value.at(i), value.at(i + 1)) : value.at(i).unicode();
                    throw SourceFailure(place(field),
                        QCoreApplication::translate(
                            "tabulo::authoring", "the character \"%1\" (U+%2) at position %3 has no Windows-1252 form")
                            .arg(one)
                            .arg(QString::number(code, 16).toUpper().rightJustified(4, u'0'))
                            .arg(i + 1),
                        record_, field);
                }
                if (pair)
                    ++i;
            }
            // Far beyond any record, and beyond what a byte count holds: refused here, not by the writer.
            const qsizetype size = toWindows1252(value)->size();
            if (size > 0xFFFF)
                throw SourceFailure(place(field),
                    QCoreApplication::translate(
                        "tabulo::authoring", "%1 bytes in Windows-1252, far more than the %2 a record holds")
                        .arg(size)
                        .arg(kRecordLength),
                    record_, field);
            return tbfwrite::text(value);
        }

        // `countBytes`: how many of `bytes` are not characters (type code, byte count); 0 for a fixed field.
        // A text that takes the texts past their budget is refused at once, though the record's own end
        // still lies ahead: that text is the one to shorten.
        void add(const QString& field, const QByteArray& bytes, int countBytes)
        {
            bytes_ += bytes;
            if (countBytes > 0)
                textBytes_ += bytes.size() - countBytes;
            if (textBudget_ > 0 && textBytes_ > textBudget_) {
                const qint64 needed = kRecordLength - textBudget_ + textBytes_;
                throw SourceFailure(place(field),
                    QCoreApplication::translate("tabulo::authoring",
                        "the record needs at least %1 bytes, %2 more than the %3 a record holds; its texts "
                        "share %4 bytes in Windows-1252, and up to here they take %5")
                        .arg(needed)
                        .arg(needed - kRecordLength)
                        .arg(kRecordLength)
                        .arg(textBudget_)
                        .arg(textBytes_),
                    record_, field);
            }
            if (bytes_.size() <= kRecordLength)
                return;
            throw SourceFailure(place(field),
                QCoreApplication::translate("tabulo::authoring",
                    "the record needs %1 bytes up to the end of this field, %2 more than the %3 a record "
                    "holds")
                    .arg(bytes_.size())
                    .arg(bytes_.size() - kRecordLength)
                    .arg(kRecordLength),
                record_, field);
        }

        int record_;
        QString where_;
        qint64 textBudget_;
        QByteArray bytes_;
        qint64 textBytes_ = 0;
    };

} // namespace

QByteArray fileInfoRecord(int record, const FileInfoRecord& info)
{
    // Three byte counts and ExtraNumber: 8 bytes; the three texts share the other 211.
    RecordWriter out(record, QStringLiteral("fileInfo record %1").arg(record), kRecordLength - 8);
    out.text(QStringLiteral("AuthorName"), info.AuthorName);
    out.text(QStringLiteral("CreatedOn"), info.CreatedOn);
    out.fixed(QStringLiteral("ExtraNumber"), tbfwrite::int16(info.ExtraNumber));
    out.text(QStringLiteral("ExtraText"), info.ExtraText);
    return out.bytes();
}

QByteArray cellRecord(int cell, const ElementRecord& r, const QByteArray& symbolPayload)
{
    // Hidden, the colours, HideProperties and nine byte counts take 30 bytes, the Symbol its code and
    // payload (a text Symbol: code and byte count, its characters sharing the budget).
    const qint64 symbolFixed = r.Symbol.type() == VarType::String ? 4
        : symbolPayload.isEmpty()                                 ? tbfwrite::tagged(r.Symbol).size()
                                                                  : 2 + symbolPayload.size();
    RecordWriter out(recordOfCell(cell), cellPlace(cell), kRecordLength - 30 - symbolFixed);
    out.fixed(QStringLiteral("Hidden"), tbfwrite::int16(r.Hidden));
    out.tagged(QStringLiteral("Symbol"), { r.Symbol, symbolPayload });
    out.fixed(QStringLiteral("ForeColor"), tbfwrite::int32(r.ForeColor));
    out.fixed(QStringLiteral("BackColor"), tbfwrite::int32(r.BackColor));
    out.text(QStringLiteral("QuickInfo"), r.QuickInfo);
    out.fixed(QStringLiteral("HideProperties"), tbfwrite::int16(r.HideProperties));
    for (int row = 1; row <= kPropertyRows; ++row)
        out.text(dataName(row), r.Data(row));
    return out.bytes();
}

QByteArray buildFile(const TableSource& table)
{
    QByteArray file;
    file.reserve(kFileLength);

    RecordWriter header(1, QStringLiteral("record 1"), 0);
    header.tagged(QStringLiteral("header"), table.header);
    file += header.finish();

    for (int record = 2; record <= 3; ++record)
        file += tbfwrite::padRecord(fileInfoRecord(record, table.infoRecord(record)), record);
    for (int cell = 1; cell <= kCellCount; ++cell)
        file += tbfwrite::padRecord(cellRecord(cell, table.cells(cell), table.symbolPayload(cell)), recordOfCell(cell));
    return file;
}

} // namespace tabulo::authoring
