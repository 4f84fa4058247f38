// A second copy for the single-instance test: takes the program's lock at the given path.
// Exit status 0: taken; 3: another live copy holds it. With "crash", takes it and dies
// without releasing it.
#include <QCoreApplication>
#include <QLockFile>
#include <cstdlib>

#include "app/single_instance.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc < 2)
    return 2;
  QLockFile lock(QString::fromLocal8Bit(argv[1]));
  if (!velmorix::app::TakeInstanceLock(lock))
    return 3;
  if (argc > 2)
    std::_Exit(0);  // "crash": the lock file stays behind
  return 0;
}
