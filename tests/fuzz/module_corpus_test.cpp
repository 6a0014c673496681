// Runs every seed of the fuzz corpus through the parser (the fuzzer's checks, without libFuzzer),
// drawing what it accepts when the launcher is built.
// A seed named valid_* must load, round-trip and run; one named bad_* must be rejected.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "ModuleCheck.h"
#if VOLUME8_FUZZ_DRAWS
#include "LauncherFrames.h"
#endif

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: module_corpus_test <corpus dir>\n";
        return 2;
    }
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(argv[1])) {
        if (entry.is_regular_file()) {
            files.push_back(entry.path());
        }
    }
    // Directory iteration has no specified order; sorting keeps the output the same from run to
    // run.
    std::sort(files.begin(), files.end());
    // A corpus directory without seeds counts as a failure, since a run that checked nothing would
    // otherwise end with 0.
    if (files.empty()) {
        std::cerr << "no seeds in " << argv[1] << "\n";
        return 1;
    }
    int failures = 0;
    for (const auto& file : files) {
        // Binary mode keeps the seed's bytes as they are, with no newline translation before the
        // parser sees them.
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        bool valid = false;
        std::string error;
        std::string fault = fuzztest::checkModuleText(text.str(), valid, error);
        if (fault.empty() && valid) {
#if VOLUME8_FUZZ_DRAWS
            fault = fuzztest::exerciseModuleText(text.str(), fuzztest::launcherFrames());
#else
            fault = fuzztest::exerciseModuleText(text.str());
#endif
        }
        const std::string name = file.filename().string();
        // The name rules apply only while no fault is known, so an earlier fault is not
        // overwritten. A seed with neither prefix may load or be rejected, but the round trip and
        // the run still apply to it.
        if (fault.empty() && name.starts_with("valid_") && !valid) {
            fault = "expected a valid module, got: " + error;
        }
        if (fault.empty() && name.starts_with("bad_") && valid) {
            fault = "expected a rejection, but it loaded";
        }
        // For a rejected seed the parser's message is printed even when the seed passes.
        std::cout << (fault.empty() ? "ok   " : "FAIL ") << name << ": "
                  << (valid ? std::string("valid") : error) << "\n";
        if (!fault.empty()) {
            std::cout << "     " << fault << "\n";
            ++failures;
        }
    }
    std::cout << files.size() << " seeds, " << failures << " failed\n";
    return failures == 0 ? 0 : 1;
}
