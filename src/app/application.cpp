#include "application.h"

#include "commands.h"
#include "startup.h"

namespace tabulo {

Application::Application(Services services)
    : services_(services)
    , table_(windows_)
    , description_(windows_)
    , about_(windows_)
    , module_(table_, description_, services.boxes)
{
    table_.attach(module_);
    description_.attach(module_, table_, &about_);
    about_.attach(module_, table_);
    table_.setCommonDialog(services.dialog);
    table_.setControlsHandler([this](int index) {
        if (index == 1)
            OpenElementFile(table_, module_);
        else if (index == 3)
            shutdown();
    });
    table_.setAboutHandler([this] { showAbout(); });
    table_.setDropHandler([this](const QString& name) { OpenDroppedFile(module_, services_.boxes, name); });
    // While the About window is up, the table window hands any focus it receives back to it. This and
    // FrmDescription::onActivate are what keep the About window in front; it has no handler for that.
    // A click on the table window or its activation is the user's: a minimised About window comes back.
    table_.setGotFocusHandler([this] {
        if (module_.AboutShown != 0)
            about_.summon();
    });
    table_.setLoadHandler([this] {
        Startup({ module_, services_.boxes, services_.screen, services_.process, services_.files,
                    [this] { description_.show(); } })
            .run();
    });
    table_.setUnloadHandler([this] { shutdown(); });
}

void Application::start()
{
    // The start-up sequence runs inside this show; its windows come up active, as a program that the
    // user has just started should. From then on the program never takes the activation itself.
    windows_.setLaunching(true);
    table_.show();
    windows_.setLaunching(false);
}

void Application::shutdown()
{
    about_.unload();
    description_.unload();
    table_.unload();
    services_.process.endProcess();
}

} // namespace tabulo
