/*
 * Runs a background search and, if it outlasts a short quiet time, shows a modal window until it
 * ends or is cancelled. A timer in a local event loop polls the search: a tick either refreshes
 * the labels or, once the search has finished, quits the loop. The search is declared before the
 * window, so it outlives the reference the window holds.
 */
#include "files/ui/search_progress.h"

#include <QDialog>
#include <QEventLoop>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "app/main_window.h"
#include "app/ui/resource_picture.h"
#include "app/ui/text_edge.h"

namespace gly {
namespace {

constexpr int kFolderWidth = 480;  // pixels; longer folders are elided in the middle

class SearchProgressWindow : public QDialog {
  public:
    explicit SearchProgressWindow(BackgroundSearch& search) : search_(search) {
        setObjectName("searchProgress");
        setWindowTitle(QString::fromStdString(kAppTitle));
        setWindowIcon(programIcon());
        // show() does not block as exec() would; the modal flag is what keeps input from the other
        // windows meanwhile.
        setModal(true);
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(new QLabel(fromFileSystemText(search.heading())));
        folders_ = new QLabel(this);
        folders_->setObjectName("foldersSearched");
        folder_ = new QLabel(this);
        folder_->setObjectName("currentFolder");
        folder_->setMinimumWidth(kFolderWidth);
        layout->addWidget(folders_);
        layout->addWidget(folder_);
        auto* cancel = new QPushButton("Cancel", this);
        cancel->setObjectName("cancel");
        layout->addWidget(cancel, 0, Qt::AlignRight);
        // Escape and the title bar's close button also end in reject, so run needs to listen to
        // the rejected signal alone.
        connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    }

    void showProgress() {
        folders_->setText(QString::fromStdString(search_.foldersSearchedText()));
        const QString folder = fromFileSystemText(search_.currentFolderText());
        // Eliding to the label's minimum width keeps a long path from widening the window.
        folder_->setText(folder_->fontMetrics().elidedText(folder, Qt::ElideMiddle, kFolderWidth));
    }

  private:
    BackgroundSearch& search_;
    QLabel* folders_;
    QLabel* folder_;
};

}  // namespace

std::optional<std::filesystem::path> QtSearchRunner::run(const std::filesystem::path& root,
                                                         const std::string& fileName) {
    BackgroundSearch search(search_, root, fileName);
    if (search.waitFor(BackgroundSearch::kQuietTime))
        return search.result();

    SearchProgressWindow window(search);
    QEventLoop loop;
    QTimer poll;
    poll.setInterval(BackgroundSearch::kPollInterval);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (search.finished())
            loop.quit();
        else
            window.showProgress();
    });
    QObject::connect(&window, &QDialog::rejected, [&] {
        search.cancel();
        loop.quit();
    });
    // Fills the labels before the window appears; the first tick comes only after a full interval.
    window.showProgress();
    window.show();
    poll.start();
    loop.exec();
    window.hide();
    return search.result();
}

}  // namespace gly
