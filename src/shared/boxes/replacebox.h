#pragma once
// The question before a copy or a move replaces a different file of the same name in the target
// folder, as file managers ask it: Yes, No, Yes to All, Cancel. Escape and the close icon
// cancel: nothing is replaced without a plain yes.

#include "shared/boxes/askbox.h"

class TfrmAskReplace : public TfrmAsk {
  Q_OBJECT
 public:
  static constexpr int AskYesToAll = 10;  // besides AskYes, AskNo and AskCancel

  explicit TfrmAskReplace(QWidget* parent = nullptr);
};

// One copying or moving command's answers: after Yes to All it asks no more.
class TReplaceQuestion {
 public:
  enum Choice { Replace, Skip, Stop };

  // Replace when nothing is at `target` yet, after Yes to All, or on Yes (or Yes to All) now;
  // Skip on No; Stop on Cancel, Escape or the close icon.
  Choice Ask(const QString& target);

 private:
  bool FYesToAll = false;
};
