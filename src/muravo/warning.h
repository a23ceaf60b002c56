#pragma once
// The wallpaper changer's warning box: a title line in bold red above a word-wrapped message,
// the warning picture on the left and a single Close button; it stays above other windows and
// grows to show its whole message.

#include <QDialog>
#include <QSize>

class QDialogButtonBox;
class QLabel;
class QScrollArea;

namespace muravo {

class TfrmDLGWarning : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmDLGWarning(QWidget* parent = nullptr);

  // Sets the window caption and the title line together, and the message below them.
  void SetTitle(const QString& title);
  void SetMessage(const QString& message);
  // Grows the box from its design size until its message shows whole.
  void FitToText();
  void FocusCloseButton();
  static constexpr QSize kDesignSize{438, 169};

 private:
  QWidget* pnlImage = nullptr;
  QLabel* imgWarning = nullptr;
  QLabel* stTitle = nullptr;
  QScrollArea* scrMessage = nullptr;
  QLabel* lblMessage = nullptr;
  QDialogButtonBox* ButtonPanel1 = nullptr;
};

// Shows `message` under `title` modally.
void ShowWarning(const QString& title, const QString& message);

}  // namespace muravo
