#pragma once

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "LessonPlay.h"

namespace screentest {

// The screen modules of a lesson folder, in name order (the lesson menu is no screen).
inline std::vector<std::string> ScreenModules(int lesson) {
    std::vector<std::string> modules;
    const std::filesystem::path folder = std::filesystem::path(lessontest::LessonPlay::AssetDir()) /
                                         ("Volume8/lession" + std::to_string(lesson));
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() == ".json" && entry.path().stem() != "caidan") {
            modules.push_back(entry.path().stem().string());
        }
    }
    std::sort(modules.begin(), modules.end());
    return modules;
}

}  // namespace screentest
