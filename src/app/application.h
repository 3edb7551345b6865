#pragma once

#include "display.h"
#include "file_dialog.h"
#include "frm_about.h"
#include "frm_description.h"
#include "frm_table.h"
#include "managed_window.h"
#include "mod_elements.h"
#include "services.h"

namespace tabulo {

// Owns the module and the windows for the whole run and wires them together. The services come
// from outside so that tests can answer boxes and stand in for the screen, files and process.
class Application {
public:
    struct Services {
        MessageBoxService& boxes;
        ScreenService& screen;
        ProcessService& process;
        FileService& files;
        FileDialogService& dialog;
    };

    explicit Application(Services services);
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Shows the table window: its load handler runs the start-up sequence first.
    void start();
    // Exit and the table window's unload (its close box, Alt+F4) end here: the About window, the
    // properties window and the table window are unloaded in that order, then the process ends.
    void shutdown();
    void showAbout() { about_.show(); }

    ModElements& module() { return module_; }
    FrmTable& frmTable() { return table_; }
    FrmDescription& frmDescription() { return description_; }
    FrmAbout& frmAbout() { return about_; }
    WindowManager& windows() { return windows_; }

private:
    Services services_;
    WindowManager windows_;
    FrmTable table_;
    FrmDescription description_;
    FrmAbout about_;
    ModElements module_;
};

} // namespace tabulo
