#pragma once
// What a command that is a function of its group's folder is given when it runs.

#include "catalogue/document.h"
#include "catalogue/windowservices.h"

class TCommandContext {
 public:
  explicit TCommandContext(TWindowServices& window) : FWindow(window) {}

  TWindowServices& Window() const { return FWindow; }
  // The open collection: every change of it goes through the document.
  TCatalogueDocument& Document() const { return FWindow.Document(); }

 private:
  TWindowServices& FWindow;
};
