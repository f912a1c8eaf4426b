#pragma once

#include <string>
#include <string_view>

// Gives fileName the content as a whole or not at all: the content goes to a new file in
// the same folder, is flushed to disk and renamed over fileName, as QSaveFile does. A
// failed write therefore leaves the earlier file whole and removes the new one, and a
// symlink of that name is replaced by the file, its target untouched. A regular file that
// may not be written is not replaced.
// Where the folder takes no new file, an earlier regular file that may be written is
// rewritten in place instead, as QSaveFile's direct-write fallback does; a write that fails
// then leaves it cut short. A symlink or a missing file there stays as it is.
// Gives 0, or the errno of the step that failed.
int ReplaceFile(const std::string& fileName, std::string_view content);
