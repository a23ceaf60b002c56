#pragma once
// Marks a command as running for one scope without making the window busy: for work that lets
// the message loop run while the window stays usable (copying, moving, rescanning), so that
// auto save, section clicks and other commands wait until it has returned.

#include "catalogue/mainwindow.h"

class TLongCommand {
 public:
  explicit TLongCommand(TfrmMain& form) : FForm(form) { ++FForm.FCommandDepth; }
  ~TLongCommand() {
    if (FForm.FCommandDepth > 0) --FForm.FCommandDepth;
  }
  TLongCommand(const TLongCommand&) = delete;
  TLongCommand& operator=(const TLongCommand&) = delete;

 private:
  TfrmMain& FForm;
};
