#pragma once

namespace tabulo::tool {

// tbftool's exit codes; --help and the README list them.
enum ExitCode : int {
    ExitOk = 0,
    ExitWrongHeader = 1, // the file lacks the TBF 1.0 header
    ExitFormatFailure = 2, // the viewer refuses the file, a record cannot be read, or a source is refused
    ExitCannotOpen = 3, // a file cannot be opened, read or written, or the command line is wrong
};

} // namespace tabulo::tool
