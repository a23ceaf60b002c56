#pragma once
// The question box behind Ask: the question in centred lines above a Yes and a No button.

#include <QDialog>
#include <QSize>
#include <QStyle>

class QFrame;
class QPushButton;
class QTextEdit;

class TfrmAsk : public QDialog {
  Q_OBJECT
 public:
  // Results of exec(); closing by the close icon gives AskCancel.
  static constexpr int AskYes = 6;
  static constexpr int AskNo = 7;
  static constexpr int AskCancel = 2;
  static constexpr QSize kDesigned{457, 122};

  explicit TfrmAsk(QWidget* parent = nullptr);

  void SetQuestion(const QString& question);
  // A third button, Cancel, at the right, for questions that must offer a way back: Escape then
  // answers Cancel as the close icon does, never No.
  void AddCancelButton();

 protected:
  // A button of the bottom strip, put at `place` in its row (-1: at the end), that ends the box
  // with `result`.
  QPushButton* AddButton(int place, const char* name, const QString& text,
                         QStyle::StandardPixmap icon, int result);

  void keyPressEvent(QKeyEvent* event) override;
  // Taller than designed when the question needs it.
  void showEvent(QShowEvent* event) override;
  void reject() override;

 private:
  QWidget* Panel2 = nullptr;
  QTextEdit* Memo1 = nullptr;
  QFrame* Panel1 = nullptr;
  QPushButton* BitBtn1 = nullptr;
  QPushButton* BitBtn2 = nullptr;
  QPushButton* btnCancel = nullptr;  // only after AddCancelButton
};
