#include "app/ui/menu_shortcuts.h"

#include <QApplication>
#include <QKeyEvent>

namespace gly {

MenuShortcutsFirst::MenuShortcutsFirst(QWidget* window) : QObject(window), window_(window) {
    qApp->installEventFilter(this);
}

void MenuShortcutsFirst::add(const QKeySequence& keys) {
    if (!keys.isEmpty())
        keys_.append(keys);
}

bool MenuShortcutsFirst::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::ShortcutOverride || !watched->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (widget->window() != window_)
        return false;
    const QKeySequence pressed(static_cast<QKeyEvent*>(event)->keyCombination());
    // Kept from the focused widget and left unaccepted, the key goes on to
    // the window's shortcuts.
    return keys_.contains(pressed);
}

}  // namespace gly
