#pragma once
// Marks a command as running for one scope without making the window busy: for work that lets
// the message loop run while the window stays usable (copying, moving, rescanning), so that
// auto save, section clicks and other commands wait until it has returned. RunCommand holds one
// around every command.
//
// It also holds the collection file for the command (catalogue/collectionfile.h): the routines
// the command calls share one parse, and what they changed is written when it ends (and when
// Stop ends it early, what was done so far). A write that fails there is raised to the caller.

#include "catalogue/collectionfile.h"
#include "catalogue/mainwindow.h"

class TLongCommand {
 public:
  explicit TLongCommand(TfrmMain& form) : FForm(form), FFile(form) { ++FForm.FCommandDepth; }
  ~TLongCommand() noexcept(false) {
    if (FForm.FCommandDepth > 0) --FForm.FCommandDepth;
  }
  TLongCommand(const TLongCommand&) = delete;
  TLongCommand& operator=(const TLongCommand&) = delete;

 private:
  TfrmMain& FForm;
  TCollectionScope FFile;
};
