#pragma once

// The whole content of a data file as an author edits it: what the JSON and CSV sources hold and what
// buildFile writes. It holds exactly the bytes the reader reads; the unread tail of each record is not kept.

#include "failure.h"
#include "records.h"
#include "tbf_format.h"

#include <QByteArray>
#include <QString>
#include <array>
#include <optional>
#include <utility>

namespace tabulo::authoring {

// A tagged value as the file holds it. `rawPayload` keeps the payload bytes of a floating-point kind
// whose value JSON numbers cannot carry (NaN, infinities, negative zero); empty otherwise.
struct SourceValue {
    TaggedValue value;
    QByteArray rawPayload;
};

struct TableSource {
    SourceValue header;
    std::array<FileInfoRecord, 2> info; // records 2 and 3
    IndexedArray<ElementRecord, 1, kCellCount> cells;
    IndexedArray<QByteArray, 1, kCellCount> symbolPayload; // rawPayload of each cell's Symbol

    const FileInfoRecord& infoRecord(int record) const { return info.at(static_cast<std::size_t>(record - 2)); }
    FileInfoRecord& infoRecord(int record) { return info.at(static_cast<std::size_t>(record - 2)); }
};

// Why a record's texts cannot be stored, in numbers rather than words, so that tbftool and the editor
// each say it in their own terms.
struct TextRefusal {
    enum class Kind {
        TooLong, // the texts take more characters than they share
        NoByte, // a character the file's encoding has no byte for
    };
    // Whose texts share the record.
    enum class Texts {
        CellWithTextCaption, // a cell's caption, quick info and eight property texts
        Cell, // a cell whose caption is a number, a date...: its quick info and eight property texts
        ByLine, // the author, the date and the extra text
    };
    Kind kind = Kind::TooLong;
    Texts texts = Texts::CellWithTextCaption;
    qint64 excess = 0; // TooLong: how many characters the record's texts take beyond `shared`
    qint64 shared = 0; // TooLong: the characters the record's texts share
    QString character; // NoByte: the first such character (a surrogate pair stays whole)
    qsizetype position = 0; // NoByte: its place in the field's text, from 1
};

// A source the tool cannot use: bad JSON or CSV, a missing or mistyped field, a record that does not fit.
// `place` names where ("cell 26 (record 29), QuickInfo"), `problem` what is wrong there. A refusal of
// buildFile also names the record and the field, so that a reader can point at them in its own terms,
// and, for a text that cannot be stored, says why in numbers (`text`).
class SourceFailure : public Failure {
public:
    SourceFailure(const QString& place, const QString& problem, int record = 0, const QString& field = {})
        : Failure(place.isEmpty() ? problem : place + QStringLiteral(": ") + problem)
        , place(place)
        , problem(problem)
        , record(record)
        , field(field)
    {
    }
    QString place;
    QString problem;
    int record; // 1-based; 0 when the failure is not about one record's bytes
    QString field; // "QuickInfo", "Data(3)", "header", ...
    std::optional<TextRefusal> text;
    int line = 0; // a CSV source's line; 0 when not known
};

inline int recordOfCell(int cell) { return cell + kFirstElementRecord - 1; }
// "cell 26 (record 29)"
QString cellPlace(int cell);

// Where the file information of `record` (2 or 3) stands in a table's source: "record 2 in fileInfo".
QString fileInfoPlace(int record);

// A source bigger than this is refused without being parsed, and a reader need read no further: a complete
// table's source takes about 60 kB.
inline constexpr qint64 kMaxSourceBytes = 4 * 1024 * 1024;
// Throws SourceFailure for a source of more than kMaxSourceBytes; the JSON and CSV readers call it first.
void refuseOversizedSource(qint64 size);

// "Data(3)": the name of a property text in places and messages.
QString dataName(int row);

// Pieces that the JSON and the CSV source share.
// "0x7FC00000": the IEEE bits of a raw floating-point payload, most significant digit first.
QString bitsText(const QByteArray& rawPayload);
// A floating-point value (type 4, 5 or 7) from the text of its IEEE bits, as bitsText writes it.
SourceValue floatFromBits(VarType type, const QString& text, const QString& where);
// A floating-point value (type 4, 5 or 7) from a number; refuses a single beyond its range.
SourceValue floatFromNumber(VarType type, double value, const QString& where);
// A whole-number value (type 2, 3, 6 or 11), refusing one beyond the kind's range (wholeRange).
SourceValue integerValue(VarType type, qint64 value, const QString& where);
// Whether a value of this kind is written as a floating-point number.
bool isFloatKind(VarType type);

// The first kFileLength bytes of a data file, opened as the viewer opens it (FileFailure when it
// cannot be). Bytes past the end are not there; TbfImage reads them as zero.
QByteArray readDataFile(const QString& path);

// Reads every record of `bytes` as the viewer's reader does. Throws FormatFailure for the first
// record, in the reader's order, that cannot be read.
TableSource readTable(const QByteArray& bytes);

} // namespace tabulo::authoring
