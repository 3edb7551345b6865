#include "application.h"

#include "startup.h"

namespace tabulo {

Application::Application(Services services)
    : services_(services)
    , table_(windows_)
    , description_(windows_)
    , module_(table_, description_, services.boxes)
{
    table_.attach(module_);
    description_.attach(module_, table_, nullptr);
    table_.setLoadHandler([this] {
        Startup({ module_, services_.boxes, services_.screen, services_.process, services_.files,
                    [this] { description_.show(); } })
            .run();
    });
    table_.setUnloadHandler([this] { shutdown(); });
}

void Application::start() { table_.show(); }

void Application::shutdown()
{
    description_.unload();
    table_.unload();
    services_.process.endProcess();
}

} // namespace tabulo
