// Prints the program's folder as the viewer finds it, so that a test can start this program through
// links and copies laid out like an installed viewer.
#include "posix_services.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QByteArray folder = tabulo::PosixProcessService({}).programFolder().toLocal8Bit();
    std::fwrite(folder.constData(), 1, static_cast<std::size_t>(folder.size()), stdout);
    return 0;
}
