#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Korvane/Base.h"
#include "runtime/loader.h"

namespace Korvane {

// The lesson menu controller: binds the menu's section buttons to the lesson's first screens,
// loads screen modules into the menu's host, and answers the screens' Next, Prev and Return.
// It is never placed in the display tree; the menu's handlers keep it alive.
class MenuBase : public Base {
  public:
    explicit MenuBase(std::shared_ptr<Common> service);

    // `container`: the menu module's placed clip that holds `host`; called once.
    void InitGame(const rt::ClipPtr& container);

  private:
    void InitUI();
    void InitEvents();
    void Load(const std::string& url);
    void ShowLogo(bool flag);
    void OnSection(rt::Clip& btn);
    void OnLoadSwf(rt::Event& e);
    void OnReturn();
    std::shared_ptr<MenuBase> Self();

    std::vector<std::weak_ptr<rt::Clip>> btns;
    std::vector<std::string> paths;
    std::weak_ptr<rt::Clip> container;
    std::weak_ptr<rt::Clip> menuRoot_;
    // The loader of the screen shown in host: Return unloads through it.
    std::shared_ptr<rt::Loader> shownLoader_;
    // Screen loads not yet complete. Kept here because a load that completes empties host,
    // and with it the loaders of later loads, which must still arrive in turn.
    std::vector<std::shared_ptr<rt::Loader>> pending_;
};

}  // namespace Korvane
