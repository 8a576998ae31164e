#pragma once
// The headless runner: the game with no window, from a data folder, for a number of frames,
// with scripted input, screenshots and state dumps.
#include <iosfwd>
#include <string>
#include <vector>

namespace tools {

// Runs the runner with its command-line arguments (without the program name). Output goes
// to `out`, a one-line error to `err`. Returns the exit status: 0, or 2 for bad arguments.
int run_replay(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace tools
