/*
 * Drives a runtime from text commands: a script line is split into words, looked up in a command
 * table and run against the clip tree, and what the runtime reports comes back as output lines.
 * The host turns runtime callbacks into lines and a quit flag through lambdas bound to the
 * player's state. Commands test that flag between runtime calls, since such a call may set it.
 * Paths resolve only once the shell is started and loaded, and are looked up anew from its loader
 * each time. Faults travel as exceptions until a script line ends in one error line and a status.
 */
#include "player/Player.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <exception>
#include <functional>
#include <istream>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "runtime/loader.h"
#include "runtime/recording_sound.h"
#include "system/classes.h"
#include "system/shell.h"

namespace volume8 {

namespace {

constexpr std::uint64_t kMaxTicks = 1'000'000;  // one command; keeps a typo from hanging a run
// With 4, a drag stops at 1/4, 2/4 and 3/4 of the way and then at the goal itself.
constexpr int kDragSteps = 4;

// The output lines of everything the runtime reports.
class PlayerHost : public rt::Host {
  public:
    PlayerHost(std::function<void(std::string)> emit, std::function<void(std::string)> report,
               std::function<void()> quit)
        : emit_(std::move(emit)), report_(std::move(report)), quit_(std::move(quit)) {}

    void requestFullScreen() override { emit_("fullscreen"); }
    void requestQuit() override {
        // The flag does not interrupt the runtime call in progress; commands see it when that call
        // returns.
        emit_("quit");
        quit_();
    }
    void trace(std::string_view line) override { emit_("trace: " + std::string(line)); }
    void report(std::string_view line) override { report_(std::string(line)); }
    void soundStarted(std::string_view url) override { emit_("sound: " + std::string(url)); }
    void soundStopped(std::string_view url) override { emit_("sound-stop: " + std::string(url)); }
    void soundCompleted(std::string_view url) override { emit_("sound-end: " + std::string(url)); }
    void loadStarted(std::string_view url) override { emit_("load: " + std::string(url)); }
    void loadCompleted(std::string_view url) override { emit_("loaded: " + std::string(url)); }
    void unloaded(std::string_view url) override { emit_("unload: " + std::string(url)); }

  private:
    std::function<void(std::string)> emit_;
    std::function<void(std::string)> report_;
    std::function<void()> quit_;
};

// A fault in the script; what() is the text after "error: ".
class ScriptError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// A blank or comment-only line keeps its number but has no words, which runLine takes as nothing
// to do.
struct Line {
    std::size_t number = 0;
    std::string text;  // as written, comment and outer blanks removed
    std::vector<std::string> words;
};

// The first '#' cuts the line wherever it stands, so a path cannot contain one: "tick 3 # wait"
// leaves the words "tick" and "3".
Line splitLine(std::size_t number, std::string_view raw) {
    Line line;
    line.number = number;
    if (auto hash = raw.find('#'); hash != std::string_view::npos) {
        raw = raw.substr(0, hash);
    }
    // The carriage return is here because std::getline leaves it at the end of a CRLF line.
    constexpr std::string_view kBlank = " \t\r\n\v\f";
    const auto first = raw.find_first_not_of(kBlank);
    if (first == std::string_view::npos) {
        return line;
    }
    raw = raw.substr(first, raw.find_last_not_of(kBlank) - first + 1);
    line.text = std::string(raw);
    std::istringstream in(line.text);
    for (std::string word; in >> word;) {
        line.words.push_back(word);
    }
    return line;
}

// The whole word must be a number: "-3" and "12.5" pass, "12px" and "+3" do not. std::from_chars
// also reads "inf" and "nan", hence the test for a finite value.
std::optional<double> parseCoordinate(const std::string& word) {
    double value = 0;
    const char* end = word.data() + word.size();
    auto [ptr, ec] = std::from_chars(word.data(), end, value);
    if (ec != std::errc() || ptr != end || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

// A minus sign fails for an unsigned target, and a value too large for 64 bits fails through ec. 0
// and kMaxTicks itself are accepted.
std::optional<std::uint64_t> parseCount(const std::string& word) {
    std::uint64_t value = 0;
    const char* end = word.data() + word.size();
    auto [ptr, ec] = std::from_chars(word.data(), end, value);
    if (ec != std::errc() || ptr != end || value > kMaxTicks) {
        return std::nullopt;
    }
    return value;
}

// Works in stage coordinates, as the pointer events do: a box at x 10 with width 40 gives 30.
rt::Point centreOf(const rt::Clip& clip) {
    if (auto box = clip.bounds()) {
        return {box->x + box->width / 2, box->y + box->height / 2};
    }
    return clip.localToGlobal({0, 0});  // draws nothing: its registration point
}

rt::Point lerp(rt::Point a, rt::Point b, double t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

// Symbols are compared by address, so the clip must be an instance of its own module's root
// symbol. A clip made in code has no symbol and is turned away before the lookup.
bool isModuleRoot(const rt::Clip& clip) {
    return clip.module() && clip.symbol() &&
           clip.symbol() == clip.module()->findSymbol(clip.module()->root);
}

// The module root on top of a container that receives modules: a loaded module's root still in
// its loader, or a root taken out of its loader into the container. Pending and empty loaders
// are passed over.
rt::ClipPtr topModuleRoot(const rt::Clip& container) {
    const auto& children = container.children();
    // The last child is the topmost, so the walk goes backwards and the first match wins.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        const rt::ClipPtr& child = *it;
        if (const auto* loader = dynamic_cast<const rt::Loader*>(child.get())) {
            // The parent test passes over a loader whose content now hangs elsewhere; if it was
            // moved into this container, it is matched at its own depth below.
            if (loader->loaded() && loader->content() && loader->content()->parent() == loader) {
                return loader->content();
            }
            continue;
        }
        if (isModuleRoot(*child)) {
            return child;
        }
    }
    return nullptr;
}

}  // namespace

struct Player::Impl {
    // The host's lambdas hold this, so an Impl must stay at one address; Player keeps it behind a
    // unique_ptr.
    explicit Impl(Options o)
        : options(std::move(o)),
          host([this](std::string line) { emit(std::move(line)); },
               [this](std::string line) { report(std::move(line)); }, [this] { quit = true; }),
          runtime(options.assets, host, sound) {
        runtime.setTracing(true);
        if (options.seed) {
            runtime.seedRandom(*options.seed);
        }
        registerClasses(runtime.classes());
        // Streamed, the lines and the sounds played have gone out; keeping them as well would
        // grow with every command of a long script.
        sound.keepHistory(options.out == nullptr);
    }

    // Members are built in declaration order: runtime is given options.assets, host and sound, so
    // those three must stay above it. shellLoader stands below and is released before runtime is
    // destroyed.
    Options options;
    PlayerHost host;
    rt::RecordingSoundBackend sound;
    rt::Runtime runtime;
    std::shared_ptr<rt::Loader> shellLoader;
    std::vector<std::string> log;
    bool collecting = false;  // inside run(std::string_view), which returns its lines
    std::vector<std::string> reports;
    // Set by the host and never reset, so it outlasts the run in which it was set.
    bool quit = false;

    // Without a stream each line is logged. With one, a line is written out, and logged as well
    // only while collecting.
    void emit(std::string line) {
        if (options.out) {
            *options.out << line << '\n';
        }
        if (!options.out || collecting) {
            log.push_back(std::move(line));
        }
    }
    // Reports stay out of the output lines and are kept whether or not they are streamed.
    void report(std::string line) {
        if (options.diagnostics) {
            *options.diagnostics << line << '\n';
        }
        reports.push_back(std::move(line));
    }

    void start() {
        ShellModule shell = readShellModule(options.assets);
        // A class that is not registered is named once and the play goes on, as in any module:
        // scripts play trees whose classes only the tests that run them register.
        if (!checkShellClass(shell)) {
            throw ShellError(shell.error);
        }
        // Assigned last: if a step before throws, started() stays false and the next run() tries
        // again.
        shellLoader = startShell(runtime, shell);
    }

    // Null until the shell has loaded, which makes menuRoot() and screenRoot() null too.
    rt::ClipPtr shellRoot() const {
        return shellLoader && shellLoader->loaded() ? shellLoader->content() : nullptr;
    }
    rt::ClipPtr menuRoot() const {
        auto shell = shellRoot();
        auto container = shell ? shell->childByName("lesContainer") : nullptr;
        return container ? topModuleRoot(*container) : nullptr;
    }
    rt::ClipPtr screenRoot() const {
        auto menu = menuRoot();
        auto container = menu ? menu->childByName("container") : nullptr;
        auto screens = container ? container->childByName("host") : nullptr;
        return screens ? topModuleRoot(*screens) : nullptr;
    }

    // The first word picks a root and each later one a direct child: "menu/a/b" looks up "a" in
    // the menu root, then "b" in that clip. An unknown root or a missing step gives null.
    rt::ClipPtr find(std::string_view path) const {
        const auto slash = path.find('/');
        const auto root = path.substr(0, slash);
        rt::ClipPtr clip;
        if (root == "shell") {
            clip = shellRoot();
        } else if (root == "menu") {
            clip = menuRoot();
        } else if (root == "screen") {
            clip = screenRoot();
        }
        if (slash == std::string_view::npos) {
            return clip;
        }
        std::string_view rest = path.substr(slash + 1);
        while (clip) {
            const auto next = rest.find('/');
            const auto name = rest.substr(0, next);
            // An empty step names nothing, so "menu/" and "menu//a" give null rather than a child
            // without a name.
            clip = name.empty() ? nullptr : clip->childByName(name);
            if (next == std::string_view::npos) {
                break;
            }
            rest = rest.substr(next + 1);
        }
        return clip;
    }

    rt::ClipPtr clipAt(const std::string& path) const {
        auto clip = find(path);
        if (!clip) {
            throw ScriptError("no clip " + path);
        }
        return clip;
    }

    // --- commands -------------------------------------------------------------------------
    // Each returns the status that ends the script, or nullopt to go on.
    using Args = std::vector<std::string>;
    using Status = std::optional<int>;

    Status tick(const Args& args, const Line& line) {
        std::uint64_t count = 1;
        if (!args.empty()) {
            auto n = parseCount(args[0]);
            if (!n) {
                throw badUsage(line, "tick [N]");
            }
            count = *n;
        }
        // When the system quits during the third of 500 ticks, the other 497 are not run.
        for (std::uint64_t i = 0; i < count && !quit; ++i) {
            runtime.tick();
        }
        return std::nullopt;
    }

    // The offset that args[first], args[first + 1] give, or (0, 0) when they are absent.
    static rt::Point offsetAt(const Args& args, std::size_t first, const Line& line,
                              std::string_view usage) {
        // Only the first index is tested, so callers must make sure that a pair is complete.
        if (args.size() <= first) {
            return {0, 0};
        }
        auto dx = parseCoordinate(args[first]);
        auto dy = parseCoordinate(args[first + 1]);
        if (!dx || !dy) {
            throw badUsage(line, usage);
        }
        return {*dx, *dy};
    }

    static rt::Point plus(rt::Point p, rt::Point d) { return {p.x + d.x, p.y + d.y}; }

    Status click(const Args& args, const Line& line) {
        // The command table admits 1 to 5 arguments; 2, 3 and 4 would leave an offset incomplete
        // and are refused here.
        if (args.size() != 1 && args.size() != 5) {
            throw badUsage(line, kClickUsage);
        }
        const rt::Point pressOffset = offsetAt(args, 1, line, kClickUsage);
        const rt::Point releaseOffset = offsetAt(args, 3, line, kClickUsage);
        // Taken once, before the press, so a clip that moves when pressed does not shift the
        // release. With the centre at (100, 50), offsets 5 0 -5 0 press at (105, 50) and release
        // at (95, 50).
        const rt::Point centre = centreOf(*clipAt(args[0]));
        const rt::Point down = plus(centre, pressOffset);
        const rt::Point up = plus(centre, releaseOffset);
        runtime.pointerDown(down);
        if (!quit && (up.x != down.x || up.y != down.y)) {
            runtime.pointerMove(up);
        }
        if (!quit) {
            runtime.pointerUp(up);
        }
        return std::nullopt;
    }

    Status drag(const Args& args, const Line& line) {
        if (args.size() != 2 && args.size() != 4) {
            throw badUsage(line, kDragUsage);
        }
        const rt::Point offset = offsetAt(args, 2, line, kDragUsage);
        // Both paths are resolved before the press, so an unknown one leaves no button held down.
        // The shared pointers keep the clips alive while the events change the tree.
        const auto from = clipAt(args[0]);
        const auto to = clipAt(args[1]);
        const rt::Point start = centreOf(*from);
        runtime.pointerDown(start);
        // A move on the spot lets a clip that is centred on the pointer take its place.
        runtime.pointerMove(start);
        // Read after the press, so it takes in a target that the press has moved.
        rt::Point goal = plus(centreOf(*to), offset);
        if (const rt::Clip* dragged = runtime.dragged()) {
            // The pointer keeps its offset from the dragged clip's registration point.
            const rt::Point reg = dragged->localToGlobal({0, 0});
            // With start (50, 50), registration point (40, 45) and goal (200, 100), the pointer
            // goes to (210, 105), which puts the registration point on (200, 100).
            goal = {goal.x + start.x - reg.x, goal.y + start.y - reg.y};
        }
        for (int i = 1; i < kDragSteps && !quit; ++i) {
            runtime.pointerMove(lerp(start, goal, static_cast<double>(i) / kDragSteps));
        }
        if (!quit) {
            // Sent outside the loop so that the last move is exactly the release point, without
            // rounding from lerp.
            runtime.pointerMove(goal);
        }
        if (!quit) {
            runtime.pointerUp(goal);
        }
        return std::nullopt;
    }

    // The command table guarantees two arguments. The command's own name from the line completes
    // the usage text, so press, move and release can share this.
    Status pointer(const Args& args, const Line& line, void (rt::Runtime::*event)(rt::Point)) {
        auto x = parseCoordinate(args[0]);
        auto y = parseCoordinate(args[1]);
        if (!x || !y) {
            throw badUsage(line, line.words[0] + " X Y");
        }
        (runtime.*event)({*x, *y});
        return std::nullopt;
    }
    Status press(const Args& args, const Line& line) {
        return pointer(args, line, &rt::Runtime::pointerDown);
    }
    Status move(const Args& args, const Line& line) {
        return pointer(args, line, &rt::Runtime::pointerMove);
    }
    Status release(const Args& args, const Line& line) {
        return pointer(args, line, &rt::Runtime::pointerUp);
    }

    Status soundsEnd(const Args&, const Line&) {
        // Only the sounds playing now: a sound that a completion starts plays on.
        for (rt::ChannelId id : sound.active()) {
            // A completion can make the system quit; the sounds not yet reached are then left as
            // they are.
            if (quit) {
                break;
            }
            if (sound.complete(id)) {  // false: a completion before has stopped it
                runtime.soundFinished(id);
            }
        }
        return std::nullopt;
    }

    // Ends only this script: the quit flag stays unset, so a later run() continues with the same
    // clip tree.
    Status quitScript(const Args&, const Line&) { return kOk; }

    // The limits are inclusive, and runLine checks them before the call, so handlers index their
    // required arguments without a test.
    struct Command {
        std::string_view name;
        std::string_view usage;
        std::size_t minArgs;
        std::size_t maxArgs;
        Status (Impl::*run)(const Args&, const Line&);
    };
    static constexpr std::string_view kClickUsage = "click PATH [DX1 DY1 DX2 DY2]";
    static constexpr std::string_view kDragUsage = "drag PATH PATH [DX DY]";
    static constexpr Command kCommands[] = {
        {"tick", "tick [N]", 0, 1, &Impl::tick},
        {"click", kClickUsage, 1, 5, &Impl::click},
        {"drag", kDragUsage, 2, 4, &Impl::drag},
        {"press", "press X Y", 2, 2, &Impl::press},
        {"move", "move X Y", 2, 2, &Impl::move},
        {"release", "release X Y", 2, 2, &Impl::release},
        {"sounds-end", "sounds-end", 0, 0, &Impl::soundsEnd},
        {"quit", "quit", 0, 0, &Impl::quitScript},
    };

    static ScriptError lineError(const Line& line, const std::string& what) {
        return ScriptError("line " + std::to_string(line.number) + ": " + what + ": " + line.text);
    }
    static ScriptError badUsage(const Line& line, std::string_view usage) {
        return lineError(line, "expected \"" + std::string(usage) + "\"");
    }

    Status runLine(const Line& line) {
        if (line.words.empty()) {
            return std::nullopt;
        }
        try {
            const auto* command =
                std::find_if(std::begin(kCommands), std::end(kCommands),
                             [&](const Command& c) { return c.name == line.words[0]; });
            if (command == std::end(kCommands)) {
                throw lineError(line, "unknown command");
            }
            const Args args(line.words.begin() + 1, line.words.end());
            if (args.size() < command->minArgs || args.size() > command->maxArgs) {
                throw badUsage(line, command->usage);
            }
            Status status = (this->*command->run)(args, line);
            // The system's quit ends the script with kOk even though the command itself said to go
            // on.
            return quit ? Status(kOk) : status;
        } catch (const ScriptError& e) {
            // ScriptError is also a std::exception, so its handler must come first or script
            // faults would return kFailure.
            emit(std::string("error: ") + e.what());
            return kScriptError;
        } catch (const std::exception& e) {
            // These exceptions know nothing of the script, so the line's number and text are added
            // here.
            emit("error: line " + std::to_string(line.number) + ": " + line.text + ": " + e.what());
            return kFailure;
        }
    }
};

Player::Player(Options options) : impl_(std::make_unique<Impl>(std::move(options))) {}
// Defined here because the unique_ptr needs the complete Impl to delete it.
Player::~Player() = default;

void Player::start() {
    if (!started()) {
        impl_->start();
    }
}

// True once the loader is stored; shell() can still be null until its module has loaded.
bool Player::started() const {
    return impl_->shellLoader != nullptr;
}

int Player::run(std::istream& script) {
    if (impl_->quit) {
        return kOk;
    }
    try {
        start();
    } catch (const std::exception& e) {
        impl_->emit(std::string("error: starting the shell: ") + e.what());
        return kFailure;
    }
    // Starting the shell can itself make the system quit; then no script line is read.
    if (impl_->quit) {
        return kOk;
    }
    std::size_t number = 0;
    for (std::string raw; std::getline(script, raw);) {
        // Blank and comment lines are counted too, so error numbers match the script; counting
        // restarts at 1 with each run.
        const auto status = impl_->runLine(splitLine(++number, raw));
        if (impl_->options.out) {
            // Lets an interactive user see a command's output before the next line is read.
            impl_->options.out->flush();
        }
        if (status) {
            return *status;
        }
    }
    return kOk;
}

Player::Result Player::run(std::string_view script) {
    if (impl_->options.out) {
        impl_->log.clear();  // streamed: only this run's lines are kept
    }
    // Without a stream the log holds earlier runs as well: after 12 lines, this run's begin at
    // index 12. Lines from starting the shell count when this run starts it.
    const std::size_t first = impl_->log.size();
    std::istringstream in{std::string(script)};
    Result result;
    impl_->collecting = true;
    try {
        result.status = run(in);
    } catch (...) {
        // Reset on the way out too, or a streaming player would go on filling its log.
        impl_->collecting = false;
        throw;
    }
    impl_->collecting = false;
    result.lines.assign(impl_->log.begin() + static_cast<std::ptrdiff_t>(first), impl_->log.end());
    return result;
}

rt::ClipPtr Player::find(std::string_view path) const {
    return impl_->find(path);
}
rt::ClipPtr Player::shell() const {
    return impl_->shellRoot();
}
rt::ClipPtr Player::menu() const {
    return impl_->menuRoot();
}
rt::ClipPtr Player::screen() const {
    return impl_->screenRoot();
}
// Calls made directly on the runtime report through the same host, so their lines are emitted as
// well.
rt::Runtime& Player::runtime() {
    return impl_->runtime;
}
rt::RecordingSoundBackend& Player::sound() {
    return impl_->sound;
}
// Refers to the live log, which grows with later commands and, when streaming, is cleared by the
// next run of a string.
const std::vector<std::string>& Player::lines() const {
    return impl_->log;
}
const std::vector<std::string>& Player::reports() const {
    return impl_->reports;
}
bool Player::quitRequested() const {
    return impl_->quit;
}

}  // namespace volume8
