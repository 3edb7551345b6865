#pragma once

class QWidget;

namespace tabulo {

// Takes `widget` out of what screen readers see: its parent lists it no more among its children, and
// its own events (a focus event, say) reach no screen reader. It keeps its place, its size and the
// keyboard focus it takes. Call it once the widget has its parent.
void hideFromScreenReaders(QWidget* widget);

} // namespace tabulo
