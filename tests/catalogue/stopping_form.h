#pragma once
// A window whose user presses Stop once the running command has read the facts of a given
// number of files.

#include "catalogue/mainwindow.h"

namespace windowtest {

class StoppingForm : public TfrmMain {
 public:
  StoppingForm(const Variant& v, int stopAfter) : TfrmMain(v), FLeft(stopAfter) {}
  void GetImageInfo(const QString& fileName, FImageProperty& prop, const QString* knownMD5) override {
    TfrmMain::GetImageInfo(fileName, prop, knownMD5);
    if (--FLeft == 0) FStopRequested = true;
  }

 private:
  int FLeft;
};

}  // namespace windowtest
