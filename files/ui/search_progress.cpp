#include "files/ui/search_progress.h"

#include <QDialog>
#include <QEventLoop>
#include <QFontMetrics>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <atomic>
#include <thread>

#include "app/main_window.h"
#include "app/ui/resource_picture.h"
#include "app/ui/text_edge.h"

namespace gly {
namespace {

constexpr int kShowAfterMs = 300;  // a quick search shows no window at all
constexpr int kPollMs = 200;
constexpr int kFolderWidth = 480;  // pixels; longer folders are elided in the middle

QString fileSystemText(const std::filesystem::path& path) {
    return fromFileSystemText(path.string());
}

class SearchProgressWindow : public QDialog {
  public:
    SearchProgressWindow(const std::filesystem::path& root, const std::string& fileName) {
        setObjectName("searchProgress");
        setWindowTitle(QString::fromStdString(kAppTitle));
        setWindowIcon(programIcon());
        setModal(true);
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(new QLabel(QString("Searching %1 for %2 ...")
                                         .arg(fileSystemText(root), fileSystemText(fileName))));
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
        connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    }

    void showProgress(SearchProgress& progress) {
        folders_->setText("Folders searched: " +
                          QLocale().toString(static_cast<qulonglong>(progress.foldersSearched())));
        const QString folder = fileSystemText(progress.currentFolder());
        folder_->setText(folder_->fontMetrics().elidedText(folder, Qt::ElideMiddle, kFolderWidth));
    }

  private:
    QLabel* folders_;
    QLabel* folder_;
};

}  // namespace

std::optional<std::filesystem::path> QtSearchRunner::run(const std::filesystem::path& root,
                                                         const std::string& fileName) {
    SearchProgress progress;
    std::optional<std::filesystem::path> found;
    std::atomic<bool> finished{false};
    std::jthread walk([&] {
        found = search_(root, fileName, &progress);
        finished = true;
    });

    SearchProgressWindow window(root, fileName);
    QEventLoop loop;
    QTimer poll;
    poll.setInterval(kPollMs);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (finished)
            loop.quit();
        else
            window.showProgress(progress);
    });
    bool cancelled = false;
    QObject::connect(&window, &QDialog::rejected, [&] {
        cancelled = true;
        progress.cancel();
        loop.quit();
    });
    QTimer::singleShot(kShowAfterMs, &window, [&] {
        window.showProgress(progress);
        window.show();
    });
    poll.start();
    loop.exec();

    walk.join();
    window.hide();
    return cancelled ? std::nullopt : found;
}

}  // namespace gly
