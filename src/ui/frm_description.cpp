#include "frm_description.h"

#include "fixed_dialog.h"
#include "fonts.h"
#include "frm_table.h"
#include "grid_geometry.h"
#include "hidden_from_readers.h"
#include "mod_elements.h"
#include "ui_text.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace tabulo {

namespace {
    constexpr int kRowTop = 8;
    constexpr int kRowPitch = 24;
    constexpr QRect kTopicRect { -8, 0, 137, 17 }; // starts 8 pixels left of the client area
    constexpr QRect kEntryRect { 136, 0, 289, 21 };
    constexpr int kCommentsHeight = 73;
    constexpr QRect kByLineRect { 8, 256, 345, 17 };
    constexpr QRect kNastyRect { 352, 288, 26, 9 }; // below the client area: never seen
    // Tab index of each row's box; the first stop in a fresh window is row 6.
    constexpr std::array<int, kPropertyRows> kEntryTabIndex { 14, 13, 12, 11, 10, 8, 15, 9 };
    constexpr int kCommentsRow = 8;
    const char* const kRowProperty = "row";
    const char* const kTagProperty = "Tag";
} // namespace

const std::array<QString, kPropertyRows> FrmDescription::kInitialTexts {
    QStringLiteral(QT_TRANSLATE_NOOP("tabulo::FrmDescription", "<Atomic Number> / <Name>")),
    QStringLiteral(QT_TRANSLATE_NOOP("tabulo::FrmDescription", "<Relative Atomic Mass>")),
    QStringLiteral(QT_TRANSLATE_NOOP("tabulo::FrmDescription", "<Melt> / <Boil> (<Freeze>)")),
    QStringLiteral(QT_TRANSLATE_NOOP("tabulo::FrmDescription", "<Shell> / <Orbital>")),
    QStringLiteral(QT_TRANSLATE_NOOP("tabulo::FrmDescription", "<Specific Gravity>")),
    QStringLiteral(QT_TRANSLATE_NOOP("tabulo::FrmDescription", "<Discoverer>, <Year>")),
    QStringLiteral(QT_TRANSLATE_NOOP("tabulo::FrmDescription", "<Isotopes>")),
    QStringLiteral(QT_TRANSLATE_NOOP("tabulo::FrmDescription", "<Additional Comments>\r\n")),
};

FrmDescription::FrmDescription(WindowManager& manager, QObject* parent)
    : ManagedWindow(manager, parent)
{
}

void FrmDescription::attach(ModElements& module, FrmTable& table, ManagedWindow* about)
{
    module_ = &module;
    table_ = &table;
    about_ = about;
    setOwner(table);
    connect(&table, &FrmTable::zoomChanged, this, &FrmDescription::followTable);
    connect(&table, &FrmTable::placesRestored, this, &FrmDescription::restorePlace);
    connect(&table, &FrmTable::cellReachedByKey, this, &FrmDescription::keepClearOf);
}

void FrmDescription::setZoom(int percent)
{
    if (percent == zoom_ || !isLoaded())
        return;
    zoom_ = percent;
    layOut(loadedWidget());
    resizeInPlace(scaledSize(kClientSize, zoom_));
}

PropertiesPlace FrmDescription::bestPlace() const
{
    PropertiesSurroundings around;
    table_->describeSurroundings(around);
    around.size = [](int percent) { return scaledSize(kClientSize, percent); };
    // Before it is first shown the window has no frame yet; the table window's is the nearest guess.
    around.frame = frameMargins().isNull() ? table_->frameMargins() : frameMargins();
    around.home = kPlaceOnScreen;
    around.moved = userPlace();
    return placeProperties(around);
}

void FrmDescription::followTable()
{
    // A window that is not loaded is placed as it loads.
    if (isLoaded())
        moveToBestPlace();
}

void FrmDescription::moveToBestPlace()
{
    const PropertiesPlace place = bestPlace();
    if (userPlace()) {
        setZoom(place.zoom); // the user's place stays the corner that later steps start from
        return;
    }
    zoom_ = place.zoom;
    layOut(loadedWidget());
    placeAt(place.topLeft, scaledSize(kClientSize, zoom_));
}

void FrmDescription::restorePlace()
{
    if (!isLoaded())
        return;
    zoom_ = kActualSize;
    layOut(loadedWidget());
    placeAt(kPlaceOnScreen, kClientSize);
}

void FrmDescription::keepClearOf(int index)
{
    if (!isVisible() || userPlace())
        return;
    const QWidget* window = loadedWidget();
    const QRect outer = window->geometry().marginsAdded(frameMargins());
    if (outer.intersects(table_->cellOnScreen(index)))
        moveToBestPlace();
}

void FrmDescription::layOut(QWidget* window)
{
    // The layout at actual size, scaled; real fonts of the scaled size.
    window->setFont(zoomedFont(font_, zoom_));
    for (int i = 1; i <= kPropertyRows; ++i) {
        const auto slot = static_cast<std::size_t>(i);
        const int top = kRowTop + kRowPitch * (i - 1);
        topics_.at(slot)->setGeometry(scaledRect(kTopicRect.translated(0, top), zoom_));
        const QRect entry = i == kCommentsRow ? QRect(kEntryRect.left(), top, kEntryRect.width(), kCommentsHeight)
                                              : kEntryRect.translated(0, top);
        entries_.at(slot)->setGeometry(scaledRect(entry, zoom_));
    }
    byLine_->setGeometry(scaledRect(kByLineRect, zoom_));
    nasty_->setGeometry(scaledRect(kNastyRect, zoom_));
}

QWidget* FrmDescription::createWidget()
{
    // A tool window: fixed dialog frame, close box, no task-bar button; it belongs to the table
    // window (attach).
    // Loaded at actual size at its own place; onLoad moves it on while the table is zoomed.
    zoom_ = kActualSize;
    auto* window = new FixedDialog(Qt::Tool, kClientSize, kPlaceOnScreen);
    window->setWindowTitle(uiText("tabulo::FrmDescription", kCaption));
    QStringList captions;
    for (int i = 1; i <= kPropertyRows; ++i)
        captions << propertyTopic(i) + QStringLiteral(" :");
    // The labels start 8 pixels left of the window: a caption must fit the 128 pixels left of their
    // right edge.
    font_ = fittedDefaultFont(captions, kTopicRect.right(), kTopicRect.height());

    for (int i = 1; i <= kPropertyRows; ++i) {
        const auto slot = static_cast<std::size_t>(i);

        auto* topic = new QLabel(window);
        topic->setObjectName(QStringLiteral("lblDataTopic_%1").arg(i));
        topic->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        topic->setTextFormat(Qt::PlainText);
        topics_.at(slot) = topic;

        QWidget* entry = nullptr;
        if (i == kCommentsRow) {
            auto* box = new QPlainTextEdit(window);
            box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
            box->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
            box->setReadOnly(true);
            entry = box;
        } else {
            auto* box = new QLineEdit(window);
            box->setReadOnly(true);
            entry = box;
        }
        entry->setObjectName(QStringLiteral("txtElementEntry_%1").arg(i));
        // Labelled by its topic label, for screen readers; named by the topic alone, without the
        // label's trailing " :", so that it reads "Relative Atomic Mass, 24.305".
        topic->setBuddy(entry);
        entry->setAccessibleName(propertyTopic(i));
        entry->setProperty(kTagProperty, propertyTopic(i));
        entry->setProperty(kRowProperty, i);
        entry->setFocusPolicy(Qt::StrongFocus);
        entry->installEventFilter(this);
        entries_.at(slot) = entry;
        writeEntry(entry, uiText("tabulo::FrmDescription", kInitialTexts.at(slot - 1)));
    }

    byLine_ = new QLabel(uiText("tabulo::FrmDescription", kInitialByLine), window);
    byLine_->setObjectName(QStringLiteral("lblByLine"));
    byLine_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    byLine_->setTextFormat(Qt::PlainText);

    nasty_ = new QTextEdit(window);
    nasty_->setObjectName(QStringLiteral("txtNasty"));
    nasty_->setAcceptRichText(false);
    nasty_->setFocusPolicy(Qt::StrongFocus);
    // It only holds the keyboard focus: a screen reader would announce an empty, unnamed text box.
    hideFromScreenReaders(nasty_);

    // Tab order: the boxes by their tab index (6, 8, 5, 4, 3, 2, 1, 7), then the sink last.
    std::array<QWidget*, kPropertyRows> byTabIndex {};
    for (int i = 1; i <= kPropertyRows; ++i) {
        const auto slot = static_cast<std::size_t>(i);
        byTabIndex.at(static_cast<std::size_t>(kEntryTabIndex.at(slot - 1) - 8)) = entries_.at(slot);
    }
    for (std::size_t k = 1; k < byTabIndex.size(); ++k)
        QWidget::setTabOrder(byTabIndex.at(k - 1), byTabIndex.at(k));
    QWidget::setTabOrder(byTabIndex.back(), nasty_);
    layOut(window);
    return window;
}

void FrmDescription::forgetControls()
{
    topics_.fill(nullptr);
    entries_.fill(nullptr);
    byLine_ = nullptr;
    nasty_ = nullptr;
}

QLabel* FrmDescription::lblDataTopic(int row)
{
    load();
    return topics_.at(static_cast<std::size_t>(row));
}

QWidget* FrmDescription::txtElementEntry(int row)
{
    load();
    return entries_.at(static_cast<std::size_t>(row));
}

QString FrmDescription::txtElementEntryText(int row)
{
    QWidget* entry = txtElementEntry(row);
    if (auto* box = qobject_cast<QPlainTextEdit*>(entry))
        return box->toPlainText();
    return static_cast<QLineEdit*>(entry)->text();
}

QLabel* FrmDescription::lblByLine()
{
    load();
    return byLine_;
}

QTextEdit* FrmDescription::txtNasty()
{
    load();
    return nasty_;
}

void FrmDescription::setDataTopicCaption(int row, const QString& caption) { lblDataTopic(row)->setText(caption); }

QString FrmDescription::elementEntryTag(int row) { return txtElementEntry(row)->property(kTagProperty).toString(); }

void FrmDescription::setElementEntryText(int row, const QString& text) { writeEntry(txtElementEntry(row), text); }

void FrmDescription::writeEntry(QWidget* entry, const QString& text)
{
    if (auto* box = qobject_cast<QPlainTextEdit*>(entry)) {
        // Data files break lines the Windows way; the box wants plain line feeds.
        box->setPlainText(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        return;
    }
    auto* line = static_cast<QLineEdit*>(entry);
    line->setText(text);
    line->setCursorPosition(0); // show the start of a long text, cut at the right edge
}

void FrmDescription::setByLine(const QString& caption) { lblByLine()->setText(caption); }

void FrmDescription::showWindow()
{
    // While the table window is active, the activation stays there: an activation of this window
    // that the table takes back a moment later would catch the keys typed meanwhile.
    if (table_->isActive())
        showWithoutActivating();
    else
        show();
}

void FrmDescription::onLoad()
{
    module_->PropertiesClosed = False;
    if (table_ && table_->isLoaded() && table_->zoom() != kActualSize)
        moveToBestPlace();
}

void FrmDescription::onUnload() { module_->PropertiesClosed = True; }

void FrmDescription::onActivate()
{
    // One of the two hand-offs that keep the About window in front while it is up; the other is the
    // table window's got-focus handler (Application).
    if (module_->AboutShown != 0 && about_)
        about_->summon();
    else
        table_->setFocus();
}

void FrmDescription::txtElementEntry_GotFocus(int /*row*/) { nasty_->setFocus(Qt::OtherFocusReason); }

bool FrmDescription::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        const QVariant row = watched->property(kRowProperty);
        if (row.isValid())
            txtElementEntry_GotFocus(row.toInt());
    }
    return ManagedWindow::eventFilter(watched, event);
}

} // namespace tabulo
