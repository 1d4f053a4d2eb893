#pragma once
// Lets the menus' shortcuts win over keys that a text box would otherwise
// keep for itself (a line edit takes Ctrl+E as "end of line"), so that a
// shortcut works wherever the keyboard focus is in the window; and keeps a
// key pressed with Alt from typing: Alt with a letter chooses a menu or a
// button by its access key, or does nothing.

#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QWidget>

#include "app/window_description.h"

namespace gly {

// The keys of a menu entry's shortcut.
QKeySequence keySequenceOf(const KeyChord& keys);

class MenuShortcutsFirst : public QObject {
  public:
    explicit MenuShortcutsFirst(QWidget* window);

    void add(const QKeySequence& keys);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget* window_;
    QList<QKeySequence> keys_;
};

}  // namespace gly
