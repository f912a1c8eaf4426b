/*
 * Turns the command line into options, taken strictly as pairs of name and value. The first bad
 * argument ends the parse with an exception whose text gives the reason, so the caller gets
 * complete options or none.
 */
#include "tools/modemsim/ProgramOptions.h"

#include <charconv>
#include <stdexcept>
#include <string_view>

namespace modemsim {

const char* const ProgramUsage = "usage: modemsim [--link PATH] [--transcript FILE] [--baud N] [--identity TEXT]\n";

namespace {

unsigned BitsPerSecond(std::string_view text)
{
    unsigned value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Both checks are needed: error catches "", "-1" and numbers too large for unsigned, while end
    // catches trailing text, as in "9600x", where from_chars itself succeeds with 9600.
    if (error != std::errc() || end != text.data() + text.size()) {
        throw std::invalid_argument("--baud wants a whole number of bits per second, not \"" + std::string(text) +
                                    "\"");
    }
    return value;
}

} // namespace

ProgramOptions ParseProgramOptions(int argc, const char* const* argv)
{
    ProgramOptions options;
    for (int index = 1; index < argc; ++index) {
        std::string_view name = argv[index];
        // Tested before the name is looked at, so the read of argv[++index] below stays inside
        // argc.
        if (index + 1 >= argc) {
            throw std::invalid_argument("\"" + std::string(name) + "\" wants a value");
        }
        std::string value = argv[++index];
        // An option given twice keeps its last value.
        if (name == "--link") {
            options.link = value;
        } else if (name == "--transcript") {
            options.transcript = value;
        } else if (name == "--baud") {
            options.bitsPerSecond = BitsPerSecond(value);
        } else if (name == "--identity") {
            options.identity = value;
        } else {
            throw std::invalid_argument("unknown argument \"" + std::string(name) + "\"");
        }
    }
    return options;
}

} // namespace modemsim
