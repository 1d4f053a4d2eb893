#include "app/ui/game_name_status.h"

#include <QTextDocument>

#include "app/ui/layout.h"
#include "app/ui/text_edge.h"

namespace gly {
namespace {

// The text starts in line with the window's group frames.
constexpr int kTextIndent = 105;  // twips

}  // namespace

QString findingsToolTip(const std::string& findings) {
    if (findings.empty())
        return {};
    // Escaped into rich text: a name holding "<" shows as it is, never as markup.
    return Qt::convertFromPlainText(toQString(findings), Qt::WhiteSpacePre);
}

GameNameStatus::GameNameStatus(QWidget* parent) : QLabel(parent) {
    setObjectName(QStringLiteral("gameNameStatus"));
    setTextFormat(Qt::PlainText);
    setIndent(pixelsOfTwips(kTextIndent));
    // The bar keeps its height whether a line is shown or not, and a long
    // line never asks for a wider window.
    setMinimumHeight(fontMetrics().height());
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
}

void GameNameStatus::refresh(const MainWindow& core) {
    NameStatus status = core.nameStatus();
    if (status == shown_)
        return;
    showLine(toQString(status.line));
    setToolTip(findingsToolTip(status.findings));
    shown_ = std::move(status);
}

void GameNameStatus::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    fitLine();
}

void GameNameStatus::showLine(const QString& line) {
    line_ = line;
    fitLine();
}

void GameNameStatus::fitLine() {
    const int room = contentsRect().width() - indent();
    setText(fontMetrics().elidedText(line_, Qt::ElideRight, room));
}

GameCutStatus::GameCutStatus(QWidget* parent) : QLabel(parent) {
    setObjectName(QStringLiteral("gameCutStatus"));
    setTextFormat(Qt::PlainText);
    hide();
}

void GameCutStatus::refresh(const MainWindow& core) {
    const QString cut = toQString(core.nameStatus().cut);
    if (cut == text())
        return;
    setText(cut);
    setVisible(!cut.isEmpty());
}

}  // namespace gly
