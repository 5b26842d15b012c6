// level_assets MANIFEST_DIR OUTPUT_DIR: writes the level assets of every manifest row.
#include "tools/levelgen/LevelGen.h"

#include <iostream>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: level_assets MANIFEST_DIR OUTPUT_DIR\n";
        return 2;
    }
    return levelgen::Generate(argv[1], argv[2]) ? 0 : 1;
}
