#pragma once

#include <string>

namespace Korvane {

// The event names by which screens, the lesson menu and the shell talk; all bubble.
struct CustomEvent {
    static inline const std::string ReturnToIndexEvent = "ReturnToIndexEvent";
    static inline const std::string LoadSwf = "LoadSwf";
    static inline const std::string ReturnToHome = "ReturnToHome";
    static inline const std::string ShowLogo = "ShowLogo";
    static inline const std::string HideLogo = "HideLogo";
};

}  // namespace Korvane
