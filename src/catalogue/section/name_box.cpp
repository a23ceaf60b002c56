#include "catalogue/section/name_box.h"

#include <QInputDialog>
#include <QLineEdit>

#include "widgets/titlefit.h"

QString InputSectionName(QWidget* parent, const QString& title, const QString& prompt,
                         const QString& text) {
  QInputDialog box(parent);
  box.setObjectName(QStringLiteral("dlgSectionName"));
  box.setWindowTitle(title);
  box.setLabelText(prompt);
  box.setTextValue(text);
  box.setInputMode(QInputDialog::TextInput);
  // The box lays itself out around its line: that line makes room for the whole title.
  if (auto* line = box.findChild<QLineEdit*>()) line->setMinimumWidth(TitleWidth(&box));
  if (box.exec() != QDialog::Accepted) return QString();
  return box.textValue().trimmed();
}
