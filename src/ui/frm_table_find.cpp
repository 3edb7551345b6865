// Type-to-find on the table window: the typed text, its one-second pause, and the next cell that
// matches it (cellMatching, cell_navigation.h).

#include "frm_table.h"

#include "cell_label.h"
#include "mod_elements.h"

#include <optional>

namespace tabulo {

void FrmTable::Elements_Find(QChar key)
{
    if (module_->AboutShown != 0)
        return;
    constexpr qint64 kPause = 1000;
    const qint64 now = clock_();
    if (now - lastFindKey_ >= kPause)
        findText_.clear();
    lastFindKey_ = now;
    findText_ += key;
    // A text grown by a key may still match the current cell; one letter, or the same letter
    // again, goes on to the next match.
    const bool repeated = findText_.count(findText_.front()) == findText_.size();
    const QString text = repeated ? QString(findText_.front()) : findText_;
    const int target
        = cellMatching(module_->CurrentElement, text, !repeated, [this](int i) -> std::optional<CellTexts> {
              const CellLabel* cell = Elements(i);
              if (cell->isHidden())
                  return std::nullopt;
              return CellTexts { cell->caption(), cell->description() };
          });
    if (target == 0) {
        beep_();
        return;
    }
    goTo(target);
}

} // namespace tabulo
