#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "runtime/module.h"

namespace testsupport {

// A fresh asset tree in the temporary directory, removed with the object.
class TempAssetRoot {
  public:
    // `prefix` starts the folder's name, so that a leftover tells whose it was.
    explicit TempAssetRoot(std::string_view prefix);
    ~TempAssetRoot();
    TempAssetRoot(const TempAssetRoot&) = delete;
    TempAssetRoot& operator=(const TempAssetRoot&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // Writes the module file `url` (relative to the root), making its folders.
    void Write(const std::string& url, const rt::ModuleData& module) const;
    // An empty file `url` (a sound the system only needs to find).
    void Touch(const std::string& url) const;
    void Remove(const std::string& url) const;

  private:
    std::filesystem::path path_;
};

}  // namespace testsupport
