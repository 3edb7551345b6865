#pragma once

#include "display.h"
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
    };

    explicit Application(Services services);
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Shows the table window: its load handler runs the start-up sequence first.
    void start();
    // Unloads the windows in order and ends the process.
    void shutdown();

    ModElements& module() { return module_; }
    FrmTable& frmTable() { return table_; }
    FrmDescription& frmDescription() { return description_; }
    WindowManager& windows() { return windows_; }

private:
    Services services_;
    WindowManager windows_;
    FrmTable table_;
    FrmDescription description_;
    ModElements module_;
};

} // namespace tabulo
