// level_tools COMMAND ...: the level editor's helpers; see LevelTools.h.
#include "tools/leveltools/LevelTools.h"

#include <iostream>

int main(int argc, char** argv) {
    return leveltools::Run({argv + 1, argv + argc}, std::cout, std::cerr);
}
