// Acts as an ordinary user (nobody) while it lives, even when the tests run as root, whom no
// file permission stops: for folders that refuse writes.
#pragma once

#include <unistd.h>

#include <QtGlobal>

namespace velmorix::testing {

class OrdinaryUser {
 public:
  OrdinaryUser() : root_(geteuid() == 0) {
    if (root_ && (setegid(kNobody) != 0 || seteuid(kNobody) != 0)) {
      qFatal("cannot act as an ordinary user");
    }
  }
  ~OrdinaryUser() {
    if (root_ && (seteuid(0) != 0 || setegid(0) != 0))
      qFatal("cannot act as root again");
  }
  OrdinaryUser(const OrdinaryUser&) = delete;
  OrdinaryUser& operator=(const OrdinaryUser&) = delete;

 private:
  static constexpr uid_t kNobody = 65534;
  bool root_;
};

}  // namespace velmorix::testing
