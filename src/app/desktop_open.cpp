#include "app/desktop_open.h"

#include <QTimer>
#include <memory>

namespace padix::app {

namespace {

// xdg-open gives up within a fraction of a second when it finds no application; one that is
// still running after this has handed the document on (or is showing it itself).
constexpr int kWatchMs = 5000;
constexpr int kPollMs = 100;

}  // namespace

void obre_per_a_l_usuari(QWidget* owner, platform::Processes& processes, const std::string& path,
                         std::function<void()> failed) {
  std::shared_ptr<const platform::Opening> opening = processes.open_document_watched(path);
  if (!opening) {
    failed();
    return;
  }
  if (const auto code = opening->exit_code()) {
    if (*code != 0) failed();
    return;
  }
  // The timer belongs to the window: it goes with it when the window closes first.
  auto* timer = new QTimer(owner);
  auto waited = std::make_shared<int>(0);
  QObject::connect(timer, &QTimer::timeout, owner, [timer, opening, waited, failed] {
    *waited += kPollMs;
    const auto code = opening->exit_code();
    if (!code && *waited < kWatchMs) return;
    timer->stop();
    timer->deleteLater();
    if (code && *code != 0) failed();
  });
  timer->start(kPollMs);
}

}  // namespace padix::app
