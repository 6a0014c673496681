#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace volume8 {

// The command line of volume8-play: `volume8-play [--assets DIR] [--seed N] [SCRIPT]`.
// `args` excludes the program name; the script comes from SCRIPT, else from `in`. Returns the
// exit status.
int runCommandLine(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                   std::ostream& err);

// The --help text.
std::string usage();

}  // namespace volume8
