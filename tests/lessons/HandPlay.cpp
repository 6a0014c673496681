// Plays as a child's hand makes them. A child lets a piece go where its picture covers the
// target, seldom on the target's centre, and presses a card on its word and lets go on its
// picture. So every drag is released with the piece's picture off the target's centre (a third
// of the target's half-size, the direction turning from one drop to the next), and every click
// on the screen is pressed on one part of the item's drawing and released on another.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "LessonPlay.h"

namespace lessontest {

namespace {

constexpr std::array<rt::Point, 4> kDirections = {{{1, 1}, {-1, -1}, {1, -1}, {-1, 1}}};

std::optional<rt::Rect> BoundsOf(const rt::ClipPtr& clip) {
    return clip ? clip->bounds() : std::nullopt;
}

rt::Point CentreOf(const rt::Rect& box) {
    return {box.x + box.width / 2, box.y + box.height / 2};
}

rt::Point RegistrationOf(const rt::Clip& clip) {
    return clip.localToGlobal({0, 0});
}

// The topmost clip of `item`'s tree that draws at p (the item itself when no child does),
// whatever takes the pointer: the part of the drawing a finger is on.
const rt::Clip* PartAt(const rt::Clip& item, rt::Point p) {
    const auto& children = item.children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        if ((*it)->visible() && (*it)->hitTestPoint(p.x, p.y, true)) {
            return PartAt(**it, p);
        }
    }
    return &item;
}

std::string Words(double a, double b) {
    std::ostringstream out;
    out << a << " " << b;
    return out.str();
}

std::string FamilyOf(const std::string& name) {
    const auto end = name.find_last_not_of("0123456789");
    return end == std::string::npos ? "" : name.substr(0, end + 1);
}

// The pieces that lie where they are let go, by their mechanic's rule: the count mechanics
// count the pieces in an area, and lesson 1 game2 leaves its puzzle pieces unsnapped.
struct Loose {
    int lesson;
    const char* module;
    std::vector<std::string> families;
};
const Loose kLoose[] = {
    {1, "game2", {"btn"}},         {16, "baobao", {"btna", "btnb"}},
    {21, "game1", {"Btn"}},        {22, "baobao", {"btn"}},
    {22, "game1", {"b"}},          {22, "game3", {"tu"}},
    {22, "qingjing", {"btn"}},     {22, "tanmi1", {"btn"}},
    {23, "baobao", {"btn"}},       {23, "game1", {"Btn"}},
    {23, "game4", {"btn", "Btn"}}, {23, "game6", {"btn"}},
};

std::vector<std::string> LooseFamilies(int lesson, const std::string& module) {
    for (const Loose& l : kLoose) {
        if (l.lesson == lesson && module == l.module) {
            return l.families;
        }
    }
    return {};
}

}  // namespace

void LessonPlay::PlayByHand(std::vector<std::string> loose) {
    hand_ = true;
    loose_ = std::move(loose);
}

std::vector<std::string> LessonPlay::RunByHand(const std::string& line) {
    std::istringstream in(line.substr(0, line.find('#')));
    std::vector<std::string> words;
    for (std::string word; in >> word;) {
        words.push_back(word);
    }
    hand_ = false;  // the commands below run as written
    std::vector<std::string> out;
    if (words.size() == 2 && words[0] == "click" && words[1].rfind("screen/", 0) == 0) {
        out = Run(HandClick(words[1]));
    } else if (words.size() == 3 && words[0] == "drag") {
        out = HandDrag(words[1], words[2]);
    } else {
        out = Run(line);
    }
    hand_ = true;
    return out;
}

// Press and release on two different parts of the item's drawing where it has several (its
// word and its picture, a card's face and its border), else on two points of its one part;
// every other click pressed on the second and released on the first.
std::string LessonPlay::HandClick(const std::string& path) {
    const rt::ClipPtr item = player_->find(path);
    const auto box = BoundsOf(item);
    if (!box || !item->visible()) {
        return "click " + path;
    }
    const rt::Point centre = CentreOf(*box);
    struct Spot {
        rt::Point p;
        const rt::Clip* part;
        double distance;
    };
    std::vector<Spot> spots;
    constexpr int kGrid = 9;
    for (int i = 0; i < kGrid; ++i) {
        for (int j = 0; j < kGrid; ++j) {
            const rt::Point p{box->x + box->width * (i + 0.5) / kGrid,
                              box->y + box->height * (j + 0.5) / kGrid};
            if (item->hitTestPoint(p.x, p.y, true)) {
                spots.push_back({p, PartAt(*item, p), std::hypot(p.x - centre.x, p.y - centre.y)});
            }
        }
    }
    if (spots.size() < 2) {
        return "click " + path;
    }
    std::stable_sort(spots.begin(), spots.end(),
                     [](const Spot& a, const Spot& b) { return a.distance < b.distance; });
    const Spot& first = spots.front();
    auto other = std::find_if(spots.begin() + 1, spots.end(),
                              [&](const Spot& s) { return s.part != first.part; });
    const Spot& second = other != spots.end() ? *other : spots[1];
    const bool swap = clicks_++ % 2 == 1;
    const rt::Point down = swap ? second.p : first.p;
    const rt::Point up = swap ? first.p : second.p;
    return "click " + path + " " + Words(down.x - centre.x, down.y - centre.y) + " " +
           Words(up.x - centre.x, up.y - centre.y);
}

// The piece's picture let go a third of the target's half-size off the target's centre
// (nearer to it where the target's drawing would be missed there); what was let go must then
// lie on the target.
std::vector<std::string> LessonPlay::HandDrag(const std::string& from, const std::string& to) {
    const rt::ClipPtr piece = player_->find(from);
    const rt::ClipPtr target = player_->find(to);
    const auto pieceBox = BoundsOf(piece);
    const auto targetBox = BoundsOf(target);
    if (!pieceBox || !targetBox) {
        return Run("drag " + from + " " + to);
    }
    const rt::Point centre = CentreOf(*targetBox);
    const rt::Point dir = kDirections[static_cast<std::size_t>(drops_++) % kDirections.size()];
    rt::Point off{dir.x * targetBox->width / 6, dir.y * targetBox->height / 6};
    if (target->hitTestPoint(centre.x, centre.y, true)) {
        for (int k = 0; k < 3 && !target->hitTestPoint(centre.x + off.x, centre.y + off.y, true);
             ++k) {
            off = {off.x / 2, off.y / 2};
        }
    }
    // The player puts the registration point there; the hand puts the picture's middle.
    const rt::Point middle = CentreOf(*pieceBox);
    const rt::Point reg = RegistrationOf(*piece);
    const rt::Point shift{reg.x - middle.x, reg.y - middle.y};
    const rt::ClipPtr host = Clip("host");
    std::set<const rt::Clip*> copiesBefore;
    if (host) {
        for (const auto& c : host->children()) {
            copiesBefore.insert(c.get());
        }
    }
    const auto out = Run("drag " + from + " " + to + " " + Words(off.x + shift.x, off.y + shift.y));
    rt::ClipPtr dropped = piece;
    if (host) {
        for (const auto& c : host->children()) {
            if (!copiesBefore.count(c.get())) {
                dropped = c;
            }
        }
    }
    // A copy let go over another copy is dropped on that copy, not on the area below.
    const rt::Point pointer = player_->runtime().pointer();
    const bool onCopy =
        host &&
        std::any_of(host->children().begin(), host->children().end(), [&](const rt::ClipPtr& c) {
            return c != dropped && c->visible() && c->hitTestPoint(pointer.x, pointer.y, true);
        });
    const bool loose =
        std::find(loose_.begin(), loose_.end(), FamilyOf(piece->name())) != loose_.end();
    if (!loose && !onCopy) {
        const rt::Point at = RegistrationOf(*dropped);
        const rt::Point want = RegistrationOf(*target);
        EXPECT_TRUE(std::abs(at.x - want.x) < 1e-6 && std::abs(at.y - want.y) < 1e-6)
            << "drag " << from << " " << to << " let go " << off.x << ", " << off.y
            << " off the centre: it lies at " << at.x << ", " << at.y << ", not snapped on "
            << want.x << ", " << want.y;
    }
    return out;
}

void PlayByHand(int lesson, const char* module, const std::vector<Step>& steps,
                const std::string& script, Feedback expected, bool tickFirst) {
    if (steps.empty() && script.empty()) {
        return;
    }
    SCOPED_TRACE("played by a child's hand");
    LessonPlay play(lesson);
    ASSERT_TRUE(play.Open(module)) << Join(play.Since());
    if (tickFirst) {
        play.Run("tick");
    }
    play.PlayByHand(LooseFamilies(lesson, module));
    play.Do(steps);
    if (!script.empty()) {
        play.Run(script);
    }
    if (expected != Feedback::None) {
        EXPECT_EQ(Name(play.Check()), std::string(Name(expected))) << Join(play.Since());
    }
}

}  // namespace lessontest
