#pragma once

#include <filesystem>
#include <string>

// The whole content of a file, byte for byte; empty when there is none.
std::string Slurp(const std::filesystem::path& path);
