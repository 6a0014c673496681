#pragma once

#include <filesystem>
#include <string>

#include "runtime/module.h"

namespace app {

// The shell module's file name at the root of the asset tree.
std::string shellModuleName();

// What the launcher needs to know before it opens a window: whether the shell module is there
// and well formed, and the stage it asks for.
struct ShellModuleInfo {
    rt::StageInfo stage;
    std::string error;  // a message for the user; empty when the module can be started
};

ShellModuleInfo inspectShellModule(const std::filesystem::path& assetRoot);

}  // namespace app
