/*
 * Puts questions and messages to the user in modal Qt boxes and hands the answers back as strings,
 * paths or enum values. Each QtDialogs method follows the same path: it creates a BoxOpen, sets up
 * its box, blocks in exec() and converts the result. A cancelled input or file box gives an empty
 * optional, and a cancelled question gives the answer that changes nothing. QtProcess stands apart
 * and ends the program.
 */
#include "app/ui/qt_dialogs.h"

#include <QAbstractButton>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <algorithm>
#include <array>
#include <cstdlib>

#include "app/access_keys.h"
#include "app/main_window.h"
#include "app/ui/resource_picture.h"
#include "app/ui/text_edge.h"

namespace gly {
namespace {

QString titleOf(const std::string& title) {
    // An empty title falls back to the program's own, which the two question boxes rely on by
    // passing {}.
    return toQString(title.empty() ? kAppTitle : title);
}

// Messages break their lines with a lone CR, which a Qt label does not show
// as a line break.
QString messageText(const std::string& text) {
    QString shown = toQString(text);
    // Pairs go first: were the lone CRs replaced before them, "a\r\nb" would show two line breaks
    // instead of one.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return shown;
}

// A box is open while this lives. As it closes, its window is made active
// again: the keys then go to the window's focused control, the one the core
// has focused, and not to wherever the system put the focus meanwhile.
class BoxOpen {
  public:
    explicit BoxOpen(QWidget* window) : window_(window) {}
    ~BoxOpen() {
        if (window_)
            window_->activateWindow();
    }
    BoxOpen(const BoxOpen&) = delete;
    BoxOpen& operator=(const BoxOpen&) = delete;

  private:
    // Becomes null if the window is destroyed while the box is open, so the destructor then has
    // nothing to activate. It is also null for a box without a parent.
    QPointer<QWidget> window_;
};

}  // namespace

void QtDialogs::message(const std::string& text, const std::string& title) {
    // Declared before the box and so destroyed after it: the window is activated only once the box
    // is gone. The other methods keep the same order.
    const BoxOpen open(parent_);
    QMessageBox box(parent_);
    // Start-up's boxes come before the main window, so without its icon.
    box.setWindowIcon(programIcon());
    box.setWindowTitle(titleOf(title));
    box.setIcon(QMessageBox::NoIcon);
    // Without this Qt guesses the format, and a text that looks like markup would be rendered as
    // such.
    box.setTextFormat(Qt::PlainText);
    box.setText(messageText(text));
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
}

std::optional<std::string> QtDialogs::input(const std::string& prompt, const std::string& title,
                                            const std::string& defaultText) {
    const BoxOpen open(parent_);
    QInputDialog box(parent_);
    box.setWindowIcon(programIcon());
    box.setWindowTitle(titleOf(title));
    box.setInputMode(QInputDialog::TextInput);
    box.setLabelText(toQString(prompt));
    box.setTextValue(toQString(defaultText));
    if (box.exec() != QDialog::Accepted)
        return std::nullopt;
    // An empty text confirmed with OK is still an answer, distinct from the nullopt of a cancelled
    // box.
    return toBytes(box.textValue());
}

std::optional<std::filesystem::path> QtDialogs::fileToOpen(const std::string& title,
                                                           const std::filesystem::path& folder,
                                                           const std::string& pattern) {
    const BoxOpen open(parent_);
    QFileDialog box(parent_, titleOf(title), fromFileSystemText(folder.string()),
                    QString::fromStdString(pattern));
    box.setObjectName(QStringLiteral("fileToOpen"));
    box.setOption(QFileDialog::DontUseNativeDialog);
    box.setFileMode(QFileDialog::ExistingFile);
    if (box.exec() != QDialog::Accepted || box.selectedFiles().isEmpty())
        return std::nullopt;
    return std::filesystem::path(toFileSystemText(box.selectedFiles().front()));
}

std::optional<Dialogs::ChosenFile> QtDialogs::fileToSave(const std::string& title,
                                                         const std::filesystem::path& folder,
                                                         const std::string& suggestedName,
                                                         const std::vector<std::string>& filters) {
    const BoxOpen open(parent_);
    QStringList shownFilters;
    for (const std::string& filter : filters) shownFilters << QString::fromStdString(filter);
    QFileDialog box(parent_, titleOf(title), fromFileSystemText(folder.string()));
    box.setObjectName(QStringLiteral("fileToSave"));
    box.setOption(QFileDialog::DontUseNativeDialog);
    box.setAcceptMode(QFileDialog::AcceptSave);
    box.setNameFilters(shownFilters);
    box.selectFile(fromFileSystemText(suggestedName));
    if (box.exec() != QDialog::Accepted || box.selectedFiles().isEmpty())
        return std::nullopt;
    // The caller gets the filter's position in its own list: the second of three gives 1.
    // indexOf() returns -1 for a filter it cannot find, which the max turns into 0, the first one.
    const auto filter =
        static_cast<size_t>(std::max<qsizetype>(0, shownFilters.indexOf(box.selectedNameFilter())));
    return ChosenFile{toFileSystemText(box.selectedFiles().front()), filter};
}

std::optional<std::filesystem::path> QtDialogs::folderToUse(const std::string& title,
                                                            const std::filesystem::path& folder) {
    const BoxOpen open(parent_);
    QFileDialog box(parent_, titleOf(title), fromFileSystemText(textOf(folder)));
    box.setObjectName(QStringLiteral("folderToUse"));
    box.setOption(QFileDialog::DontUseNativeDialog);
    box.setFileMode(QFileDialog::Directory);
    // Takes effect only in the Directory mode set above.
    box.setOption(QFileDialog::ShowDirsOnly);
    if (box.exec() != QDialog::Accepted || box.selectedFiles().isEmpty())
        return std::nullopt;
    return std::filesystem::path(toFileSystemText(box.selectedFiles().front()));
}

SaveChoice QtDialogs::askToSave(const std::string& question) {
    const BoxOpen open(parent_);
    QMessageBox box(QMessageBox::NoIcon, titleOf({}), messageText(question),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent_);
    box.setDefaultButton(QMessageBox::Save);
    // Paired by index with kSaveChoiceCaptions, so both must keep the same order, or a button
    // would carry another's caption.
    const std::array buttons = {QMessageBox::Save, QMessageBox::Discard, QMessageBox::Cancel};
    for (size_t i = 0; i < buttons.size(); ++i)
        box.button(buttons[i])->setText(QString::fromUtf8(kSaveChoiceCaptions[i]));
    switch (box.exec()) {
        case QMessageBox::Save:
            return SaveChoice::Save;
        case QMessageBox::Discard:
            return SaveChoice::Discard;
        // Escape and closing the box land here too, so dismissing the question never discards
        // anything.
        default:
            return SaveChoice::Cancel;
    }
}

bool QtDialogs::confirmReplace(const std::string& question) {
    const BoxOpen open(parent_);
    QMessageBox box(QMessageBox::NoIcon, titleOf({}), messageText(question),
                    QMessageBox::Yes | QMessageBox::Cancel, parent_);
    box.button(QMessageBox::Yes)->setText(QStringLiteral("Replace"));
    // Enter pressed without thought keeps the existing file; only a click on Replace or its key
    // gives true.
    box.setDefaultButton(QMessageBox::Cancel);
    return box.exec() == QMessageBox::Yes;
}

void QtProcess::exitNow() {
    // Runs the exit handlers and static destructors but does not unwind the stack, so local
    // objects of the callers, main's included, are not destroyed.
    std::exit(EXIT_SUCCESS);
}

}  // namespace gly
