#pragma once
// The wallpaper changer's warning box: a title line in bold red above a word-wrapped message,
// the warning picture on the left and a single Close button; it stays above other windows.

#include <QDialog>

class QDialogButtonBox;
class QLabel;

namespace muravo {

class TfrmDLGWarning : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmDLGWarning(QWidget* parent = nullptr);

  QWidget* pnlImage = nullptr;
  QLabel* imgWarning = nullptr;
  QLabel* stTitle = nullptr;
  QLabel* lblMessage = nullptr;
  QDialogButtonBox* ButtonPanel1 = nullptr;
};

// Shows `message` under `title` modally.
void ShowWarning(const QString& title, const QString& message);

}  // namespace muravo
