/*
 * Runs a modal text prompt for a section name, prefilled with the caller's text.
 */
#include "catalogue/section/namebox.h"

#include <QInputDialog>

QString InputSectionName(QWidget* parent, const QString& title, const QString& prompt,
                         const QString& text) {
  QInputDialog box(parent);
  box.setObjectName(QStringLiteral("dlgSectionName"));
  box.setWindowTitle(title);
  box.setLabelText(prompt);
  box.setTextValue(text);
  box.setInputMode(QInputDialog::TextInput);
  if (box.exec() != QDialog::Accepted) return QString();
  // Trimming turns an answer of blanks into the same empty string that cancelling gives.
  return box.textValue().trimmed();
}
