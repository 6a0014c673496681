#define SDL_MAIN_HANDLED
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "app/application.h"
#include "app/options.h"

int main(int argc, char** argv) {
    SDL_SetMainReady();
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    // The installed layout first, then the build tree's; both relative to the launcher itself.
    // SDL finds the launcher's folder through /proc; where /proc is not mounted (a chroot), the
    // launcher is found as the shell found it.
    std::filesystem::path launcherFolder;
    if (char* base = SDL_GetBasePath()) {
        launcherFolder = base;
        SDL_free(base);
    } else {
        const char* searchPath = std::getenv("PATH");
        launcherFolder = app::findExecutable(argc > 0 ? argv[0] : "", searchPath ? searchPath : "")
                             .parent_path();
    }
    const std::string_view candidates[] = {VOLUME8_INSTALLED_ASSETS, VOLUME8_BUILD_ASSETS};
    const app::ParsedOptions parsed =
        app::parseOptions(args, app::findDefaultAssets(launcherFolder, candidates));
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "volume8: %s\n%s", parsed.error.c_str(),
                     app::usageText("volume8").c_str());
        return 2;
    }
    if (parsed.options.help) {
        return app::writeOutput(stdout, app::usageText("volume8"));
    }
    if (parsed.options.version) {
        return app::writeOutput(stdout, std::string("volume8 ") + VOLUME8_VERSION + "\n");
    }
    app::Application application(parsed.options);
    return application.run();
}
