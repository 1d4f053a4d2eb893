#pragma once
// A synthetic drive for timing the game search: about 20,000 folders holding
// 200,000 files with names of mixed length, a few copies of the game's data
// file in different letter case, decoys the search must pass over (a copy in
// a folder whose name begins with ".", folders named like the file, a link
// named like it) and symbolic link loops. The same seed gives the same tree.

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace gly::bench {

struct TreeShape {
    int folders = 20000;
    int files = 200000;
    unsigned seed = 20240601;
};

class SyntheticTree {
  public:
    // Builds the tree below `root`, which must not exist yet.
    SyntheticTree(const std::filesystem::path& root, const TreeShape& shape)
        : root_(root), random_(shape.seed) {
        std::filesystem::create_directories(root);
        folders_.push_back(root);
        for (int i = 1; i < shape.folders; ++i) addFolder(i);
        for (int i = 0; i < shape.files; ++i) {
            touch(anyFolder() / (randomName() + std::to_string(i) + randomExtension()));
        }
        addGameFiles();
        addDecoys();
        addLinkLoops();
    }

  private:
    // A random recursive tree: each folder goes below any earlier one, which
    // gives depths like a real drive's (around ten at most). One in two
    // hundred is hidden; those get a few files and nothing below them.
    void addFolder(int index) {
        const bool hidden = below(200) == 0;
        std::string name = hidden ? "." : "";
        name += randomName() + "_" + std::to_string(index);
        const auto folder = anyFolder() / name;
        std::filesystem::create_directory(folder);
        if (!hidden) {
            folders_.push_back(folder);
            return;
        }
        for (int i = 0; i < 10; ++i) touch(folder / (randomName() + std::to_string(i)));
    }

    void addGameFiles() {
        for (const char* name :
             {"sp_pak2.pk3", "SP_PAK2.PK3", "Sp_Pak2.pk3", "sp_PAK2.Pk3", "sP_pAk2.pK3"}) {
            const auto folder = anyFolder() / ("Main_" + std::to_string(below(1000000)));
            std::filesystem::create_directory(folder);
            touch(folder / name);
        }
    }

    void addDecoys() {
        touch(makeFolder(root_ / ".wine-backup" / "drive_c" / "Main") / "sp_pak2.pk3");
        touch(makeFolder(anyFolder() / ".cache") / "SP_PAK2.PK3");
        touch(anyFolder() / ".sp_pak2.pk3");
        touch(makeFolder(anyFolder() / "sp_pak2.pk3") / "readme.txt");
        touch(makeFolder(anyFolder() / "SP_PAK2.PK3") / "pak0.pk3");
        const auto linkFolder = makeFolder(anyFolder() / "linked_game");
        // Windows makes links only with developer mode on: there the tree has none.
        std::error_code noLinks;
        std::filesystem::create_symlink(root_ / "nowhere.pk3", linkFolder / "sp_pak2.pk3", noLinks);
    }

    void addLinkLoops() {
        for (int i = 0; i < 10; ++i) {
            const auto folder = makeFolder(anyFolder() / ("loops_" + std::to_string(i)));
            std::error_code noLinks;
            std::filesystem::create_directory_symlink("..", folder / "up", noLinks);
            std::filesystem::create_directory_symlink(".", folder / "self", noLinks);
            std::filesystem::create_directory_symlink(root_, folder / "top", noLinks);
        }
    }

    static std::filesystem::path makeFolder(const std::filesystem::path& folder) {
        std::filesystem::create_directories(folder);
        return folder;
    }

    static void touch(const std::filesystem::path& file) { std::ofstream{file}; }

    int below(int n) { return static_cast<int>(random_() % static_cast<unsigned>(n)); }

    const std::filesystem::path& anyFolder() { return folders_[below(int(folders_.size()))]; }

    // Mostly short names, some long ones, as on a real drive.
    std::string randomName() {
        static const std::string letters =
            "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_- ";
        const int length = below(4) == 0 ? 12 + below(50) : 1 + below(12);
        std::string name;
        for (int i = 0; i < length; ++i) name += letters[below(int(letters.size()))];
        return name;
    }

    std::string randomExtension() {
        static const std::vector<std::string> extensions = {".txt", ".dll", ".pk3", ".cfg",
                                                            ".dat", ".png", ".exe", ""};
        return extensions[below(int(extensions.size()))];
    }

    std::filesystem::path root_;
    std::mt19937 random_;
    std::vector<std::filesystem::path> folders_;
};

inline void makeSyntheticTree(const std::filesystem::path& root, const TreeShape& shape = {}) {
    SyntheticTree tree(root, shape);
}

}  // namespace gly::bench
