#pragma once

#include <QComboBox>

namespace tabulo::editor {

// A combo box that screen readers name by its label, as every other control of the panel: Qt names a
// combo box by its current text on Linux and leaves the label to the labelled-by relation, so a reader
// that asks for the name hears "Text" where the label says "Kind". The current text is its value, and
// the open list reads its current item.
class LabelledComboBox : public QComboBox {
    Q_OBJECT
public:
    using QComboBox::QComboBox;
    void showPopup() override;
};

// Makes screen readers see LabelledComboBox so. Safe to call more than once.
void installLabelledComboAccessibility();

} // namespace tabulo::editor
