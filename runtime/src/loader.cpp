/*
 * Loads a module into a clip: load queues a numbered request with the runtime, complete attaches
 * the finished root as a child and announces it, and unload stops and detaches it. Handlers run by
 * these steps may load or unload again, so state is copied beforehand or compared afterwards.
 */
#include "runtime/loader.h"

#include "runtime/runtime.h"
#include "runtime_impl.h"

namespace rt {

Loader::Loader(Runtime& runtime) {
    runtime_ = &runtime;
}

Loader::~Loader() = default;

void Loader::load(std::string url) {
    load(std::move(url), nullptr);
}

void Loader::load(std::string url, std::shared_ptr<const ModuleData> module) {
    Runtime* r = runtime();
    if (content_) {
        unload();
    }
    pendingLoad_ = 0;
    url_ = std::move(url);
    if (!r) {
        return;
    }
    r->host().loadStarted(url_);
    const auto file = r->impl_->resolveReporting(url_);
    auto self = std::static_pointer_cast<Loader>(weak_from_this().lock());
    // A loader that no shared pointer owns gives a null self, and nothing is queued for it.
    if (!file || !self) {
        return;
    }
    pendingLoad_ = r->impl_->nextLoadId++;
    r->impl_->loads.push_back({pendingLoad_, self, url_, *file, std::move(module)});
}

void Loader::unload() {
    pendingLoad_ = 0;
    if (!content_) {
        return;
    }
    // Emptying the member first makes a nested unload from a handler return early.
    const ClipPtr content = std::move(content_);
    content_.reset();
    // Handlers run by the removal may already start the next load.
    const std::string url = url_;
    Runtime* r = runtime();
    if (r) {
        r->stopTree(*content);
    }
    if (content->parent() == this) {
        removeChild(*content);
    }
    if (r) {
        r->host().unloaded(url);
    }
}

void Loader::complete(ClipPtr root) {
    content_ = root;
    if (Runtime* r = runtime()) {
        r->host().loadCompleted(url_);
    }
    // The pointer is moved away below, so the plain address is kept, just to be compared.
    const Clip* shown = root.get();
    addChild(std::move(root));
    if (content_.get() != shown) {
        return;  // a handler of the root unloaded it or started another load meanwhile
    }
    Event event(events::kComplete);
    dispatch(event);
}

}  // namespace rt
