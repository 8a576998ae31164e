#include <iostream>
#include <string>
#include <vector>

#include "tools/replay.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    return tools::run_replay(args, std::cout, std::cerr);
}
