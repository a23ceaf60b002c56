// The window's answers to what the Section commands ask of it beyond a plain field.
#include <QTreeWidget>

#include "catalogue/mainwindow.h"
#include "widgets/entrylist.h"

void TfrmMain::DropSectionNode(QTreeWidgetItem* node) {
  if (FCurrentSection == node) {
    FCurrentSection = nullptr;
    lvContents->Items().Clear();
  }
  if (FLoadedSection == node) FLoadedSection = nullptr;
  delete node;
}

void TfrmMain::ClearSectionTree() {
  FCurrentSection = nullptr;
  FLoadedSection = nullptr;
  tvSections->clear();
}

void TfrmMain::ClearShownEntry() {
  ClearQuickEditor();
  FCurrentItemIndex = -1;
}
