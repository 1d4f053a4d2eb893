// Settings files of any bytes: start-up takes the first line as the game
// folder, or, for a file without a usable line, asks for the drive and ends
// when the answer is cancelled.

#include <fstream>

#include "fakes.h"
#include "files/settings.h"
#include "files/text_file.h"
#include "fuzz_support.h"

namespace gly::fuzzing {
namespace {

// The first line as a reader of CR LF lines sees it, or nothing when there
// is none or it is longer than any folder.
std::optional<std::string> firstLine(const std::string& bytes) {
    if (bytes.empty())
        return std::nullopt;
    std::string line = bytes.substr(0, bytes.find('\n'));
    if (line.ends_with('\r'))
        line.pop_back();
    if (line.size() > kLongestLineBytes)
        return std::nullopt;
    return line;
}

void checkLines(const std::vector<std::string>& lines, const std::string& bytes) {
    size_t lineEnds = 0;
    for (char c : bytes) lineEnds += c == '\n';
    const bool openLastLine = !bytes.empty() && bytes.back() != '\n';
    require(lines.size() == lineEnds + (openLastLine ? 1 : 0), "one line per line end");
    for (const auto& line : lines) {
        require(line.find('\n') == std::string::npos, "no line end inside a line");
    }
}

}  // namespace
}  // namespace gly::fuzzing

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
    using namespace gly;
    using namespace gly::fuzzing;
    static testing::TempFolder folder;
    const std::string bytes = textOf(data, size);
    const auto file = folder.path() / kSettingsFileName;
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;

    const Outcome<Lines> read = readLines(file);
    require(static_cast<bool>(read), "a settings file that exists is read");
    checkLines(*read, bytes);

    testing::FakeDialogs dialogs;
    testing::FakeRandom random;
    testing::FakeProcess process;
    MainWindow window(Ports{dialogs, random, process, folder.path()});
    const bool started = window.Form_Load();

    const auto line = firstLine(bytes);
    if (!line) {
        require(!started && window.state().programEnded && process.exits == 1,
                "a file without a usable line ends the program when the prompt is cancelled");
        require(!dialogs.messages.empty() && dialogs.messages.back().text == kGameMissingMessage,
                "the user is told why the program ends");
        return 0;
    }
    require(started && process.exits == 0, "a file with a line starts the program");
    require(window.state().gameDir == *line, "the first line is the game folder");
    require(dialogs.prompts.empty(), "no drive is asked for");
    require(dialogs.messages.size() == (line->empty() ? 1u : 0u),
            "only an empty game folder is reported");
    return 0;
}
