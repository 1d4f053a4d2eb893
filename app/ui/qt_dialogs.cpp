#include "app/ui/qt_dialogs.h"

#include <QAbstractButton>
#include <QInputDialog>
#include <QMessageBox>
#include <cstdlib>

#include "app/main_window.h"
#include "app/ui/text_edge.h"

namespace gly {
namespace {

QString titleOf(const std::string& title) {
    return toQString(title.empty() ? kAppTitle : title);
}

// Messages break their lines with a lone CR, which a Qt label does not show
// as a line break.
QString messageText(const std::string& text) {
    QString shown = toQString(text);
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return shown;
}

}  // namespace

void QtDialogs::message(const std::string& text, const std::string& title) {
    QMessageBox box(parent_);
    box.setWindowTitle(titleOf(title));
    box.setIcon(QMessageBox::NoIcon);
    box.setTextFormat(Qt::PlainText);
    box.setText(messageText(text));
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
}

std::optional<std::string> QtDialogs::input(const std::string& prompt, const std::string& title,
                                            const std::string& defaultText) {
    QInputDialog box(parent_);
    box.setWindowTitle(titleOf(title));
    box.setInputMode(QInputDialog::TextInput);
    box.setLabelText(toQString(prompt));
    box.setTextValue(toQString(defaultText));
    if (box.exec() != QDialog::Accepted)
        return std::nullopt;
    return toBytes(box.textValue());
}

SaveChoice QtDialogs::askToSave(const std::string& question) {
    QMessageBox box(QMessageBox::NoIcon, titleOf({}), messageText(question),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent_);
    box.setDefaultButton(QMessageBox::Save);
    switch (box.exec()) {
        case QMessageBox::Save: return SaveChoice::Save;
        case QMessageBox::Discard: return SaveChoice::Discard;
        default: return SaveChoice::Cancel;
    }
}

bool QtDialogs::confirmReplace(const std::string& question) {
    QMessageBox box(QMessageBox::NoIcon, titleOf({}), messageText(question),
                    QMessageBox::Yes | QMessageBox::Cancel, parent_);
    box.button(QMessageBox::Yes)->setText(QStringLiteral("Replace"));
    box.setDefaultButton(QMessageBox::Cancel);
    return box.exec() == QMessageBox::Yes;
}

void QtProcess::exitNow() {
    std::exit(EXIT_SUCCESS);
}

}  // namespace gly
