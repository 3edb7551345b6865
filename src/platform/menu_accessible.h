#pragma once

// Menu items as screen readers read them: besides the toolkit's name and state, the item's key in
// the place where a reader looks for it. The toolkit gives a reader the shortcut as the item's only
// key binding, which a reader takes for the mnemonic path and does not speak; here it is the
// accelerator ("Save Ctrl+S").

namespace tabulo {

// Takes over the menu items of every menu made from now on. Safe to call again.
void installMenuAccessibility();

} // namespace tabulo
