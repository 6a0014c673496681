/*
 * Finds clips by name, fills their text fields and converts between indices and instance names.
 * Family and Texts both go through Find, so one missing clip throws and no partial list is
 * returned. Name and IndexOf are opposites for indices from 0 up.
 */
#include "Korvane/Games/Items.h"

#include <charconv>

#include "Korvane/MissingClip.h"

namespace Korvane::Games {

rt::ClipPtr Items::Find(const rt::ClipPtr& in, std::string_view name) const {
    rt::ClipPtr clip = in ? in->childByName(name) : nullptr;
    if (!clip) {
        throw MissingClip(std::string(name));
    }
    return clip;
}

std::vector<rt::ClipPtr> Items::Family(const rt::ClipPtr& in, std::string_view prefix,
                                       std::size_t count, int start) const {
    std::vector<rt::ClipPtr> clips;
    clips.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        // With prefix "btnL", start 1 and count 4 this asks for btnL1 to btnL4, while list
        // positions run from 0 to 3.
        clips.push_back(Find(in, Name(prefix, start + static_cast<int>(i))));
    }
    return clips;
}

std::vector<rt::ClipPtr> Items::Texts(const std::vector<rt::ClipPtr>& clips) const {
    std::vector<rt::ClipPtr> txts;
    txts.reserve(clips.size());
    for (const rt::ClipPtr& clip : clips) {
        txts.push_back(Find(clip, "txt"));
    }
    return txts;
}

std::vector<std::string> Items::WriteLabels(const Report& report, const Labels& labels,
                                            const std::vector<rt::ClipPtr>& txts) {
    std::vector<std::string> written;
    written.reserve(txts.size());
    // Stops at the shorter list, so the result may have fewer entries than txts.
    for (std::size_t i = 0; i < txts.size() && i < labels.size(); ++i) {
        const std::optional<std::string> label = labels[i].text();
        if (!label) {
            report.Fail("label " + std::to_string(i) + " is a list");
        }
        written.push_back(label.value_or(""));
        txts[i]->setText(written.back());
    }
    return written;
}

rt::ClipPtr Items::Optional(const rt::ClipPtr& in, std::string_view name) {
    return in ? in->childByName(name) : nullptr;
}

std::string Items::Name(std::string_view prefix, int index) {
    return std::string(prefix) + std::to_string(index);
}

std::optional<int> Items::IndexOf(std::string_view name, std::string_view prefix) {
    // The name must be longer than the prefix, which also makes digits.front() valid below.
    if (name.size() <= prefix.size() || name.substr(0, prefix.size()) != prefix) {
        return std::nullopt;
    }
    const std::string_view digits = name.substr(prefix.size());
    // "btnC0" passes, but "btnC01" and "btnC-1" do not, so no two names share an index.
    if (digits.front() < '0' || digits.front() > '9' || (digits.size() > 1 && digits[0] == '0')) {
        return std::nullopt;
    }
    int index = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
    // Rejects trailing characters, as in "btnC1a", and numbers too large for int.
    if (ec != std::errc{} || end != digits.data() + digits.size()) {
        return std::nullopt;
    }
    return index;
}

}  // namespace Korvane::Games
