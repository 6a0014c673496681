/*
 * Gives a test its own folder on disk, named from the prefix, the process id and a counter, and
 * fills it with module files or empty files.
 */
#include "support/TempAssetRoot.h"

#include <atomic>
#include <fstream>
#include <stdexcept>

#include <unistd.h>

namespace testsupport {

TempAssetRoot::TempAssetRoot(std::string_view prefix) {
    // Test binaries run in parallel, and one binary may make many roots.
    static std::atomic<int> serial{0};
    path_ =
        std::filesystem::temp_directory_path() /
        (std::string(prefix) + "-" + std::to_string(::getpid()) + "-" + std::to_string(serial++));
    // Process ids get reused, so a folder left by an earlier run could have this name; its files
    // must not show up here.
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
}

TempAssetRoot::~TempAssetRoot() {
    // With an error code the removal reports failure without throwing, which in a destructor would
    // end the process.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

void TempAssetRoot::Write(const std::string& url, const rt::ModuleData& module) const {
    const auto file = path_ / url;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file);
    out << rt::writeModule(module);
    // A file that could not be opened ends up here as well, since the stream is then already in a
    // failed state.
    if (!out) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

void TempAssetRoot::Touch(const std::string& url) const {
    const auto file = path_ / url;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file);
}

void TempAssetRoot::Remove(const std::string& url) const {
    // Removing a file that does not exist is not an error.
    std::filesystem::remove(path_ / url);
}

}  // namespace testsupport
