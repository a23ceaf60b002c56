#pragma once
// What a command that is a function of its group's folder is given when it runs.

#include "catalogue/windowservices.h"

class TCommandContext {
 public:
  explicit TCommandContext(TWindowServices& window) : FWindow(window) {}

  TWindowServices& Window() const { return FWindow; }

 private:
  TWindowServices& FWindow;
};
