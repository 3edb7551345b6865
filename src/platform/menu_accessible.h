#pragma once

// Menu items as screen readers read them: besides the toolkit's name and state, the item's key in
// the place where a reader looks for it. The toolkit gives a reader the shortcut as the item's only
// key binding, which a reader takes for the mnemonic path and does not speak; here it is the
// accelerator ("Save Ctrl+S"). A menu opened from the menu bar is named as a reader names a menu it
// enters ("File menu").

class QMenuBar;

namespace tabulo {

// Takes over the menu items of every menu made from now on. Safe to call again.
void installMenuAccessibility();

// Call once the bar holds its menus: a menu's interface made while it was being built, before it was
// on the bar, is dropped, so that the next query presents it as a menu of the bar; every menu under the
// bar takes its title, without access keys, as its window title, by which a reader names a submenu.
void presentBarMenus(QMenuBar* bar);

} // namespace tabulo
