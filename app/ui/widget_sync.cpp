/*
 * Converts each core value to its Qt form first and compares that with what the widget shows, so
 * that only a real difference reaches the widget's setters.
 */
#include "app/ui/widget_sync.h"

#include <QSignalBlocker>
#include <algorithm>

#include "app/access_keys.h"
#include "app/tool_tips.h"
#include "app/ui/text_edge.h"

namespace gly {

QColor colourOf(Rgb rgb) {
    return QColor::fromRgb(static_cast<QRgb>(rgb));
}

void showText(QLineEdit* box, const QString& text) {
    if (box->text() == text)
        return;
    const QSignalBlocker blocker(box);
    // While the user types, a key the core did not take leaves the caret
    // where it was before that key: its place counted from the end.
    const qsizetype fromEnd = box->text().size() - box->cursorPosition();
    // setText moves the caret to the end, so a focused box gets its place back afterwards. With
    // the caret after "ab" in "abcd", fromEnd is 2; the new text "abXcd" puts it at 5 - 2 = 3, and
    // a text shorter than fromEnd puts it at 0.
    box->setText(text);
    if (box->hasFocus())
        box->setCursorPosition(static_cast<int>(std::max<qsizetype>(0, text.size() - fromEnd)));
}

void showText(QLineEdit* box, const std::string& name) {
    showText(box, toQString(name));
}

void showCaption(QLabel* label, const std::string& caption) {
    const QString shown = toQString(caption);
    if (label->text() != shown)
        label->setText(shown);
}

void showCaption(QAbstractButton* button, const std::string& caption) {
    // The access key goes in before the comparison, since the button holds the caption in that
    // form.
    const QString shown = toQString(withAccessKey(caption));
    if (button->text() == shown)
        return;
    const QSignalBlocker blocker(button);
    button->setText(shown);
}

void showColour(QWidget* widget, QPalette::ColorRole role, Rgb rgb) {
    const QColor colour = colourOf(rgb);
    if (widget->palette().color(role) == colour)
        return;
    // Changing a copy keeps the palette's other roles.
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

void showToolTips(QWidget* root) {
    for (QWidget* widget : root->findChildren<QWidget*>()) {
        const std::string tip = toolTipOf(widget->objectName().toStdString());
        if (!tip.empty())
            widget->setToolTip(toQString(tip));
    }
}

}  // namespace gly
