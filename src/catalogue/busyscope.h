#pragma once
// Holds the window busy for one scope, so an error that ends a load or save half-way still
// leaves the window idle again.

#include "catalogue/windowservices.h"

class TBusyScope {
 public:
  explicit TBusyScope(TWindowServices& window) : FWindow(window) { FWindow.SetBusy(true); }
  ~TBusyScope() { FWindow.SetBusy(false); }
  TBusyScope(const TBusyScope&) = delete;
  TBusyScope& operator=(const TBusyScope&) = delete;

 private:
  TWindowServices& FWindow;
};
