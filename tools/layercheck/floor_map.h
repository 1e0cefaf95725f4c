// The floors file: which folder stands on which floor, which folders must
// not include each other, and which folders hold no product code.
//
//   # a comment, to the end of the line
//   <floor> <folder>          the folder and everything under it that no
//                             more specific line names; `*` stands for any
//                             one folder name; floors are numbered from the
//                             top, and a dotted floor (3.2) orders folders
//                             within a floor (3.1 stands above 3.2)
//   independent <a> <b>       nothing under a includes anything under b, nor
//                             the other way round
//   skip <folder>             not product code (build trees, tools)
//
// Folders are written relative to the repository root with `/`.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace layercheck {

// A floor as written ("3.2") and as numbers for comparing ({3, 2}).
struct Floor {
    std::string text;
    std::vector<int> parts;

    // True when this floor stands above `other` (its number is smaller).
    bool IsAbove(const Floor& other) const { return parts < other.parts; }
};

// The folder a file belongs to: the declared folder with its `*` filled in.
struct Placement {
    std::string folder;
    Floor floor;
};

class FloorMap {
public:
    // Reads the floors file; on a bad line returns nothing and sets `error`
    // to "<file>:<line>: <what is wrong>".
    static std::optional<FloorMap> Load(const std::filesystem::path& file, std::string& error);
    // The same from text, `name` standing for the file in errors.
    static std::optional<FloorMap> Parse(const std::string& text, const std::string& name,
                                         std::string& error);

    // The placement of a folder (relative, `/`-separated; "" for the root):
    // the longest declared folder that is it or contains it, a literal name
    // winning over `*` at equal length. Nothing when no line covers it.
    std::optional<Placement> Place(const std::string& folder) const;
    // True when a skip line names this folder (not the folders under it:
    // the walk does not enter a skipped folder).
    bool IsSkipped(const std::string& folder) const;
    // The declared pair when the two placed folders are independent.
    std::optional<std::pair<std::string, std::string>> Independent(const std::string& a,
                                                                   const std::string& b) const;

private:
    struct Line {
        std::vector<std::string> parts;
        Floor floor;
    };
    std::vector<Line> floors_;
    std::vector<std::pair<std::string, std::string>> independent_;
    std::vector<std::vector<std::string>> skips_;
};

// A `/`-separated folder cut into its names ("" gives none).
std::vector<std::string> SplitFolder(const std::string& folder);

}  // namespace layercheck
