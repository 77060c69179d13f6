// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "dialogs/qt_dialogs.h"

#include <QCloseEvent>
#include <QFileDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QStringList>
#include <cstdio>
#include <cstdlib>

#include "common/path_resolver.h"

namespace padix::app {

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

class AnswerBox : public QMessageBox {
 public:
  using QMessageBox::QMessageBox;
  bool must_answer = false;

 protected:
  void keyPressEvent(QKeyEvent* e) override {
    if (must_answer && e->matches(QKeySequence::Cancel)) {
      e->accept();
      return;
    }
    QMessageBox::keyPressEvent(e);
  }
  void closeEvent(QCloseEvent* e) override {
    if (must_answer) {
      e->ignore();
      return;
    }
    QMessageBox::closeEvent(e);
  }
};

// PADIX_TRACE_MESSAGES=FILE: one "title<TAB>text" line per box shown (line ends as "\n"), so
// the window tests can read what a box says.
void trace_message(const std::string& title, const std::string& text) {
  const char* path = std::getenv("PADIX_TRACE_MESSAGES");
  if (!path || !*path) return;
  std::string line = title + '\t';
  for (char c : text) line += c == '\n' ? std::string("\\n") : std::string(1, c);
  line += '\n';
  if (std::FILE* f = std::fopen(path, "a")) {
    std::fwrite(line.data(), 1, line.size(), f);
    std::fclose(f);
  }
}

QString patterns_of(const QString& patterns) {
  QStringList out;
  for (QString pat : patterns.split(QRegularExpression("[;,]"), Qt::SkipEmptyParts)) {
    pat = pat.trimmed();
    if (pat.isEmpty()) continue;
    if (pat == "*.*") pat = "*";
    out << pat;
    if (pat.toLower() != pat) out << pat.toLower();
    if (pat.toUpper() != pat) out << pat.toUpper();
  }
  out.removeDuplicates();
  return out.join(' ');
}

}  // namespace

// A damaged file can hold a name of a megabyte; each line keeps its start and its end.
QString linies_escurcades(const QString& text) {
  constexpr int kLineChars = 300;
  QStringList lines = text.split('\n');
  for (QString& line : lines)
    if (line.size() > kLineChars)
      line = line.left(kLineChars * 2 / 3) + QChar(0x2026) + line.right(kLineChars / 3);
  return lines.join('\n');
}

QString qt_filter(const std::string& windows_filter) {
  const QStringList parts = q(windows_filter).split('|');
  QStringList filters;
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    const QString patterns = patterns_of(parts[i + 1]);
    if (patterns.isEmpty()) continue;
    // Qt reads the patterns from the parentheses: the name's own list gives way to ours.
    QString name = parts[i].trimmed();
    if (name.endsWith(')') && name.lastIndexOf('(') > 0)
      name = name.left(name.lastIndexOf('(')).trimmed();
    filters << name + " (" + patterns + ")";
  }
  return filters.join(";;");
}

platform::MessageResult QtDialogs::message_box(const std::string& text, const std::string& title,
                                               platform::MessageButtons buttons,
                                               platform::MessageIcon icon) {
  using platform::MessageButtons;
  using platform::MessageResult;
  AnswerBox box(parent_);
  // A question with only Yes and No must be answered: Escape and the title bar's close leave
  // it open rather than counting as No.
  box.must_answer = buttons == MessageButtons::YesNo;
  box.setWindowTitle(q(title));
  box.setText(linies_escurcades(q(text)));
  switch (icon) {
    case platform::MessageIcon::Information: box.setIcon(QMessageBox::Information); break;
    case platform::MessageIcon::Warning: box.setIcon(QMessageBox::Warning); break;
    case platform::MessageIcon::Error: box.setIcon(QMessageBox::Critical); break;
    case platform::MessageIcon::Question: box.setIcon(QMessageBox::Question); break;
    case platform::MessageIcon::None: break;
  }
  const bool es = spanish_ && spanish_();
  struct B {
    QMessageBox::StandardButton button;
    const char* ca;
    const char* es;
    MessageResult result;
  };
  std::vector<B> wanted;
  switch (buttons) {
    case MessageButtons::Ok: wanted = {{QMessageBox::Ok, "D'acord", "Aceptar", MessageResult::Ok}}; break;
    case MessageButtons::OkCancel:
      wanted = {{QMessageBox::Ok, "D'acord", "Aceptar", MessageResult::Ok},
                {QMessageBox::Cancel, "Cancel·la", "Cancelar", MessageResult::Cancel}};
      break;
    case MessageButtons::YesNo:
      wanted = {{QMessageBox::Yes, "&Sí", "&Sí", MessageResult::Yes},
                {QMessageBox::No, "&No", "&No", MessageResult::No}};
      break;
    case MessageButtons::YesNoCancel:
      wanted = {{QMessageBox::Yes, "&Sí", "&Sí", MessageResult::Yes},
                {QMessageBox::No, "&No", "&No", MessageResult::No},
                {QMessageBox::Cancel, "Cancel·la", "Cancelar", MessageResult::Cancel}};
      break;
  }
  for (const B& b : wanted) box.addButton(b.button)->setText(QString::fromUtf8(es ? b.es : b.ca));
  box.setDefaultButton(wanted.front().button);
  trace_message(title, text);
  const auto answer = static_cast<QMessageBox::StandardButton>(box.exec());
  for (const B& b : wanted)
    if (b.button == answer) return b.result;
  // Closed from the title bar, or the program is ending while the box is open: no answer that
  // changes anything.
  return buttons == MessageButtons::Ok ? MessageResult::Ok : MessageResult::Cancel;
}

int QtDialogs::choose(const std::string& text, const std::string& title,
                      const std::vector<std::string>& answers) {
  AnswerBox box(parent_);
  box.setWindowTitle(q(title));
  box.setText(linies_escurcades(q(text)));
  box.setIcon(QMessageBox::Question);
  std::vector<QAbstractButton*> buttons;
  for (const std::string& a : answers)
    buttons.push_back(box.addButton(q(a), QMessageBox::ActionRole));
  // Escape and the title bar's close answer nothing.
  box.addButton(QString::fromUtf8(spanish_ && spanish_() ? "Cancelar" : "Cancel·la"),
                QMessageBox::RejectRole);
  // The last answer is the default: the one that loses nothing.
  if (!buttons.empty()) box.setDefaultButton(qobject_cast<QPushButton*>(buttons.back()));
  trace_message(title, text);
  box.exec();
  for (std::size_t k = 0; k < buttons.size(); ++k)
    if (box.clickedButton() == buttons[k]) return static_cast<int>(k);
  return -1;
}

namespace {

// Folders come as templates name them (upper case, "\"): the local folder they mean.
QString start_path(const PathResolver& paths, const platform::FileDialogRequest& r) {
  const QString folder =
      r.initial_folder.empty() ? QString() : q(paths.resolve(r.initial_folder));
  if (r.initial_name.empty()) return folder;
  return folder.isEmpty() ? q(r.initial_name) : folder + "/" + q(r.initial_name);
}

}  // namespace

std::optional<std::string> QtDialogs::open_file(const platform::FileDialogRequest& r) {
  const QString dir = start_path(paths_, r);
  const QString chosen = QFileDialog::getOpenFileName(parent_, q(r.title), dir, qt_filter(r.filter));
  if (chosen.isEmpty()) return std::nullopt;
  return chosen.toStdString();
}

std::optional<std::string> QtDialogs::save_file(const platform::FileDialogRequest& r) {
  const QString dir = start_path(paths_, r);
  // The dialog asks before overwriting an existing file.
  const QString chosen = QFileDialog::getSaveFileName(parent_, q(r.title), dir, qt_filter(r.filter));
  if (chosen.isEmpty()) return std::nullopt;
  return chosen.toStdString();
}

}  // namespace padix::app
