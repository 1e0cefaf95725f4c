/*
 * Checks the includes of a source tree against the floors file and prints what breaks its rules.
 * Run loads the map, reads the sources and places each file and each resolved header in a declared
 * folder. Upward and across includes are printed on the way, while each include between two
 * different folders also becomes an edge of the graph. Only when the graph is complete does
 * ReportCycles look for cycles, using Components to find the groups and ShortestCycle to pick what
 * to print.
 */
#include "tools/layercheck/layer_check.h"

#include <algorithm>
#include <deque>
#include <map>
#include <set>
#include <string>

#include "tools/layercheck/floor_map.h"
#include "tools/layercheck/source_tree.h"

namespace layercheck {

namespace {

// Folder -> folder includes, each with the first include that makes it.
using Graph = std::map<std::string, std::map<std::string, std::string>>;

// Each number goes up with a printed finding: upward and across count includes, unplaced counts
// files, and cycles counts printed cycles rather than groups. Any one above zero makes Run return
// 1.
struct Counts {
    int upward = 0;
    int across = 0;
    int unplaced = 0;
    int cycles = 0;
};

// Tarjan's strongly connected components of the folder graph.
class Components {
public:
    // All the work is done here, so groups is complete once the object is built. The graph is held
    // by reference and must outlive the constructor.
    explicit Components(const Graph& graph) : graph_(graph) {
        for (const auto& [folder, edges] : graph_) {
            if (!index_.count(folder)) Visit(folder);
        }
    }
    std::vector<std::vector<std::string>> groups;

private:
    // Numbers folders in the order they are reached; low_ is the smallest number known to be
    // reachable among folders still on the stack. For a -> b -> c -> a the numbers are 0, 1, 2; c
    // sees a and gets low 0, which passes back to b and a.
    void Visit(const std::string& folder) {
        index_[folder] = low_[folder] = next_++;
        stack_.push_back(folder);
        onStack_.insert(folder);
        auto found = graph_.find(folder);
        // A folder that is only included has no entry of its own in the graph and ends up as a
        // group of one.
        if (found != graph_.end()) {
            for (const auto& [to, where] : found->second) {
                if (!index_.count(to)) {
                    Visit(to);
                    low_[folder] = std::min(low_[folder], low_[to]);
                } else if (onStack_.count(to)) {
                    // A folder already off the stack belongs to a finished group and must not
                    // lower this one, or separate groups would run together.
                    low_[folder] = std::min(low_[folder], index_[to]);
                }
            }
        }
        // Only the first folder reached of a group keeps its own number as low_; everything above
        // it on the stack is the rest of the group.
        if (low_[folder] != index_[folder]) return;
        std::vector<std::string> group;
        std::string member;
        do {
            member = stack_.back();
            stack_.pop_back();
            onStack_.erase(member);
            group.push_back(member);
        } while (member != folder);
        std::sort(group.begin(), group.end());
        groups.push_back(group);
    }

    const Graph& graph_;
    std::map<std::string, int> index_, low_;
    std::vector<std::string> stack_;
    std::set<std::string> onStack_;
    int next_ = 0;
};

// The shortest way from `start` back to itself inside `group`.
std::vector<std::string> ShortestCycle(const Graph& graph, const std::set<std::string>& group,
                                       const std::string& start) {
    // The search goes breadth first, so the first edge back to start closes a shortest cycle.
    // cameFrom also marks the folders already queued.
    std::map<std::string, std::string> cameFrom;
    std::deque<std::string> queue = {start};
    while (!queue.empty()) {
        const std::string folder = queue.front();
        queue.pop_front();
        auto found = graph.find(folder);
        if (found == graph.end()) continue;
        for (const auto& [to, where] : found->second) {
            if (!group.count(to)) continue;
            if (to == start) {
                std::vector<std::string> cycle = {start};
                for (std::string at = folder; at != start; at = cameFrom[at]) cycle.push_back(at);
                // The walk back gives start, then the others last to first: for a -> b -> c -> a
                // it is a, c, b. Reversing all but the first gives a, b, c, and start is added
                // again to close it.
                std::reverse(cycle.begin() + 1, cycle.end());
                cycle.push_back(start);
                return cycle;
            }
            if (to != start && !cameFrom.count(to)) {
                cameFrom[to] = folder;
                queue.push_back(to);
            }
        }
    }
    return {};
}

// Every folder of a cycle group on at least one printed cycle.
void ReportCycles(const Graph& graph, std::ostream& out, Counts& counts) {
    std::vector<std::vector<std::string>> groups = Components(graph).groups;
    // Groups come out in the order the search finished them; sorting makes the printed order
    // follow the names.
    std::sort(groups.begin(), groups.end());
    for (const std::vector<std::string>& members : groups) {
        // Run adds no edge from a folder to itself, so a group of one holds no cycle.
        if (members.size() < 2) continue;
        const std::set<std::string> group(members.begin(), members.end());
        std::set<std::string> shown;
        for (const std::string& start : members) {
            // With a <-> b and b <-> c, start a prints a -> b -> a, b is passed over, and c prints
            // c -> b -> c: two cycles for one group.
            if (shown.count(start)) continue;
            const std::vector<std::string> cycle = ShortestCycle(graph, group, start);
            ++counts.cycles;
            out << "folder cycle: ";
            for (size_t i = 0; i < cycle.size(); ++i) out << (i ? " -> " : "") << cycle[i];
            out << "\n";
            for (size_t i = 0; i + 1 < cycle.size(); ++i) {
                shown.insert(cycle[i]);
                // Each step of the cycle is an edge of the graph, so neither at() can throw.
                out << "  " << graph.at(cycle[i]).at(cycle[i + 1]) << ": " << cycle[i] << " -> "
                    << cycle[i + 1] << "\n";
            }
        }
    }
}

}  // namespace

int Run(const Options& options, std::ostream& out) {
    std::string error;
    std::optional<FloorMap> map = FloorMap::Load(options.floors, error);
    if (!map) {
        out << error << "\n";
        return 2;
    }
    std::error_code ec;
    // The error_code overload reports a missing root as false instead of throwing.
    if (!std::filesystem::is_directory(options.root, ec)) {
        out << options.root.string() << ": not a folder\n";
        return 2;
    }
    std::vector<SourceFile> sources;
    try {
        sources = ReadSources(options.root, *map, options.includeDirs);
    } catch (const std::filesystem::filesystem_error& e) {
        out << e.what() << "\n";
        return 2;
    }

    Counts counts;
    Graph graph;
    for (const SourceFile& source : sources) {
        const std::optional<Placement> from = map->Place(source.folder);
        if (!from) {
            out << source.path << ": not on any floor\n";
            ++counts.unplaced;
            // The includes of an unplaced file are not looked at, as there is no floor to compare
            // them with.
            continue;
        }
        for (const Include& include : source.includes) {
            if (include.resolved.empty()) continue;
            const std::string folder = std::filesystem::path(include.resolved).parent_path().generic_string();
            const std::optional<Placement> to = map->Place(folder);
            // A header off every floor is reported as a file of its own.
            if (!to || to->folder == from->folder) continue;
            const std::string where = source.path + ":" + std::to_string(include.line);
            // emplace leaves an existing edge alone, so a cycle is shown with the first include
            // read for each step. Permitted includes are recorded too, since folders on one floor
            // can form a cycle without any upward include.
            graph[from->folder].emplace(to->folder, where);
            if (to->floor.IsAbove(from->floor)) {
                ++counts.upward;
                out << where << ": includes " << include.resolved << " (" << to->folder << ", floor "
                    << to->floor.text << ") from floor " << from->floor.text << "\n";
            }
            // Tested apart from the floors, so one include can be reported and counted both as
            // upward and as across.
            if (auto pair = map->Independent(from->folder, to->folder)) {
                ++counts.across;
                out << where << ": includes " << include.resolved << " across independent folders "
                    << pair->first << " and " << pair->second << "\n";
            }
        }
    }
    ReportCycles(graph, out, counts);

    // A run without findings prints nothing and returns 0; 1 means findings, and 2 above means the
    // check could not be made.
    if (counts.upward + counts.across + counts.unplaced + counts.cycles == 0) return 0;
    out << counts.upward << " upward, " << counts.across << " across, " << counts.cycles << " folder cycles, "
        << counts.unplaced << " files on no floor (" << sources.size() << " files read)\n";
    return 1;
}

}  // namespace layercheck
