// layercheck: checks that the includes of the product sources keep the
// floors that a floors file declares.
//   layercheck --root <repository> --floors <file> [-I <include folder>]...
#include <iostream>
#include <string>

#include "tools/layercheck/layer_check.h"

namespace {
const char kUsage[] = "usage: layercheck --root <repository> --floors <file> [-I <include folder>]...\n";
}

int main(int argc, char** argv) {
    layercheck::Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (i + 1 < argc && arg == "--root") {
            options.root = argv[++i];
        } else if (i + 1 < argc && arg == "--floors") {
            options.floors = argv[++i];
        } else if (i + 1 < argc && arg == "-I") {
            options.includeDirs.emplace_back(argv[++i]);
        } else {
            std::cerr << kUsage;
            return 2;
        }
    }
    if (options.root.empty() || options.floors.empty()) {
        std::cerr << kUsage;
        return 2;
    }
    return layercheck::Run(options, std::cout);
}
