#pragma once

#include <memory>
#include <string>

#include "runtime/clip.h"
#include "runtime/module.h"

namespace rt {

// A clip that loads a module file and shows its root. Completion is dispatched (events::
// kComplete, on the loader) on a later tick, never inside load(); the root is then the loader's
// child. A missing file never completes; a malformed one never completes and writes one trace
// line naming the file and the fault. A path that leaves the asset root is refused with a trace
// line. Both are also reported once to the host (Runtime::fault), as a missing file is.
class Loader : public Clip {
  public:
    explicit Loader(Runtime& runtime);
    ~Loader() override;

    // `url`: a module file path relative to the asset root, as the system composed it.
    void load(std::string url);
    // The same for a module its host has already read from `url` (the shell module, checked
    // before a window opens): it completes on a later tick like any load.
    void load(std::string url, std::shared_ptr<const ModuleData> module);
    // Removes the module's root (wherever it now is in the tree, it stays there but is
    // stopped), stops everything the module runs (timelines, frame listeners, its sounds,
    // drags, pending loads inside it) and cancels a pending load.
    void unload();

    const std::string& url() const { return url_; }
    bool loaded() const { return static_cast<bool>(content_); }
    // The module's root clip once loaded; kept even after it has been moved elsewhere.
    const ClipPtr& content() const { return content_; }

  private:
    friend class Runtime;
    void complete(ClipPtr root);
    std::string url_;
    ClipPtr content_;
    std::uint64_t pendingLoad_ = 0;
};

}  // namespace rt
