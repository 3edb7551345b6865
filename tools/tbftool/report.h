#pragma once

// How tbftool shows what a check found, and the exit code it makes of it.

#include "check.h"
#include "exit_codes.h"

#include <QString>

namespace tabulo::tool {

ExitCode exitCodeOf(authoring::Verdict verdict);

// The report as `check` prints it.
QString formatReport(const QString& path, const authoring::CheckReport& report);

} // namespace tabulo::tool
