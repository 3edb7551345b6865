// Finds the program's folder and enters it as the viewer does, then prints the current directory's
// bytes, so that a test can start this program through links and copies laid out like an installed
// viewer.
#include "failure.h"
#include "posix_services.h"

#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    tabulo::PosixProcessService process({});
    try {
        process.changeDirectory(process.programFolder());
    } catch (const tabulo::FileFailure& failure) {
        std::fprintf(stderr, "%s\n", failure.what());
        return 1;
    }
    char* folder = ::getcwd(nullptr, 0);
    if (!folder)
        return 1;
    std::fputs(folder, stdout);
    std::free(folder);
    return 0;
}
