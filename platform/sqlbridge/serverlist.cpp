// dbgetfirstserver / dbgetnextserver: embedded servers, then freetds.conf.
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "sqlbridge/routing.h"
#include "sqlbridge/sqlbridge.h"

namespace sqlbridge {
namespace {

std::string Lower(std::string s) {
    // tolower is undefined for negative values, which a plain char above 127 can have; hence the
    // cast.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Appends the section names of a configuration file: "  [main] x" gives "main". A file that cannot
// be opened adds nothing.
void ReadSections(const std::string& path, std::vector<std::string>& out) {
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        size_t a = line.find_first_not_of(" \t");
        if (a == std::string::npos || line[a] != '[') continue;
        size_t b = line.find(']', a);
        if (b == std::string::npos) continue;
        std::string name = line.substr(a + 1, b - a - 1);
        // The global section holds settings for all servers and names none itself.
        if (name.empty() || Lower(name) == "global") continue;
        out.push_back(name);
    }
}

// The list and position are shared by both calls: dbgetfirstserver rebuilds and rewinds them, and
// dbgetnextserver only moves on, so it returns 0 when called first.
std::vector<std::string> g_list;
size_t g_next = 0;

int Give(char* name) {
    if (!name || g_next >= g_list.size()) return 0;
    // strncpy writes no terminator when the name fills all 319 bytes, so the next line sets it.
    std::strncpy(name, g_list[g_next].c_str(), 319);
    name[319] = '\0';
    ++g_next;
    return 1;
}

}  // namespace

std::vector<std::string> FreeTdsServerNames() {
    std::vector<std::string> names;
    // When set, the variable replaces both standard files rather than adding to them.
    if (const char* env = std::getenv("FREETDSCONF"); env && *env) {
        ReadSections(env, names);
        return names;
    }
    if (const char* home = std::getenv("HOME"); home && *home)
        ReadSections(std::string(home) + "/.freetds.conf", names);
    ReadSections("/etc/freetds/freetds.conf", names);
    return names;
}

}  // namespace sqlbridge

using namespace sqlbridge;

int dbgetfirstserver(char* name, int32_t, int32_t, int32_t) {
    g_list.clear();
    g_next = 0;
    std::vector<std::string> seen;
    auto add = [&](const std::string& n) {
        // Names differing only in case count as one and the first spelling stays, so an embedded
        // server wins over a configuration entry of the same name.
        for (const std::string& s : seen)
            if (Lower(s) == Lower(n)) return;
        seen.push_back(n);
        g_list.push_back(n);
    };
    for (const std::string& n : EmbeddedServerNames()) add(n);
    for (const std::string& n : FreeTdsServerNames()) add(n);
    return Give(name);
}

int dbgetnextserver(char* name) {
    return Give(name);
}
