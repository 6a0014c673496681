#pragma once

#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "runtime/geometry.h"

namespace rt {

class Clip;

// One named field on a clip: the per-item state that mechanics and screens keep on placed clips
// (home position, index, partner links, the line drawn for a link, ...).
using FieldValue = std::variant<std::monostate, bool, int, double, std::string, Point, Matrix,
                                std::vector<int>, std::weak_ptr<Clip>>;

class Fields {
  public:
    void set(const std::string& name, FieldValue value);
    bool has(const std::string& name) const;
    void erase(const std::string& name);
    // Typed read: nullptr when the field is missing or holds another type.
    template <class T>
    const T* get(const std::string& name) const {
        auto it = values_.find(name);
        return it == values_.end() ? nullptr : std::get_if<T>(&it->second);
    }
    template <class T>
    T* get(const std::string& name) {
        auto it = values_.find(name);
        return it == values_.end() ? nullptr : std::get_if<T>(&it->second);
    }
    const FieldValue* find(const std::string& name) const;

  private:
    std::map<std::string, FieldValue, std::less<>> values_;
};

}  // namespace rt
