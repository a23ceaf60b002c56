#include "shared/boxes/replacebox.h"

#include <QFileInfo>
#include <QFrame>
#include <QKeyEvent>
#include <QBoxLayout>
#include <QPushButton>
#include <QStyle>

TfrmAskReplace::TfrmAskReplace(QWidget* parent) : TfrmAsk(parent) {
  setObjectName("frmAskReplace");
  auto* row = static_cast<QBoxLayout*>(Panel1->layout());
  const auto add = [this, row](int place, const char* name, const QString& text,
                               QStyle::StandardPixmap icon, int result) {
    auto* b = new QPushButton(style()->standardIcon(icon, nullptr, this), text, Panel1);
    b->setObjectName(name);
    connect(b, &QPushButton::clicked, this, [this, result] { done(result); });
    row->insertWidget(place, b);
    return b;
  };
  // Yes, Yes to All, then (after the gap) No and Cancel.
  btnYesToAll = add(1, "btnYesToAll", tr("Yes to &All"), QStyle::SP_DialogYesButton, AskYesToAll);
  btnCancel = add(-1, "btnCancel", tr("Cancel"), QStyle::SP_DialogCancelButton, AskCancel);
}

void TfrmAskReplace::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    btnCancel->click();
    return;
  }
  TfrmAsk::keyPressEvent(event);
}

TReplaceQuestion::Choice TReplaceQuestion::Ask(const QString& target) {
  const QFileInfo file(target);
  if (FYesToAll || !file.exists()) return Replace;
  TfrmAskReplace box;
  box.SetQuestion(QStringLiteral("The folder ") + file.absolutePath() +
                  QStringLiteral(" already holds a different file named ") + file.fileName() +
                  QStringLiteral(".\r\nReplace it?"));
  switch (box.exec()) {
    case TfrmAskReplace::AskYesToAll:
      FYesToAll = true;
      return Replace;
    case TfrmAsk::AskYes:
      return Replace;
    case TfrmAsk::AskNo:
      return Skip;
    default:
      return Stop;
  }
}
