#pragma once

#include "display.h"
#include "services.h"
#include "types.h"

#include <QString>
#include <functional>

namespace tabulo {

class ModElements;

inline const QString kDefaultFileName = QStringLiteral("DEFAULT.TBF");
inline const QString kDefaultNotFoundMessage
    = QStringLiteral(QT_TRANSLATE_NOOP("Startup", "Default Tabuloscope file DEFAULT.TBF not found!"));
inline constexpr float kMinimumWidth = 1024;
inline constexpr float kMinimumHeight = 768;

// The start-up sequence, run once from the table window's load handler while that window is hidden:
// resolution check, ResetTable, program folder as current directory, the data file, the properties window.
// A relative argument names a file in the folder the program was started in, else in its own folder.
class Startup {
public:
    struct Services {
        ModElements& module;
        MessageBoxService& boxes;
        ScreenService& screen;
        ProcessService& process;
        FileService& files;
        std::function<void()> showProperties;
    };

    explicit Startup(Services services);
    void run();

    // The warning text for a W x H screen, and the number format it uses (no decimal point for whole numbers).
    static QString resolutionWarning(float width, float height);
    static QString numberText(float value);
    // What the user reads when a file that exists cannot be opened; `reason` is the system's wording.
    static QString unopenableMessage(const QString& name, const QString& reason);

private:
    bool checkResolution(); // false when the user chose to quit
    void chooseDataFile();
    // The name to load for the command-line argument, or the empty text when no file has that name.
    QString findArgument(const QString& argument) const;
    void defaultFileStep();
    // A file that exists but cannot be opened is reported and counts as a failed load.
    Int16 tryLoad(const QString& name);
    void reportUnopenable(const QString& name, const QString& reason);

    Services s_;
};

} // namespace tabulo
