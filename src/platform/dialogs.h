#pragma once
// Message boxes and the open / save file dialogs.
#include <optional>
#include <string>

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
};

}  // namespace padix::platform
