#pragma once
// The window's own file panel: its lists and boxes.

#include <string>

namespace gly {

struct FilePanel {
    std::string cmdopenCaption = "Open";
    std::string txtpath;
    std::string txtfilename;
};

}  // namespace gly
