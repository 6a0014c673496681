#pragma once

#include <cstddef>
#include <optional>
#include <utility>

#include "Korvane/Games/KeyEntry.h"

namespace Korvane::Games {

// The stored key of a mechanic, with the two ways a check may be given another key.
class AnswerKey {
  public:
    AnswerKey() = default;
    explicit AnswerKey(Key stored) : stored_(std::move(stored)) {}

    const Key& Stored() const { return stored_; }
    std::size_t Size() const { return stored_.size(); }

    // Alternative key: `another` for this one check when given, else the stored key.
    const Key& ForCheck(const std::optional<Key>& another) const {
        return another ? *another : stored_;
    }
    // Key replacement: `another`, when given, becomes the stored key for this and every later
    // check.
    const Key& Replace(const std::optional<Key>& another) {
        if (another) {
            stored_ = *another;
        }
        return stored_;
    }

    // Entry i of a key, or nullptr past its end: a missing entry fails its comparison.
    static const KeyEntry* Entry(const Key& key, std::size_t i) {
        return i < key.size() ? &key[i] : nullptr;
    }

  private:
    Key stored_;
};

}  // namespace Korvane::Games
