#pragma once
// "Subdividir l'àrea": rows and columns, 1 to 10 each, for cutting the selected area into a grid.
// The bars are vertical: up gives more, and a bar's count is its maximum minus its value plus 1.
#include <QDialog>

class QLabel;
class QScrollBar;
class QSpinBox;

namespace padix::dialogs {

class SubdivideDialog : public QDialog {
  Q_OBJECT
 public:
  explicit SubdivideDialog(QWidget* parent = nullptr);
  int files() const;
  int columnes() const;
  // Sets the counts (for the keyboard-free callers and the tests).
  void set_counts(int files, int columnes);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void show_counts();
  QScrollBar* rows_ = nullptr;     // ScrollV
  QScrollBar* columns_ = nullptr;  // ScrollH
  QLabel* rows_caption_ = nullptr;
  QLabel* columns_caption_ = nullptr;
  QLabel* rows_count_ = nullptr;
  QLabel* columns_count_ = nullptr;
  // The counts typed as numbers, kept with the bars.
  QSpinBox* rows_number_ = nullptr;     // NumFiles
  QSpinBox* columns_number_ = nullptr;  // NumColumnes
};

}  // namespace padix::dialogs
