#pragma once

#include <QString>

#include <functional>

namespace tabulo {

class FrmTable;
class MessageBoxService;
class ModElements;

// The Open command: the table window's open-file dialog, then LoadElementFile. Every failure before
// the loader has opened the file (a cancelled dialog, an empty name, a file that cannot be opened)
// ends it silently; the loader reports everything after that itself.
void OpenElementFile(FrmTable& table, ModElements& module);

// The same command with the file's name from `name` instead of the dialog.
void OpenElementFile(ModElements& module, const std::function<QString()>& name);

// A file dropped on the table window loads as a file chosen in the dialog. No dialog has shown the
// user that the file is there and readable, so one that cannot be opened is reported, as at start-up,
// rather than passed over in silence.
void OpenDroppedFile(ModElements& module, MessageBoxService& boxes, const QString& name);

} // namespace tabulo
