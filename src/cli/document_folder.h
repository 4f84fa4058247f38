// Where the command line finds the interpretation documents: where the window finds them.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace velmorix::cli {

// The folder of the running program, with links resolved: from the system, or else from
// how it was started (`argv0`, searched along PATH when it names no folder).
std::filesystem::path ProgramFolder(std::string_view argv0);

// The document folder of this program (richtext::DocumentFolderOf its folder).
std::string DocumentFolder(std::string_view argv0);

}  // namespace velmorix::cli
