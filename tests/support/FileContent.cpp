/*
 * Copies a file through stream buffer iterators, which skip no white space.
 */
#include "tests/support/FileContent.h"

#include <fstream>
#include <iterator>

std::string Slurp(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}
