#include "TestScreen.h"

#include <memory>

namespace shelltest {

void TestScreen::InitGame() {
    Bump("inits");
    addListener(rt::events::kEnterFrame, [this](rt::Event&) { Bump("ticks"); });
}

bool TestScreen::Verdict() {
    Bump("checks");
    const bool* verdict = fields().get<bool>("verdict");
    return verdict ? *verdict : true;
}

void TestScreen::Register(rt::ClassRegistry& registry) {
    const auto add = [&registry](const std::string& module, Setup setup) {
        registry.add("test." + module, [setup] { return std::make_shared<TestScreen>(setup); });
    };
    add("qingjing", {.label = "Qingjing", .title = true});
    add("tanmi1", {.label = "TanMi1", .title = true, .next = "TanMi2"});
    add("tanmi2", {.label = "TanMi2", .prev = "TanMi1"});
    add("game1", {.label = "Game1", .title = true, .next = "Game2", .check = true});
    add("game2",
        {.label = "Game2", .title = true, .prev = "Game1", .next = "Game3", .check = true});
    add("game3", {.label = "Game3", .prev = "Game2", .next = "", .check = true});
    add("baobao", {.label = "Baobao", .title = true, .check = true});
}

}  // namespace shelltest
