// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// Message boxes and the open / save file dialogs.
#include <optional>
#include <string>
#include <vector>

namespace padix::platform {

enum class MessageButtons { Ok, YesNo, YesNoCancel, OkCancel };
enum class MessageIcon { None, Information, Warning, Error, Question };
enum class MessageResult { Ok, Cancel, Yes, No };

struct FileDialogRequest {
  std::string title;
  std::string filter;        // "Name|*.pxw|Other|*.pxd", Windows style
  std::string initial_folder;
  std::string initial_name;
};

class Dialogs {
 public:
  virtual ~Dialogs() = default;
  // Modal; returns when the user has answered.
  virtual MessageResult message_box(const std::string& text, const std::string& title,
                                    MessageButtons buttons, MessageIcon icon) = 0;
  virtual std::optional<std::string> open_file(const FileDialogRequest& request) = 0;
  virtual std::optional<std::string> save_file(const FileDialogRequest& request) = 0;
  // A question with answers of its own (captions in the current language); the index of the
  // one chosen, -1 when the box was closed. Without a box of its own, up to three answers are
  // asked as Yes, No and Cancel.
  virtual int choose(const std::string& text, const std::string& title,
                     const std::vector<std::string>& answers) {
    switch (message_box(text, title, MessageButtons::YesNoCancel, MessageIcon::Question)) {
      case MessageResult::Yes: return 0;
      case MessageResult::No: return answers.size() > 1 ? 1 : -1;
      case MessageResult::Cancel: return answers.size() > 2 ? 2 : -1;
      default: return -1;
    }
  }
};

}  // namespace padix::platform
