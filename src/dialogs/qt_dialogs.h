// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// Message boxes and file dialogs in Qt, with Windows-style filters converted.
#include <QString>
#include <QWidget>
#include <functional>

#include "common/path_resolver.h"
#include "platform/dialogs.h"

namespace padix::app {

// "Text (*.TXT,*.WRI)|*.TXT;*.WRI;|All (*.*)|*.*" to Qt's "Text (...) (*.TXT *.txt ...);;All (*)".
// Patterns are offered in upper and lower case: Windows names match without regard to case.
QString qt_filter(const std::string& windows_filter);

// A message's text with every line longer than 300 characters cut in its middle ("…"): a
// name of any length then lays out at once and the box fits the screen.
QString linies_escurcades(const QString& text);

class QtDialogs : public platform::Dialogs {
 public:
  // `paths` finds the folders the file dialogs start in.
  explicit QtDialogs(const PathResolver& paths) : paths_(paths) {}
  // The parent window of every box; the language picks the button captions.
  void set_parent(QWidget* parent) { parent_ = parent; }
  void set_spanish(std::function<bool()> spanish) { spanish_ = std::move(spanish); }

  platform::MessageResult message_box(const std::string& text, const std::string& title,
                                      platform::MessageButtons buttons,
                                      platform::MessageIcon icon) override;
  std::optional<std::string> open_file(const platform::FileDialogRequest& request) override;
  std::optional<std::string> save_file(const platform::FileDialogRequest& request) override;
  int choose(const std::string& text, const std::string& title,
             const std::vector<std::string>& answers) override;

 private:
  const PathResolver& paths_;
  QWidget* parent_ = nullptr;
  std::function<bool()> spanish_;
};

}  // namespace padix::app
