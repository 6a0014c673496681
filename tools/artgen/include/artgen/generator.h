#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/module.h"

// The placeholder-art generator: runs a description file (docs/placeholder-art.md) and yields the
// modules and narration lines it describes. Writing files and speaking lines is the caller's job.
namespace artgen {

// A fault in a description. what() is "file:line: message".
class Error : public std::runtime_error {
  public:
    Error(const std::string& file, int line, const std::string& message)
        : std::runtime_error(file + ":" + std::to_string(line) + ": " + message) {}
    explicit Error(const std::string& message) : std::runtime_error(message) {}
};

// A narration line to be spoken into an MP3 file.
struct Narration {
    std::string path;  // relative to the output root, ends in ".mp3"
    std::string words;
    std::string voice = "en";
    int speed = 150;     // words per minute
    int pitch = 50;      // 0..99
    std::string origin;  // "file:line" of the sound line
};

struct GeneratedModule {
    std::string path;  // relative to the output root, with the module extension
    rt::ModuleData data;
    std::string origin;  // "file:line" of the module line
};

struct Result {
    std::vector<GeneratedModule> modules;
    std::vector<Narration> sounds;
    std::vector<std::string> files;  // every description file read, the main one first
};

// Returns a file's text, or nullopt when it cannot be read.
using FileReader = std::function<std::optional<std::string>(const std::string& path)>;

// Reads files from disk.
std::optional<std::string> readFile(const std::string& path);

// Runs the description `path`. Every module is checked by reading it back through
// rt::parseModule. Throws Error on the first fault.
Result generate(const std::string& path, const FileReader& read = readFile);

}  // namespace artgen
