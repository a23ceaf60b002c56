/*
 * Lets the user pick one section name from a list. The caller fills it with SetSections, runs it,
 * and reads SelectedSection after OK or a double-click.
 */
#include "muravo/dlgsection.h"

#include <QDialogButtonBox>
#include <QListWidget>
#include <QVBoxLayout>

namespace muravo {

TfrmDLGSection::TfrmDLGSection(QWidget* parent) : QDialog(parent) {
  setObjectName("frmDLGSection");
  setWindowTitle(QStringLiteral("Section Selector"));
  resize(320, 240);
  lbSections = new QListWidget(this);
  lbSections->setObjectName("lbSections");
  ButtonPanel1 = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  ButtonPanel1->setObjectName("ButtonPanel1");
  connect(ButtonPanel1, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(ButtonPanel1, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(lbSections, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(lbSections, 1);
  layout->addWidget(ButtonPanel1);
}

// Adds to the names already listed, so a second call does not replace the first.
void TfrmDLGSection::SetSections(const QStringList& sections) { lbSections->addItems(sections); }

QString TfrmDLGSection::SelectedSection() const {
  const QListWidgetItem* row = lbSections->currentItem();
  // A row can stay current after it is deselected, so both are tested.
  return row && row->isSelected() ? row->text() : QString();
}

}  // namespace muravo
