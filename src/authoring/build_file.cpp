#include "build_file.h"

#include "win1252.h"

#include <QCoreApplication>
#include <algorithm>

namespace tabulo::authoring {

// ---------------------------------------------------------------------------------------------------
// Bytes out

namespace {

    // The characters of a text, a surrogate pair counted once.
    qint64 characters(const QString& text)
    {
        qint64 count = text.size();
        for (qsizetype i = 1; i < text.size(); ++i)
            if (text.at(i).isLowSurrogate() && text.at(i - 1).isHighSurrogate())
                --count;
        return count;
    }

    // What the caption takes outside the texts' share: its type code, and its byte count or payload.
    qint64 symbolFixedBytes(const ElementRecord& r, const QByteArray& symbolPayload)
    {
        if (r.Symbol.type() == VarType::String)
            return kTypeCodeBytes + kTextCountBytes;
        return symbolPayload.isEmpty() ? tbfwrite::tagged(r.Symbol).size() : kTypeCodeBytes + symbolPayload.size();
    }

    // Lays out one record field by field, so that a refusal can name the field that does not fit.
    class RecordWriter {
    public:
        // `room`: what the record's texts share and take in all; nothing shared for a record without
        // a budget of its own (the header).
        RecordWriter(int record, QString where, TextRoom room, TextRefusal::Texts texts = TextRefusal::Texts::Cell)
            : record_(record)
            , where_(std::move(where))
            , room_(room)
            , texts_(texts)
        {
        }

        void fixed(const QString& field, const QByteArray& bytes) { add(field, bytes, 0); }

        void text(const QString& field, const QString& value) { add(field, encodeText(field, value), kTextCountBytes); }

        void tagged(const QString& field, const SourceValue& v)
        {
            QByteArray bytes = tbfwrite::int16(static_cast<Int16>(v.value.type()));
            if (!v.rawPayload.isEmpty()) {
                bytes += v.rawPayload;
                add(field, bytes, 0);
            } else if (v.value.type() == VarType::String) {
                add(field, bytes + encodeText(field, v.value.textPayload()), kTypeCodeBytes + kTextCountBytes);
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
                    SourceFailure failure(place(field),
                        QCoreApplication::translate(
                            "tabulo::authoring", "the character \"%1\" (U+%2) at position %3 has no Windows-1252 form")
                            .arg(one)
                            .arg(QString::number(code, 16).toUpper().rightJustified(4, u'0'))
                            .arg(i + 1),
                        record_, field);
                    failure.text = TextRefusal { TextRefusal::Kind::NoByte, texts_, 0, 0, one, i + 1 };
                    throw failure;
                }
                if (pair)
                    ++i;
            }
            // Far beyond any record, and beyond what a byte count holds: refused here, not by the writer.
            const qsizetype size = toWindows1252(value)->size();
            if (size > 0xFFFF)
                throw tooLong(field,
                    QCoreApplication::translate("tabulo::authoring",
                        "%n bytes in Windows-1252, far more than the %1 a record holds", nullptr, int(size))
                        .arg(kRecordLength),
                    size);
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
            const qint64 budget = room_.shared;
            if (budget > 0 && textBytes_ > budget) {
                const qint64 needed = kRecordLength - budget + textBytes_;
                throw tooLong(field,
                    //: %3 is a number of bytes too (the texts' share, more than 100); where the noun after
                    //: it changes with the number, a unit symbol reads right for any.
                    QCoreApplication::translate("tabulo::authoring",
                        "the record needs at least %n bytes, %1 more than the %2 a record holds; its texts "
                        "share %3 bytes in Windows-1252, and up to here they take %4",
                        nullptr, int(needed))
                        .arg(needed - kRecordLength)
                        .arg(kRecordLength)
                        .arg(budget)
                        .arg(textBytes_),
                    textBytes_);
            }
            if (bytes_.size() <= kRecordLength)
                return;
            throw SourceFailure(place(field),
                QCoreApplication::translate("tabulo::authoring",
                    "the record needs %n bytes up to the end of this field, %1 more than the %2 a record "
                    "holds",
                    nullptr, int(bytes_.size()))
                    .arg(bytes_.size() - kRecordLength)
                    .arg(kRecordLength),
                record_, field);
        }

        // The texts take more than they share: by how much counts every text of the record, those
        // after this field too, so that shortening any of them by that much makes the record fit.
        SourceFailure tooLong(const QString& field, const QString& problem, qint64 takenSoFar) const
        {
            SourceFailure failure(place(field), problem, record_, field);
            const qint64 excess = std::max(room_.used, takenSoFar) - room_.shared;
            failure.text = TextRefusal { TextRefusal::Kind::TooLong, texts_, excess, room_.shared, {}, 0 };
            return failure;
        }

        int record_;
        QString where_;
        TextRoom room_;
        TextRefusal::Texts texts_;
        QByteArray bytes_;
        qint64 textBytes_ = 0;
    };

} // namespace

TextRoom cellTextRoom(const ElementRecord& r, const QByteArray& symbolPayload)
{
    TextRoom room { kRecordLength - kCellFixedBytes - symbolFixedBytes(r, symbolPayload), 0 };
    if (r.Symbol.type() == VarType::String)
        room.used += characters(r.Symbol.textPayload());
    room.used += characters(r.QuickInfo);
    for (int row = 1; row <= kPropertyRows; ++row)
        room.used += characters(r.Data(row));
    return room;
}

TextRoom fileInfoTextRoom(const FileInfoRecord& info)
{
    return { kRecordLength - kFileInfoFixedBytes,
        characters(info.AuthorName) + characters(info.CreatedOn) + characters(info.ExtraText) };
}

QByteArray fileInfoRecord(int record, const FileInfoRecord& info)
{
    RecordWriter out(record, fileInfoPlace(record), fileInfoTextRoom(info), TextRefusal::Texts::ByLine);
    out.text(QStringLiteral("AuthorName"), info.AuthorName);
    out.text(QStringLiteral("CreatedOn"), info.CreatedOn);
    out.fixed(QStringLiteral("ExtraNumber"), tbfwrite::int16(info.ExtraNumber));
    out.text(QStringLiteral("ExtraText"), info.ExtraText);
    return out.bytes();
}

QByteArray cellRecord(int cell, const ElementRecord& r, const QByteArray& symbolPayload)
{
    RecordWriter out(recordOfCell(cell), cellPlace(cell), cellTextRoom(r, symbolPayload),
        r.Symbol.type() == VarType::String ? TextRefusal::Texts::CellWithTextCaption : TextRefusal::Texts::Cell);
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

    RecordWriter header(1, QStringLiteral("record 1"), {});
    header.tagged(QStringLiteral("header"), table.header);
    file += header.finish();

    for (int record = 2; record <= 3; ++record)
        file += tbfwrite::padRecord(fileInfoRecord(record, table.infoRecord(record)), record);
    for (int cell = 1; cell <= kCellCount; ++cell)
        file += tbfwrite::padRecord(cellRecord(cell, table.cells(cell), table.symbolPayload(cell)), recordOfCell(cell));
    return file;
}

} // namespace tabulo::authoring
