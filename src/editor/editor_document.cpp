/*
 * Holds the edited table, its file's name and disk stamp, and an undo stack through which every
 * change passes. Edits from editCells, replaceCells, moveCells and editByLine build the content
 * before and after, check the new content with the library's own record encoders (cellProblem,
 * infoProblem), and push an undo command only when all of it passes. Each command's redo and undo
 * write back through setContents, setInfo or setTable, which keep the cached record sizes current
 * and emit the change signals. Typing commands carry the current typing session; endTyping starts
 * a new one, so that only keystrokes of one session in one field merge.
 */
#include "editor_document.h"

#include "build_file.h"
#include "byte_named_file.h"
#include "check.h"
#include "csv_source.h"
#include "file_name.h"
#include "grid_geometry.h"
#include "json_source.h"
#include "mod_elements.h"
#include "records.h"
#include "stand_in.h"
#include "stored_color.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMap>
#include <QSet>

namespace tabulo::editor {

namespace {

    // Commands of one typing session in one field merge; every other command stands alone.
    constexpr int kTypingId = 1;

    // Why the viewer would refuse a record: the field (as the file names it), the reason located in
    // the file's terms, the reason alone, and for a text that cannot be stored, the numbers.
    struct Problem {
        QString field;
        // Used unchanged by refusal() and so by the messages readFile and openTable throw.
        QString located;
        QString reason;
        // Set only when the library reports a text it cannot store; cellRefusalInWords takes a
        // different wording for it.
        std::optional<authoring::TextRefusal> text;
    };

    // Why the viewer would refuse the cell; nothing when it would show it. The record's layout is the
    // library's, so that the budget here and in the saved file are one.
    std::optional<Problem> cellProblem(int index, const CellContent& c)
    {
        // Encoding the record first catches a record past its budget or a character with no byte.
        // The later decoding checks run only on a record that encodes.
        try {
            authoring::cellRecord(index, c.record, c.symbolPayload);
        } catch (const authoring::SourceFailure& failure) {
            return Problem { failure.field, failure.message(), failure.problem, failure.text };
        }
        // Runs one decoding step; a Failure becomes a Problem placed as "<cell place>, <field>:
        // <message>" with no TextRefusal, so it is worded by the field's label alone.
        const auto check = [index](const QString& field, const std::function<void()>& step) -> std::optional<Problem> {
            try {
                step();
            } catch (const Failure& failure) {
                return Problem { field,
                    authoring::cellPlace(index) + QStringLiteral(", ") + field + QStringLiteral(": ")
                        + failure.message(),
                    failure.message(), std::nullopt };
            }
            return std::nullopt;
        };
        // The viewer's own order: the caption, then the background, then the text colour.
        if (auto why = check(QStringLiteral("Symbol"), [&c] { c.record.Symbol.toText(); }))
            return why;
        if (auto why = check(QStringLiteral("BackColor"), [&c] { decodeColor(c.record.BackColor); }))
            return why;
        return check(QStringLiteral("ForeColor"), [&c] { decodeColor(c.record.ForeColor); });
    }

    // Records 2 and 3 (the by-line) through the same encoder that writes them; nothing when they
    // encode.
    std::optional<Problem> infoProblem(int record, const FileInfoRecord& info)
    {
        try {
            authoring::fileInfoRecord(record, info);
        } catch (const authoring::SourceFailure& failure) {
            return Problem { failure.field, failure.message(), failure.problem, failure.text };
        }
        return std::nullopt;
    }

    bool isTextField(Field field)
    {
        // The upper bound dataField(kPropertyRows + 1) is exclusive, so every data row from 1 to
        // kPropertyRows counts as text, and no field after the data rows does.
        return field == Field::Caption || field == Field::Kind || field == Field::QuickInfo
            || (field >= Field::Data && field < dataField(kPropertyRows + 1));
    }

    // The refusal of a changed cell in the author's words. A text too long is the edited field's,
    // whichever field the file's layout reaches first past the limit; in a change of whole cells (a
    // paste, a move) it is the cell's. Several cells add the cell's name.
    QString cellRefusalInWords(
        const Problem& problem, Field edited, const ElementRecord& before, int index, bool several)
    {
        // Named from the record passed in, not from what the document holds now.
        const QString cell = plainCellName(before, index);
        // With one cell and a field edit, "Quick info"; with several cells or a change of whole
        // cells, "Quick info of Fe".
        const auto ofCell = [&](const QString& field) {
            return several || edited == Field::Cells ? EditorDocument::tr("%1 of %2").arg(field, cell) : field;
        };
        // No TextRefusal: a decoding failure or another refusal, named by the file field that
        // failed.
        if (!problem.text)
            return EditorDocument::tr("%1: %2").arg(ofCell(labelOfFileField(problem.field)), problem.reason);
        // A character with no byte belongs to the field that holds it, so that field is named, not
        // the edited one.
        if (problem.text->kind == authoring::TextRefusal::Kind::NoByte)
            return refusalInWords(ofCell(labelOfFileField(problem.field)), *problem.text);
        // An edit of a non-text field (a colour, a flag, whole cells) that overflows the shared
        // texts is blamed on the cell, named on its own.
        if (!isTextField(edited))
            return refusalInWords(cell, *problem.text);
        // A Kind edit that overflows is labelled as the Caption.
        return refusalInWords(ofCell(fieldLabel(edited == Field::Kind ? Field::Caption : edited)), *problem.text);
    }

    // One step over a list of cells: their contents before and after, written back whole by undo
    // and redo.
    class CellsCommand : public QUndoCommand {
    public:
        CellsCommand(EditorDocument* document, QList<int> cells, QList<CellContent> before, QList<CellContent> after,
            Field field, int session, const QString& text)
            : QUndoCommand(text)
            , document_(document)
            , cells_(std::move(cells))
            , before_(std::move(before))
            , after_(std::move(after))
            , field_(field)
            , session_(session)
        {
        }

        // A typing step takes the shared id so QUndoStack offers the next push to mergeWith; -1 is
        // Qt's id for a command that never merges.
        int id() const override { return session_ >= 0 ? kTypingId : -1; }

        bool mergeWith(const QUndoCommand* other) override
        {
            const auto* next = dynamic_cast<const CellsCommand*>(other);
            // Merges only a command of the same session, the same field and the very same cells in
            // the same order.
            if (!next || next->session_ != session_ || next->field_ != field_ || next->cells_ != cells_)
                return false;
            // The merged step keeps the oldest before and takes the newest after. Typing that ends
            // where it began leaves an obsolete step, which QUndoStack drops.
            after_ = next->after_;
            setObsolete(after_ == before_);
            return true;
        }

        void undo() override
        {
            document_->setContents(cells_, before_);
            // Keys typed after an Undo start a step of their own instead of merging into the step
            // below.
            document_->endTyping();
        }

        void redo() override
        {
            document_->setContents(cells_, after_);
            // QUndoStack::push calls redo once; skipping endTyping on that call keeps the session
            // open so the next keystroke merges. A later Redo from the menu ends the session.
            if (!first_)
                document_->endTyping();
            first_ = false;
        }

    private:
        EditorDocument* document_;
        QList<int> cells_;
        QList<CellContent> before_;
        QList<CellContent> after_;
        Field field_;
        int session_;
        bool first_ = true;
    };

    // The by-line's two info records as one step, merged like CellsCommand except that there are
    // no cells to compare.
    class ByLineCommand : public QUndoCommand {
    public:
        using Info = std::array<FileInfoRecord, 2>;
        ByLineCommand(EditorDocument* document, Info before, Info after, Field field, int session, const QString& text)
            : QUndoCommand(text)
            , document_(document)
            , before_(std::move(before))
            , after_(std::move(after))
            , field_(field)
            , session_(session)
        {
        }

        int id() const override { return session_ >= 0 ? kTypingId : -1; }

        bool mergeWith(const QUndoCommand* other) override
        {
            const auto* next = dynamic_cast<const ByLineCommand*>(other);
            if (!next || next->session_ != session_ || next->field_ != field_)
                return false;
            after_ = next->after_;
            setObsolete(after_ == before_);
            return true;
        }

        void undo() override
        {
            document_->setInfo(before_);
            document_->endTyping();
        }

        void redo() override
        {
            document_->setInfo(after_);
            if (!first_)
                document_->endTyping();
            first_ = false;
        }

    private:
        EditorDocument* document_;
        Info before_;
        Info after_;
        Field field_;
        int session_;
        bool first_ = true;
    };

    // Reload: the whole table, the one before and the file's.
    class TableCommand : public QUndoCommand {
    public:
        // No id, so a Reload never merges with typing before or after it.
        TableCommand(EditorDocument* document, TableSource before, TableSource after, const QString& text)
            : QUndoCommand(text)
            , document_(document)
            , before_(std::move(before))
            , after_(std::move(after))
        {
        }
        // setTable keeps the file name, the disk stamp and the undo stack; only the content and
        // the signals change.
        void undo() override { document_->setTable(before_); }
        void redo() override { document_->setTable(after_); }

    private:
        EditorDocument* document_;
        TableSource before_;
        TableSource after_;
    };

} // namespace

// A caption with no text form counts as no caption, so the place name is shown, as in "cell 26
// (grid row 2, column 11)".
QString cellName(const ElementRecord& record, int index)
{
    QString caption;
    try {
        caption = record.Symbol.toText();
    } catch (const Failure&) {
    }
    return EditorDocument::tr("cell %1 (%2)").arg(index).arg(caption.isEmpty() ? placeName(index) : caption);
}

// Trimmed, so a caption of spaces alone reads as the cell's place.
QString plainCellName(const ElementRecord& record, int index)
{
    QString caption;
    try {
        caption = record.Symbol.toText().trimmed();
    } catch (const Failure&) {
    }
    return caption.isEmpty() ? EditorDocument::tr("the cell at %1").arg(placeName(index)) : caption;
}

QString fieldLabel(Field field)
{
    // Data rows map to their topic: dataField(3) is Data + 2, giving propertyTopic(3). The default
    // case labels Field::Cells.
    if (field >= Field::Data && field < dataField(kPropertyRows + 1))
        return propertyTopic(static_cast<int>(field) - static_cast<int>(Field::Data) + 1);
    switch (field) {
    case Field::Caption:
        return EditorDocument::tr("Caption");
    case Field::Kind:
        return EditorDocument::tr("Kind");
    case Field::Hidden:
        return EditorDocument::tr("Hidden");
    case Field::ForeColor:
        return EditorDocument::tr("Text colour");
    case Field::BackColor:
        return EditorDocument::tr("Background colour");
    case Field::QuickInfo:
        return EditorDocument::tr("Quick info");
    case Field::HideProperties:
        return EditorDocument::tr("Properties window");
    case Field::AuthorName:
        return EditorDocument::tr("Author");
    case Field::CreatedOn:
        return EditorDocument::tr("Created on");
    case Field::ExtraNumber:
        return EditorDocument::tr("Extra number");
    case Field::ExtraText:
        return EditorDocument::tr("Extra text");
    default:
        return EditorDocument::tr("Cells");
    }
}

QString labelOfFileField(const QString& name)
{
    static const std::pair<const char*, Field> named[] = {
        { "Symbol", Field::Caption },
        { "QuickInfo", Field::QuickInfo },
        { "ForeColor", Field::ForeColor },
        { "BackColor", Field::BackColor },
        { "Hidden", Field::Hidden },
        { "HideProperties", Field::HideProperties },
        { "AuthorName", Field::AuthorName },
        { "CreatedOn", Field::CreatedOn },
        { "ExtraNumber", Field::ExtraNumber },
        { "ExtraText", Field::ExtraText },
    };
    // Plain fields by their exact file name, then the data rows by the library's own names; any
    // other name is returned as it stands.
    for (const auto& [file, field] : named)
        if (name == QLatin1String(file))
            return fieldLabel(field);
    for (int row = 1; row <= kPropertyRows; ++row)
        if (name == authoring::dataName(row))
            return fieldLabel(dataField(row));
    return name;
}

QString refusalInWords(const QString& subject, const authoring::TextRefusal& refusal)
{
    if (refusal.kind == authoring::TextRefusal::Kind::NoByte) {
        // Offers a storable character close to the refused one when the library knows one.
        const auto near = authoring::storableStandIn(refusal.character);
        return near
            ? EditorDocument::tr("%1: \"%2\" cannot be stored in a table file; use \"%3\".")
                  .arg(subject, refusal.character, *near)
            : EditorDocument::tr("%1: \"%2\" cannot be stored in a table file.").arg(subject, refusal.character);
    }
    // Otherwise the text is too long: the excess and the shared budget take Qt's plural forms
    // through %n, for example "12 characters too many".
    const auto excess = static_cast<int>(refusal.excess);
    const QString tooMany = EditorDocument::tr("%1: %n characters too many.", nullptr, excess).arg(subject);
    const auto shared = static_cast<int>(refusal.shared);
    QString share;
    // Which texts share the budget depends on whether the caption is a text and on whether the
    // record is a cell or the by-line.
    switch (refusal.texts) {
    case authoring::TextRefusal::Texts::CellWithTextCaption:
        share
            = EditorDocument::tr("A cell's caption, quick info and eight texts share %n characters.", nullptr, shared);
        break;
    case authoring::TextRefusal::Texts::Cell:
        share = EditorDocument::tr("A cell's quick info and eight texts share %n characters.", nullptr, shared);
        break;
    case authoring::TextRefusal::Texts::ByLine:
        share = EditorDocument::tr("The by-line's author, date and extra text share %n characters.", nullptr, shared);
        break;
    }
    return tooMany + u' ' + share;
}

// Starts on the blank table; newTable_ starts as true and fileName_ starts empty, so the document
// starts as an unnamed new table.
EditorDocument::EditorDocument(QObject* parent)
    : QObject(parent)
    , table_(blankTable())
{
}

TableSource EditorDocument::blankTable()
{
    // Cells are numbered from 1 to kCellCount.
    TableSource table;
    table.header.value = TaggedValue::text(kHeaderText);
    for (int i = 1; i <= kCellCount; ++i)
        table.cells(i) = resetCell();
    return table;
}

TableSource EditorDocument::bundledTable()
{
    QFile source(QStringLiteral(":/editor/default-table.json"));
    // A resource that cannot be opened falls back to the blank table; its content is taken without
    // refusal().
    if (!source.open(QIODevice::ReadOnly))
        return blankTable();
    return authoring::fromJson(source.readAll());
}

std::optional<QString> EditorDocument::refusal(const TableSource& table)
{
    // The header is checked first and by value, not by encoding.
    if (table.header.value.type() != VarType::String || table.header.value.textPayload() != kHeaderText)
        return tr("record 1, header: %1 (%2)").arg(authoring::describeValue(table.header.value), headerMessage());
    // Record 2 is info[0] and record 3 is info[1]; the first refused record stops the check before
    // any cell is encoded.
    for (int record = 2; record <= 3; ++record)
        if (auto why = infoProblem(record, table.infoRecord(record)))
            return why->located;
    for (int i = 1; i <= kCellCount; ++i)
        if (auto why = cellProblem(i, { table.cells(i), table.symbolPayload(i) }))
            return why->located;
    return std::nullopt;
}

TableSource EditorDocument::readFile(const QString& path)
{
    // The suffix is compared in lower case, so "Table.JSON" reads as a JSON source; any other
    // suffix is treated as a table file.
    const QString suffix = QFileInfo(path).suffix().toLower();
    TableSource table;
    if (suffix == u"csv" || suffix == u"json") {
        QFile file;
        QString reason;
        if (!authoring::openForReading(file, path, reason))
            throw FileFailure(displayFileName(path), reason);
        // Checked against the reported size, then against what was read. Reading one byte past the
        // limit makes a file that grew in between still show as too large.
        authoring::refuseOversizedSource(file.size());
        const QByteArray bytes = file.read(authoring::kMaxSourceBytes + 1);
        authoring::refuseOversizedSource(bytes.size());
        table = suffix == u"csv" ? authoring::fromCsv(bytes) : authoring::fromJson(bytes);
        // A source may hold what no file holds: a record past its budget, a colour the viewer refuses.
        if (auto why = refusal(table))
            throw authoring::SourceFailure(QString(), *why);
    } else {
        // The viewer's own verdict, located at the record, the cell and the field.
        const authoring::CheckReport report = authoring::judgeFile(path);
        // When the viewer refuses the file and the report names no finding, only the report's
        // message is thrown.
        if (report.verdict != authoring::Verdict::Loads) {
            if (!report.refusal)
                throw authoring::SourceFailure(QString(), report.message);
            const authoring::Finding& f = *report.refusal;
            // A finding in a cell record says which cell; one in a header or info record names
            // only the record and the field.
            const QString place = f.cell > 0 ? tr("record %1 (cell %2), %3").arg(f.record).arg(f.cell).arg(f.field)
                                             : tr("record %1, %2").arg(f.record).arg(f.field);
            throw authoring::SourceFailure(place, f.message, f.record, f.field);
        }
        // A file that the viewer's loader takes holds only records that fit and that it shows:
        // checking them again would encode every record once more.
        table = authoring::readTable(authoring::readDataFile(path));
    }
    return table;
}

void EditorDocument::newTable(const TableSource& table)
{
    // Taken without refusal(); the starts the editor offers are expected to load already.
    table_ = table;
    // Every cached size is cleared, since every record may have changed.
    recordBytes_.fill(0);
    table_.info[0] = table_.info[1]; // one by-line, in both records
    fileName_.clear();
    onDisk_ = {};
    // Stays true until the first save or open; while it is set, editByLine mirrors record 3 into
    // record 2.
    newTable_ = true;
    undo_.clear();
    // The new session keeps typing from merging into anything that came before the table.
    endTyping();
    emit tableReplaced();
    emit fileNameChanged();
}

void EditorDocument::openTable(const TableSource& table, const QString& fileName)
{
    // Refused before anything changes, so the current table, name and undo history stay as they
    // were.
    if (auto why = refusal(table))
        throw authoring::SourceFailure(QString(), *why);
    takeTable(table, fileName);
}

void EditorDocument::takeTable(const TableSource& table, const QString& fileName)
{
    table_ = table;
    recordBytes_.fill(0);
    fileName_ = fileName;
    // Cleared here; open and recoverTable set the stamp afterwards.
    onDisk_ = {};
    newTable_ = false;
    undo_.clear();
    endTyping();
    emit tableReplaced();
    emit fileNameChanged();
}

void EditorDocument::open(const QString& path)
{
    const QString name = absoluteFileName(path);
    // Before it is read: a change in between shows as a change on disk, never the other way round.
    const FileStamp onDisk = FileStamp::of(name);
    // readFile has checked the table already; checking means encoding every record.
    takeTable(readFile(name), name);
    // Set after takeTable, which clears it.
    onDisk_ = onDisk;
}

void EditorDocument::recoverTable(
    const TableSource& table, const QString& fileName, bool newTable, const FileStamp& onDisk)
{
    // openTable sets newTable_ to false and clears the stamp, so both are restored from the
    // arguments after it.
    openTable(table, fileName);
    newTable_ = newTable;
    onDisk_ = onDisk;
    // No step to undo, and still nothing saved.
    undo_.resetClean();
}

void EditorDocument::reload()
{
    // Stamped before reading, as in open. readFile throws before anything changes, so a failed
    // reload leaves the table and its steps as they were.
    const FileStamp onDisk = FileStamp::of(fileName_);
    const TableSource read = readFile(fileName_);
    // Ends the session so that typing after an Undo of the reload does not merge into the step
    // below it.
    endTyping();
    undo_.push(new TableCommand(this, table_, read, tr("Reload")));
    // After the push: the reloaded table is the one that matches the file.
    undo_.setClean();
    onDisk_ = onDisk;
}

bool EditorDocument::changedOnDisk() const
{
    const FileStamp now = FileStamp::of(fileName_);
    // A missing file never counts as changed, since nothing on disk would be lost.
    return now.exists && now != onDisk_;
}

int EditorDocument::recordBytes(int index) const
{
    // The array has kCellCount + 1 entries for 1-based cells, so at() throws for an index outside
    // 0 to kCellCount.
    int& known = recordBytes_.at(static_cast<std::size_t>(index));
    if (known == 0) {
        try {
            known = static_cast<int>(
                authoring::cellRecord(index, table_.cells(index), table_.symbolPayload(index)).size());
        } catch (const Failure&) {
            // One byte past the record's length, so a meter shows the record as over its limit.
            // The value stays cached until the cell's texts change.
            known = kRecordLength + 1; // never kept: edits that do not fit are refused
        }
    }
    return known;
}

authoring::TextRoom EditorDocument::textRoom(int index) const
{
    // Counted afresh on each call, with no cache.
    return authoring::cellTextRoom(table_.cells(index), table_.symbolPayload(index));
}

QByteArray EditorDocument::bytes() const { return authoring::buildFile(table_); }

void EditorDocument::save(const QString& path)
{
    // Encoded before the file is opened, so a table that cannot be encoded fails without touching
    // the disk.
    const QByteArray data = bytes();
    const QString name = absoluteFileName(path);
    authoring::AtomicFile file(name);
    // Writes that are short, or that fail to commit, throw with the file's error; the name, the
    // stamp and the clean state change only after a full commit.
    if (!file.open() || file.device().write(data) != data.size() || !file.commit())
        throw FileFailure(displayFileName(name), file.errorString());
    const bool renamed = name != fileName_;
    fileName_ = name;
    onDisk_ = file.committed();
    undo_.setClean();
    // fileNameChanged is emitted only for a new name; saving again under the same name emits
    // nothing.
    if (renamed)
        emit fileNameChanged();
}

std::optional<QString> EditorDocument::editCells(const QList<int>& cells, Field field, const QString& what,
    const std::function<void(CellContent&)>& change, bool typing)
{
    // Cleared on each call, so refusedCell names only the latest refusal.
    refusedCell_ = 0;
    QList<int> changed;
    QList<CellContent> before;
    QList<CellContent> after;
    // `change` edits a copy of each cell. Unchanged cells are left out of the step, and the first
    // refused cell stops the whole edit with nothing pushed.
    for (int i : cells) {
        CellContent now = content(i);
        CellContent next = now;
        change(next);
        if (next == now)
            continue;
        if (auto why = cellProblem(i, next)) {
            refusedCell_ = i;
            // "Several" counts the cells asked for, not the cells changed, so a multi-cell edit
            // that changes one cell still names it.
            return cellRefusalInWords(*why, field, now.record, i, cells.size() > 1);
        }
        changed << i;
        before << now;
        after << next;
    }
    if (changed.isEmpty())
        return std::nullopt;
    // A typing edit carries the current session so that it can merge; any other edit carries -1.
    undo_.push(new CellsCommand(
        this, changed, before, after, field, typing ? typingSession_ : -1, stepName(what, changed, before)));
    return std::nullopt;
}

std::optional<QString> EditorDocument::replaceCells(
    const QList<int>& cells, const QList<CellContent>& contents, const QString& what)
{
    refusedCell_ = 0;
    QList<int> changed;
    QList<CellContent> before;
    QList<CellContent> after;
    // contents pairs with cells by position and must be at least as long.
    for (qsizetype k = 0; k < cells.size(); ++k) {
        const int i = cells.at(k);
        if (contents.at(k) == content(i))
            continue;
        if (auto why = cellProblem(i, contents.at(k))) {
            refusedCell_ = i;
            // Named as it would read: the pasted cell's caption, or where it goes.
            return cellRefusalInWords(*why, Field::Cells, contents.at(k).record, i, cells.size() > 1);
        }
        changed << i;
        before << content(i);
        after << contents.at(k);
    }
    if (changed.isEmpty())
        return std::nullopt;
    undo_.push(new CellsCommand(this, changed, before, after, Field::Cells, -1, stepName(what, changed, before)));
    return std::nullopt;
}

QString EditorDocument::stepName(const QString& what, const QList<int>& cells, const QList<CellContent>& before)
{
    // The cell as it read before the step: "Undo Caption of Fe" while it reads "Zz", and Redo alike.
    return cells.size() == 1 ? tr("%1 of %2").arg(what, plainCellName(before.first().record, cells.first()))
                             : tr("%1 of %n cells", nullptr, int(cells.size())).arg(what);
}

// Example: from [1, 2] to [2, 3]. sourceOf is {2:1, 3:2} and next is {2: cell 1, 3: cell 2}.
// Target 2 is moved itself and skipped. Target 3 walks 3 to 2 to 1, and cell 1 has no source, so
// cell 1 takes cell 3's content. The contents rotate, and nothing is lost.
std::optional<QString> EditorDocument::moveCells(const QList<int>& from, const QList<int>& to)
{
    QHash<int, int> sourceOf; // target cell -> the cell whose content it takes
    for (qsizetype k = 0; k < from.size(); ++k)
        sourceOf.insert(to.at(k), from.at(k));
    QMap<int, CellContent> next;
    for (qsizetype k = 0; k < from.size(); ++k)
        next.insert(to.at(k), content(from.at(k)));
    const QSet<int> moved(from.cbegin(), from.cend());
    for (int target : to) {
        if (moved.contains(target))
            continue;
        // Displaced: back along the move to a cell that is left behind.
        int cell = target;
        while (sourceOf.contains(cell))
            cell = sourceOf.value(cell);
        next.insert(cell, content(target));
    }
    // QMap returns keys in ascending order with their values in the same order, so the pairs stay
    // matched. Cells whose content does not change are dropped by replaceCells.
    return replaceCells(next.keys(), next.values(), tr("Move"));
}

QList<int> EditorDocument::similarCells(const QList<int>& cells) const
{
    // Colours are compared as the stored Int32 values, not as decoded colours.
    QSet<Int32> colors;
    for (int i : cells)
        colors.insert(cell(i).BackColor);
    QList<int> similar;
    for (int i = 1; i <= kCellCount; ++i)
        if (colors.contains(cell(i).BackColor))
            similar << i;
    return similar;
}

std::optional<QString> EditorDocument::editByLine(
    Field field, const QString& what, const std::function<void(FileInfoRecord&)>& change, bool typing)
{
    // Only record 3 (info[1]) is edited. For a new table it is copied into record 2 as well, as
    // newTable keeps them.
    std::array<FileInfoRecord, 2> next = table_.info;
    change(next[1]);
    if (newTable_)
        next[0] = next[1];
    if (next == table_.info)
        return std::nullopt;
    // Both records are checked, since an edit mirrored into record 2 could fail there.
    for (int record = 2; record <= 3; ++record)
        if (auto why = infoProblem(record, next.at(static_cast<std::size_t>(record - 2)))) {
            // Named by the edited field's label, whichever file field failed.
            const QString subject = fieldLabel(field);
            return why->text ? refusalInWords(subject, *why->text) : tr("%1: %2").arg(subject, why->reason);
        }
    undo_.push(new ByLineCommand(this, table_.info, next, field, typing ? typingSession_ : -1, what));
    return std::nullopt;
}

void EditorDocument::setContents(const QList<int>& cells, const QList<CellContent>& contents)
{
    for (qsizetype k = 0; k < cells.size(); ++k) {
        const int i = cells.at(k);
        const CellContent& next = contents.at(k);
        // The numbers (flags, colours) take the same bytes whatever their value: a change of only
        // those, such as a colour for many cells, keeps the sizes counted.
        ElementRecord sized = table_.cells(i);
        // The four numeric fields are copied onto the current record. If it still differs from the
        // new one, a text changed, and the cached size is cleared.
        sized.Hidden = next.record.Hidden;
        sized.ForeColor = next.record.ForeColor;
        sized.BackColor = next.record.BackColor;
        sized.HideProperties = next.record.HideProperties;
        if (sized != next.record || table_.symbolPayload(i) != next.symbolPayload)
            recordBytes_.at(static_cast<std::size_t>(i)) = 0;
        table_.cells(i) = next.record;
        table_.symbolPayload(i) = next.symbolPayload;
    }
    // Emitted with the cells in the order given, after every one of them has been written.
    emit cellsChanged(cells);
}

void EditorDocument::setInfo(const std::array<FileInfoRecord, 2>& info)
{
    // Signals only the by-line; no record sizes are cached for it.
    table_.info = info;
    emit byLineChanged();
}

void EditorDocument::setTable(const TableSource& table)
{
    table_ = table;
    // Every cell is reported changed, with no tableReplaced: the undo history stays.
    recordBytes_.fill(0);
    QList<int> all;
    for (int i = 1; i <= kCellCount; ++i)
        all << i;
    emit cellsChanged(all);
    emit byLineChanged();
}

} // namespace tabulo::editor
