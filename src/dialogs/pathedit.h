#pragma once
// A text box for a file or folder name with a browse button inside its right edge. The button
// opens a file dialog (or a folder dialog) where the box's text points; a choice replaces the
// text, cancelling keeps it. Hidden folders are not offered.

#include <QLineEdit>

class QAction;

class TPathEdit : public QLineEdit {
  Q_OBJECT
 public:
  enum class Kind { File, Folder };

  explicit TPathEdit(Kind kind, QWidget* parent = nullptr);

  Kind PathKind() const { return FKind; }
  // Qt name filter of the file dialog, e.g. "Archives (*.pvArchive)".
  void SetFilter(const QString& filter) { FFilter = filter; }
  QString Filter() const { return FFilter; }
  QAction* Button() const { return FButton; }

  void Browse();

 private:
  QString StartFolder() const;

  Kind FKind;
  QString FFilter;
  QAction* FButton = nullptr;
};
