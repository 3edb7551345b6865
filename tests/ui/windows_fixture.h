#pragma once

// The three windows wired to the module as the program wires them, with recording message boxes,
// and helpers that drive them with real (headless) input.

#include "fixture_writer.h"
#include "frm_about.h"
#include "frm_description.h"
#include "frm_table.h"
#include "mod_elements.h"
#include "recording_targets.h"

#include <QApplication>
#include <QMainWindow>
#include <QTemporaryDir>
#include <QTest>

namespace tabulo::test {

struct Windows {
    Windows()
    {
        table.attach(mod);
        properties.attach(mod, table, &about);
        about.attach(mod, table);
        // Handler 9, as the application installs it.
        table.setGotFocusHandler([this] {
            if (mod.AboutShown == True)
                about.summon();
        });
    }
    ~Windows()
    {
        about.unload();
        properties.unload();
        table.unload();
        settle();
    }
    Windows(const Windows&) = delete;
    Windows& operator=(const Windows&) = delete;

    // Start-up without the platform: reset, load `file` when given, show both windows.
    void startWith(const TbfBuilder* file)
    {
        mod.ResetTable();
        if (file)
            mod.LoadElementFile(file->write(dir));
        manager.setLaunching(true); // as the program's start does
        properties.show();
        table.show();
        manager.setLaunching(false);
        settle();
    }

    static void settle()
    {
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
    }

    // A real mouse move onto a point of the table's client area, routed to whatever lies there.
    void moveTo(QPoint clientPoint)
    {
        QTest::mouseMove(table.mainWindow()->centralWidget(), clientPoint);
        settle();
    }
    void moveOnto(int cell) { moveTo(FrmTable::cellGeometry(cell).center()); }
    // Moves away and back, so that a move onto the same cell is delivered again.
    void moveOntoAgain(int cell)
    {
        moveTo({ 2, 2 });
        moveOnto(cell);
    }

    // Activation as a click or the task bar gives it.
    static void activate(QWidget* window)
    {
        window->activateWindow();
        settle();
    }

    QTemporaryDir dir;
    RecordingBoxes boxes;
    WindowManager manager;
    FrmTable table { manager };
    FrmDescription properties { manager };
    FrmAbout about { manager };
    ModElements mod { table, properties, boxes };
};

} // namespace tabulo::test
