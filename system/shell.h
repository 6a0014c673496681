#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "runtime/loader.h"
#include "runtime/module.h"
#include "runtime/runtime.h"

namespace volume8 {

// The shell module's file name at the root of the asset tree.
std::string shellModuleName();

// The shell module as read before anything is shown: whether it is there and well formed, and
// the stage it asks for.
struct ShellModule {
    std::shared_ptr<const rt::ModuleData> module;  // null when the shell cannot be started
    std::filesystem::path file;                    // where it was read from
    rt::StageInfo stage;
    std::string error;  // a message for the user naming the file and the fault; empty when fine
};

ShellModule readShellModule(const std::filesystem::path& assetRoot);

// Whether the shell module read by readShellModule can run: its root must name a class, and,
// given the registry, one that is registered, or nothing would start the picker. When it does
// not, the module is dropped and the error says why; false then.
bool checkShellClass(ShellModule& shell, const rt::ClassRegistry* registered = nullptr);

// Starts the shell read by readShellModule on the runtime: the stage takes its size and frame
// rate, a loader on the stage shows it (from what was read: the file is parsed once), and one
// tick completes the load, so that the shell is up on return. Register the classes first.
std::shared_ptr<rt::Loader> startShell(rt::Runtime& runtime, const ShellModule& shell);

}  // namespace volume8
