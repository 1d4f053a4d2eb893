// The name editor's cursor keys, clicks in a cell's column and the note on
// typing past the last cell.

#include <gtest/gtest.h>

#include "fakes.h"

namespace gly::testing {
namespace {

TEST(EditorCursor, KeysMoveTheCursorCellWithinTheSixteen) {
    StartedWindow app;
    MainWindow& w = app.window;
    // Each step starts where the one before ended, from cell 0 at first. Left on cell 0 and Right
    // on cell 15 stay where they are and do not wrap round.
    const std::vector<std::pair<EditorKey, int>> steps = {
        {EditorKey::Left, 0},   {EditorKey::Right, 1}, {EditorKey::End, 15},
        {EditorKey::Right, 15}, {EditorKey::Left, 14}, {EditorKey::Home, 0}};
    for (size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE("key " + std::to_string(i + 1));
        w.Picture1_KeyDown(steps[i].first);
        EXPECT_EQ(w.state().cursorCell, steps[i].second);
    }
    // Only changes to the text or the frames may be undone, so the cursor keys must leave the
    // history empty.
    EXPECT_FALSE(w.history().canUndo()) << "moving the cursor is no step";
}

TEST(EditorCursor, AClickAnywhereInACellsColumnChoosesThatCell) {
    StartedWindow app;
    MainWindow& w = app.window;
    // The points lie on both sides of a column's edge: the last twip of the first column still
    // gives cell 0 and the next one gives cell 1. Positions left of the first cell or far beyond
    // the last one are held to 0 and 15.
    const std::vector<std::pair<int, int>> clicks = {{0, 0},
                                                     {kCellLeft - 1, 0},
                                                     {kCellLeft + kCellStep - 1, 0},
                                                     {kCellLeft + kCellStep, 1},
                                                     {kCellLeft + 15 * kCellStep + 10, 15},
                                                     {99999, 15}};
    for (const auto& [x, cell] : clicks) {
        SCOPED_TRACE("at " + std::to_string(x) + " twips");
        w.userClicksEditorAt(x);
        EXPECT_EQ(w.state().cursorCell, cell);
        // The click also has to bring the focus to the editor, so that typing can follow at once.
        EXPECT_EQ(w.state().focus, Control::Picture1);
    }
}

TEST(EditorCursor, TypingPastTheLastCellLeavesANote) {
    StartedWindow app;
    MainWindow& w = app.window;
    w.focusMovedTo(Control::Picture1);
    app.type("0123456789abcdef");
    // Filling the sixteenth cell replaces nothing, so there is no note yet, although the cursor
    // already rests on the last cell.
    EXPECT_EQ(w.state().statusNote, "");
    w.Picture1_KeyPress('X');
    EXPECT_EQ(w.state().txtNamestring.get(), "0123456789abcdeX") << "the last cell is replaced";
    EXPECT_EQ(w.state().statusNote, "The name is full: the last cell's character was replaced.");
    // The note belongs to the last key only; moving the cursor takes it away.
    w.Picture1_KeyDown(EditorKey::Home);
    EXPECT_EQ(w.state().statusNote, "");
}

}  // namespace
}  // namespace gly::testing
