// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "app/access_controller.h"

#include <QAccessible>
#include <QEnterEvent>
#include <QEvent>
#include <QMouseEvent>
#include <QSocketNotifier>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

#include "access/reading_order.h"
#include "app/overlay_picture.h"
#include "app/run_window.h"
#include "i18n/messages.h"

namespace padix::app {

namespace {

// The dwell mark is drawn this often while a pointer rests.
constexpr int kDwellTickMs = 40;
// Joystick buttons are read this often while one is a switch.
constexpr int kJoystickPollMs = 15;
// While a cue is still being spoken, the due step is tried again this often.
constexpr int kSpeechPollMs = 50;

QRectF box_rect(const access::Box& b) {
  // Area corners are inclusive: the frame goes round the last unit too.
  return QRectF(QPointF(b.x0, b.y0), QPointF(b.x1 + 1, b.y1 + 1));
}

}  // namespace

AccessController::AccessController(QObject* parent, Engine& engine, run::Poller& poller,
                                   RunWindow& run_window, OverlayPicture* tablet)
    : QObject(parent), e_(engine), poller_(poller), run_window_(run_window), tablet_(tablet) {
  step_timer_ = new QTimer(this);
  step_timer_->setSingleShot(true);
  step_timer_->setTimerType(Qt::PreciseTimer);
  connect(step_timer_, &QTimer::timeout, this, [this] { step(); });
  dwell_timer_ = new QTimer(this);
  dwell_timer_->setInterval(kDwellTickMs);
  connect(dwell_timer_, &QTimer::timeout, this, [this] { dwell_tick(); });
  joystick_timer_ = new QTimer(this);
  joystick_timer_->setInterval(kJoystickPollMs);
  connect(joystick_timer_, &QTimer::timeout, this, [this] { poll_joystick(); });
  // PADIX_TRACE_ACCESS names a file that gets one line per highlight and per choice: how the
  // tests and the benchmark see the scan's order and timing.
  if (const char* t = std::getenv("PADIX_TRACE_ACCESS")) trace_path_ = t;
  if (tablet_) tablet_->installEventFilter(this);
}

AccessController::~AccessController() { give_back_switches(); }

void AccessController::configure(const access::Settings& s) {
  const bool was = running_;
  if (was) stop();
  // The switches' source may differ with the new settings.
  give_back_switches();
  keys_.reset();
  s_ = s;
  filter_ = access::SwitchFilter(s_.debounce_ms);
  sources_[0] = access::parse_switch(s_.switch1);
  sources_[1] = access::parse_switch(s_.switch2);
  if (s_.method == access::Method::Dwell)
    poller_.permanencia.emplace(s_.dwell_ms, s_.tolerance);
  else
    poller_.permanencia.reset();
  if (tablet_) tablet_->setMouseTracking(s_.method == access::Method::Dwell);
  if (was || (tablet_ && tablet_->isVisible() && run_window_.onscreen())) start();
}

void AccessController::trace(const std::string& line) {
  if (trace_path_.empty()) return;
  if (std::FILE* f = std::fopen(trace_path_.c_str(), "a")) {
    std::fprintf(f, "%s\n", line.c_str());
    std::fclose(f);
  }
}

bool AccessController::eventFilter(QObject* watched, QEvent* event) {
  if (watched != tablet_) return QObject::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::Show:
      if (!event->spontaneous() && run_window_.onscreen()) start();
      break;
    case QEvent::Hide:
      if (!event->spontaneous()) stop();
      break;
    case QEvent::MouseMove:
      if (running_ && s_.method == access::Method::Dwell) {
        pointer_at(static_cast<QMouseEvent*>(event)->position());
        dwell_tick();
      }
      break;
    case QEvent::Enter:
      if (running_ && s_.method == access::Method::Dwell) {
        pointer_at(static_cast<QEnterEvent*>(event)->position());
        dwell_tick();
      }
      break;
    case QEvent::Leave:
      if (running_ && s_.method == access::Method::Dwell) {
        last_over_.reset();
        poller_.apunta_tauleta(std::nullopt);
        dwell_tick();
      }
      break;
    default:
      break;
  }
  return QObject::eventFilter(watched, event);
}

void AccessController::pointer_at(QPointF widget_pos) {
  last_over_ = widget_pos;
  const QPointF t = tablet_->to_template(widget_pos);
  const bool on_sheet = t.x() >= 0 && t.y() >= 0 && t.x() < 120 && t.y() < 120;
  const std::size_t waiting = poller_.clics.size();
  poller_.apunta_tauleta(on_sheet ? std::optional(std::pair{t.x(), t.y()}) : std::nullopt);
  if (poller_.clics.size() > waiting) trace("dwell press");
}

void AccessController::start() {
  if (running_ || s_.method == access::Method::Click) return;
  running_ = true;
  problem_.clear();
  if (s_.method == access::Method::Dwell) {
    dwell_timer_->start();
    trace("dwell on");
    // A pointer already resting where the sheet appears is told by the sheet's Enter event.
    last_over_.reset();
    return;
  }
  take_switches();
  if (!problem_.empty() && on_problem) on_problem(problem_);
  scanner_.emplace(s_);
  restart_scan();
}

void AccessController::stop() {
  if (!running_) return;
  running_ = false;
  step_timer_->stop();
  dwell_timer_->stop();
  joystick_timer_->stop();
  give_back_switches();
  scanner_.reset();
  last_over_.reset();
  poller_.apunta_tauleta(std::nullopt);
  if (tablet_) {
    tablet_->set_access_marks({});
    tablet_->setAccessibleName({});
  }
  last_cue_.clear();
  trace("stop");
}

// ---- switches ----

void AccessController::take_switches() {
  std::vector<platform::SwitchKey> keys;
  bool joystick = false;
  for (int n = 1; n <= std::min(2, s_.switches); ++n) {
    const auto& src = sources_[n - 1];
    if (!src) {
      problem_ = language_is_spanish() ? "No se reconoce el pulsador " + std::to_string(n)
                                       : "No es reconeix el polsador " + std::to_string(n);
      continue;
    }
    if (src->kind == access::SwitchSource::Kind::Key) keys.push_back({n, src->key});
    if (src->kind == access::SwitchSource::Kind::Joystick) joystick = true;
  }
  filter_.reset();
  if (joystick) {
    joystick_switches_.set(sources_[0], s_.switches >= 2 ? sources_[1] : std::nullopt);
    joystick_timer_->start();
  }
  if (keys.empty()) return;
  if (!keys_ && factory_) keys_ = factory_(s_);
  if (!keys_ || !keys_->take(keys)) {
    problem_ = language_is_spanish()
                   ? "No se pueden reservar las teclas de los pulsadores: otro programa las usa."
                   : "No es poden reservar les tecles dels polsadors: un altre programa les fa servir.";
    trace("switch keys not taken");
    return;
  }
  trace("switch keys taken: " + keys_->name());
  if (keys_->descriptor() >= 0) {
    notifier_ = new QSocketNotifier(keys_->descriptor(), QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [this] { read_switch_keys(); });
  }
  // Events that came with the grab itself.
  read_switch_keys();
}

void AccessController::give_back_switches() {
  if (notifier_) {
    notifier_->setEnabled(false);
    notifier_->deleteLater();
    notifier_ = nullptr;
  }
  if (keys_) keys_->give_back();
}

void AccessController::read_switch_keys() {
  if (!keys_) return;
  for (const platform::SwitchEvent& ev : keys_->events()) switch_change(ev.number, ev.down, ev.time_ms);
}

void AccessController::poll_joystick() {
  for (const access::SwitchChange& c : joystick_switches_.poll(e_.p.joystick)) switch_change(c.number, c.down);
}

bool AccessController::sheet_clicked() {
  if (!running_ || s_.method != access::Method::Scan) return false;
  bool is_switch = false;
  for (int n = 1; n <= std::min(2, s_.switches); ++n)
    if (sources_[n - 1] && sources_[n - 1]->kind == access::SwitchSource::Kind::Click) {
      switch_change(n, true);
      switch_change(n, false);
      is_switch = true;
    }
  // While scanning, a click that is no switch presses the area under it as before.
  return is_switch;
}

void AccessController::switch_change(int n, bool down, std::int64_t when) {
  // Chatter is judged on the source's own times when it gives them: events read in one batch
  // would otherwise all look simultaneous.
  const std::int64_t now = when >= 0 ? when : e_.p.clock.now_ms();
  if (!down) {
    filter_.up(n, now);
    return;
  }
  if (filter_.down(n, now)) press(n);
}

// ---- scanning ----

void AccessController::press(int n) {
  if (!running_ || !scanner_) return;
  trace("switch " + std::to_string(n));
  // The pupil has heard enough: the cue being spoken gives way to the move or the choice.
  if (s_.speak && e_.p.speech.speaking()) {
    e_.p.speech.silence();
    trace("speech cut");
  }
  const auto choice = scanner_->press(n, e_.p.clock.now_ms());
  show_highlight();
  arm_step();
  if (choice) choose(*choice);
}

void AccessController::step() {
  if (!running_ || !scanner_) return;
  // The highlight stays until its cue has been heard.
  const auto due = scanner_->next_step();
  if (s_.speak && due && *due <= e_.p.clock.now_ms() && e_.p.speech.speaking()) {
    if (!waiting_speech_) trace("speech wait");
    waiting_speech_ = true;
    step_timer_->start(kSpeechPollMs);
    return;
  }
  waiting_speech_ = false;
  if (scanner_->tick(e_.p.clock.now_ms())) show_highlight();
  arm_step();
}

void AccessController::arm_step() {
  if (!scanner_) return;
  const auto due = scanner_->next_step();
  if (!due) {
    step_timer_->stop();
    return;
  }
  const std::int64_t wait = std::max<std::int64_t>(0, *due - e_.p.clock.now_ms());
  step_timer_->start(static_cast<int>(wait));
}

void AccessController::show_highlight() {
  if (!scanner_ || !tablet_) return;
  const access::Highlight& h = scanner_->highlight();
  AccessMarks m;
  m.colour = QColor::fromRgb(static_cast<QRgb>(s_.colour));
  std::string line;
  switch (h.kind) {
    case access::Highlight::Kind::Area:
      m.frame = box_rect(h.box);
      line = "area " + std::to_string(h.area) + " " + h.cue;
      break;
    case access::Highlight::Kind::RowOf:
      m.frame = box_rect(h.box);
      line = "row " + std::to_string(h.row);
      break;
    case access::Highlight::Kind::Column:
      m.column = h.x;
      line = "column " + std::to_string(h.x);
      break;
    case access::Highlight::Kind::Line:
      m.column = h.x;
      m.line = h.y;
      line = "line " + std::to_string(h.x) + " " + std::to_string(h.y);
      break;
    case access::Highlight::Kind::None:
      line = scanner_->paused() ? "paused" : "none";
      break;
  }
  tablet_->set_access_marks(m);
  // The screen reader hears what is highlighted.
  const QString name = QString::fromStdString(h.cue);
  if (tablet_->accessibleName() != name) {
    tablet_->setAccessibleName(name);
    QAccessibleEvent ev(tablet_, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&ev);
  }
  // The same highlight again (the scan restarted where it was) is neither logged nor spoken.
  if (line == last_cue_) return;
  last_cue_ = line;
  trace(line);
  if (s_.speak && !h.cue.empty() && e_.p.speech.available()) {
    trace("say " + h.cue);
    e_.p.speech.read(h.cue);
  }
}

void AccessController::choose(const access::Choice& c) {
  double x = c.x, y = c.y;
  if (c.area != 0 && e_.tpl().valid_index(c.area)) {
    // A point of the area that the hit test gives to it, in case another area overlaps it.
    const AreaRecord& a = e_.tpl().area(c.area);
    const int x0 = std::min(a.x0, a.x1), x1 = std::max(a.x0, a.x1);
    const int y0 = std::min(a.y0, a.y1), y1 = std::max(a.y0, a.y1);
    x = (x0 + x1) / 2;
    y = (y0 + y1) / 2;
    for (int py = y0; py <= y1 && e_.model.area_at(static_cast<i16>(x), static_cast<i16>(y)) != c.area; ++py)
      for (int px = x0; px <= x1; ++px)
        if (e_.model.area_at(static_cast<i16>(px), static_cast<i16>(py)) == c.area) {
          x = px;
          y = py;
          break;
        }
  }
  trace("choose " + std::to_string(c.area) + " " + std::to_string(static_cast<int>(x)) + " " +
        std::to_string(static_cast<int>(y)));
  run_window_.mostra_premsa(x, y);
  // Each choice is a press of its own, even of the area chosen last (a device's "same area"
  // rule is for a pen held down).
  e_.state.darrera_area = 0;
  poller_.clic_tauleta(x, y);
  // The press may change the page: the scan starts from the top of whatever page it leaves.
  QTimer::singleShot(0, this, [this] { restart_scan(); });
}

void AccessController::restart_scan() {
  if (!running_ || !scanner_) return;
  scanner_->start(access::reading_order(e_.tpl(), e_.tpl().currentPage), e_.p.clock.now_ms());
  show_highlight();
  arm_step();
}

// ---- dwell ----

void AccessController::dwell_tick() {
  if (!running_ || !poller_.permanencia) return;
  // A pointer at rest sends nothing: its last place over the sheet stands until it moves or
  // leaves. (Qt's idea of where the window stands can lag behind the window manager's moves,
  // so the places come from the events, which the server gives in the tablet's own terms.)
  if (last_over_) pointer_at(*last_over_);
  const long before = poller_.pulsacions;
  const std::size_t waiting = poller_.clics.size();
  poller_.tick_permanencia();
  if (poller_.clics.size() > waiting || poller_.pulsacions > before) trace("dwell press");
  if (!tablet_) return;
  const std::int64_t now = e_.p.clock.now_ms();
  AccessMarks m;
  m.colour = QColor::fromRgb(static_cast<QRgb>(s_.colour));
  const int k = poller_.permanencia->resting_area();
  if (k != dwell_area_) {
    dwell_area_ = k;
    trace("dwell rest " + std::to_string(k));
  }
  if (k != 0 && e_.tpl().valid_index(k)) {
    const AreaRecord& a = e_.tpl().area(k);
    m.dwell = box_rect({std::min<int>(a.x0, a.x1), std::min<int>(a.y0, a.y1), std::max<int>(a.x0, a.x1),
                        std::max<int>(a.y0, a.y1)});
    m.progress = poller_.permanencia->progress(now);
  }
  const AccessMarks& old = tablet_->access_marks();
  if (old.dwell != m.dwell || old.progress != m.progress) tablet_->set_access_marks(m);
}

}  // namespace padix::app
