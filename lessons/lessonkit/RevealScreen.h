#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "Korvane/Screen.h"
#include "runtime/clip.h"
#include "runtime/event.h"

namespace lessons {

// Base of the screens that drive their own clips with their own buttons (the reveal screens):
// item families looked up like the kit's, and click handlers that live as long as the screen.
class RevealScreen : public Korvane::Screen {
  public:
    using Screen::Screen;

  protected:
    // prefix + 0 .. prefix + count - 1 on the screen root; a missing one stops set-up.
    std::vector<rt::ClipPtr> Family(std::string_view prefix, std::size_t count);
    // The index in `clip`'s instance name after `prefix`, or -1.
    static int IndexOf(const rt::Clip& clip, std::string_view prefix);

    // Plain click handler on one of the screen's clips (no click sound): calls
    // (self.*handler)(clicked clip) while the screen lives.
    template <class Self>
    void OnClick(const rt::ClipPtr& btn, void (Self::*handler)(rt::Clip&)) {
        rt::Clip* clicked = btn.get();
        auto run = Bind(
            [clicked, handler](Screen& self) { (static_cast<Self&>(self).*handler)(*clicked); });
        btn->addListener(rt::events::kClick, [run](rt::Event&) { run(); });
    }
};

}  // namespace lessons
