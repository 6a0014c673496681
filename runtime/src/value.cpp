/*
 * Keeps named values in one map: set adds or overwrites, erase ignores an absent name, and find
 * points into the map or gives null.
 */
#include "runtime/value.h"

namespace rt {

void Fields::set(const std::string& name, FieldValue value) {
    values_[name] = std::move(value);
}

bool Fields::has(const std::string& name) const {
    return values_.find(name) != values_.end();
}

void Fields::erase(const std::string& name) {
    auto it = values_.find(name);
    if (it != values_.end()) {
        values_.erase(it);
    }
}

const FieldValue* Fields::find(const std::string& name) const {
    auto it = values_.find(name);
    return it == values_.end() ? nullptr : &it->second;
}

}  // namespace rt
