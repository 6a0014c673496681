#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "runtime/module.h"
#include "support/TempAssetRoot.h"

namespace shelltest {

// A small asset tree for the shell: the shell module, the 28 lesson menus, test screens in
// lesson 12, the six feedback animations and the narration files (empty MP3 files).
//
// Screens are modules whose document class is "test.<module>" (see TestScreen.h). Layout, all
// module roots at the origin: picker buttons on y 20-60, page buttons on y 120, the lesson
// menu's buttons on y 200, a screen's standard buttons on y 300, the feedback art on y 500.
class Fixture {
  public:
    static constexpr int kLesson = 12;
    static constexpr int kFeedbackFrames = 4;

    Fixture();

    const std::filesystem::path& root() const { return root_.path(); }

    void write(const std::string& url, const rt::ModuleData& module) const;
    void touch(const std::string& url) const;
    void remove(const std::string& url) const;

    // A screen module of lesson 12 with the standard buttons `buttons` (all six by default).
    void writeScreen(const std::string& module, const std::vector<std::string>& buttons) const;

    static rt::ModuleData Shell();
    static rt::ModuleData Menu();
    static rt::ModuleData Screen(const std::string& className,
                                 const std::vector<std::string>& buttons);
    static rt::ModuleData Feedback(int frames, bool withWrong);

    static const std::vector<std::string>& StandardButtons();
    // The screen modules written for lesson 12.
    static const std::vector<std::string>& Screens();

  private:
    testsupport::TempAssetRoot root_{"volume8-shell"};
};

}  // namespace shelltest
