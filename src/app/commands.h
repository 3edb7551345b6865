#pragma once

namespace tabulo {

class FrmTable;
class ModElements;

// The Open command: the table window's open-file dialog, then LoadElementFile. Every failure before
// the loader has opened the file (a cancelled dialog, an empty name, a file that cannot be opened)
// ends it silently; the loader reports everything after that itself.
void OpenElementFile(FrmTable& table, ModElements& module);

} // namespace tabulo
