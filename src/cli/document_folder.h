// Where the command line finds the interpretation documents: where the window finds them.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace velmorix::cli {

// The first folder that holds the documents of: the program's own folder (the build tree),
// <program folder>/../share/velmorix (an install under any prefix, or an unpacked
// package), and the data folder built in, <prefix>/share/velmorix. The last when none does.
std::string DocumentFolderOf(const std::filesystem::path& programFolder,
                             const std::string& builtIn);

// The folder of the running program, with links resolved: from the system, or else from
// how it was started (`argv0`, searched along PATH when it names no folder).
std::filesystem::path ProgramFolder(std::string_view argv0);

// The document folder of this program.
std::string DocumentFolder(std::string_view argv0);

}  // namespace velmorix::cli
