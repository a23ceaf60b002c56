#pragma once
// The dialogs' tool bars are tables: one row a button, each click running one handler of the
// dialog through the command guard, so an error shows under the dialog's title instead of
// escaping the event loop.

#include <QIcon>
#include <QObject>
#include <QString>
#include <QToolBar>
#include <QToolButton>

#include <initializer_list>

#include "widgets/guard.h"

template <class Owner>
struct TToolButtonRow {
  QToolButton*& button;
  const char* name;
  const char* hint;  // tool tip; nullptr for none
  QIcon icon;
  void (Owner::*handler)();
};

template <class Owner>
void AddToolButtons(QToolBar* bar, Owner* owner, const QString& errorTitle,
                    std::initializer_list<TToolButtonRow<Owner>> rows) {
  for (const auto& row : rows) {
    row.button = new QToolButton(bar);
    row.button->setObjectName(QString::fromLatin1(row.name));
    if (row.hint) row.button->setToolTip(QObject::tr(row.hint));
    row.button->setIcon(row.icon);
    bar->addWidget(row.button);
    QObject::connect(row.button, &QToolButton::clicked, owner,
                     [owner, errorTitle, handler = row.handler] {
                       RunGuarded(errorTitle, [owner, handler] { (owner->*handler)(); });
                     });
  }
}
