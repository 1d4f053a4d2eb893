#pragma once
// How the game's console reads a script: where its command buffer cuts the
// text into commands, how a command falls into words, and what "set" makes
// of its words. The export checks its lines against these rules, so that no
// name, time or bind key can run a command of its own.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace gly {

// The console's command line holds 1024 bytes with its terminator: a longer
// command runs as its first 1023 bytes, the next byte is lost and the rest
// runs as a command of its own.
inline constexpr size_t kLongestConsoleCommand = 1023;
// The game's command buffer: a script file larger than this runs no line.
inline constexpr size_t kConsoleBufferBytes = 16384;

// How comment starts act when the buffer is cut into commands. The original
// engines cut at ";" and line breaks only; later ones (iortcw, ET: Legacy)
// let "//" and "/*" outside quotes hide ";" and, for "/*", line breaks.
enum class ConsoleComments { Ignored, HideSeparators };

// The commands the console runs from `text`, in order.
std::vector<std::string> consoleCommands(std::string_view text, ConsoleComments comments);

// A command's words: blanks and control bytes (and, on the original
// engines, bytes above 127) separate them; "..." is one word taken as it
// is; "//" ends the command and "/* */" is skipped outside quotes.
std::vector<std::string> consoleWords(std::string_view command);

// How "set" joins its words into the value. The original engines build it in
// 256 bytes; ET and ET: Legacy drop a last word "unsafe" of four or more.
struct SetCommandRules {
    bool cutsLongValues = true;
    bool dropsUnsafe = false;
};

// The value "set" gives its variable from the command's words (the words
// after the variable's name, joined by one blank), including, where the
// value is built in 256 bytes, the cut that empties a first word of 255
// bytes or more.
std::string setCommandValue(const std::vector<std::string>& words, SetCommandRules rules = {});

}  // namespace gly
