// One running copy of the program per user.
#pragma once

#include <QLockFile>
#include <QString>

namespace velmorix::app {

// The lock file in the user's runtime folder.
QString InstanceLockPath();

// Takes the lock of the running copy. False while another live copy holds it; a lock left
// by a copy that crashed is taken over.
bool TakeInstanceLock(QLockFile& lock);

}  // namespace velmorix::app
