// Makes the animated picture of the demo name that README.md shows: the
// name typed into the cells letter by letter in six colours, a colour loop over it, then the
// name scrolled out to the right, exported as the File menu's "Export
// Animation..." does: once as the scoreboard row's cells (the Game View
// hidden) and once as the Game View draws the scoreboard row, in the
// stand-in face of a game folder without glyphs. Run from the demo folder
// (scripts/demo_animation.sh).
//
//   demo_animation CELLS.gif GAME-VIEW.gif

#include <QGuiApplication>
#include <cstdio>
#include <filesystem>

#include "effects/effect_table.h"
#include "app/main_window.h"
#include "effects/random_source.h"
#include "files/gif_writer.h"
#include "files/ui/row_painter.h"

namespace {

using gly::MainWindow;

class MessageToStandardOutput : public gly::Dialogs {
  public:
    void message(const std::string& text, const std::string&) override {
        std::printf("%s\n", text.c_str());
    }
    std::optional<std::string> input(const std::string&, const std::string&,
                                     const std::string&) override {
        return std::nullopt;
    }
};

class StayingProcess : public gly::Process {
  public:
    void exitNow() override {}
};

void type(MainWindow& window, int paletteIndex, const std::string& text) {
    window.picolor_Click(paletteIndex);
    window.focusMovedTo(gly::Control::Picture1);
    for (unsigned char c : text) window.Picture1_KeyPress(c);
}

void apply(MainWindow& window, std::string_view effect, const std::string& speed) {
    window.userChoosesEffect(gly::indexOfEffect(effect));
    window.userEditsFxValue(speed);
    window.fxapply_Click();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: demo_animation CELLS.gif GAME-VIEW.gif\n");
        return 2;
    }
    QGuiApplication app(argc, argv);
    MessageToStandardOutput dialogs;
    gly::FixedSequenceRandom random;
    StayingProcess process;
    gly::QtRowPainter painter;
    gly::GifWriter encoder;
    gly::Ports ports{dialogs, random, process, std::filesystem::current_path()};
    ports.painter = &painter;
    ports.encoder = &encoder;
    MainWindow window(ports);
    if (!window.Form_Load())
        return 1;

    window.cmdAddframe_Click();
    const std::string name = "Glyphane";
    for (size_t i = 0; i < name.size(); ++i)
        type(window, static_cast<int>(i % 6), name.substr(i, 1));
    apply(window, "Right colour loop", "12");
    apply(window, "Right scroll on", "6");
    const bool shown = window.state().gameViewShown;
    if (shown)
        window.mnugameview_Click();
    window.exportAnimation(argv[1], gly::AnimationFormat::Gif);
    window.mnugameview_Click();
    window.exportAnimation(argv[2], gly::AnimationFormat::Gif);
    if (!shown)
        window.mnugameview_Click();
    return std::filesystem::exists(argv[1]) && std::filesystem::exists(argv[2]) ? 0 : 1;
}
