// The window's answers to what the Section commands ask of it beyond a plain field.
#include <QTreeWidget>

#include "catalogue/mainwindow.h"
#include "widgets/entrylist.h"

void TfrmMain::ClearShownEntry() {
  ClearQuickEditor();
  ForgetCurrentItem();
}
