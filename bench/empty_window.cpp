// The yardstick of the start-up benchmark: an empty Qt Widgets window, shown and closed the
// way the program is (src/app/main.cpp).
#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstdio>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.resize(670, 508);
  window.show();
  QTimer::singleShot(0, &app, [] {
    std::printf("%lld\n", static_cast<long long>(
                              std::chrono::steady_clock::now().time_since_epoch().count()));
    std::fflush(stdout);
    QApplication::quit();
  });
  return QApplication::exec();
}
