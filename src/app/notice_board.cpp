// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "app/notice_board.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPropertyAnimation>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace padix::app {

NoticeBoard::NoticeBoard(const std::string& padix_folder) : log_(padix_folder) {}

NoticeBoard::~NoticeBoard() { delete notice_; }

void NoticeBoard::set_status_lines(QLabel* run_line, QLabel* editor_line) {
  run_line_ = run_line;
  editor_line_ = editor_line;
}

void NoticeBoard::status(const std::string& text) {
  const QString shown = text.empty() ? last_ : QString::fromStdString(text);
  for (QLabel* l : {run_line_.data(), editor_line_.data()}) {
    if (!l) continue;
    l->setText(shown);
    l->setVisible(!shown.isEmpty() || l != run_line_.data());
  }
}

void NoticeBoard::notify(const std::string& text) {
  last_ = QString::fromStdString(text);
  status({});
  log_.afegeix(text);
  show_notice(last_);
}

void NoticeBoard::show_notice(const QString& text) {
  if (QGuiApplication::platformName() == "offscreen") return;
  if (!notice_) {
    // A tooltip-like window: the window manager neither frames nor focuses it, so the keys stay
    // with the target and the next press works at once.
    notice_ = new QLabel(nullptr, Qt::ToolTip | Qt::FramelessWindowHint |
                                      Qt::WindowDoesNotAcceptFocus | Qt::WindowStaysOnTopHint);
    notice_->setObjectName("AvisSessio");
    // Named apart from the message boxes ("Padix"), which it never is.
    notice_->setWindowTitle("Padix · avís");
    notice_->setAttribute(Qt::WA_ShowWithoutActivating);
    notice_->setFocusPolicy(Qt::NoFocus);
    notice_->setWordWrap(true);
    notice_->setMargin(10);
    notice_->setMaximumWidth(480);
    notice_->setStyleSheet(
        "QLabel { background: #fff4c2; color: #222; border: 1px solid #b08800; }");
    hide_timer_ = new QTimer(notice_);
    hide_timer_->setSingleShot(true);
    fade_ = new QPropertyAnimation(notice_, "windowOpacity", notice_);
    fade_->setDuration(kFadeMs);
    fade_->setStartValue(1.0);
    fade_->setEndValue(0.0);
    QObject::connect(fade_, &QPropertyAnimation::finished, notice_, [this] { notice_->hide(); });
    QObject::connect(hide_timer_, &QTimer::timeout, notice_, [this] { fade_->start(); });
  }
  notice_->setText(text);
  notice_->adjustSize();
  const QScreen* screen = anchor_ && anchor_->screen() ? anchor_->screen() : QGuiApplication::primaryScreen();
  if (screen) {
    const QRect area = screen->availableGeometry();
    notice_->move(area.right() - notice_->width() - 16, area.bottom() - notice_->height() - 16);
  }
  fade_->stop();
  notice_->setWindowOpacity(1.0);
  // On Wayland a tooltip without a parent window is an ordinary window: a tiling desktop gives
  // it a place of its own beside the sheet, moving the sheet, and the keyboard focus. Over the
  // run window it is a popup, which neither happens to.
  if (QGuiApplication::platformName().startsWith("wayland") && anchor_) {
    notice_->winId();
    if (QWindow* over = anchor_->window()->windowHandle(); over && notice_->windowHandle())
      notice_->windowHandle()->setTransientParent(over);
  }
  notice_->show();
  hide_timer_->start(kShowMs);
}

platform::MessageResult NoticeDialogs::message_box(const std::string& text, const std::string& title,
                                                   platform::MessageButtons buttons,
                                                   platform::MessageIcon icon) {
  if (buttons == platform::MessageButtons::Ok && quiet && quiet()) {
    notices_.notify(text);
    return platform::MessageResult::Ok;
  }
  return inner_.message_box(text, title, buttons, icon);
}

}  // namespace padix::app
