#pragma once

#include <string>
#include <string_view>

namespace fuzztest {

// Parses `text`; when it is a valid module, writes it back and checks that the written text
// parses to an equal module and writes the same again. Returns "" when all holds, else what broke.
// `valid` tells whether the text was a valid module.
std::string checkModuleText(std::string_view text, bool& valid, std::string& error);

// Runs a valid module on a runtime: instantiates its root and its symbols, then a few ticks,
// frame jumps, pointer presses, moves, releases and a drag at points drawn from `text`, so that
// timelines, spans, labels, instantiation and input routing meet the same inputs as the parser.
// A module whose root would make very many clips is passed over (the parser's limit is what
// matters there, and the run would be slow). Returns "" when nothing broke, else what broke.
std::string exerciseModuleText(std::string_view text);

}  // namespace fuzztest
