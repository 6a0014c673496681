#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "runtime/geometry.h"
#include "runtime/shape.h"

namespace rt {

// The data of one module file (format: docs/module-format.md). It is immutable once loaded and
// shared by every clip made from it.

inline constexpr int kModuleFormatVersion = 3;
inline constexpr int kOldestModuleFormatVersion = 1;  // still read
inline constexpr std::string_view kModuleExtension = ".json";

// A closed range of frames, from 1.
struct FrameSpan {
    int first = 1;
    int last = 1;
    bool contains(int frame) const { return frame >= first && frame <= last; }
    friend bool operator==(const FrameSpan&, const FrameSpan&) = default;
};

// Shapes a symbol draws on a span of frames.
struct ShapeLayer {
    FrameSpan frames;
    std::vector<Shape> shapes;
    friend bool operator==(const ShapeLayer&, const ShapeLayer&) = default;
};

// A child placed on a symbol's timeline for a span of frames. Either a symbol instance or a
// text field. Consecutive placements with the same instance name and symbol whose spans touch
// are one instance whose transform changes at the second span's first frame.
struct Placement {
    std::string name;    // instance name; may be empty
    std::string symbol;  // library symbol; empty for a text field
    std::optional<TextField> text;
    FrameSpan frames;
    Matrix matrix;
    double alpha = 1;
    bool visible = true;
    std::optional<ColorTransform> color;
    // false: the child and everything in it take no pointer input (a button's label lets the
    // press reach the button).
    bool mouseEnabled = true;
    // false: the child takes the pointer on its whole drawing itself and none of its children
    // takes any (a card pressed on its word and released on its picture is clicked).
    bool mouseChildren = true;
    friend bool operator==(const Placement&, const Placement&) = default;
};

struct SymbolData {
    std::string name;       // library name; also the class name a clip of it reports
    std::string className;  // registered class with code, or empty
    int frameCount = 1;
    std::map<std::string, int> labels;  // label -> frame
    std::vector<int> stops;             // frames at which the art stops the timeline
    std::vector<ShapeLayer> shapes;
    std::vector<Placement> children;  // in z order, bottom first
    friend bool operator==(const SymbolData&, const SymbolData&) = default;
};

struct StageInfo {
    int width = 1024;
    int height = 768;
    double frameRate = 24;
    Rgb background = 0xFFFFFF;
    friend bool operator==(const StageInfo&, const StageInfo&) = default;
};

struct ModuleData {
    int version = kModuleFormatVersion;
    std::optional<StageInfo> stage;  // carried by the shell module
    std::string root;                // symbol name of the root timeline
    std::map<std::string, SymbolData> symbols;
    std::map<std::string, std::string> sounds;  // library sound name -> MP3 path (asset root)
    friend bool operator==(const ModuleData&, const ModuleData&) = default;

    const SymbolData* findSymbol(std::string_view name) const;
};

// Parses and validates a module file's text. On failure the error names where it went wrong:
// the JSON position ("line 3, column 7: ...") or the path inside the document
// ("/symbols/Tile/children/2/x: expected a number").
struct ModuleParseResult {
    std::shared_ptr<const ModuleData> module;  // null on failure
    std::string error;
};
ModuleParseResult parseModule(std::string_view text);

// A module file read from disk. The file's size is checked before it is read and no more than
// the size limit is ever read, so a huge file costs neither time nor memory.
struct ModuleFile {
    bool opened = false;  // false: missing, not a regular file, or not readable
    ModuleParseResult parsed;
};
ModuleFile readModuleFile(const std::filesystem::path& file);

// Text from a file as it may stand in a message line: bytes that are not well-formed UTF-8, and
// control characters (a line break would split the line), are written as \xNN.
std::string printable(std::string_view text);

// Writes a module back to its file form; parseModule(writeModule(m)) equals m.
std::string writeModule(const ModuleData& module);

}  // namespace rt
