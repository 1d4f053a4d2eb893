/*
 * Shows the scoreboard image and turns mouse and key events into signals, doing no editing itself.
 * A key is tried as a cursor key first, then as Backspace, then by its text.
 */
#include "editor/ui/scoreboard_picture.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPixmap>
#include <optional>

#include "app/main_window.h"
#include "app/ui/text_edge.h"
#include "app/ui/resource_picture.h"

namespace gly {

ScoreboardPicture::ScoreboardPicture(QWidget* parent) : QLabel(parent) {
    setPixmap(QPixmap::fromImage(resourcePicture(QStringLiteral(":/scoreboard.pixels"))));
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setFocusPolicy(Qt::StrongFocus);
}

namespace {

std::optional<EditorKey> editorKeyOf(int key) {
    switch (key) {
        case Qt::Key_Left:
            return EditorKey::Left;
        case Qt::Key_Right:
            return EditorKey::Right;
        case Qt::Key_Home:
            return EditorKey::Home;
        case Qt::Key_End:
            return EditorKey::End;
        default:
            return std::nullopt;
    }
}

}  // namespace

void ScoreboardPicture::mousePressEvent(QMouseEvent* event) {
    click_.press(*event);
}

void ScoreboardPicture::mouseReleaseEvent(QMouseEvent* event) {
    if (click_.release(*event, *this))
        emit clickedAt(event->position().toPoint().x());
}

void ScoreboardPicture::keyPressEvent(QKeyEvent* event) {
    if (const auto key = editorKeyOf(event->key())) {
        emit movedCursor(*key);
        return;
    }
    if (event->key() == Qt::Key_Backspace) {
        emit typed(kBackspaceKey);
        return;
    }
    // The core refuses the control codes among them (Delete's text is DEL).
    const std::string codes = toBytes(event->text());
    // A key without text, such as Shift alone, is left to the base class.
    if (codes.empty()) {
        QLabel::keyPressEvent(event);
        return;
    }
    // One event can carry several characters. The cast matters where char is signed: 0xE9 would go
    // out as -23 instead of 233, and Picture1_KeyPress drops codes below 32.
    for (const char code : codes) emit typed(static_cast<unsigned char>(code));
}

}  // namespace gly
