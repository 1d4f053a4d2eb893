// Any text shown in the cells: sixteen cells of one character at most, each
// in a palette colour, and a cell form that is canonical and stays as it is
// when shown again. Shown through a window, with its nested change handling,
// the text ends without endless nesting and leaves the editor sound.

#include "fakes.h"
#include "fuzz_support.h"
#include "name/coloured_name.h"

namespace gly::fuzzing {
namespace {

struct TextShape {
    int visible = 0;
    int codes = 0;
    bool canonicalCodes = true;  // every code a caret and a digit 1 to 8
};

// Reads a text as the cells do: a caret with a character after it is a code.
TextShape shapeOf(const std::string& text) {
    TextShape shape;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '^' && i + 1 < text.size()) {
            ++shape.codes;
            shape.canonicalCodes = shape.canonicalCodes && text[i + 1] >= '1' && text[i + 1] <= '8';
            ++i;
        } else {
            ++shape.visible;
        }
    }
    return shape;
}

void checkCells(const Cells& cells) {
    bool emptySeen = false;
    for (const Cell& cell : cells) {
        require(isPaletteIndex(cell.colour), "every cell colour is a palette index");
        require(cell.text.size() <= 1, "a cell holds one character at most");
        require(!emptySeen || cell.text.empty(), "the filled cells come first");
        emptySeen = emptySeen || cell.text.empty();
    }
}

void checkCellForm(const std::string& text) {
    PlainCells plain;
    writeNameIntoCells(text, plain);
    checkCells(plain.cells);
    const std::string form = nameTextOfCells(plain.cells);
    const TextShape shape = shapeOf(form);
    require(shape.visible <= kCellCount, "a cell form has at most 16 visible characters");
    require(shape.codes <= kCellCount, "a cell form has at most 16 codes");
    require(shape.canonicalCodes, "a cell form writes every code as a caret and a digit 1 to 8");
    require(cellFormOf(form) == form, "a cell form is its own cell form");
}

// The name field set to the text while the editor has the focus (or not)
// and a frame is current.
void checkWindowEdit(const std::string& text, bool editorFocused) {
    static testing::StartedWindow app;
    MainWindow& window = app.window;
    app.makeFrames({"x"});
    window.userClicksFrame(0);
    window.focusMovedTo(editorFocused ? Control::Picture1 : Control::lstframes);
    window.userEditsName(text);
    checkCells(window.cells());
    require(window.state().cursorCell >= 0 && window.state().cursorCell < kCellCount,
            "the cursor is on a cell");
    require(window.frameCount() == 1 && window.state().frames.current() == 0,
            "the list keeps its one frame");
}

}  // namespace
}  // namespace gly::fuzzing

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
    using namespace gly::fuzzing;
    const std::string text = textOf(data, size);
    checkCellForm(text);
    checkWindowEdit(text, size % 2 == 0);
    return 0;
}
