#pragma once

#include "display.h"

namespace tabulo {

// Message boxes on QMessageBox, with the Windows codes the program speaks.
class QtMessageBoxService : public MessageBoxService {
public:
    int showMessage(const QString& text, int code, const QString& title) override;
};

} // namespace tabulo
