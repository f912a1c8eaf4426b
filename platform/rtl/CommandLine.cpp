#include "platform/rtl/CommandLine.h"

#include <climits>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

std::vector<std::string>& Arguments()
{
    static std::vector<std::string> arguments;
    return arguments;
}

// The program file itself, not the name it was started by: the failure boxes show it as
// their title.
std::string ProgramFilePath(const char* startedAs)
{
    char path[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    if (length > 0) {
        return std::string(path, static_cast<std::size_t>(length));
    }
    return startedAs != nullptr ? startedAs : "";
}

} // namespace

void SetCommandLine(int argc, char** argv)
{
    auto& arguments = Arguments();
    arguments.clear();
    arguments.push_back(ProgramFilePath(argc > 0 ? argv[0] : nullptr));
    for (int i = 1; i < argc; ++i) {
        arguments.emplace_back(argv[i]);
    }
}

int CommandLineParamCount()
{
    const auto count = static_cast<int>(Arguments().size());
    return count > 0 ? count - 1 : 0;
}

ShortString CommandLineParam(int index)
{
    const auto& arguments = Arguments();
    if (index == 0 && arguments.empty()) {
        return ShortString(ProgramFilePath(nullptr));
    }
    if (index < 0 || index >= static_cast<int>(arguments.size())) {
        return {};
    }
    return ShortString(arguments[static_cast<std::size_t>(index)]);
}
