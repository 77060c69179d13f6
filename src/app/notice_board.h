// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// Messages that never stop the pupil: the run window's status line, a small notice that fades
// without taking the focus, and the session log. Message boxes asked for in run mode with only
// an OK button come here instead (NoticeDialogs).
#include <QPointer>
#include <QString>
#include <functional>
#include <string>

#include "platform/dialogs.h"
#include "platform/notices.h"
#include "run/session_log.h"

class QLabel;
class QPropertyAnimation;
class QTimer;
class QWidget;

namespace padix::app {

class NoticeBoard : public platform::Notices {
 public:
  // How long a notice stays before it fades.
  static constexpr int kShowMs = 6000;
  static constexpr int kFadeMs = 800;

  explicit NoticeBoard(const std::string& padix_folder);
  ~NoticeBoard() override;

  // The status lines that show the latest message (the run window's and the editor's), and
  // the window the notice is shown over.
  void set_status_lines(QLabel* run_line, QLabel* editor_line);
  void set_anchor(QWidget* window) { anchor_ = window; }

  void notify(const std::string& text) override;
  // A passing state ("Esperant …") on the status lines only; empty clears it.
  void status(const std::string& text);

  const run::RegistreSessio& log() const { return log_; }

 private:
  void show_notice(const QString& text);

  run::RegistreSessio log_;
  QPointer<QLabel> run_line_, editor_line_;
  QPointer<QWidget> anchor_;
  QLabel* notice_ = nullptr;
  QTimer* hide_timer_ = nullptr;
  QPropertyAnimation* fade_ = nullptr;
  QString last_;  // the latest message, shown again when a passing state ends
};

// Dialogs that, while `quiet()` holds (run mode), turn a box with only an OK button into a
// notice and return at once; questions still ask.
class NoticeDialogs : public platform::Dialogs {
 public:
  NoticeDialogs(platform::Dialogs& inner, platform::Notices& notices) : inner_(inner), notices_(notices) {}
  std::function<bool()> quiet;

  platform::MessageResult message_box(const std::string& text, const std::string& title,
                                      platform::MessageButtons buttons,
                                      platform::MessageIcon icon) override;
  std::optional<std::string> open_file(const platform::FileDialogRequest& r) override {
    return inner_.open_file(r);
  }
  std::optional<std::string> save_file(const platform::FileDialogRequest& r) override {
    return inner_.save_file(r);
  }
  // A question with answers of its own is never a notice: it waits for its answer.
  int choose(const std::string& text, const std::string& title,
             const std::vector<std::string>& answers) override {
    return inner_.choose(text, title, answers);
  }

 private:
  platform::Dialogs& inner_;
  platform::Notices& notices_;
};

}  // namespace padix::app
