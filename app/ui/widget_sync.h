#pragma once
// Copies core values into widgets only where they differ, with the widgets'
// own signals blocked: a refresh never runs a handler, and a widget whose
// value is unchanged is left alone (a text box keeps its cursor).

#include <QAbstractButton>
#include <QColor>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <string>

#include "name/palette.h"

namespace gly {

QColor colourOf(Rgb rgb);

void showText(QLineEdit* box, const QString& text);
void showText(QLineEdit* box, const std::string& name);
void showCaption(QLabel* label, const std::string& caption);
// A button's caption shows its access key.
void showCaption(QAbstractButton* button, const std::string& caption);
void showColour(QWidget* widget, QPalette::ColorRole role, Rgb rgb);
// Gives every control below `root` the tool tip the core has for its name.
void showToolTips(QWidget* root);

}  // namespace gly
