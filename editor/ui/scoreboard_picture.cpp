#include "editor/ui/scoreboard_picture.h"

#include <QKeyEvent>
#include <QPixmap>

#include "app/main_window.h"
#include "app/ui/text_edge.h"

namespace gly {

ScoreboardPicture::ScoreboardPicture(QWidget* parent) : QLabel(parent) {
    setObjectName(QStringLiteral("Picture1"));
    setPixmap(QPixmap(QStringLiteral(":/scoreboard.png")));
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setFocusPolicy(Qt::StrongFocus);
}

void ScoreboardPicture::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Backspace) {
        emit typed(kBackspaceKey);
        return;
    }
    // Delete gives no character; its key text is the DEL control code.
    const std::string codes = event->key() == Qt::Key_Delete ? "" : toBytes(event->text());
    if (codes.empty()) {
        QLabel::keyPressEvent(event);
        return;
    }
    for (const char code : codes) emit typed(static_cast<unsigned char>(code));
}

}  // namespace gly
