#pragma once

// Stand-ins for the screen, the process and the open-file dialog, so that start-up runs against a
// chosen screen size, argument and program folder, "ending the process" only counts, and the Open
// command gets the answer a test chose.

#include "failure.h"
#include "file_dialog.h"
#include "services.h"

#include <QDir>
#include <functional>
#include <stdexcept>

namespace tabulo::test {

class FakeScreen : public ScreenService {
public:
    QSizeF screenSize() const override { return size; }
    QSizeF size { 1280, 1024 };
};

// Changes the real current directory (so that relative names resolve as in the program) and puts the
// old one back when destroyed.
class FakeProcess : public ProcessService {
public:
    FakeProcess();
    ~FakeProcess() override;
    FakeProcess(const FakeProcess&) = delete;
    FakeProcess& operator=(const FakeProcess&) = delete;

    QString argumentText() const override { return argument; }
    QString programFolder() const override { return folder; }
    QString startFolder() const override { return start; }
    void changeDirectory(const QString& target) override;
    void startControlPanel() override { ++controlPanelStarts; }
    void endProcess() override
    {
        if (++ends == 1 && onFirstEnd)
            onFirstEnd();
    }

    QString argument;
    QString folder;
    QString start; // the folder the user started the program in
    QStringList directoryChanges;
    int controlPanelStarts = 0;
    int ends = 0; // the real process ends at the first; a stand-in returns, so callers may go on
    std::function<void()> onFirstEnd;

private:
    QString startDirectory_;
};

// Answers the open-file dialog: the chosen name, or a cancellation (a Failure, as the real one throws).
class FakeFileDialog : public FileDialogService {
public:
    QString showOpen(QWidget* shownOn) override
    {
        ++shows;
        parent = shownOn;
        if (cancel)
            throw Failure(QStringLiteral("cancelled"));
        return answer;
    }
    QString answer;
    bool cancel = false;
    int shows = 0;
    QWidget* parent = nullptr;
};

} // namespace tabulo::test
