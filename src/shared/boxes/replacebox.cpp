/*
 * Asks before an existing target is overwritten and turns the box's result into a Choice; one
 * TReplaceQuestion has to serve a whole command, because the memory of Yes to All lives in that
 * object.
 */
#include "shared/boxes/replacebox.h"

#include <QFileInfo>

TfrmAskReplace::TfrmAskReplace(QWidget* parent) : TfrmAsk(parent) {
  setObjectName("frmAskReplace");
  // Yes, Yes to All, then (after the gap) No and Cancel; Escape cancels.
  AddButton(1, "btnYesToAll", tr("Yes to &All"), QStyle::SP_DialogYesButton, AskYesToAll);
  AddCancelButton();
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
    // Any result not listed above also lands here, so an unexpected one stops the command instead
    // of replacing.
    default:
      return Stop;
  }
}
