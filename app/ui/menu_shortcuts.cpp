#include "app/ui/menu_shortcuts.h"

#include <QApplication>
#include <QKeyEvent>

#include "app/access_keys.h"

namespace gly {

QKeySequence keySequenceOf(const KeyChord& keys) {
    return QKeySequence::fromString(QString::fromStdString(keys.text()),
                                    QKeySequence::PortableText);
}

MenuShortcutsFirst::MenuShortcutsFirst(QWidget* window) : QObject(window), window_(window) {
    qApp->installEventFilter(this);
}

void MenuShortcutsFirst::add(const QKeySequence& keys) {
    if (!keys.isEmpty())
        keys_.append(keys);
}

bool MenuShortcutsFirst::eventFilter(QObject* watched, QEvent* event) {
    const bool shortcut = event->type() == QEvent::ShortcutOverride;
    if ((!shortcut && event->type() != QEvent::KeyPress) || !watched->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (widget->window() != window_)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (shortcut) {
        // Kept from the focused widget and left unaccepted, the key goes on
        // to the window's shortcuts.
        return keys_.contains(QKeySequence(key->keyCombination()));
    }
    // A key press reaches the widget only when no shortcut or access key took it.
    const Qt::KeyboardModifiers held = key->modifiers();
    return !key->text().isEmpty() &&
           !keyTypes(held.testFlag(Qt::AltModifier), held.testFlag(Qt::ControlModifier));
}

}  // namespace gly
