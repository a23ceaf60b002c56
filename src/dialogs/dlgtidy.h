#pragma once
// One section-name tidy rule: the text to replace and its replacement. OK is enabled while
// there is a text to replace; a text holding "|" is refused with a message and the dialog stays
// open.

#include <QDialog>

#include "collection/tidyrules.h"

class QLineEdit;
class QPushButton;
class QTimer;

class TfrmDLGTidy : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmDLGTidy(QWidget* parent = nullptr);
  void SetRule(const TTidyRule& rule);
  TTidyRule Rule() const;
  void accept() override;

 private:
  QLineEdit* txtToReplace = nullptr;
  QLineEdit* txtReplaceWith = nullptr;
  QTimer* tmrUpdate = nullptr;
  QPushButton* btnOK = nullptr;
  QPushButton* btnCancel = nullptr;
};

// Shows the dialog with `rule`; true and the new texts in `rule` after OK.
bool EditTidyRule(QWidget* parent, TTidyRule& rule);
