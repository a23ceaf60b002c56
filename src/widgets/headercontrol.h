#pragma once
// A strip of sections showing short texts (counts below the section tree and the entry views).
// Texts and widths are set by index; a section that does not exist reads as empty and ignores
// writes, so a status refresh can never bring the window down.

#include <QHeaderView>

class QStandardItemModel;

class THeaderControl : public QHeaderView {
  Q_OBJECT
 public:
  explicit THeaderControl(QWidget* parent = nullptr);

  int SectionCount() const;
  // Grows with empty sections of the default width, or drops sections from the end.
  void SetSectionCount(int count);
  // Returns the new section's index.
  int AddSection(const QString& text, int width);

  QString SectionText(int index) const;
  void SetSectionText(int index, const QString& text);
  int SectionWidth(int index) const;
  void SetSectionWidth(int index, int width);

 private:
  bool HasSection(int index) const;

  QStandardItemModel* sections_;
};
