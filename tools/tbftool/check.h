#pragma once

#include "display.h"
#include "exit_codes.h"
#include "tagged_value.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace tabulo::tool {

// Stands in for the message box: remembers which messages the loader showed.
class CapturedBoxes : public MessageBoxService {
public:
    int showMessage(const QString& text, int code, const QString& title) override;
    QStringList shown;
};

// Where a refused file goes wrong.
struct Finding {
    int record = 0; // 1-based record number
    int cell = 0; // 0 for records 1 to 3
    QString field;
    qint64 offset = 0; // where the field starts in the file
    QString found;
};

struct CheckReport {
    ExitCode verdict = ExitOk; // ExitOk, ExitWrongHeader or ExitFormatFailure
    QString message; // the viewer's message, empty when the file loads
    std::optional<Finding> finding; // for a refused file, when it could be located
    QStringList warnings; // for a file that loads
    int visibleCells = 0;
    QString byLine;
};

// Loads `path` with the viewer's own loader against stand-in windows and judges it as the viewer
// does. FileFailure passes when the file cannot be opened.
CheckReport checkFile(const QString& path);

// Where and why a file that the loader refused was refused; nothing when it cannot be located.
std::optional<Finding> locateRefusal(const QString& path, ExitCode verdict);

// The report as `check` prints it.
QString formatReport(const QString& path, const CheckReport& report);
QString formatFinding(const Finding& finding);

// The property topic of row 1..8, as the properties window labels it.
QString topicName(int row);

// A tagged value in words: "text \"He\"", "16-bit integer 12", "null".
QString describeValue(const TaggedValue& value);

} // namespace tabulo::tool
