#pragma once

#include <functional>
#include <ostream>
#include <string>

// Writes a whole file through `write` so that a failed write never costs the
// file it was to replace: the text goes to a new temporary file in the same
// folder, which only a complete, flushed and closed write renames over
// `path`. On any failure (including an exception from `write`) the temporary
// file is removed, whatever stood at `path` is left as it was, and
// std::runtime_error names the path and the fault. A symbolic link at `path`
// is followed, so the file it points to is replaced and the link kept; an
// existing file's permissions carry over.
void replace_file(const std::string& path, const std::function<void(std::ostream&)>& write);
