#pragma once

// "Show in Viewer": the viewer, started on a temporary copy of the table.

#include <QByteArray>
#include <QString>

namespace tabulo::editor {

// The viewer beside the program in `programFolder` (the build folder; /usr/lib/tabuloscope when the
// editor runs from there), else the installed one in /usr/lib/tabuloscope; empty when there is none.
QString viewerProgram(const QString& programFolder);

// Writes `bytes` into a new temporary folder as `name` and starts `viewer` on that file's absolute
// path, on its own: it outlives the editor. The folder is removed when that viewer ends. Returns the
// copy's path; throws Failure when the copy cannot be written or the viewer cannot start.
QString showInViewer(const QString& viewer, const QByteArray& bytes, const QString& name);

} // namespace tabulo::editor
