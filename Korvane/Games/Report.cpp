/*
 * Sends trace lines to the container's runtime and prefixes failures with the mechanic's name.
 * Without a container or runtime, lines are dropped, but Fail still returns false.
 */
#include "Korvane/Games/Report.h"

#include "runtime/runtime.h"

namespace Korvane::Games {

Report::Report(const rt::Clip* container, std::string mechanic)
    : runtime_(container ? container->runtime() : nullptr),
      screen_(ScreenName(container)),
      mechanic_(std::move(mechanic)) {}

void Report::Trace(std::string_view line) const {
    if (runtime_) {
        runtime_->trace(line);
    }
}

bool Report::Fail(std::string_view what) const {
    Trace(mechanic_ + ": " + std::string(what));
    return false;
}

std::string Report::ScreenName(const rt::Clip* container) {
    if (!container) {
        return "screen";
    }
    // Empty names are passed over, so the result falls through to the instance name and at last to
    // "screen".
    if (const rt::SymbolData* symbol = container->symbol()) {
        if (!symbol->className.empty()) {
            return symbol->className;
        }
        if (!symbol->name.empty()) {
            return symbol->name;
        }
    }
    return container->name().empty() ? "screen" : container->name();
}

}  // namespace Korvane::Games
