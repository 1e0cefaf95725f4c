// productlist: writes the product file list of a staged distribution.
//
//   productlist <install manifest> <staging folder>
//
// The manifest is the one "cmake --install" wrote for the staging folder.
// A shipped file that has no place in the list's order stops it.
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "setup/core/file_ops.h"
#include "setup/core/product_list.h"
#include "setup/core/setup_app.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: productlist <install manifest> <staging folder>\n";
        return 2;
    }
    std::ifstream manifest(argv[1]);
    if (!manifest) {
        std::cerr << "productlist: cannot read " << argv[1] << "\n";
        return 1;
    }
    std::vector<std::string> installed;
    for (std::string line; std::getline(manifest, line);)
        if (!line.empty()) installed.push_back(line);

    char* real = realpath(argv[2], nullptr);
    if (real == nullptr) {
        std::cerr << "productlist: no staging folder " << argv[2] << "\n";
        return 1;
    }
    const std::string stage = real;
    free(real);
    const setup::GeneratedList list = setup::GenerateProductList(installed, stage);
    if (!list.unplaced.empty()) {
        for (const std::string& path : list.unplaced)
            std::cerr << "productlist: " << path << " has no place in the product file list\n";
        return 1;
    }
    const std::string path = setup::JoinPath(stage, setup::kProductListFileName);
    if (!setup::WriteFileReplacing(path, setup::FormatProductList(list.entries), 0644)) {
        std::cerr << "productlist: cannot write " << path << "\n";
        return 1;
    }
    return 0;
}
