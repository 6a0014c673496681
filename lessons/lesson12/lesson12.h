#pragma once

#include "runtime/runtime.h"

namespace lessons::lesson12 {

// The screen classes of lesson 12 under their module class names ("lesson12.game1"), and the
// game4 module's library class "lesson12.btn_Color0_19". The folder's qingjing module runs
// lesson 14's scene class ("lesson14.qingjing").
void registerClasses(rt::ClassRegistry& registry);

}  // namespace lessons::lesson12
