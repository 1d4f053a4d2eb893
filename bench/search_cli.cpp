// Command-line driver for timing the game search against other finders:
//   search_cli make-tree ROOT      builds the synthetic tree below ROOT
//   search_cli search ROOT [NAME]  prints the last match of NAME (default the
//                                  game's data file); exit status 1 when none
#include <cstring>
#include <iostream>

#include "files/game_search.h"
#include "synthetic_tree.h"

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "make-tree") == 0) {
        gly::bench::makeSyntheticTree(argv[2]);
        return 0;
    }
    if ((argc == 3 || argc == 4) && std::strcmp(argv[1], "search") == 0) {
        const auto found = gly::SearchFolder(argv[2], argc == 4 ? argv[3] : gly::kGameFileName);
        if (!found)
            return 1;
        std::cout << found->string() << '\n';
        return 0;
    }
    std::cerr << "usage: search_cli make-tree ROOT | search_cli search ROOT [NAME]\n";
    return 2;
}
