#include "app/ui/frame_list_group.h"

#include <QSignalBlocker>

#include "app/ui/group_frame.h"
#include "app/ui/layout.h"
#include "app/ui/text_edge.h"
#include "app/ui/widget_sync.h"

namespace gly {
namespace {

constexpr int kButtonWidth = 690;
constexpr int kButtonHeight = 375;

QStringList captionsOf(const std::vector<std::string>& entries) {
    QStringList captions;
    for (const auto& entry : entries) captions << toQString(entry);
    return captions;
}

QStringList itemsOf(const QComboBox& box) {
    QStringList items;
    for (int i = 0; i < box.count(); ++i) items << box.itemText(i);
    return items;
}

}  // namespace

FrameListGroup::FrameListGroup(ViewContext context, QWidget* window)
    : QObject(window),
      context_(context),
      group_(new GroupFrame(QStringLiteral("Frame List"), window)) {
    group_->setObjectName(QStringLiteral("frmframes"));
    group_->setFont(arialFont());
    placeAt(group_, 135, 225, 4845, 3495);
    buildFrameControls();
    buildEffectControls();
}

void FrameListGroup::buildFrameControls() {
    list_ = new FrameListWidget(group_);
    list_->setFont(arialFont());
    placeAt(list_, 90, 270, 2790, 2580);
    context_.focus.track(list_, Control::lstframes);
    connectList();

    name_ = addTextBox("txtNamestring", nameFont(9.75), 90, 2970, 2805, 375, Control::txtNamestring,
                       [this](const std::string& text) { context_.core.userEditsName(text); });
    addLabel("Label4", "Time", 3015, 315);
    time_ = addTextBox("txttime", plainFont(), 3015, 540, 465, 285, Control::txttime,
                       [this](const std::string& text) { context_.core.userEditsTime(text); });
    addButton("cmdAddframe", "Add", 4005, 315, Control::cmdAddframe,
              [this] { context_.core.cmdAddframe_Click(); });
    addButton("cmdcopy", "Copy", 4005, 675, Control::cmdcopy,
              [this] { context_.core.cmdcopy_Click(); });
    addButton("Command1", "Del", 4005, 1080, Control::Command1,
              [this] { context_.core.Command1_Click(); });
    addLine(group_, "Line6", 2970, 1800, 4725, 1800);
}

void FrameListGroup::buildEffectControls() {
    addLabel("Label5", "Generate Effects", 3015, 1845);

    effects_ = new QComboBox(group_);
    effects_->setObjectName(QStringLiteral("Combo1"));
    effects_->setFont(plainFont());
    placeAtNaturalHeight(effects_, 3015, 2115, 1725);
    context_.focus.track(effects_, Control::Combo1);
    connect(effects_, &QComboBox::activated, this,
            [this](int index) { run([this, index] { context_.core.userChoosesEffect(index); }); });

    fxLabel_ = addLabel("fxlabel", "FX Value", 3015, 2655);
    fxValue_ =
        addTextBox("fxvalue", plainFont(), 4095, 2565, 555, 330, Control::fxvalue,
                   [this](const std::string& text) { context_.core.userEditsFxValue(text); });
    addButton("fxapply", "Apply", 4050, 3015, Control::fxapply,
              [this] { context_.core.fxapply_Click(); });
}

void FrameListGroup::connectList() {
    MainWindow& core = context_.core;
    connect(list_, &FrameListWidget::pressed, this,
            [this, &core](int row, int button, Qt::KeyboardModifiers modifiers) {
                run([&core, row, button, modifiers] {
                    core.userPressesList(row, button, modifiers & Qt::ShiftModifier,
                                         modifiers & Qt::ControlModifier);
                });
            });
    connect(list_, &FrameListWidget::draggedOver, this,
            [this, &core](int row) { run([&core, row] { core.userDragsOver(row); }); });
    connect(list_, &FrameListWidget::released, this, [this, &core](int button) {
        run([&core, button] { core.lstframes_MouseUp(button); });
    });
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

QPushButton* FrameListGroup::addButton(const char* name, const char* caption, int left, int top,
                                       Control control, HandlerRunner::Action handler) {
    auto* button = new QPushButton(group_);
    showCaption(button, caption);
    button->setObjectName(QString::fromLatin1(name));
    button->setFont(arialFont());
    placeAt(button, left, top, kButtonWidth, kButtonHeight);
    context_.focus.track(button, control);
    connect(button, &QPushButton::clicked, this,
            [this, handler = std::move(handler)] { run(handler); });
    return button;
}

QLabel* FrameListGroup::addLabel(const char* name, const char* caption, int left, int top) {
    auto* label = new QLabel(QString::fromLatin1(caption), group_);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(plainFont());
    placeAtNaturalSize(label, left, top);
    return label;
}

QLineEdit* FrameListGroup::addTextBox(const char* name, const QFont& font, int left, int top,
                                      int width, int height, Control control,
                                      std::function<void(const std::string&)> userEdits) {
    auto* box = new QLineEdit(QStringLiteral("Text1"), group_);
    box->setObjectName(QString::fromLatin1(name));
    box->setFont(font);
    placeAt(box, left, top, width, height);
    context_.focus.track(box, control);
    connect(box, &QLineEdit::textEdited, this,
            [this, userEdits = std::move(userEdits)](const QString& text) {
                run([&userEdits, bytes = toBytes(text)] { userEdits(bytes); });
            });
    return box;
}

void FrameListGroup::refresh() {
    const MainWindow& core = context_.core;
    const FrameList& frames = core.state().frames;
    list_->showFrames(frames.entries(), frames.selection(), frames.current(),
                      core.state().showColourCodes, core.state().gameProfile().names);
    showText(name_, core.state().txtNamestring.get());
    showText(time_, core.state().txttime.get());
    showText(fxValue_, core.state().fxvalue);
    showCaption(fxLabel_, core.state().fxlabel);
    const QStringList captions = captionsOf(core.state().effectEntries);
    const QSignalBlocker blocker(effects_);
    if (itemsOf(*effects_) != captions) {
        effects_->clear();
        effects_->addItems(captions);
    }
    if (effects_->currentIndex() != core.state().effectIndex)
        effects_->setCurrentIndex(core.state().effectIndex);
}

}  // namespace gly
