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

  // The dialog of `owner`, made on its first use and kept, hidden, for the next: building it
  // costs a rename of a thousand files more than anything else it does besides the renames.
  static TfrmDLGRename& KeptFor(QWidget* owner);
  // Readies the dialog to open as a new one would: `caption` as its title (empty: its own), the
  // masks of `history` as the box's rows, the box empty, the help at its top, no focus kept
  // from the last time and its place found afresh.
  void Prepare(const QStringList& history, const QString& caption);
  // The mask as typed or picked.
  QString Mask() const;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QLabel* lblMojoTags = nullptr;
  QPlainTextEdit* memMojoTags = nullptr;
  QLabel* lblMask = nullptr;
  QComboBox* txtMask = nullptr;
  QPushButton* btnOK = nullptr;
  QPushButton* btnCancel = nullptr;
};
