// Makes the software-centre screenshots from the placeholder tree, drawn as the launcher draws
// a frame: the lesson picker, a game of lesson 3 (each animal to its home) and the praise for
// its right answer. They go to the home page that the metadata's screenshot addresses name.
// Usage: app_screenshots TREE OUT_DIR
#include <cstdio>
#include <filesystem>
#include <string>

#include "app/renderer.h"
#include "player/Player.h"
#include "support/StageScene.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: app_screenshots TREE OUT_DIR\n", stderr);
        return 2;
    }
    const std::filesystem::path out = argv[2];
    std::filesystem::create_directories(out);
    volume8::Player player({.assets = argv[1], .seed = 8});
    try {
        player.start();
    } catch (const volume8::Player::ShellError& e) {
        std::fprintf(stderr, "app_screenshots: %s\n", e.what());
        return 1;
    }
    app::Renderer renderer;
    auto shot = [&](const char* script, const char* name) {
        const volume8::Player::Result result = player.run(script);
        if (result.status != volume8::Player::kOk) {
            std::fprintf(stderr, "app_screenshots: %s failed:\n", name);
            for (const std::string& line : result.lines) {
                std::fprintf(stderr, "  %s\n", line.c_str());
            }
            return false;
        }
        const app::SurfacePtr image =
            renderer.renderImage(player.runtime().stage(), player.runtime().stageInfo());
        if (!apptest::savePng(image.get(), out / name)) {
            std::fprintf(stderr, "app_screenshots: cannot write %s\n", (out / name).c_str());
            return false;
        }
        return true;
    };
    const bool made =
        shot("click shell/mcIntro2/btn\ntick 2\n", "picker.png") &&
        shot("click shell/btnPage0\nclick shell/btn2\ntick 2\nclick menu/a3\ntick 24\n",
             "game.png") &&
        shot("drag screen/btn2 screen/area0\nclick screen/btnCheck\ntick 20\n", "praise.png");
    return made ? 0 : 1;
}
