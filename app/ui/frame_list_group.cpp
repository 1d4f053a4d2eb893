/*
 * Makes the group's controls, connects their signals to handlers of the core, and copies the
 * core's state back into them on refresh. User input travels one way, from a widget's signal
 * through the handler runner into the core; refresh is the way back and calls no handler. The two
 * do not feed each other because the text fields and the effect list are connected to signals that
 * Qt emits for the user's actions only, not for changes made by code.
 */
#include "app/ui/frame_list_group.h"

#include <QPushButton>
#include <QSignalBlocker>

#include "app/ui/control_factory.h"
#include "app/ui/text_edge.h"
#include "app/ui/widget_sync.h"

namespace gly {
namespace {

QStringList captionsOf(const std::vector<std::string>& entries) {
    QStringList captions;
    for (const auto& entry : entries) captions << toQString(entry);
    return captions;
}

// Reads the entries back from the box, so that refresh can compare them with the core's without
// keeping a copy.
QStringList itemsOf(const QComboBox& box) {
    QStringList items;
    for (int i = 0; i < box.count(); ++i) items << box.itemText(i);
    return items;
}

}  // namespace

FrameListGroup::FrameListGroup(ViewContext context, QWidget* window)
    : QObject(window), context_(context), group_(makeControl("frmframes", window, context.focus)) {
    // The children must exist before the lookups below, since controlIn stops the program when it
    // finds no widget of the name and type asked for.
    makeControlsIn(group_, context_.focus);
    list_ = controlIn<FrameListWidget>(group_, "lstframes");
    connectList();
    name_ = connectTextBox("txtNamestring", &MainWindow::userEditsName);
    time_ = connectTextBox("txttime", &MainWindow::userEditsTime);
    connectButton("cmdAddframe", &MainWindow::cmdAddframe_Click);
    connectButton("cmdcopy", &MainWindow::cmdcopy_Click);
    connectButton("Command1", &MainWindow::Command1_Click);

    effects_ = controlIn<QComboBox>(group_, "Combo1");
    // Qt emits activated only when the user picks an entry, also when it is the one already shown;
    // setCurrentIndex in refresh does not emit it.
    connect(effects_, &QComboBox::activated, this,
            [this](int index) { run([this, index] { context_.core.userChoosesEffect(index); }); });
    fxLabel_ = controlIn<QLabel>(group_, "fxlabel");
    fxValue_ = connectTextBox("fxvalue", &MainWindow::userEditsFxValue);
    connectButton("fxapply", &MainWindow::fxapply_Click);
}

void FrameListGroup::connectList() {
    // The lambdas capture the object that core refers to, not this local name, so they stay valid
    // after the function returns, as long as the core outlives the group.
    MainWindow& core = context_.core;
    connect(list_, &FrameListWidget::pressed, this,
            [this, &core](int row, int button, Qt::KeyboardModifiers modifiers) {
                run([&core, row, button, modifiers] {
                    // The core gets Shift and Ctrl as two separate arguments, in that order, and
                    // needs no Qt type for them.
                    core.userPressesList(row, button, modifiers & Qt::ShiftModifier,
                                         modifiers & Qt::ControlModifier);
                });
            });
    connect(list_, &FrameListWidget::draggedOver, this,
            [this, &core](int row) { run([&core, row] { core.userDragsOver(row); }); });
    connect(list_, &FrameListWidget::released, this, [this, &core](int button) {
        run([&core, button] { core.lstframes_MouseUp(button); });
    });
    // The Delete key runs the handler for the selected frames, not the one connected to the
    // Command1 button.
    connect(list_, &FrameListWidget::deletePressed, this,
            [this, &core] { run([&core] { core.mnudeleteselected_Click(); }); });
    connect(list_, &FrameListWidget::spacePressed, this,
            [this, &core] { run([&core] { core.lstframes_KeyPress(kSpaceKey); }); });
    connect(list_, &FrameListWidget::keyMoved, this,
            [this, &core](int row, Qt::KeyboardModifiers modifiers) {
                run([&core, row, modifiers] {
                    core.userMovesInList(row, modifiers & Qt::ShiftModifier,
                                         modifiers & Qt::ControlModifier);
                });
            });
}

// The button's name and the core's handler are paired only by the caller; a name that is missing
// or no push button stops the program while the group is being built.
void FrameListGroup::connectButton(std::string_view name, void (MainWindow::*handler)()) {
    MainWindow& core = context_.core;
    connect(controlIn<QPushButton>(group_, name), &QPushButton::clicked, this,
            [this, &core, handler] { run([&core, handler] { (core.*handler)(); }); });
}

// Each edit of the user's goes to the core as it is made.
QLineEdit* FrameListGroup::connectTextBox(std::string_view name,
                                          void (MainWindow::*userEdits)(const std::string&)) {
    MainWindow& core = context_.core;
    auto* box = controlIn<QLineEdit>(group_, name);
    connect(box, &QLineEdit::textEdited, this, [this, &core, userEdits](const QString& text) {
        // The text is converted and stored in the action itself, so the action does not depend on
        // the signal's argument.
        run([&core, userEdits, bytes = toBytes(text)] { (core.*userEdits)(bytes); });
    });
    return box;
}

void FrameListGroup::refresh() {
    const MainWindow& core = context_.core;
    const FrameList& frames = core.state().frames;
    // The list gets entries, selection and current frame in one call, together with the settings
    // that affect how the names are shown.
    list_->showFrames(frames.entries(), frames.selection(), frames.current(),
                      core.state().showColourCodes, core.state().gameProfile().names);
    showText(name_, core.state().txtNamestring.get());
    showText(time_, core.state().txttime.get());
    showText(fxValue_, core.state().fxvalue);
    showCaption(fxLabel_, core.state().fxlabel);
    const QStringList captions = captionsOf(core.state().effectEntries);
    // Clearing, filling and setting the index below all change the current index; the blocker
    // keeps the box from signalling that until refresh returns.
    const QSignalBlocker blocker(effects_);
    // The entries are replaced only when they differ, so an ordinary refresh leaves the box alone.
    if (itemsOf(*effects_) != captions) {
        effects_->clear();
        effects_->addItems(captions);
    }
    // This must follow the refill, which moves the index: with effectIndex 2, clear leaves -1 and
    // addItems selects 0, so 2 is set again here.
    if (effects_->currentIndex() != core.state().effectIndex)
        effects_->setCurrentIndex(core.state().effectIndex);
}

}  // namespace gly
