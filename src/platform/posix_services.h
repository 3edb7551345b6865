#pragma once

#include "services.h"

namespace tabulo {

class QtScreenService : public ScreenService {
public:
    QSizeF screenSize() const override;
};

class PosixProcessService : public ProcessService {
public:
    // `arguments` are the raw command-line arguments after the program name, taken before Qt sees them.
    // The current directory is taken here: construct the service before anything changes the folder.
    explicit PosixProcessService(QStringList arguments);
    QString argumentText() const override;
    QString programFolder() const override;
    QString startFolder() const override;
    void changeDirectory(const QString& folder) override;
    void startControlPanel() override;
    void endProcess() override;

    // The display-settings programs tried in order, each with its arguments.
    static const QList<QStringList>& controlPanelCandidates();

private:
    QStringList arguments_;
    QString startFolder_;
};

class PosixFileService : public FileService {
public:
    QString findFile(const QString& name) const override;
};

// `*` and `?` only; every other character, `[` included, matches itself.
bool wildcardMatch(const QString& pattern, const QString& name);

} // namespace tabulo
