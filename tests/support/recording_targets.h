#pragma once

// Recording fakes for the display targets and the message box. They keep the last value written to
// each target and a log of the calls in order. Their colour setters decode the colour as the real
// cells do, so they refuse exactly the values the real cells refuse.

#include "display.h"
#include "mod_elements.h"
#include "types.h"

#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <ostream>
#include <vector>

namespace tabulo::test {

// Entries look like "enabled 5 true", "visible 5 false", "caption 5 'He'", "back 5 0x00C0C0C0",
// "fore 5 0x80000008", "quickinfo 'Helium'".
class RecordingTable : public TableTargets {
public:
    struct Cell {
        // As the cells are created, before anything writes them.
        bool enabled = true;
        bool visible = true;
        QString caption;
        QString description;
        Int32 backColor = 0x00C0C0C0;
        Int32 foreColor = static_cast<Int32>(0x80000008u);
    };

    void setCellEnabled(int index, bool enabled) override;
    void setCellVisible(int index, bool visible) override;
    void setCellCaption(int index, const QString& caption) override;
    void setCellDescription(int index, const QString& description) override; // kept, not logged
    void setCellBackColor(int index, Int32 color) override;
    void setCellForeColor(int index, Int32 color) override;
    void setQuickInfo(const QString& text) override;

    IndexedArray<Cell, 1, 216> cells;
    QString quickInfo = QStringLiteral("<initial quick info>");
    QStringList log;
    bool logging = true; // off for benchmarks, where the log would dominate
    QStringList* journal = nullptr; // when set, entries go here too, as "table: ..."

private:
    bool recording() const { return logging || journal; }
    void record(const QString& entry);
};

// frmDescription. Every operation first loads the window, hidden, when it is not loaded; loading
// puts the controls back to their initial texts and runs onLoad (the load event). userCloses()
// unloads it as the close box does and runs onUnload.
// Entries: "load", "unload", "show", "hide", "topic 1 'Atomic Number / Name :'", "entry 1 ' text'",
// "byline 'Made by  on '". Reading a tag is not logged (it only loads the window).
class RecordingProperties : public PropertiesTargets {
public:
    RecordingProperties();

    void setDataTopicCaption(int row, const QString& caption) override;
    QString elementEntryTag(int row) override;
    void setElementEntryText(int row, const QString& text) override;
    void setByLine(const QString& caption) override;
    void showWindow() override;
    void hideWindow() override;

    void userCloses();
    // Points the load and unload events at a module's PropertiesClosed, as the real window does.
    void bindClosedFlag(Int16& propertiesClosed);

    // The window's own entries only: load, unload, show, hide.
    QStringList windowLog() const;

    static QString topic(int row); // the tag of txtElementEntry(row)
    static QString initialEntry(int row);
    static inline const QString kInitialByLine = QStringLiteral("Made by <your name> on <date>");

    bool loaded = false;
    bool visible = false;
    int loads = 0;
    IndexedArray<QString, 1, 8> topics;
    IndexedArray<QString, 1, 8> entries;
    QString byLine;
    QStringList log;
    bool logging = true;
    QStringList* journal = nullptr; // when set, entries go here too, as "props: ..."
    std::function<void()> onLoad;
    std::function<void()> onUnload;
    // An operation whose log entry would equal this throws DisplayFailure instead, changing nothing.
    QString failOn;

private:
    void ensureLoaded();
    bool describing() const; // whether calls need their log entry spelled out
    void record(const QString& entry);
    void check(const QString& entry) const;
};

struct Box {
    QString text;
    int code = 0;
    QString title;
    friend bool operator==(const Box&, const Box&) = default;
};
void PrintTo(const Box& box, std::ostream* os);

// Logs every box and answers from `answers` in order, then with `defaultAnswer`.
class RecordingBoxes : public MessageBoxService {
public:
    int showMessage(const QString& text, int code, const QString& title) override;

    std::vector<Box> shown;
    std::deque<int> answers;
    int defaultAnswer = mb::IdOk;
};

// The module wired to recording fakes, with the properties window's load and unload events bound to
// PropertiesClosed. Every entry of both fakes also lands in `journal`, in call order.
struct RecordingModule {
    RecordingModule();
    RecordingModule(const RecordingModule&) = delete;
    RecordingModule& operator=(const RecordingModule&) = delete;

    void clearLogs();

    RecordingTable table;
    RecordingProperties properties;
    RecordingBoxes boxes;
    QStringList journal;
    ModElements mod;
};

} // namespace tabulo::test
