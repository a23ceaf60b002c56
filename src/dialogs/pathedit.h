#pragma once
// A text box for a file or folder name with a browse button inside its right edge. The button
// opens a file dialog (an existing file, a file to save, or a folder) where the box's text
// points; a choice replaces the text, cancelling keeps it. Hidden folders are not offered.

#include <QLineEdit>

class QAction;

class TPathEdit : public QLineEdit {
  Q_OBJECT
 public:
  enum class Kind { File, Folder, SaveFile };

  explicit TPathEdit(Kind kind, QWidget* parent = nullptr);

  Kind PathKind() const { return FKind; }
  // Qt name filter of the file dialog, e.g. "Archives (*.pvArchive)".
  void SetFilter(const QString& filter) { FFilter = filter; }
  QString Filter() const { return FFilter; }
  // The file dialog's title, and the extension a typed name without one gets (".Pictavo").
  void SetDialogTitle(const QString& title) { FTitle = title; }
  void SetDefaultExt(const QString& ext) { FDefaultExt = ext; }
  // The folder the file dialog opens in while the text names none.
  void SetStartFolder(const QString& folder) { FStartFolder = folder; }
  QAction* Button() const { return FButton; }

  void Browse();

 private:
  QString StartFolder() const;

  Kind FKind;
  QString FFilter;
  QString FTitle;
  QString FDefaultExt;
  QString FStartFolder;
  QAction* FButton = nullptr;
};
