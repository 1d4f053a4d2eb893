// Seeded random sessions of user actions through the whole window, checked
// after every action against what must always hold: the list numbered 1 to
// its count and never above 1001 frames, the cells in palette colours, a
// saved list loading back equal, an exported script the console reads as
// written. Undoing every step returns the state before the first, and
// redoing them all returns the end state.
//
// GLYPHANE_SESSION_ACTIONS sets the number of actions (default 4000), and
// GLYPHANE_SESSION_SEED the first seed, for long runs:
//   GLYPHANE_SESSION_ACTIONS=1000000 ./glyphane_app_tests --gtest_filter='RandomSession.*'

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <deque>
#include <iterator>
#include <map>
#include <optional>
#include <random>
#include <set>

#include "console_run.h"
#include "fakes.h"
#include "files/export_check.h"
#include "files/frameset.h"
#include "files/game_keys.h"
#include "files/script_export.h"
#include "files/text_file.h"
#include "files_fixture.h"
#include "frames/frame_entry.h"
#include "name/number_text.h"

namespace gly::testing {
namespace {

namespace fs = std::filesystem;

long environmentNumber(const char* name, long fallback) {
    const char* text = std::getenv(name);
    return text && *text ? std::atol(text) : fallback;
}

// The slot a saved time loads back as: written with at most 15 digits.
TimeSlot asWritten(const TimeSlot& slot) {
    return slot ? TimeSlot{leadingNumber(signedNumberText(*slot))} : TimeSlot{};
}

// Time and FX value texts of every kind: plain, odd, too small, too precise.
// clang-format off
const std::vector<std::string> kNumberTexts = {
    "", "0", "2", "3", "5", "50", " 12.5 ", ".5", "-3",
    "1e3", "2.5e-1", "&H1F", "&o17", "1 2", "abc", "7x", "1d2", "-",
    "1e308", "1e-320", "99999999", "3.00000000000000012345"};
// clang-format on

// What a saved list must load back as: its entries and slots 0 to N.
struct SavedList {
    std::vector<std::string> entries;
    std::vector<TimeSlot> times;

    static SavedList of(const MainWindow& w) {
        SavedList list{w.state().frames.entries(), {}};
        const size_t slots = std::min<size_t>(w.state().frames.entries().size() + 1, kMaxFrames);
        for (size_t i = 0; i < slots; ++i)
            list.times.push_back(asWritten(w.state().frames.times()[i]));
        return list;
    }
    bool heldBy(const MainWindow& w) const {
        if (w.state().frames.entries() != entries)
            return false;
        for (size_t i = 0; i < times.size(); ++i) {
            if (w.state().frames.times()[i] != times[i])
                return false;
        }
        return true;
    }
};

class Session {
  public:
    explicit Session(std::uint64_t seed) : rng_(seed), keepsLongLists_(seed % 2 == 1) {
        if (keepsLongLists_) {
            std::vector<std::string> names;
            for (int i = 0; i < kMaxFrames - 11; ++i) names.push_back("f" + std::to_string(i));
            app_.makeFrames(names);
        }
    }

    // Runs the actions; stops at the first broken invariant.
    void run(long actions) {
        for (long i = 0; i < actions && !::testing::Test::HasFailure(); ++i) {
            step_ = i;
            if (!window_.history().canUndo())
                beforeFirstStep_ = window_.snapshot();
            const Action& action = pickAction();
            recent_.push_back(action.name);
            if (recent_.size() > 12)
                recent_.pop_front();
            (this->*action.run)();
            checkAtRest();
            app_.dialogs.messages.clear();
        }
    }

    // Undoes every step, then redoes them all. The history must hold every
    // step the session made, so sessions shorter than its bound.
    // A save is no step: the file it gave the frameset stays through undo.
    void undoAllThenRedoAll() {
        const EditorSnapshot end = edited(window_.snapshot());
        const size_t steps = window_.history().undoSteps();
        while (window_.history().canUndo()) window_.mnuundo_Click();
        EXPECT_EQ(edited(window_.snapshot()), edited(beforeFirstStep_))
            << "undoing all " << steps << " steps";
        while (window_.history().canRedo()) window_.mnuredo_Click();
        EXPECT_EQ(edited(window_.snapshot()), end) << "redoing all " << steps << " steps";
    }
    static EditorSnapshot edited(EditorSnapshot snapshot) {
        snapshot.file.reset();
        return snapshot;
    }

    // Where a failed run stopped: the action's number and the last actions.
    std::string trail() const {
        std::string text = "action " + std::to_string(step_) + ", the last actions:";
        for (const char* name : recent_) text += std::string(" ") + name + ";";
        return text;
    }

  private:
    struct Action {
        const char* name;
        int weight;
        void (Session::*run)();
    };

    // ---- Random choices --------------------------------------------------
    int pick(int low, int high) { return std::uniform_int_distribution(low, high)(rng_); }
    bool chance(int percent) { return pick(1, 100) <= percent; }

    const Action& pickAction() {
        int total = 0;
        for (const Action& a : kActions) total += a.weight;
        int at = pick(0, total - 1);
        for (const Action& a : kActions) {
            if (at < a.weight)
                return a;
            at -= a.weight;
        }
        return kActions[0];
    }

    char anyByte() {
        static const std::string kLikely = "^^^;/* -abcXYZ0123456789:";
        if (chance(60))
            return kLikely[pick(0, static_cast<int>(kLikely.size()) - 1)];
        return static_cast<char>(chance(95) ? pick(32, 255) : pick(0, 255));
    }

    std::string anyText(int maxLength) {
        std::string text;
        for (int n = pick(0, maxLength); n > 0; --n) text += anyByte();
        return text;
    }

    // A name field text: a new one, or the present one edited by a byte.
    std::string nameText() {
        std::string text = window_.state().txtNamestring.get();
        switch (pick(0, 3)) {
            case 0:
                return anyText(24);
            case 1:
                return text + anyByte();
            case 2:
                return text.empty() ? text : text.erase(pick(0, int(text.size()) - 1), 1);
            default:
                return text.insert(pick(0, int(text.size())), 1, anyByte());
        }
    }

    // A time or FX value text of every kind the fields can hold.
    std::string numberText() {
        if (chance(20))
            return std::to_string(pick(0, 400));
        if (chance(10))
            return anyText(6);
        return kNumberTexts[pick(0, static_cast<int>(kNumberTexts.size()) - 1)];
    }

    int frameIndex() { return pick(-1, window_.frameCount()); }

    // ---- Actions ---------------------------------------------------------
    void typeKey() {
        window_.focusMovedTo(Control::Picture1);
        const int code = chance(20) ? 8 : chance(20) ? '^' : static_cast<unsigned char>(anyByte());
        window_.Picture1_KeyPress(code);
    }
    void clickCell() { window_.Label6_Click(pick(-1, kCellCount)); }
    void clickPalette() { window_.picolor_Click(pick(-1, kPaletteSize)); }
    void moveFocus() {
        window_.focusMovedTo(static_cast<Control>(pick(0, int(Control::cmdcancel))));
    }
    void editName() {
        window_.focusMovedTo(Control::txtNamestring);
        window_.userEditsName(nameText());
    }
    void editTime() {
        window_.focusMovedTo(Control::txttime);
        window_.userEditsTime(numberText());
    }
    void add() {
        window_.focusMovedTo(Control::cmdAddframe);
        window_.cmdAddframe_Click();
    }
    void copy() {
        window_.focusMovedTo(Control::cmdcopy);
        window_.cmdcopy_Click();
    }
    void remove() {
        window_.focusMovedTo(Control::Command1);
        window_.Command1_Click();
    }
    void clear() {
        if (!keepsLongLists_ || chance(5))
            window_.mnuclearlist_Click();
    }

    // A press on a frame as the list reports it: the click, then the press.
    void press(int button) {
        window_.focusMovedTo(Control::lstframes);
        const int index = frameIndex();
        if (button == kLeftButton && index >= 0)
            window_.userClicksFrame(index, static_cast<ClickKind>(pick(0, 2)));
        window_.lstframes_MouseDown(button);
    }
    int anyButton() { return chance(70) ? kLeftButton : chance(50) ? kRightButton : kMiddleButton; }
    // A release reorders the frames; it never makes or loses one. The frame
    // it moves is shown again at its new place, which may rewrite its name
    // (with the editor focused, from half-shown cells); every other frame
    // keeps its name, as far as renumbering keeps names (the text after
    // their last ":- ").
    void release(int button) {
        const bool moves = button == kLeftButton && window_.state().dragFrom >= 0 &&
                           window_.state().dragFrom < window_.frameCount() &&
                           window_.state().frames.current() >= 0;
        const auto before = namesRenumbered(moves ? window_.state().dragFrom : -1);
        window_.lstframes_MouseUp(button);
        const auto after = namesRenumbered(moves ? window_.state().frames.current() : -1);
        std::vector<std::string> lost, made;
        std::ranges::set_difference(before, after, std::back_inserter(lost));
        std::ranges::set_difference(after, before, std::back_inserter(made));
        EXPECT_TRUE(lost.empty() && made.empty())
            << "a release keeps every frame; lost " << ::testing::PrintToString(lost) << ", made "
            << ::testing::PrintToString(made);
    }
    std::multiset<std::string> namesRenumbered(int except) const {
        std::multiset<std::string> names;
        for (int i = 0; i < window_.frameCount(); ++i) {
            if (i != except)
                names.insert(
                    FrameEntryToName(FrameEntryToName(window_.state().frames.entries()[i])));
        }
        return names;
    }
    void clickFrame() {
        const int button = anyButton();
        press(button);
        release(button);
    }
    void arrowKey() { window_.userClicksFrame(frameIndex(), static_cast<ClickKind>(pick(0, 2))); }
    void drag() {
        press(kLeftButton);
        for (int moves = pick(0, 6); moves > 0; --moves) window_.userDragsOver(frameIndex());
        release(kLeftButton);
    }
    // A button pressed or released on its own: other actions may come between.
    void pressOnly() { press(anyButton()); }
    void releaseOnly() { release(anyButton()); }

    void play() {
        window_.focusMovedTo(Control::cmdplay);
        window_.cmdplay_Click();
        for (int ticks = pick(0, window_.frameCount() + 1);
             ticks > 0 && window_.state().tmrplay.enabled; --ticks) {
            window_.tmrplay_Timer();
        }
    }
    void timerTick() {
        if (window_.state().tmrplay.enabled && chance(50))
            window_.tmrplay_Timer();
        window_.tmrbox_Timer();
        window_.tmrFlash_Timer();
    }

    void applyEffect() {
        // The random effects draw until they find a cell without a dash.
        while (app_.random.draws.size() < 4096) {
            app_.random.draws.push_back(std::uniform_real_distribution(0.0, 1.0)(rng_));
        }
        window_.userChoosesEffect(pick(-1, 8));
        window_.focusMovedTo(Control::fxvalue);
        window_.userEditsFxValue(numberText());
        window_.focusMovedTo(Control::fxapply);
        window_.fxapply_Click();
    }

    static bool holdsLineBreak(const std::vector<std::string>& entries) {
        return std::any_of(entries.begin(), entries.end(),
                           [](const std::string& e) { return e.find('\n') != std::string::npos; });
    }

    // Saves through the panel; a list that can be kept is remembered by name.
    void save() {
        std::string name = "s" + std::to_string(pick(0, 4));
        if (chance(50))
            name += kFramesetExtension;
        window_.mnufilesave_Click();
        // The panel takes the focus: leaving a time field below 3 says so first.
        app_.dialogs.messages.clear();
        window_.userEditsFileName(name);
        const FilesState before = FilesState::of(window_);
        const SavedList list = SavedList::of(window_);
        window_.cmdopen_Click();
        if (!name.ends_with(kFramesetExtension))
            name += kFramesetExtension;
        if (holdsLineBreak(list.entries)) {
            EXPECT_EQ(app_.dialogs.messages.size(), 1u) << "a list with a line break is refused";
            EXPECT_EQ(FilesState::of(window_), before);
            return;
        }
        EXPECT_TRUE(app_.dialogs.messages.empty()) << "saving " << name;
        EXPECT_EQ(window_.state().caption, window_.state().titlePrefix + name);
        saved_[name] = list;
        if (chance(50))
            load(name);
    }

    void load(const std::string& name) {
        window_.mnufileload_Click();
        window_.userEditsFileName(name);
        const FilesState before = FilesState::of(window_);
        window_.cmdopen_Click();
        const auto saved = saved_.find(name);
        if (saved == saved_.end()) {
            EXPECT_EQ(app_.dialogs.messages.size(), 1u) << "a missing file is reported";
            EXPECT_EQ(FilesState::of(window_), before) << "a missing file changes nothing";
            return;
        }
        EXPECT_TRUE(app_.dialogs.messages.empty()) << "loading " << name;
        EXPECT_TRUE(saved->second.heldBy(window_)) << "a saved list loads back equal: " << name;
    }
    void loadEarlier() { load("s" + std::to_string(pick(0, 5)) + kFramesetExtension); }

    // Saves and loads with the file functions themselves.
    void saveAndLoadFile() {
        const fs::path path = app_.folder.path() / "direct.gly";
        if (!SaveFrameset(path, window_.state().frames.entries(), window_.state().frames.times()))
            return;
        const Outcome<Frameset> loaded = LoadFrameset(path);
        ASSERT_EQ(failureOf(loaded), std::nullopt);
        const SavedList list = SavedList::of(window_);
        EXPECT_EQ(loaded->entries, list.entries);
        EXPECT_EQ(loaded->times, list.times);
    }

    void exportScript() {
        const fs::path script = app_.folder.path() / "game" / kScriptFileName;
        const Lines old = linesOf(readLines(script));
        const auto refusal =
            exportRefusal(window_.state().frames.entries(), window_.state().frames.times(),
                          BuildScript(window_.state().frames.entries(),
                                      window_.state().frames.times(), window_.state().bindKey));
        window_.mnufileexport_Click();
        if (refusal || window_.frameCount() == 0) {
            EXPECT_EQ(app_.dialogs.messages.size(), 1u)
                << "no frames, or frames the game cannot take";
            EXPECT_EQ(linesOf(readLines(script)), old) << "a refused export writes nothing";
            return;
        }
        ASSERT_FALSE(app_.dialogs.messages.empty());
        EXPECT_EQ(app_.dialogs.messages.back().title, kExportTitle);
        checkScript(linesOf(readLines(script)));
    }

    void changeBind() {
        static const std::vector<std::optional<std::string>> kAnswers = {
            "k", "F1", "KP_ENTER", "", "a b", "x;quit", "\"", "//", std::nullopt};
        app_.dialogs.answers = {kAnswers[pick(0, static_cast<int>(kAnswers.size()) - 1)]};
        window_.mnuchangebind_Click();
        EXPECT_EQ(gameKeyName(window_.state().bindKey), window_.state().bindKey);
    }
    void closePanel() { window_.cmdcancel_Click(); }
    void undo() { window_.mnuundo_Click(); }
    void redo() { window_.mnuredo_Click(); }
    void deleteSelected() {
        window_.focusMovedTo(Control::lstframes);
        window_.mnudeleteselected_Click();
    }

    // ---- Checks ----------------------------------------------------------
    void checkScript(const std::vector<std::string>& lines) {
        const int count = window_.frameCount();
        ASSERT_EQ(lines.size(), static_cast<size_t>(count) + 6);
        std::vector<std::string> names;
        std::vector<double> waits;
        for (int i = 0; i < count; ++i) {
            names.push_back(FrameEntryToName(window_.state().frames.entries()[i]));
            waits.push_back(timeOf(window_.state().frames.times()[i]));
        }
        EXPECT_EQ(consoleRunProblem(textFileBytes(lines),
                                    expectedCommands(names, waits, window_.state().bindKey)),
                  "");
    }

    void checkAtRest() {
        const MainWindow& w = window_;
        const int count = w.frameCount();
        ASSERT_LE(count, kMaxFrames);
        ASSERT_EQ(w.state().frames.selection().size(), w.state().frames.entries().size());
        ASSERT_GE(w.state().frames.current(), -1);
        ASSERT_LT(w.state().frames.current(), count);
        for (int i = 0; i < count; ++i) {
            ASSERT_TRUE(w.state().frames.entries()[i].starts_with(MakeFrameEntry(i + 1, "")))
                << "entry " << i << " reads " << w.state().frames.entries()[i];
            ASSERT_TRUE(std::isfinite(timeOf(w.state().frames.times()[i]))) << "frame " << i + 1;
        }
        for (int cell = 0; cell < kCellCount; ++cell) {
            ASSERT_TRUE(isPaletteIndex(w.state().cellColour[cell])) << "cell " << cell;
            ASSERT_LE(w.state().cellText[cell].get().size(), 1u) << "cell " << cell;
        }
        ASSERT_TRUE(isPaletteIndex(w.state().colpreview));
        ASSERT_GE(w.state().cursorCell, 0);
        ASSERT_LT(w.state().cursorCell, kCellCount);
        ASSERT_LE(w.history().undoSteps() + w.history().redoSteps(), 2 * EditHistory::kMaxSteps);
    }

    static constexpr Action kActions[] = {
        {"type a key", 30, &Session::typeKey},
        {"click a cell", 8, &Session::clickCell},
        {"click a palette box", 6, &Session::clickPalette},
        {"move the focus", 5, &Session::moveFocus},
        {"edit the name", 14, &Session::editName},
        {"edit the time", 6, &Session::editTime},
        {"add", 8, &Session::add},
        {"copy", 6, &Session::copy},
        {"delete", 5, &Session::remove},
        {"clear the list", 1, &Session::clear},
        {"click a frame", 10, &Session::clickFrame},
        {"arrow key", 3, &Session::arrowKey},
        {"drag", 5, &Session::drag},
        {"press only", 1, &Session::pressOnly},
        {"release only", 1, &Session::releaseOnly},
        {"play", 3, &Session::play},
        {"timer tick", 6, &Session::timerTick},
        {"apply an effect", 10, &Session::applyEffect},
        {"save", 2, &Session::save},
        {"load", 1, &Session::loadEarlier},
        {"save and load the file", 1, &Session::saveAndLoadFile},
        {"export", 2, &Session::exportScript},
        {"change the bind", 1, &Session::changeBind},
        {"close the panel", 1, &Session::closePanel},
        {"undo", 4, &Session::undo},
        {"redo", 2, &Session::redo},
        {"delete the selected frames", 1, &Session::deleteSelected},
    };

    std::mt19937_64 rng_;
    // Half the sessions start near the limit of frames and seldom clear.
    bool keepsLongLists_;
    StartedWindow app_;
    MainWindow& window_ = app_.window;
    std::map<std::string, SavedList> saved_;
    EditorSnapshot beforeFirstStep_;
    long step_ = 0;
    std::deque<const char*> recent_;
};

TEST(RandomSession, KeepsEveryInvariantAfterEveryAction) {
    const long actions = environmentNumber("GLYPHANE_SESSION_ACTIONS", 4000);
    const auto firstSeed =
        static_cast<std::uint64_t>(environmentNumber("GLYPHANE_SESSION_SEED", 1));
    constexpr int kSessions = 4;
    for (int s = 0; s < kSessions && !HasFailure(); ++s) {
        const std::uint64_t seed = firstSeed + s;
        Session session(seed);
        session.run(actions / kSessions);
        if (HasFailure())
            ADD_FAILURE() << "seed " << seed << ", " << session.trail();
    }
}

TEST(RandomSession, UndoingEveryStepReturnsTheStartAndRedoingThemTheEnd) {
    constexpr long kActions = 400;  // fewer steps than the history keeps
    const auto firstSeed =
        static_cast<std::uint64_t>(environmentNumber("GLYPHANE_SESSION_SEED", 1));
    for (std::uint64_t seed = firstSeed; seed < firstSeed + 6 && !HasFailure(); ++seed) {
        Session session(seed);
        session.run(kActions);
        session.undoAllThenRedoAll();
        if (HasFailure())
            ADD_FAILURE() << "seed " << seed << ", " << session.trail();
    }
}

}  // namespace
}  // namespace gly::testing
