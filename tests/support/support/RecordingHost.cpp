/*
 * Turns the runtime's callbacks into text lines; traces and notifications also share one list,
 * which keeps their order relative to each other.
 */
#include "support/RecordingHost.h"

namespace testsupport {

void RecordingHost::trace(std::string_view line) {
    traces.emplace_back(line);
    lines.push_back("trace: " + std::string(line));
}

void RecordingHost::Notified(const char* what, const char* word, std::string_view url) {
    log.push_back(std::string(what) + " " + std::string(url));
    lines.push_back(std::string(word) + ": " + std::string(url));
}

}  // namespace testsupport
