/*
 * Builds the OK and Cancel row that ends a dialog and joins the buttons to accept and reject. The
 * caller's own pointers are filled in, while the dialog, as parent, owns both buttons.
 */
#include "dialogs/dialogbuttons.h"

#include <QBoxLayout>
#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>

void AddOkCancel(QDialog* dialog, QBoxLayout* layout, QPushButton*& btnOK,
                 QPushButton*& btnCancel) {
  btnOK = new QPushButton(QObject::tr("OK"), dialog);
  btnOK->setObjectName("btnOK");
  btnOK->setDefault(true);
  btnCancel = new QPushButton(QObject::tr("Cancel"), dialog);
  btnCancel->setObjectName("btnCancel");
  QObject::connect(btnOK, &QPushButton::clicked, dialog, &QDialog::accept);
  QObject::connect(btnCancel, &QPushButton::clicked, dialog, &QDialog::reject);
  auto* row = new QHBoxLayout;
  // The stretch takes the spare width and so pushes both buttons to the right.
  row->addStretch(1);
  row->addWidget(btnOK);
  row->addWidget(btnCancel);
  layout->addLayout(row);
}
