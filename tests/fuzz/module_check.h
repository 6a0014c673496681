#pragma once

#include <string>
#include <string_view>

namespace fuzzcheck {

// Parses `text`; when it is a valid module, writes it back and checks that the written text
// parses to an equal module and writes the same again. Returns "" when all holds, else what broke.
// `valid` tells whether the text was a valid module.
std::string checkModuleText(std::string_view text, bool& valid, std::string& error);

}  // namespace fuzzcheck
