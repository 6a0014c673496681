#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "runtime/clip.h"
#include "runtime/module.h"

namespace fuzztest {

// Draws a frame of the stage.
using DrawFrame = std::function<void(const rt::Clip& stage, const rt::StageInfo& info)>;

// Parses `text`; when it is a valid module, writes it back and checks that the written text
// parses to an equal module and writes the same again. Returns "" when all holds, else what broke.
// `valid` tells whether the text was a valid module.
std::string checkModuleText(std::string_view text, bool& valid, std::string& error);

// Runs a valid module on a runtime: instantiates its root and its symbols, then a few ticks,
// frame jumps, pointer presses, moves, releases and a drag at points drawn from `text`, so that
// timelines, spans, labels, instantiation and input routing meet the same inputs as the parser;
// with `draw`, each step ends with a frame drawn. The parser's limits bound what a module makes
// and draws. Returns "" when nothing broke, else what broke.
std::string exerciseModuleText(std::string_view text, const DrawFrame& draw = {});

}  // namespace fuzztest
