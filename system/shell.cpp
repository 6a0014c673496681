/*
 * Takes the shell from a module file on disk to a running loader in three steps: read and vet the
 * file, check its root class, start it. A ShellModule carries the result between them, and a
 * failed step leaves its module null with the reason in error. startShell tests neither, so give
 * it only a module that passed both earlier steps.
 */
#include "system/shell.h"

#include <cmath>
#include <system_error>

#include "runtime/runtime.h"

namespace volume8 {

std::string shellModuleName() {
    return "index" + std::string(rt::kModuleExtension);
}

ShellModule readShellModule(const std::filesystem::path& assetRoot) {
    ShellModule info;
    std::error_code ec;
    if (!std::filesystem::is_directory(assetRoot, ec)) {
        info.error = "the asset tree " + assetRoot.string() +
                     " is not a directory (give one with --assets DIR)";
        return info;
    }
    const std::filesystem::path file = assetRoot / shellModuleName();
    info.file = file;
    // Tested before the file is looked for, so a refused path gets its own message instead of
    // being called missing.
    if (!rt::resolveInAssetRoot(assetRoot, shellModuleName())) {
        info.error = rt::refusedPathLine(shellModuleName());
        return info;
    }
    if (!std::filesystem::is_regular_file(file, ec)) {
        info.error = "the shell module " + file.string() + " is missing";
        return info;
    }
    const rt::ModuleFile read = rt::readModuleFile(file);
    if (!read.opened) {
        info.error = "cannot read the shell module " + file.string();
        return info;
    }
    const rt::ModuleParseResult& parsed = read.parsed;
    if (!parsed.module) {
        info.error = "the shell module " + file.string() + " is malformed: " + parsed.error;
        return info;
    }
    // A module without a stage keeps StageInfo's defaults, which must pass the same limits below.
    if (parsed.module->stage) {
        info.stage = *parsed.module->stage;
    }
    const rt::StageInfo& s = info.stage;
    if (s.width <= 0 || s.height <= 0 || s.width > 16384 || s.height > 16384) {
        info.error = "the shell module " + file.string() + " asks for a stage of " +
                     std::to_string(s.width) + "x" + std::to_string(s.height) +
                     ", which cannot be shown";
        return info;
    }
    // NaN compares false with both limits, so without isfinite it would get through.
    if (!std::isfinite(s.frameRate) || s.frameRate <= 0 || s.frameRate > 240) {
        info.error = "the shell module " + file.string() + " asks for a frame rate of " +
                     std::to_string(s.frameRate) + ", which cannot be kept";
        return info;
    }
    // Set last, so that every early return above leaves module null.
    info.module = parsed.module;
    return info;
}

bool checkShellClass(ShellModule& shell, const rt::ClassRegistry* registered) {
    if (!shell.module) {
        return false;
    }
    const rt::SymbolData* root = shell.module->findSymbol(shell.module->root);
    // A root symbol that is not found and one without a class both end as an empty name, and so
    // share a message.
    const std::string className = root != nullptr ? root->className : "";
    if (className.empty()) {
        shell.error = "the shell module " + shell.file.string() + " names no class for its root";
    } else if (registered != nullptr && registered->find(className) == nullptr) {
        shell.error = "the shell module " + shell.file.string() + " names the class " +
                      rt::printable(className) + ", which is not registered";
    } else {
        return true;
    }
    shell.module.reset();
    return false;
}

std::shared_ptr<rt::Loader> startShell(rt::Runtime& runtime, const ShellModule& shell) {
    runtime.setStageInfo(shell.stage);
    auto loader = std::make_shared<rt::Loader>(runtime);
    runtime.stage().addChild(loader);
    loader->load(shellModuleName(), shell.module);
    runtime.tick();
    return loader;
}

}  // namespace volume8
