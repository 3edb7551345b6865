#pragma once

// The table being edited, its file, and every change to it as a step on an undo stack.

#include "build_file.h"
#include "byte_named_file.h"
#include "table_source.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QUndoStack>
#include <array>
#include <functional>
#include <optional>

namespace tabulo::editor {

using authoring::FileStamp;
using authoring::TableSource;

// A cell's content as the record holds it: the record and, for a floating-point caption whose value
// JSON cannot carry, its raw payload.
struct CellContent {
    ElementRecord record;
    QByteArray symbolPayload;
    friend bool operator==(const CellContent&, const CellContent&) = default;
};

// What an edit changes; typing into one field merges into one step while the field keeps the focus.
enum class Field {
    Caption,
    Kind,
    Hidden,
    ForeColor,
    BackColor,
    QuickInfo,
    HideProperties,
    Data, // + row - 1
    AuthorName = Data + kPropertyRows,
    CreatedOn,
    ExtraNumber,
    ExtraText,
    Cells, // the whole content of cells: a paste, a cut, a move
};
inline Field dataField(int row) { return static_cast<Field>(static_cast<int>(Field::Data) + row - 1); }

class EditorDocument : public QObject {
    Q_OBJECT
public:
    explicit EditorDocument(QObject* parent = nullptr);

    // The viewer's starting table: every cell reset, no by-line.
    static TableSource blankTable();
    // The periodic table that ships with the program.
    static TableSource bundledTable();
    // A .tbf file, or a .csv or .json source, read through the library. Throws Failure with a located
    // message for a file that cannot be read or that the viewer would refuse.
    static TableSource readFile(const QString& path);
    // Why the viewer would refuse the table (a header it does not know, a caption with no text form,
    // a colour it cannot show, a record that does not fit), located; nothing when it would not.
    static std::optional<QString> refusal(const TableSource& table);

    // Starts afresh: a new table has no file, and its by-line goes into records 2 and 3 alike.
    void newTable(const TableSource& table);
    // Takes an opened table; throws SourceFailure when the viewer would refuse it.
    void openTable(const TableSource& table, const QString& fileName);
    // Reads the file (readFile) and takes it, under its name from the root (absoluteFileName): the
    // name means the same file wherever the editor goes on or starts again.
    void open(const QString& path);
    // Takes a table kept from an editor that ended without saving it: named and new as it was there,
    // and unsaved; `onDisk` is its file as that editor last read or wrote it. Throws SourceFailure when
    // the viewer would refuse it.
    void recoverTable(const TableSource& table, const QString& fileName, bool newTable, const FileStamp& onDisk = {});
    // Reads the table's file again, as one step: Undo brings back the table as it was before, unsaved
    // changes and all. The document is then as the file is. Throws Failure as readFile does.
    void reload();

    const TableSource& table() const { return table_; }
    const ElementRecord& cell(int index) const { return table_.cells(index); }
    CellContent content(int index) const { return { table_.cells(index), table_.symbolPayload(index) }; }
    const FileInfoRecord& byLineInfo() const { return table_.infoRecord(3); }
    QString fileName() const { return fileName_; }
    // The file as this document last read or wrote it; and whether it has changed on disk since (another
    // program wrote or replaced it). A file that is gone has nothing to lose.
    FileStamp diskStamp() const { return onDisk_; }
    bool changedOnDisk() const;
    bool isNewTable() const { return newTable_; }
    bool isModified() const { return !undo_.isClean(); }
    QUndoStack* undoStack() { return &undo_; }

    // The bytes the cell's record takes of its 219.
    int recordBytes(int index) const;
    // The characters the cell's texts share and take.
    authoring::TextRoom textRoom(int index) const;
    // The cell whose content the last refused editCells, replaceCells or moveCells named; 0 for none.
    int refusedCell() const { return refusedCell_; }

    // The file's bytes, as Save writes them.
    QByteArray bytes() const;
    // Writes the file atomically, keeping an existing file's permissions; the document then names it
    // (from the root) and is unmodified. Throws FileFailure.
    void save(const QString& path);

    // Changes the cells as one step, named "<what> of Fe" or "<what> of 3 cells". `change` edits each
    // cell's content; when any changed cell would be one the viewer refuses, or would not fit its
    // record, nothing changes and the reason comes back in the author's words, naming the field being
    // edited (and the cell, when there are several). An edit that changes nothing adds no step.
    std::optional<QString> editCells(const QList<int>& cells, Field field, const QString& what,
        const std::function<void(CellContent&)>& change, bool typing = false);
    // Gives each cell its own new content as one step, refused as editCells is, naming the cell.
    std::optional<QString> replaceCells(
        const QList<int>& cells, const QList<CellContent>& contents, const QString& what);
    // Moves the content of cells `from` to cells `to` (the same count, pairwise) as one step. What
    // stood in a target cell that is not moved itself goes to the cells left behind, so that nothing
    // is lost: where the two overlap, they swap.
    std::optional<QString> moveCells(const QList<int>& from, const QList<int>& to);
    // Every cell whose background colour is one of these cells' colours, in cell order.
    QList<int> similarCells(const QList<int>& cells) const;

    // The by-line (record 3, and record 2 too for a new table), the same way; `what` names the step.
    std::optional<QString> editByLine(
        Field field, const QString& what, const std::function<void(FileInfoRecord&)>& change, bool typing = false);
    // Typing that follows starts a step of its own.
    void endTyping() { ++typingSession_; }
    int typingSession() const { return typingSession_; }

    // For the undo commands.
    void setContents(const QList<int>& cells, const QList<CellContent>& contents);
    void setInfo(const std::array<FileInfoRecord, 2>& info);
    void setTable(const TableSource& table);

signals:
    void cellsChanged(const QList<int>& cells);
    void byLineChanged();
    void tableReplaced(); // new, open
    void fileNameChanged();

private:
    void takeTable(const TableSource& table, const QString& fileName);
    // "Quick info of Fe", "Paste of 3 cells": what the Edit menu's Undo and Redo name.
    static QString stepName(const QString& what, const QList<int>& cells, const QList<CellContent>& before);

    TableSource table_;
    QString fileName_;
    FileStamp onDisk_;
    bool newTable_ = true;
    int typingSession_ = 0;
    int refusedCell_ = 0;
    QUndoStack undo_;
    // Each cell's record size once counted (0: not yet). The meter asks for every selected cell after
    // every change, and counting means encoding the whole record.
    mutable std::array<int, kCellCount + 1> recordBytes_ {};
};

// "cell 26 (Fe)", or "cell 26 (grid row 2, column 11)" for a cell with no caption.
QString cellName(const ElementRecord& record, int index);
// The cell as an author knows it: its caption ("Fe"), or its place in plain words ("the cell at grid
// row 2, column 11") when it has none.
QString plainCellName(const ElementRecord& record, int index);
// A field as the panels label it: "Caption", "Quick info", "Additional Comments", "Author".
QString fieldLabel(Field field);
// The same, from the field's name in the file ("QuickInfo", "Data(8)", "AuthorName").
QString labelOfFileField(const QString& name);

// A text that cannot be stored, in the editor's words, about `subject` ("Quick info", "Quick info of
// Fe"): "Quick info: 12 characters too many. A cell's caption, quick info and eight texts share 185
// characters."; "Quick info: "≈" cannot be stored in a table file; use "~"."
QString refusalInWords(const QString& subject, const authoring::TextRefusal& refusal);

} // namespace tabulo::editor
