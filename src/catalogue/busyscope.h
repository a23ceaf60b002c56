#pragma once
// Holds the window busy for one scope, so an error that ends a load or save half-way still
// leaves the window idle again.

#include "catalogue/mainwindow.h"

class TBusyScope {
 public:
  explicit TBusyScope(TfrmMain& form) : FForm(form) { FForm.SetBusy(true); }
  ~TBusyScope() { FForm.SetBusy(false); }
  TBusyScope(const TBusyScope&) = delete;
  TBusyScope& operator=(const TBusyScope&) = delete;

 private:
  TfrmMain& FForm;
};
