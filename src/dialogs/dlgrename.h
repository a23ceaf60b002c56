#pragma once
// The file mask dialog of the rename and set-caption commands: a help memo listing the tokens a
// mask may hold, and the mask box whose rows are the mask history. The creator fills the rows,
// shows it modally and reads the mask (the box's text) after OK (result 1).

#include <QDialog>
#include <QStringList>

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

class TfrmDLGRename : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmDLGRename(QWidget* parent = nullptr);

  // The lines of the token help, in the order the memo shows them.
  static const QStringList& MojoTagHelp();

  // The masks of `history` as the box's rows, the box left empty.
  void SetHistory(const QStringList& history);
  // The mask as typed or picked.
  QString Mask() const;

 private:
  QLabel* lblMojoTags = nullptr;
  QPlainTextEdit* memMojoTags = nullptr;
  QLabel* lblMask = nullptr;
  QComboBox* txtMask = nullptr;
  QPushButton* btnOK = nullptr;
  QPushButton* btnCancel = nullptr;
};
