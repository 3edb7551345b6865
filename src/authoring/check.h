#pragma once

#include "display.h"
#include "table_source.h"
#include "tagged_value.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace tabulo::authoring {

// Stands in for the message box: remembers which messages the loader showed.
class CapturedBoxes : public MessageBoxService {
public:
    int showMessage(const QString& text, int code, const QString& title) override;
    QStringList shown;
};

// What the viewer makes of a file.
enum class Verdict {
    Loads,
    WrongHeader, // the file lacks the TBF 1.0 header
    Refused, // any other refusal
};

// What a finding is about. A refusal says in its message why the viewer refuses the file; the others
// are the checks' findings about a file that loads, and carry the facts that each program words in
// its own way: tbftool in the file's terms, the editor in its author's.
enum class FindingKind {
    Refusal,
    LowContrast, // a caption that contrasts too little with its background: the colours and the ratio
    ForeignCharacter, // a text holds a character Windows-1252 has none for: the character
    EmptyQuickInfo, // a visible cell with a caption and no quick info
    EmptyCell, // a visible cell whose caption, quick info and eight texts are all empty
    HiddenWithTexts, // a hidden cell that still holds a quick info or texts
    SameCaption, // a caption an earlier visible cell already shows: all the cells that show it
    NearlyFull, // a note: a record with hardly any room left, and the bytes it takes
};

// One thing a check found, located in the file: where a refused file goes wrong, or a warning about a
// file that loads.
struct Finding {
    int record = 0; // 1-based record number
    int cell = 0; // 0 for records 1 to 3
    QString field; // the field's name in the file: "Symbol", "QuickInfo", "Data(2)", "AuthorName"
    QString message; // for a refusal, what is wrong there
    qint64 offset = -1; // for a refusal, where the field starts in the file
    QString caption; // for a warning, the cell's caption as the window shows it
    // A note tells of something that is not wrong yet: a record with hardly any room left.
    bool note = false;
    FindingKind kind = FindingKind::Refusal;

    // The facts, as the kind has them.
    int propertyRow = 0; // ForeignCharacter in one of the eight texts: its row, 1 to 8
    char32_t character = 0; // ForeignCharacter
    Int32 foreColor = 0; // LowContrast, as the file holds them
    Int32 backColor = 0;
    double ratio = 0; // LowContrast: from 1 to less than kMinimumContrast
    QList<int> cells {}; // SameCaption: every visible cell showing the caption, in cell order
    int bytesUsed = 0; // NearlyFull: of the record's kRecordLength
};

struct CheckReport {
    Verdict verdict = Verdict::Loads;
    QString message; // the viewer's message, empty when the file loads
    std::optional<Finding> refusal; // for a refused file, when it could be located
    QList<Finding> warnings; // for a file that loads, notes among them
    bool hasWarnings() const;
    int visibleCells = 0;
    QString byLine;
};

// Loads `path` with the viewer's own loader against stand-in windows and judges it as the viewer
// does. FileFailure passes when the file cannot be opened.
CheckReport checkFile(const QString& path);
// The same verdict, without the warnings: all that one needs before opening a file.
CheckReport judgeFile(const QString& path);

// A record with no more than this many of its bytes left is reported as nearly full.
inline constexpr int kNearlyFullBytes = 10;

// The warnings about a table the viewer loads, each located at its record, cell and field, in the
// order of the records: a caption that contrasts less than 4.5 : 1 with its background, a text with a
// character Windows-1252 has none for, a visible cell with an empty quick info (or empty altogether), a
// hidden cell that still holds texts, a caption another visible cell already shows (one finding for each
// cell after the first); and notes of records nearly full. checkFile judges a file that loads with it, and
// the editor the table being edited: the rules live here alone, the wording with each program.
QList<Finding> checkTable(const TableSource& table);

// Where and why a file that the loader refused was refused; nothing when it cannot be located.
std::optional<Finding> locateRefusal(const QString& path, Verdict verdict);

// The property topic of row 1..8, as the properties window labels it.
QString topicName(int row);

// A tagged value in words: "text \"He\"", "16-bit integer 12", "null".
QString describeValue(const TaggedValue& value);

} // namespace tabulo::authoring
