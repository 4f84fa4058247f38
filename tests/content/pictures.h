// What the picture tests share: where the pictures are and how the numbered ones are named.
#pragma once

#include <cstdio>
#include <string>

namespace velmorix::tests {

inline const std::string kPictureDir = VELMORIX_PICTURE_DIR;

// "sign-small-04.svg" and the like.
inline std::string Numbered(const char* stem, int n) {
  char name[40];
  std::snprintf(name, sizeof name, "%s-%02d.svg", stem, n);
  return name;
}

}  // namespace velmorix::tests
