/*
 * CellPanel is a form that shows the grid's selected cells and changes them, each change one
 * EditorDocument::editCells step that names its field. refresh reads each field's shared value
 * with common(): a field shows the value every selected cell has, or "Mixed" when they differ. An
 * edit the document refuses beeps, puts the field back to the cells' values and shows a message
 * under the field. For text a table file cannot hold, it may also offer the nearest characters.
 * Several pieces of state tie this together: updating_ keeps refresh's own writes from being taken
 * as edits, pending_ keeps a caption being typed from being overwritten, and noteField_ and
 * messageField_ say which field the note widget sits under and which one the message is about.
 */
#include "cell_panel.h"

#include "caption_kind.h"
#include "contrast.h"
#include "editor_dialogs.h"
#include "editor_grid.h"
#include "failure.h"
#include "field_accessible.h"
#include "hidden_from_readers.h"
#include "labelled_combo_box.h"
#include "palette_color.h"
#include "stand_in.h"
#include "stored_color.h"
#include "win1252.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QUndoStack>
#include <QVBoxLayout>
#include <algorithm>
#include <limits>

namespace tabulo::editor {

namespace {

    // What a field shows when the selected cells differ in it.
    QString mixed() { return CellPanel::tr("Mixed"); }

    // The one value every selected cell shares, or nothing when they differ.
    template <typename T, typename Get>
    std::optional<T> common(const EditorDocument& doc, const QList<int>& cells, Get get)
    {
        // Empty at the start, so the first cell sets the value and each later cell must equal it;
        // captions "A", "A", "B" end at the third cell with nothing. An empty selection also gives
        // nothing, so every field then reads as mixed.
        std::optional<T> value;
        for (int i : cells) {
            const T v = get(doc.content(i));
            if (value && !(*value == v))
                return std::nullopt;
            value = v;
        }
        return value;
    }

    // A caption whose value cannot be shown as text, where toText throws Failure, reads as empty
    // both in the field and when kindChosen parses it again.
    QString captionText(const TaggedValue& v)
    {
        try {
            return v.toText();
        } catch (const Failure&) {
            return QString();
        }
    }

    // "#FF0000"; a system colour by its name, "Window Text": its shade is the desktop's, not a value.
    QString colorName(Int32 stored)
    {
        // A stored value decodeColor cannot read gives an empty name, and the button then shows
        // only its swatch.
        try {
            const CellColor c = decodeColor(stored);
            if (c.kind == CellColor::Kind::Rgb)
                return QColor(c.red, c.green, c.blue).name().toUpper();
            return shownSystemColorName(c.systemIndex);
        } catch (const Failure&) {
            return QString();
        }
    }

    // Red goes in the low byte, green in the next and blue in the third, with the top byte zero;
    // QColor(255, 0, 0) stores as 255. The top bit stays clear, unlike the system colours built in
    // the menu as 0x80000000 plus an index.
    Int32 storedRgb(const QColor& c)
    {
        return static_cast<Int32>(static_cast<quint32>(c.red()) | (static_cast<quint32>(c.green()) << 8)
            | (static_cast<quint32>(c.blue()) << 16));
    }

    Int32& colorField(CellContent& c, Field field)
    {
        return field == Field::ForeColor ? c.record.ForeColor : c.record.BackColor;
    }

    // The index into properties_'s items: 0 is "Show", True is "Hide", and any other value is
    // "Leave as it is".
    int propertiesIndex(Int16 value) { return value == 0 ? 0 : value == True ? 1 : 2; }

    // The text is written only when it differs, so a refresh that changes nothing keeps the cursor
    // and the field's own undo, and sends the plain text box no textChanged.
    void setEditorText(QWidget* editor, const QString& text)
    {
        if (auto* line = qobject_cast<QLineEdit*>(editor)) {
            if (line->text() != text) {
                line->setText(text);
                if (!line->hasFocus())
                    line->setCursorPosition(0); // a long text shows its start
            }
        } else if (auto* box = qobject_cast<QPlainTextEdit*>(editor)) {
            if (box->toPlainText() != text)
                box->setPlainText(text);
        }
    }

    void setPlaceholder(QWidget* editor, const QString& text)
    {
        if (auto* line = qobject_cast<QLineEdit*>(editor))
            line->setPlaceholderText(text);
        else if (auto* box = qobject_cast<QPlainTextEdit*>(editor))
            box->setPlaceholderText(text);
    }

    // A screen reader is told of every description set, the same one again too.
    void describe(QWidget* w, const QString& text)
    {
        // refresh calls this after every change; comparing first keeps an unchanged description
        // from being set, and so announced, again.
        if (w->accessibleDescription() != text)
            w->setAccessibleDescription(text);
    }

    QString editorText(QWidget* editor)
    {
        if (auto* line = qobject_cast<QLineEdit*>(editor))
            return line->text();
        // Any editor that is not a line edit is taken to be the plain text box, the only other
        // kind of text field the panel makes.
        return static_cast<QPlainTextEdit*>(editor)->toPlainText();
    }

} // namespace

// Down and F4 open the colour menu, as they open a combo box's list; every other key goes to
// QToolButton.
void ColorButton::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Down || event->key() == Qt::Key_F4) {
        showMenu();
        return;
    }
    QToolButton::keyPressEvent(event);
}

CellPanel::CellPanel(EditorDocument& document, EditorGrid& grid, EditorDialogs& dialogs, QWidget* parent)
    : QWidget(parent)
    , document_(document)
    , grid_(grid)
    , dialogs_(dialogs)
{
    setObjectName(QStringLiteral("cellPanel"));
    auto* form = new QFormLayout(this);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    // Each control is named exactly as its label reads.
    const auto row = [this, form](const QString& label, QWidget* field, const char* name) {
        field->setObjectName(QLatin1String(name));
        // A copy, because QString::remove changes the string in place, and the label must keep its
        // '&' for the mnemonic; "&Caption" is named "Caption".
        QString shown = label;
        field->setAccessibleName(shown.remove(u'&'));
        auto* tag = new QLabel(label, this);
        tag->setBuddy(field);
        form->addRow(tag, field);
    };

    caption_ = new QLineEdit(this);
    row(tr("&Caption"), caption_, "caption");
    connect(caption_, &QLineEdit::textEdited, this, &CellPanel::captionEdited);

    installLabelledComboAccessibility();
    kind_ = new LabelledComboBox(this);
    // Each item carries its VarType as an int, which refresh finds with findData and kindChosen
    // reads back.
    for (const CaptionKind& kind : captionKinds())
        kind_->addItem(kindName(kind.type), static_cast<int>(kind.type));
    // Shown when the current index is -1, which refresh sets when the selected cells differ in
    // kind.
    kind_->setPlaceholderText(mixed());
    row(tr("&Kind"), kind_, "kind");
    connect(kind_, &QComboBox::activated, this, &CellPanel::kindChosen);

    // Alt+H is the Help menu's.
    hidden_ = new QCheckBox(tr("Hi&dden"), this);
    hidden_->setObjectName(QStringLiteral("hidden"));
    hidden_->setAccessibleName(hidden_->text().remove(u'&'));
    // No label: the check box carries its own text.
    form->addRow(QString(), hidden_);
    connect(hidden_, &QCheckBox::clicked, this, &CellPanel::hiddenClicked);

    // The button's main part opens the colour dialog; its arrow opens a menu with the same dialog
    // and the system colours.
    const auto colorButton = [this](Field field) {
        auto* button = new ColorButton(this);
        button->setPopupMode(QToolButton::MenuButtonPopup);
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        button->setFocusPolicy(Qt::StrongFocus);
        auto* menu = new QMenu(button);
        QAction* choose = menu->addAction(tr("Choose Colour..."));
        connect(choose, &QAction::triggered, this, [this, field] { chooseColor(field); });
        QMenu* system = menu->addMenu(tr("System Colour"));
        // Only the system colours marked as shown are listed; each is stored as the top bit plus
        // its index, which setColor writes unchanged.
        for (int index = 0; index <= kLastSystemColor; ++index) {
            if (!kSystemColorNames.at(static_cast<std::size_t>(index)).shown)
                continue;
            const auto stored = static_cast<Int32>(0x80000000u | static_cast<quint32>(index));
            QAction* action = system->addAction(shownSystemColorName(index));
            action->setObjectName(QStringLiteral("system_%1").arg(index));
            QPixmap swatch(16, 16);
            // The swatch is drawn once, with the panel's palette as it is when the panel is made.
            swatch.fill(toQColor(stored, palette()));
            action->setIcon(QIcon(swatch));
            connect(action, &QAction::triggered, this, [this, field, stored] { setColor(field, stored); });
        }
        button->setMenu(menu);
        connect(button, &QToolButton::clicked, this, [this, field] { chooseColor(field); });
        return button;
    };
    fore_ = colorButton(Field::ForeColor);
    row(tr("&Text colour"), fore_, "textColour");
    back_ = colorButton(Field::BackColor);
    row(tr("&Background colour"), back_, "backgroundColour");
    contrast_ = new QLabel(this);
    contrast_->setObjectName(QStringLiteral("contrast"));
    // Named by its label; what it reads, the ratio, is its description (updateContrast).
    contrast_->setAccessibleName(tr("Contrast"));
    form->addRow(tr("Contrast"), contrast_);

    quickInfo_ = new QLineEdit(this);
    row(tr("&Quick info"), quickInfo_, "quickInfo");
    connect(quickInfo_, &QLineEdit::textEdited, this,
        [this](const QString& text) { textEdited(Field::QuickInfo, quickInfo_, text); });

    properties_ = new LabelledComboBox(this);
    properties_->addItems({ tr("Show"), tr("Hide"), tr("Leave as it is") });
    properties_->setPlaceholderText(mixed());
    row(tr("&Properties window"), properties_, "propertiesWindow");
    connect(properties_, &QComboBox::activated, this, &CellPanel::propertiesChosen);

    // Every property row but the last gets a single-line field; the last gets a text box four
    // lines tall.
    for (int r = 1; r <= kPropertyRows; ++r) {
        QWidget* editor = nullptr;
        const Field field = dataField(r);
        if (r < kPropertyRows) {
            auto* line = new QLineEdit(this);
            connect(line, &QLineEdit::textEdited, this,
                [this, field, line](const QString& text) { textEdited(field, line, text); });
            editor = line;
        } else {
            auto* box = new QPlainTextEdit(this);
            box->setTabChangesFocus(true);
            box->setFixedHeight(box->fontMetrics().lineSpacing() * 4 + 10);
            // textChanged also fires when refresh or takeStandIns sets the text, so updating_ lets
            // only the author's typing through; the line edits use textEdited, which fires only on
            // typing.
            connect(box, &QPlainTextEdit::textChanged, this, [this, field, box] {
                if (!updating_)
                    textEdited(field, box, box->toPlainText());
            });
            editor = box;
        }
        // The editor of property row r is kept at r - 1.
        data_.at(static_cast<std::size_t>(r - 1)) = editor;
        row(propertyTopic(r), editor, QStringLiteral("data_%1").arg(r).toLatin1());
    }

    // The characters the selected cells' texts share, and how many they take.
    meter_ = new QProgressBar(this);
    meter_->setTextVisible(true);
    row(tr("Room"), meter_, "textRoom");
    // Each text field's description says the room left: the bar's value, read after every key, would
    // only interrupt.
    hideFromScreenReaders(meter_);

    // Under the field being edited: the room it has, why an edit was not taken, and for a character a
    // table file cannot hold, the offer of the nearest one. Only the offer takes the keyboard, next
    // after the field.
    note_ = new QWidget(this);
    note_->setObjectName(QStringLiteral("note"));
    auto* lines = new QVBoxLayout(note_);
    lines->setContentsMargins(0, 0, 0, 0);
    lines->setSpacing(2);
    room_ = new QLabel(note_);
    room_->setObjectName(QStringLiteral("roomLeft"));
    room_->setTextFormat(Qt::PlainText);
    room_->setForegroundRole(QPalette::PlaceholderText);
    lines->addWidget(room_);
    message_ = new QLabel(note_);
    message_->setObjectName(QStringLiteral("panelMessage"));
    message_->setWordWrap(true);
    message_->setTextFormat(Qt::PlainText);
    message_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    message_->setContentsMargins(4, 2, 4, 2);
    lines->addWidget(message_);
    standIn_ = new QPushButton(note_);
    standIn_->setObjectName(QStringLiteral("useStandIn"));
    standIn_->hide();
    connect(standIn_, &QPushButton::clicked, this, &CellPanel::takeStandIns);
    lines->addWidget(standIn_, 0, Qt::AlignLeft);
    lines->addStretch(1); // a row taller than its lines keeps them up against the field
    message_->hide();
    note_->hide();
    // Each refusal, a repeated one too, shows the message inverted a moment.
    flash_ = new QTimer(this);
    flash_->setSingleShot(true);
    flash_->setInterval(400);
    connect(flash_, &QTimer::timeout, this, [this] { paintMessage(false); });
    paintMessage(false);

    // The typing run ends first, and pending_ is dropped so that refresh fills the caption from
    // the newly selected cells.
    connect(&grid_, &EditorGrid::selectionChanged, this, [this] {
        document_.endTyping();
        pending_ = nullptr;
        clearMessage();
        refresh();
    });
    // A change of the cells refreshes the fields but keeps any message; a replaced table drops the
    // message and the caption being typed as well.
    connect(&document_, &EditorDocument::cellsChanged, this, [this] { refresh(); });
    connect(&document_, &EditorDocument::tableReplaced, this, [this] {
        pending_ = nullptr;
        clearMessage();
        refresh();
    });
    // An undo or a redo changes what a refusal was about.
    connect(document_.undoStack(), &QUndoStack::indexChanged, this, [this] { clearMessage(); });
    // Every focus change in the application arrives here; focusChanged ignores the ones outside
    // the panel.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { focusChanged(now); });
    refresh();
}

void CellPanel::refresh()
{
    const QList<int> cells = grid_.selection();
    // Set for the whole refresh, so the plain text box's textChanged, fired by setPlainText, is
    // not taken as an edit.
    updating_ = true;
    const auto showText = [this, &cells](QWidget* editor, const std::function<QString(const CellContent&)>& get) {
        if (editor == pending_ && editor->hasFocus())
            return; // keeps what the author is typing until it reads as the kind
        const auto value = common<QString>(document_, cells, get);
        // "Mixed" shows as the placeholder only when the cells differ, and the field is then
        // empty.
        setPlaceholder(editor, value ? QString() : mixed());
        setEditorText(editor, value.value_or(QString()));
    };
    showText(caption_, [](const CellContent& c) { return captionText(c.record.Symbol); });
    showText(quickInfo_, [](const CellContent& c) { return c.record.QuickInfo; });
    for (int r = 1; r <= kPropertyRows; ++r)
        showText(dataEdit(r), [r](const CellContent& c) { return c.record.Data(r); });

    const auto kind = common<int>(document_, cells, [](const CellContent& c) { return int(c.record.Symbol.type()); });
    // -1 leaves the box empty, showing its "Mixed" placeholder.
    kind_->setCurrentIndex(kind ? kind_->findData(*kind) : -1);

    // A cell counts as hidden only when every bit of Hidden is set; Hidden 1 gives ~1 = -2 and
    // reads as shown.
    const auto hidden = common<bool>(
        document_, cells, [](const CellContent& c) { return static_cast<Int16>(~c.record.Hidden) == 0; });
    // Three states only when the cells differ; hiddenClicked takes the partly checked state as
    // hide.
    hidden_->setTristate(!hidden);
    hidden_->setCheckState(!hidden ? Qt::PartiallyChecked : *hidden ? Qt::Checked : Qt::Unchecked);
    describe(hidden_, hidden ? QString() : mixed());

    const auto props
        = common<int>(document_, cells, [](const CellContent& c) { return propertiesIndex(c.record.HideProperties); });
    // -1 when the cells differ, showing the placeholder.
    properties_->setCurrentIndex(props.value_or(-1));

    updateColorButton(fore_, Field::ForeColor);
    updateColorButton(back_, Field::BackColor);
    // This must come before the loop below, which reads the contrast label's text and description.
    updateContrast();
    // Each colour button says its colour and the contrast it makes, where the eye finds both.
    for (ColorButton* button : { fore_, back_ }) {
        const QString said = contrast_->text().isEmpty()
            ? button->text()
            : tr("%1, contrast %2").arg(button->text(), contrast_->accessibleDescription());
        describe(button, said);
    }
    updateMeter();
    updateRoom();
    updating_ = false;
}

void CellPanel::updateColorButton(ColorButton* button, Field field)
{
    // Nothing when the cells differ; the button then gets a clear swatch and "Mixed".
    const auto value = common<Int32>(document_, grid_.selection(),
        [field](const CellContent& c) { return field == Field::ForeColor ? c.record.ForeColor : c.record.BackColor; });
    QPixmap swatch(24, 16);
    if (value) {
        swatch.fill(toQColor(*value, palette()));
        QPainter p(&swatch);
        p.setPen(Qt::black);
        p.drawRect(swatch.rect().adjusted(0, 0, -1, -1));
    } else {
        swatch.fill(Qt::transparent);
    }
    button->setIcon(QIcon(swatch));
    button->setIconSize(swatch.size());
    button->setText(value ? colorName(*value) : mixed());
}

void CellPanel::updateContrast()
{
    const QList<int> cells = grid_.selection();
    // Both colours must match across the cells; if either differs, no ratio can be given.
    const auto pair = common<std::pair<Int32, Int32>>(document_, cells, [](const CellContent& c) {
        return std::pair { c.record.ForeColor, c.record.BackColor };
    });
    if (!pair) {
        contrast_->setText(mixed());
        describe(contrast_, mixed());
        return;
    }
    try {
        // toQColor may throw Failure; the label is then cleared, and each colour button's
        // description falls back to its own text.
        const QColor fore = toQColor(pair->first, palette());
        const QColor back = toQColor(pair->second, palette());
        const double ratio = contrastRatio(
            Rgb { fore.red(), fore.green(), fore.blue() }, Rgb { back.red(), back.green(), back.blue() });
        // One decimal place: a ratio of 4.5 reads "4.5 : 1".
        QString text = QStringLiteral("%1 : 1").arg(ratio, 0, 'f', 1);
        if (ratio < kMinimumContrast)
            text += tr(", less than %1 : 1: hard to read").arg(kMinimumContrast, 0, 'f', 1);
        contrast_->setText(text);
        describe(contrast_, text);
    } catch (const Failure&) {
        contrast_->clear();
        describe(contrast_, {});
    }
}

void CellPanel::updateMeter()
{
    // The fullest of the selected cells: the one an edit of them all runs out of room in first.
    const QList<int> cells = grid_.selection();
    authoring::TextRoom fullest { 1, 0 };
    for (int i : cells) {
        const authoring::TextRoom room = document_.textRoom(i);
        // The test on used lets the first cell replace the starting value; with no cells selected,
        // the meter keeps it.
        if (room.left() < fullest.left() || fullest.used == 0)
            fullest = room;
    }
    meter_->setRange(0, static_cast<int>(fullest.shared));
    // Clamped so that a cell using more than its share shows a full bar and not more.
    meter_->setValue(static_cast<int>(std::clamp<qint64>(fullest.used, 0, fullest.shared)));
    // The noun goes with the room, the second number.
    const auto shared = static_cast<int>(fullest.shared);
    // %n is the share and takes the plural, %1 the used count: "10 of 255 characters used".
    const QString text = cells.size() == 1 ? tr("%1 of %n characters used", nullptr, shared).arg(fullest.used)
                                           : tr("up to %1 of %n characters used", nullptr, shared).arg(fullest.used);
    meter_->setFormat(text);
    meter_->setAccessibleDescription(text);
}

// Empty when the field is not a text field, when it is the caption and any selected caption is not
// a string, or when nothing is selected.
QString CellPanel::roomText(QWidget* field) const
{
    const QList<int> cells = grid_.selection();
    // A caption that is no text (a number, a date) takes none of the room.
    const bool counts
        = field && isTextField(field) && (field != caption_ || std::all_of(cells.cbegin(), cells.cend(), [this](int i) {
              return document_.cell(i).Symbol.type() == VarType::String;
          }));
    if (!counts || cells.isEmpty())
        return {};
    // The least room left of the selected cells; a negative count is shown as 0.
    qint64 left = std::numeric_limits<qint64>::max();
    for (int i : cells)
        left = std::min(left, document_.textRoom(i).left());
    const auto n = static_cast<int>(std::max<qint64>(left, 0));
    return cells.size() == 1 ? tr("%n characters left in this cell", nullptr, n)
                             : tr("%n characters left in the fullest cell", nullptr, n);
}

void CellPanel::updateRoom()
{
    // noteField_ is the field the note sits under, or null, and then the text is empty and the
    // label is hidden.
    const QString text = roomText(noteField_);
    room_->setText(text);
    room_->setVisible(!text.isEmpty());
    updateNotes();
}

void CellPanel::updateNotes()
{
    // A field's note is the message, only for the field it is about, then its room, joined by a
    // space.
    const auto note = [this](QWidget* field) {
        QStringList parts;
        if (field == messageField_ && !message_->text().isEmpty())
            parts << message_->text();
        if (const QString room = roomText(field); !room.isEmpty())
            parts << room;
        return parts.join(QStringLiteral(" "));
    };
    // Only the single-line fields get a note here; the text box gets its room as its description
    // in focusChanged.
    for (QWidget* field : textFields())
        if (auto* line = qobject_cast<QLineEdit*>(field))
            setFieldNote(line, note(field));
}

QList<QWidget*> CellPanel::textFields() const
{
    QList<QWidget*> fields { caption_, quickInfo_ };
    for (QWidget* w : data_)
        fields << w;
    return fields;
}

// Inverted shows the base colour on a dark red background, with the background filled; otherwise
// dark red text on the panel's window colour.
void CellPanel::paintMessage(bool inverted)
{
    QPalette p = palette();
    const QColor warning(0xA0, 0x00, 0x00);
    p.setColor(QPalette::WindowText, inverted ? p.color(QPalette::Base) : warning);
    p.setColor(QPalette::Window, inverted ? warning : p.color(QPalette::Window));
    message_->setPalette(p);
    message_->setAutoFillBackground(inverted);
}

bool CellPanel::isTextField(QWidget* w) const
{
    if (w == caption_ || w == quickInfo_)
        return true;
    return std::find(data_.cbegin(), data_.cend(), w) != data_.cend();
}

void CellPanel::focusChanged(QWidget* now)
{
    // Another of the panel's fields: a message about the one before no longer applies.
    if (!now || (now != this && !isAncestorOf(now)))
        return;
    if (messageField_ && now != messageField_ && now != message_ && now != standIn_)
        clearMessage();
    // A text field takes the note under it.
    if (isTextField(now)) {
        placeNote(now);
        updateRoom();
        // A field of several lines has its room in its description as the author enters it; told
        // now, before the reader hears of the focus, it is read with the field and not again.
        if (auto* box = qobject_cast<QPlainTextEdit*>(now))
            describe(box, room_->text());
    } else if (!messageField_) {
        placeNote(nullptr);
    }
}

void CellPanel::placeNote(QWidget* field)
{
    // Already under this field, or already hidden for null: nothing to move.
    if (field == noteField_)
        return;
    auto* form = static_cast<QFormLayout*>(layout());
    int row = -1;
    QFormLayout::ItemRole role {};
    form->getWidgetPosition(note_, &row, &role);
    if (row >= 0) {
        // The layout's items go; the note itself stays, to be put back elsewhere.
        const QFormLayout::TakeRowResult taken = form->takeRow(row);
        delete taken.labelItem;
        delete taken.fieldItem;
    }
    noteField_ = field;
    if (!field) {
        note_->hide();
        return;
    }
    // The field's row is looked up after the note's row is gone, so row + 1 is just below the
    // field.
    form->getWidgetPosition(field, &row, &role);
    form->insertRow(row + 1, static_cast<QWidget*>(nullptr), note_);
    note_->show();
}

void CellPanel::showMessage(QWidget* field, const QString& text)
{
    // The note moves under the field first, so the message and the room appear together there.
    placeNote(field);
    updateRoom();
    // Set before updateNotes, which puts the message only into this field's note.
    messageField_ = field;
    message_->setText(text);
    message_->show();
    // An offer for the text refused before no longer applies.
    standIn_->hide();
    offered_.clear();
    updateNotes();
    // Said once, by the window's announcer; the field's description keeps it for a reader that asks.
    emit refused(text);
    paintMessage(true);
    flash_->start();
    // Wholly in sight, the panel scrolled as far as it needs.
    QTimer::singleShot(0, this, [this] {
        for (QWidget* w = parentWidget(); w; w = w->parentWidget())
            if (auto* scroll = qobject_cast<QScrollArea*>(w)) {
                scroll->ensureWidgetVisible(note_, 0, 0);
                break;
            }
    });
}

void CellPanel::refuse(QWidget* field, const QString& why)
{
    showMessage(field, why);
    // Dropping pending_ lets refresh overwrite even the focused caption.
    pending_ = nullptr;
    refresh(); // the field goes back to the cells' values
}

void CellPanel::clearMessage()
{
    // Nothing is shown, so nothing is cleared, and the note stays where it is.
    if (!messageField_)
        return;
    messageField_ = nullptr;
    message_->clear();
    message_->hide();
    standIn_->hide();
    offered_.clear();
    flash_->stop();
    paintMessage(false);
    QWidget* focused = QApplication::focusWidget();
    // The note goes under the focused text field, else stays under the text field it was under,
    // else hides.
    placeNote(
        focused && isTextField(focused) ? focused : (noteField_ && isTextField(noteField_) ? noteField_ : nullptr));
    updateRoom();
}

void CellPanel::offerStandIns(QWidget* field, const QString& refused)
{
    const auto near = authoring::withStandIns(refused);
    if (!near || *near == refused)
        return;
    // The button names the stand-in when there is one kind of character to replace, as the message
    // does; several are replaced alike.
    QStringList standIns;
    for (qsizetype i = 0; i < refused.size(); ++i) {
        const bool pair
            = refused.at(i).isHighSurrogate() && i + 1 < refused.size() && refused.at(i + 1).isLowSurrogate();
        const QString one = refused.mid(i, pair ? 2 : 1);
        if (!toWindows1252(one) && !standIns.contains(one))
            standIns << one;
        if (pair)
            ++i;
    }
    offered_ = *near;
    standIn_->setText(standIns.size() == 1 ? tr("Use \"%1\"").arg(*authoring::storableStandIn(standIns.first()))
                                           : tr("Use the nearest characters"));
    standIn_->setAccessibleDescription(tr("Puts the nearest characters a table file holds into %1")
                                           .arg(field == caption_ ? tr("the caption") : field->accessibleName()));
    standIn_->show();
    // Next after the field for the keyboard.
    setTabOrder(field, standIn_);
}

void CellPanel::takeStandIns()
{
    // Copied before clearMessage, which empties offered_ and messageField_.
    QWidget* field = messageField_;
    const QString text = offered_;
    if (!field || text.isEmpty())
        return;
    clearMessage();
    field->setFocus();
    // The field's own signal is kept from editing; the edit is made once, below, for the field the
    // message was about.
    updating_ = true;
    setEditorText(field, text);
    updating_ = false;
    if (field == caption_)
        captionEdited(text);
    else if (field == quickInfo_)
        textEdited(Field::QuickInfo, field, text);
    else
        for (int r = 1; r <= kPropertyRows; ++r)
            if (field == dataEdit(r))
                textEdited(dataField(r), field, text);
}

void CellPanel::captionEdited(const QString& text)
{
    const QList<int> cells = grid_.selection();
    // Each cell keeps its kind: the text must read as every one of them.
    QHash<int, TaggedValue> values;
    // The text is parsed once for each kind among the cells, keyed by VarType, and each cell takes
    // its kind's value.
    for (int i : cells) {
        const VarType type = document_.cell(i).Symbol.type();
        if (values.contains(int(type)))
            continue;
        auto parsed = parseCaption(type, text);
        if (auto* why = std::get_if<QString>(&parsed)) {
            // Kept in the field, so that the author can go on typing; the cells keep their caption.
            pending_ = caption_;
            showMessage(caption_, tr("Not a caption of kind %1: %2").arg(kindName(type), *why));
            return;
        }
        values.insert(int(type), std::get<TaggedValue>(parsed));
    }
    const auto why = document_.editCells(
        cells, Field::Caption, tr("Caption"),
        [&values](CellContent& c) {
            c.record.Symbol = values.value(int(c.record.Symbol.type()));
            // The caption's payload is cleared along with the new value.
            c.symbolPayload.clear();
        },
        true);
    if (why) {
        dialogs_.beep();
        refuse(caption_, *why);
        return offerStandIns(caption_, text);
    }
    // Accepted: the field follows the cells again.
    pending_ = nullptr;
    clearMessage();
}

void CellPanel::kindChosen(int index)
{
    const auto type = static_cast<VarType>(kind_->itemData(index).toInt());
    const QList<int> cells = grid_.selection();
    QHash<int, TaggedValue> values;
    // The first cell whose caption does not read as the new kind refuses the whole change, naming
    // that cell.
    for (int i : cells) {
        // The caption as it reads now, read again as the new kind.
        auto parsed = parseCaption(type, captionText(document_.cell(i).Symbol));
        if (auto* why = std::get_if<QString>(&parsed))
            return refuse(kind_,
                tr("%1 cannot be of kind %2: %3").arg(plainCellName(document_.cell(i), i), kindName(type), *why));
        values.insert(i, std::get<TaggedValue>(parsed));
    }
    // k walks the cells in the list's order, so it matches each cell with its value only if
    // editCells visits them in that order.
    int k = 0;
    const auto why = document_.editCells(cells, Field::Kind, tr("Kind"), [&](CellContent& c) {
        const TaggedValue next = values.value(cells.at(k++));
        // A cell that already has this kind keeps its caption and payload as they are.
        if (next.type() != c.record.Symbol.type()) {
            c.record.Symbol = next;
            c.symbolPayload.clear();
        }
    });
    if (why)
        return refuse(kind_, *why);
    clearMessage();
}

void CellPanel::hiddenClicked()
{
    // Checked and partly checked both hide.
    const bool hide = hidden_->checkState() != Qt::Unchecked;
    const auto why
        = document_.editCells(grid_.selection(), Field::Hidden, hide ? tr("Hide") : tr("Show"), [hide](CellContent& c) {
              // Only cells whose state changes are written, so a hidden cell keeps its stored
              // value.
              const bool hidden = static_cast<Int16>(~c.record.Hidden) == 0;
              if (hidden != hide)
                  c.record.Hidden = hide ? True : False;
          });
    if (why)
        return refuse(hidden_, *why);
    clearMessage();
    // Refreshed so that the box, tristate included, matches the cells even when no cell changed.
    refresh();
}

void CellPanel::propertiesChosen(int index)
{
    const auto why = document_.editCells(
        grid_.selection(), Field::HideProperties, tr("Properties window"), [index](CellContent& c) {
            Int16& v = c.record.HideProperties;
            if (index == 0)
                v = 0;
            else if (index == 1)
                v = True;
            else if (v == 0 || v == True)
                v = 1; // leave the window as it is; another such value of the file is kept
        });
    if (why)
        return refuse(properties_, *why);
    clearMessage();
}

void CellPanel::textEdited(Field field, QWidget* editor, const QString& text)
{
    // The property row of a data field, counted from Field::Data: Field::Data itself is row 1. It
    // is not used for quick info.
    const int row = static_cast<int>(field) - static_cast<int>(Field::Data) + 1;
    const QString what = field == Field::QuickInfo ? tr("Quick info") : propertyTopic(row);
    const auto why = document_.editCells(
        grid_.selection(), field, what,
        [field, row, &text](CellContent& c) {
            if (field == Field::QuickInfo)
                c.record.QuickInfo = text;
            else
                c.record.Data(row) = text;
        },
        true);
    if (why) {
        // Refused whole, a typed key and a pasted text alike: the field goes back to what the cells
        // hold, the cursor where the author was typing.
        dialogs_.beep();
        // The cursor is read before refuse puts the cells' text back into the field.
        int cursor = 0;
        if (auto* line = qobject_cast<QLineEdit*>(editor))
            cursor = line->cursorPosition();
        else
            cursor = static_cast<QPlainTextEdit*>(editor)->textCursor().position();
        refuse(editor, *why);
        // How much the refused text had grown: typing "x" into "abc" at 2 gives "abxc" with the
        // cursor at 3; once "abc" is back, grown is 1 and the cursor returns to 2.
        const qsizetype grown = text.size() - editorText(editor).size();
        updating_ = true;
        const int back = std::max(0, cursor - static_cast<int>(std::max<qsizetype>(grown, 0)));
        if (auto* line = qobject_cast<QLineEdit*>(editor)) {
            line->setCursorPosition(back);
        } else {
            auto* box = static_cast<QPlainTextEdit*>(editor);
            QTextCursor c = box->textCursor();
            // Clamped to the text put back, which may be shorter than the place the cursor was.
            c.setPosition(std::min(back, static_cast<int>(box->toPlainText().size())));
            box->setTextCursor(c);
        }
        updating_ = false;
        offerStandIns(editor, text);
        return;
    }
    clearMessage();
}

void CellPanel::chooseColor(Field field)
{
    const QList<int> cells = grid_.selection();
    const auto value = common<Int32>(document_, cells,
        [field](const CellContent& c) { return field == Field::ForeColor ? c.record.ForeColor : c.record.BackColor; });
    // White when the cells differ, or when their colour cannot be read.
    QColor initial = Qt::white;
    try {
        if (value)
            initial = toQColor(*value, palette());
    } catch (const Failure&) {
    }
    const auto chosen = dialogs_.chooseColor(
        window(), initial, field == Field::ForeColor ? tr("Text Colour") : tr("Background Colour"));
    // A cancelled dialog changes nothing; a chosen colour is stored as plain RGB.
    if (chosen)
        setColor(field, storedRgb(*chosen));
}

void CellPanel::setColor(Field field, Int32 stored)
{
    // One step for every selected cell; a refusal is shown under the button for that colour.
    const auto why = document_.editCells(grid_.selection(), field,
        field == Field::ForeColor ? tr("Text colour") : tr("Background colour"),
        [field, stored](CellContent& c) { colorField(c, field) = stored; });
    if (why)
        return refuse(field == Field::ForeColor ? fore_ : back_, *why);
    clearMessage();
}

} // namespace tabulo::editor
