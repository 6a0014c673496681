/*
 * Hands the arguments and standard streams to runCommandLine and returns its status.
 */
#include <iostream>
#include <string>
#include <vector>

#include "player/Cli.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    return volume8::runCommandLine(args, std::cin, std::cout, std::cerr);
}
