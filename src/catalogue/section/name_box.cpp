/*
 * Asks for a section name in a modal box and returns the trimmed answer.
 */
#include "catalogue/section/name_box.h"

#include <QInputDialog>

#include "widgets/titlefit.h"

QString InputSectionName(QWidget* parent, const QString& title, const QString& prompt,
                         const QString& text) {
  QInputDialog box(parent);
  box.setObjectName(QStringLiteral("dlgSectionName"));
  box.setWindowTitle(title);
  box.setLabelText(prompt);
  box.setTextValue(text);
  FitTitle(&box);
  // Callers cannot tell cancelling from accepting blanks, as both give an empty string.
  if (box.exec() != QDialog::Accepted) return QString();
  return box.textValue().trimmed();
}
