// Typing into the cells, backspace, cell clicks, the name field and the
// change handling that keeps them and the current frame in step.

#include <gtest/gtest.h>

#include <random>

#include "fakes.h"
#include "frames/frame_entry.h"

namespace gly::testing {
namespace {

// Palette indices, not code digits: red is written "^1" and blue "^4".
constexpr int kRed = 0, kBlue = 3;

// Starts each test with the focus on the editor. Windows that a test makes for itself do not get
// this and have to move the focus on their own.
class CellEditor : public ::testing::Test {
  protected:
    void SetUp() override { w.focusMovedTo(Control::Picture1); }
    std::string cellTexts() const {
        std::string out;
        // Marks an empty cell with "_", so that it can be told from a cell holding a blank and the
        // position of each character stays readable.
        for (const auto& c : w.state().cellText) out += c.get().empty() ? "_" : c.get();
        return out;
    }
    StartedWindow started;
    // Refers into `started`, which therefore has to be declared before it.
    MainWindow& w = started.window;
};

TEST_F(CellEditor, TypingSixteenCharactersFillsTheCellsAndKeepsTheCursorOnTheLast) {
    started.type("ABCDEFGHIJKLMNOP");
    EXPECT_EQ(w.state().txtNamestring.get(), "ABCDEFGHIJKLMNOP");
    EXPECT_EQ(w.state().cursorCell, 15);
    // With all cells full the cursor has nowhere to go, so a further character replaces the one in
    // cell 15.
    started.type("Z");
    EXPECT_EQ(w.state().txtNamestring.get(), "ABCDEFGHIJKLMNOZ");
    EXPECT_EQ(w.state().cursorCell, 15);
}

TEST_F(CellEditor, BackspaceCases) {
    struct Case {
        const char* what;
        std::string typed;
        int clickCell;  // -1: no click before the backspace
        std::string name;
        int cursor;
    };
    // Backspace clears the cursor cell and then the one before it. After "abc" the cursor is on
    // the empty cell 3, so only "c" is lost; on "b" of "abcd" both "b" and "a" go. On cell 0 there
    // is no cell before, so the same cell is cleared twice.
    const std::vector<Case> cases = {
        {"after sixteen characters clears 15 and 14", "ABCDEFGHIJKLMNOP", -1, "ABCDEFGHIJKLMN", 14},
        {"after the name clears the last character", "abc", -1, "ab", 2},
        // The nested handling re-shows «bc» between the two clears.
        {"on cell 0 clears twice", "abc", 0, "c", 0},
        {"on a character clears it and the one before", "abcd", 1, "cd", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new window for each case, so that no text, colour or cursor position is carried over
        // from the case before.
        StartedWindow fresh;
        MainWindow& win = fresh.window;
        win.focusMovedTo(Control::Picture1);
        fresh.type(c.typed);
        if (c.clickCell >= 0)
            win.Label6_Click(c.clickCell);
        win.Picture1_KeyPress(8);
        EXPECT_EQ(win.state().txtNamestring.get(), c.name);
        EXPECT_EQ(win.state().cursorCell, c.cursor);
    }
}

TEST_F(CellEditor, ClickOnAnEmptyCellThenTypingAppendsToTheName) {
    started.type("ab");
    w.Label6_Click(9);
    // The character goes into cell 9, but empty cells add nothing to the name, so it becomes "abx"
    // and the cells are shown again without the gap. The cursor goes on from the clicked cell to
    // 10 and does not follow the "x" to cell 2.
    started.type("x");
    EXPECT_EQ(w.state().txtNamestring.get(), "abx");
    EXPECT_EQ(cellTexts(), "abx_____________");
    EXPECT_EQ(w.state().cursorCell, 10);
}

TEST_F(CellEditor, ClickOnACellTakesItsColourIntoThePreviewUnlessEmpty) {
    w.picolor_Click(kRed);
    started.type("a");
    w.picolor_Click(kBlue);
    w.Label6_Click(0);
    EXPECT_EQ(w.state().colpreview, kRed);
    w.Label6_Click(5);
    EXPECT_EQ(w.state().colpreview, kRed);
    EXPECT_EQ(w.state().editorFocused, 1);
}

TEST_F(CellEditor, ACharacterInAnotherColourGetsCodesAroundIt) {
    started.type("ab");
    w.Label6_Click(1);
    // Must come after the click, which takes the colour of the clicked cell into the preview and
    // would undo it.
    WindowArrangement::setPreviewColour(w, kRed);
    started.type("x");
    EXPECT_EQ(w.state().txtNamestring.get(), "a^1x");

    StartedWindow other;
    other.window.focusMovedTo(Control::Picture1);
    other.type("abc");
    other.window.Label6_Click(0);
    WindowArrangement::setPreviewColour(other.window, kRed);
    other.type("x");
    // The cells after the red one are still white, so "^7" is needed to end the red; in "a^1x"
    // nothing follows and no closing code is written.
    EXPECT_EQ(other.window.state().txtNamestring.get(), "^1x^7bc");
}

TEST_F(CellEditor, RetypingTheSameCharacterInAnotherColourDoesNotRebuildTheName) {
    started.makeFrames({"ab"});
    w.makeFrameCurrent(0);
    w.focusMovedTo(Control::Picture1);
    w.Label6_Click(0);
    WindowArrangement::setPreviewColour(w, kRed);
    started.type("a");
    // The cell's text did not change, so nothing rebuilds the name: the cell is red while the
    // field and the frame still hold the uncoloured "ab".
    EXPECT_EQ(w.state().txtNamestring.get(), "ab");
    EXPECT_EQ(w.state().cellColour[0], kRed);
    EXPECT_EQ(started.names(), (std::vector<std::string>{"ab"}));
}

TEST_F(CellEditor, ATypedCaretBeforeACharacterBecomesAColourCode) {
    started.type("^");
    EXPECT_EQ(w.state().txtNamestring.get(), "^");
    started.type("1");
    // «^1» is a red code: emptying the caret cell reads the red 1 back.
    EXPECT_EQ(w.state().txtNamestring.get(), "^11");
    EXPECT_EQ(cellTexts(), "1_______________");
    EXPECT_EQ(w.state().cellColour[0], kRed);
}

TEST_F(CellEditor, ControlCharactersAreNotStored) {
    started.type("a");
    // Code 8 is left out because it is the backspace. The others must neither change the name nor
    // move the cursor.
    for (int code : {13, 27, 10, 1, 31, 127}) w.Picture1_KeyPress(code);
    EXPECT_EQ(w.state().txtNamestring.get(), "a");
    EXPECT_EQ(w.state().cursorCell, 1);
}

TEST_F(CellEditor, TheNameFieldWritesTheCurrentFrameAndTheCellsButKeepsWhatWasTyped) {
    started.makeFrames({"x", "y"});
    w.makeFrameCurrent(1);
    w.focusMovedTo(Control::txtNamestring);
    // This flag tells which side is being edited: at 0 the name field is the source, and the cells
    // and the frame follow it.
    ASSERT_EQ(w.state().editorFocused, 0);
    w.userEditsName("^1a^2 b");
    // A name built again from the cells would carry the green code behind the blank, as "^1a ^2b",
    // so this shows that the typed text is not replaced.
    EXPECT_EQ(w.state().txtNamestring.get(), "^1a^2 b");
    EXPECT_EQ(w.state().frames.entries()[1], MakeFrameEntry(2, "^1a^2 b"));
    EXPECT_EQ(cellTexts(), "a b_____________");
    EXPECT_EQ(w.state().frames.entries()[0], MakeFrameEntry(1, "x"));
}

TEST_F(CellEditor, WithNoCurrentFrameTheNameFieldOnlyChangesTheCells) {
    started.makeFrames({"x"});
    w.focusMovedTo(Control::txtNamestring);
    w.userEditsName("hey");
    EXPECT_EQ(cellTexts(), "hey_____________");
    // No frame was made current, so the list must stay as it was.
    EXPECT_EQ(started.names(), (std::vector<std::string>{"x"}));
}

TEST_F(CellEditor, TheCursorBorderBlinksWhileFocusedOnly) {
    started.type("ab");
    std::vector<int> borders;
    for (int tick = 0; tick < 4; ++tick) {
        w.tmrbox_Timer();
        // Cell 2 is where the cursor stands after two characters. Each tick turns its border over,
        // beginning with on.
        borders.push_back(w.state().cellBorder[2]);
    }
    EXPECT_EQ(borders, (std::vector<int>{1, 0, 1, 0}));
    w.focusMovedTo(Control::txttime);
    // The fourth tick left the border off, so a cursor that still blinked would turn it on here.
    w.tmrbox_Timer();
    EXPECT_EQ(w.state().cellBorder[2], 0);
}

// Carets can make the cells and the name field alternate without end; the
// cut must end every run and leave one of the texts.
TEST_F(CellEditor, TheCaretCyclesEnd) {
    // Cells «a» and «^», cursor on cell 0, backspace.
    started.type("a^");
    w.Label6_Click(0);
    w.Picture1_KeyPress(8);
    EXPECT_EQ(w.state().cursorCell, 0);

    // A caret typed into a cell with empty cells before it.
    StartedWindow other;
    other.window.focusMovedTo(Control::Picture1);
    other.window.Label6_Click(3);
    other.type("^");
    other.type("x");
    // Getting this far is the whole check, since a cycle without an end would never return from
    // the key press.
    SUCCEED();
}

TEST_F(CellEditor, ALongRandomTypingSessionEnds) {
    started.makeFrames({""});
    w.makeFrameCurrent(0);
    w.focusMovedTo(Control::Picture1);
    // A fixed seed gives the same session on each run, so a failure can be repeated.
    std::mt19937 rng(7);
    // A third of the keys are carets and a sixth are backspaces, the two that bring about the
    // nested changes of cells and name.
    const std::string alphabet = "^^^^ab 1-7\b\b";
    for (int i = 0; i < 4000; ++i) {
        const int what = rng() % 10;
        if (what == 0) {
            w.Label6_Click(rng() % kCellCount);
        } else if (what == 1) {
            w.picolor_Click(rng() % kPaletteSize);
        } else {
            w.Picture1_KeyPress(static_cast<unsigned char>(alphabet[rng() % alphabet.size()]));
        }
        // Assertions that stop the test, because the later steps build on this state. After each
        // step the cursor is within the sixteen cells and the current frame equals the name field.
        ASSERT_GE(w.state().cursorCell, 0);
        ASSERT_LE(w.state().cursorCell, 15);
        ASSERT_EQ(w.state().frames.entries()[0], MakeFrameEntry(1, w.state().txtNamestring.get()));
    }
}

}  // namespace
}  // namespace gly::testing
