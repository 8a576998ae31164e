#include <csignal>
#include <iostream>
#include <string>
#include <vector>

#include "tools/replay.h"

int main(int argc, char** argv) {
    // Under a file-size limit a write past it then fails with EFBIG and is reported like any
    // other failed write, instead of the signal ending the run.
    std::signal(SIGXFSZ, SIG_IGN);
    std::vector<std::string> args(argv + 1, argv + argc);
    return tools::run_replay(args, std::cout, std::cerr);
}
