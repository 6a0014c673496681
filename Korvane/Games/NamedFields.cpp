/*
 * Reads and writes the state that games keep in a clip's named fields. Getters return nullopt when
 * the field is not there in the requested type, so callers can tell "never saved" from a real
 * zero.
 */
#include "Korvane/Games/NamedFields.h"

namespace Korvane::Games {

void NamedFields::SavePos(rt::Clip& clip) {
    clip.fields().set(kPos, rt::Point{clip.x(), clip.y()});
}

std::optional<rt::Point> NamedFields::Pos(const rt::Clip& clip) {
    if (const auto* p = clip.fields().get<rt::Point>(kPos)) {
        return *p;
    }
    return std::nullopt;
}

// Does nothing for a clip whose position was never saved, rather than moving it to the origin.
void NamedFields::RestorePos(rt::Clip& clip) {
    if (const auto p = Pos(clip)) {
        clip.setPosition(*p);
    }
}

void NamedFields::SaveTrans(rt::Clip& clip) {
    clip.fields().set(kTrans, clip.matrix());
}

std::optional<rt::Matrix> NamedFields::Trans(const rt::Clip& clip) {
    if (const auto* m = clip.fields().get<rt::Matrix>(kTrans)) {
        return *m;
    }
    return std::nullopt;
}

void NamedFields::SetNumber(rt::Clip& clip, const char* name, double value) {
    clip.fields().set(name, value);
}

std::optional<double> NamedFields::Number(const rt::Clip& clip, const char* name) {
    if (const auto* d = clip.fields().get<double>(name)) {
        return *d;
    }
    // A whole number may have been stored through SetInt, so a stored 3 is read here as 3.0.
    if (const auto* i = clip.fields().get<int>(name)) {
        return static_cast<double>(*i);
    }
    return std::nullopt;
}

void NamedFields::SetInt(rt::Clip& clip, const char* name, int value) {
    clip.fields().set(name, value);
}

// Asks for an int only; unlike Number, it has no second try with the other type.
std::optional<int> NamedFields::Int(const rt::Clip& clip, const char* name) {
    if (const auto* i = clip.fields().get<int>(name)) {
        return *i;
    }
    return std::nullopt;
}

}  // namespace Korvane::Games
