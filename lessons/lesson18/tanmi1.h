#pragma once

#include <memory>

#include "Korvane/Screen.h"
#include "runtime/clip.h"
#include "runtime/sound.h"

namespace lessons::lesson18 {

// One reveal with a sound of the module's own: a1 restarts the library sound `sond` on the
// screen's own channel (not the narration channel) and plays b1 from frame 2. Set up from a
// frame script on frame 1 of the screen root, which stops there.
class tanmi1 : public Korvane::Screen {
  public:
    tanmi1();

  private:
    void OnConstruct() override;
    void Restart() override;
    void SetUp();
    void aFun();

    bool ready_ = false;
    rt::ClipPtr a1;
    rt::ClipPtr b1;
    std::shared_ptr<rt::Sound> sond;
    std::shared_ptr<rt::SoundChannel> channel_;
};

}  // namespace lessons::lesson18
