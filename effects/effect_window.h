#pragma once
// What an effect makes its frames through: the main window's frame list,
// name field and cells. Each step runs the window's own handlers and change
// handling, as the user's edits do, so every frame is what the window makes
// of that step: while the cells are written back into the name field, their
// half-updated states shape the frame that is being made.

#include <string>

#include "name/coloured_name.h"

namespace gly {

class EffectWindow {
  public:
    virtual ~EffectWindow() = default;

    // ---- The frame list ------------------------------------------------------
    virtual int currentFrame() const = 0;
    // The name part of the current frame's entry.
    virtual std::string currentFrameName() const = 0;
    virtual bool listFull() const = 0;
    // Select: the current frame shows in the name field, the time field and
    // the cells.
    virtual void showCurrentFrame() = 0;
    virtual void setCurrentFrameTime(double time) = 0;
    // Copy: the current frame goes in just after itself with its time; the
    // copy becomes current and shows, and the list is numbered again.
    virtual void copyCurrentFrame() = 0;
    // The entries from `first` to `last` read backwards and are numbered
    // again; the times stay in their slots.
    virtual void reverseFrames(int first, int last) = 0;

    // ---- The name field and the cells ------------------------------------------
    // Whether every cell that changes writes the cells back into the name
    // field (editorFocused at 1), as the cell editor does while it is active.
    virtual void setCellsWriteBack(bool on) = 0;
    virtual std::string nameField() const = 0;
    // A different text renames the current frame and shows in the cells.
    virtual void setNameField(const std::string& text) = 0;
    virtual Cells cells() const = 0;
    virtual void setCellText(int cell, const std::string& text) = 0;
    virtual void setCellColour(int cell, int paletteIndex) = 0;
    // The cells' name text goes into the name field.
    virtual void cellsToNameField() = 0;
};

}  // namespace gly
