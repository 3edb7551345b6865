/*
 * Saves the working directory on construction and restores it on destruction, logging every change
 * in between.
 */
#include "fake_services.h"

namespace tabulo::test {

FakeProcess::FakeProcess()
    : startDirectory_(QDir::currentPath())
{
}

FakeProcess::~FakeProcess() { QDir::setCurrent(startDirectory_); }

void FakeProcess::changeDirectory(const QString& target)
{
    directoryChanges << target;
    QDir::setCurrent(target);
}

} // namespace tabulo::test
