#pragma once
// A started window for the view tests: the core started in a fresh working
// folder whose gly.cfg names a game folder (which may be given files
// first), its view shown and active, and a helper that answers the message
// boxes the window opens.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "app/main_window.h"
#include "app/ui/main_window_view.h"
#include "app/ui/qt_dialogs.h"
#include "editor/ui/cell_label.h"
#include "effects/random_source.h"
#include "files/gif_writer.h"
#include "files/ui/row_painter.h"

namespace gly::testing {

class RecordingProcess : public Process {
  public:
    int exits = 0;
    void exitNow() override { ++exits; }
};

// Presses OK on every message box that opens (`choice` on a question, or
// Replace), recording its text, and cancels any other modal box unless
// `answerDialog` is set to answer it. `whileOpen` runs with a message box
// still open, just before it is closed.
class BoxAnswerer {
  public:
    QStringList texts;
    std::function<void(QMessageBox&)> whileOpen;
    std::function<void(QDialog&)> answerDialog;
    QMessageBox::StandardButton choice = QMessageBox::Discard;

    BoxAnswerer() {
        QObject::connect(&timer_, &QTimer::timeout, [this] { answer(); });
        timer_.start(10);
    }

  private:
    void answer() {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || answering_)
            return;
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (!box) {
            if (auto* dialog = qobject_cast<QDialog*>(modal))
                answerDialog ? answerDialog(*dialog) : dialog->reject();
            return;
        }
        answering_ = true;
        texts << box->text();
        if (whileOpen)
            whileOpen(*box);
        for (const auto button : {QMessageBox::Ok, choice, QMessageBox::Yes}) {
            if (box->button(button)) {
                box->button(button)->click();
                break;
            }
        }
        answering_ = false;
    }

    QTimer timer_;
    bool answering_ = false;
};

class StartedView {
  public:
    QTemporaryDir folder;
    QTemporaryDir settingsFolder;  // the user's settings folder
    QtDialogs dialogs;
    FixedSequenceRandom random;
    RecordingProcess process;
    QtRowPainter painter;
    GifWriter encoder;
    MainWindow core{withPictures(Ports{dialogs, random, process, folder.path().toStdString()})};
    std::unique_ptr<MainWindowView> view;
    BoxAnswerer boxes;

    // `prepareGame` puts files into the game folder before the start.
    explicit StartedView(const std::function<void(const QDir& game)>& prepareGame = {}) {
        writeSettings();
        if (prepareGame)
            prepareGame(QDir(folder.filePath("game")));
        core.Form_Load();
        view = std::make_unique<MainWindowView>(core);
        dialogs.setParentWindow(view.get());
        view->show();
        view->activateWindow();
        static_cast<void>(QTest::qWaitForWindowActive(view.get()));
    }

    template <class T = QWidget>
    T* find(const QString& name) const {
        return view->findChild<T*>(name);
    }

    QListWidget* list() const { return find<QListWidget>("lstframes"); }

    // The frame list's rows as it shows their texts.
    QStringList rows() const {
        QStringList texts;
        for (int i = 0; i < list()->count(); ++i) texts << list()->item(i)->text();
        return texts;
    }

    void click(const QString& name) const { QTest::mouseClick(find(name), Qt::LeftButton); }

    // Replaces a text box's text as a user would: select all, then type.
    void typeInto(const QString& name, const QString& text) const {
        auto* box = find<QLineEdit>(name);
        QTest::mouseClick(box, Qt::LeftButton);
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        if (text.isEmpty()) {
            QTest::keyClick(box, Qt::Key_Delete);
        } else {
            QTest::keyClicks(box, text);
        }
    }

    // Adds frames with these names and times through the window's controls.
    void addFrames(const QStringList& names, const QStringList& times) const {
        for (qsizetype i = 0; i < names.size(); ++i) {
            click("cmdAddframe");
            typeInto("txtNamestring", names[i]);
            typeInto("txttime", times[i]);
        }
    }

    QPoint rowCentre(int row) const { return list()->visualItemRect(list()->item(row)).center(); }

  private:
    Ports withPictures(Ports ports) {
        ports.painter = &painter;
        ports.encoder = &encoder;
        ports.settingsFolder = settingsFolder.path().toStdString();
        return ports;
    }

    void writeSettings() {
        QDir(folder.path()).mkpath("game");
        QFile settings(folder.filePath("gly.cfg"));
        if (settings.open(QIODevice::WriteOnly)) {
            settings.write(QDir(folder.filePath("game")).absolutePath().toLocal8Bit() + "/\r\n");
        }
    }
};

}  // namespace gly::testing
