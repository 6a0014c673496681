/*
 * Runs text through a parse, write, parse, write chain and stops at the first step that breaks, so
 * an empty result means the chain held or the text was properly rejected.
 */
#include "module_check.h"

#include "runtime/module.h"

namespace fuzzcheck {

std::string checkModuleText(std::string_view text, bool& valid, std::string& error) {
    rt::ModuleParseResult first = rt::parseModule(text);
    valid = first.module != nullptr;
    error = first.error;
    if (!valid) {
        // A rejection is a good outcome if it carries a message, so callers must read `valid` as
        // well as the returned string.
        return first.error.empty() ? "rejected without a message" : "";
    }
    if (!first.error.empty()) {
        return "a module and an error: " + first.error;
    }
    std::string written = rt::writeModule(*first.module);
    rt::ModuleParseResult second = rt::parseModule(written);
    if (!second.module) {
        return "written module does not parse: " + second.error + "\n" + written;
    }
    if (!(*second.module == *first.module)) {
        return "written module parses to a different module:\n" + written;
    }
    // Two modules can compare equal and still be written differently, hence the comparison of the
    // texts.
    if (rt::writeModule(*second.module) != written) {
        return "writing again gives different text:\n" + written;
    }
    return "";
}

}  // namespace fuzzcheck
