#pragma once
// The tag picker: a check list of every known tag, from which the user checks the tags to add.
// The creator fills it (FormCreate), may add and check rows of its own, shows it modally and,
// after OK (result 1), reads the checked rows.

#include <QDialog>
#include <QStringList>

class QLabel;
class QListWidget;
class QPushButton;

class TfrmDLGTags : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmDLGTags(QWidget* parent = nullptr);

  // Adds every tag of the collection's tag cloud, then every global tag, upper-cased and
  // trimmed, each once, and sorts the list; rows already there stay, so running it again adds
  // nothing twice.
  void FormCreate(const QStringList& tagCloud, const QStringList& globalTags);

  // The row holding `tag` (ignoring case), or -1.
  int IndexOfTag(const QString& tag) const;
  // Finds `tag` (upper-cased and trimmed) in the list, appending it when absent, and checks it.
  void CheckTag(const QString& tag);
  // The checked rows, in list order.
  QStringList CheckedTags() const;

 private:
  QListWidget* lbTags = nullptr;
  QLabel* lblHeading = nullptr;
  QPushButton* btnOK = nullptr;
  QPushButton* btnCancel = nullptr;

  // Appends an unchecked row; returns its row.
  int AddRow(const QString& tag);
};

// The picker run over a comma list of tags, as the tag boxes with a picker button use it: the
// known tags listed, each piece of `tags` (upper-cased, trimmed, empty pieces skipped) checked
// and added when unknown; after OK `tags` becomes the checked rows joined with ",". False, and
// `tags` unchanged, on Cancel.
bool PickTags(QWidget* owner, const QStringList& tagCloud, const QStringList& globalTags,
              QString& tags);
