// Which controls and menu entries take the user's input: while the preview
// loops, none that would change the frame list does.

#include <algorithm>
#include <string_view>

#include "app/main_window.h"

namespace gly {
namespace {

// The controls and menu entries the views grey, by the names they give them,
// with the control that holds the keyboard focus for those that can.
struct Greyable {
    std::string_view name;
    Control control = Control::None;
};

constexpr Greyable kGreyable[] = {
    {"mnufilenew"},
    {"mnuclearlist"},
    {"mnufileload"},
    {"mnurecent"},
    {"mnuimportscript"},
    {"mnuundo"},
    {"mnuredo"},
    {"mnudeleteselected"},
    {"cmdAddframe", Control::cmdAddframe},
    {"cmdcopy", Control::cmdcopy},
    {"Command1", Control::Command1},
    {"fxapply", Control::fxapply},
    {"txtNamestring", Control::txtNamestring},
    {"txttime", Control::txttime},
    {"picolor"},
    {"cmdopen", Control::cmdopen},
};

bool isGreyable(std::string_view control) {
    return std::ranges::any_of(kGreyable,
                               [control](const Greyable& g) { return g.name == control; });
}

}  // namespace

std::vector<std::string_view> MainWindow::greyableControls() {
    std::vector<std::string_view> names;
    for (const Greyable& greyable : kGreyable) names.push_back(greyable.name);
    return names;
}

bool MainWindow::enabled(std::string_view control) const {
    // An element of a control array ("picolor_3") follows its array.
    control = control.substr(0, control.find('_'));
    if (control == "mnuundo")
        return history_.canUndo() && !loopPlaying();
    if (control == "mnuredo")
        return history_.canRedo() && !loopPlaying();
    if (control == "mnurecent")
        return !recentFramesets.empty() && !loopPlaying();
    // The file panel's button loads, or saves the work that a load, a clear
    // or an import waits to replace.
    if (control == "cmdopen") {
        return !loopPlaying() ||
               (filePanel.cmdopenCaption == kSaveCaption &&
                (afterSave_ == AfterSave::Nothing || afterSave_ == AfterSave::Quit));
    }
    // The name editor takes no typing and no focus; a picture has no greyed
    // look, so the views leave it as it is.
    if (control == "Picture1" || isGreyable(control))
        return !loopPlaying();
    return true;
}

bool MainWindow::takesFocus(Control control) const {
    if (control == Control::Picture1)
        return enabled("Picture1");
    if (control == Control::cboGamePlace || control == Control::cboGameZoom)
        return gameViewShown;
    const auto* greyable = std::ranges::find_if(kGreyable, [control](const Greyable& g) {
        return g.control != Control::None && g.control == control;
    });
    return greyable == std::end(kGreyable) || enabled(greyable->name);
}

void MainWindow::leaveGreyedControl() {
    if (!takesFocus(focus))
        setFocus(Control::cmdplay);
}

}  // namespace gly
