#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/runtime.h"

namespace testsupport {

// A host that keeps everything the runtime tells it.
class RecordingHost : public rt::Host {
  public:
    void requestFullScreen() override { ++fullScreenRequests; }
    void requestQuit() override { ++quitRequests; }
    void trace(std::string_view line) override;
    void report(std::string_view line) override { reports.emplace_back(line); }
    void soundStarted(std::string_view url) override { Notified("soundStarted", "sound", url); }
    void soundStopped(std::string_view url) override {
        Notified("soundStopped", "sound-stop", url);
    }
    void soundCompleted(std::string_view url) override {
        Notified("soundCompleted", "sound-end", url);
    }
    void loadStarted(std::string_view url) override { Notified("loadStarted", "load", url); }
    void loadCompleted(std::string_view url) override { Notified("loadCompleted", "loaded", url); }
    void unloaded(std::string_view url) override { Notified("unloaded", "unload", url); }

    std::vector<std::string> traces;
    std::vector<std::string> reports;
    // The sound and module notifications, "soundStarted URL", "loadCompleted URL", ...
    std::vector<std::string> log;
    // The trace and the notifications in the order they came, worded as the headless player
    // prints them: "trace: LINE", "sound: URL", "sound-stop: URL", "load: URL", ...
    std::vector<std::string> lines;
    int fullScreenRequests = 0;
    int quitRequests = 0;

  private:
    void Notified(const char* what, const char* word, std::string_view url);
};

}  // namespace testsupport
