#include "cli/document_folder.h"

#include <cstdlib>
#include <system_error>

#include "richtext/summary_file.h"

namespace velmorix::cli {

namespace fs = std::filesystem;

namespace {

// The program's file as it was started: a path, or a name found along PATH.
fs::path StartedAs(std::string_view argv0) {
  if (argv0.empty()) {
    return {};
  }
  if (argv0.find('/') != std::string_view::npos) {
    return fs::path(argv0);
  }
  const char* path = std::getenv("PATH");
  std::string_view folders = path ? path : "";
  while (!folders.empty()) {
    const std::size_t colon = folders.find(':');
    const std::string_view folder = folders.substr(0, colon);
    folders = colon == std::string_view::npos ? std::string_view() : folders.substr(colon + 1);
    const fs::path candidate = fs::path(folder.empty() ? "." : folder) / argv0;
    std::error_code error;
    if (fs::is_regular_file(candidate, error)) {
      return candidate;
    }
  }
  return {};
}

}  // namespace

fs::path ProgramFolder(std::string_view argv0) {
  std::error_code error;
  fs::path program = fs::read_symlink("/proc/self/exe", error);
  if (error) {
    const fs::path started = StartedAs(argv0);
    if (started.empty()) {
      return {};
    }
    program = fs::weakly_canonical(started, error);
  }
  return error ? fs::path() : program.parent_path();
}

std::string DocumentFolder(std::string_view argv0) {
  return richtext::DocumentFolderOf(ProgramFolder(argv0));
}

}  // namespace velmorix::cli
