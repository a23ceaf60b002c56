// The window's side of what the group folders' commands are given.
#include <QWidget>

#include "catalogue/mainwindow.h"

namespace {

QWidget* PaneWidget(const TfrmMain& form, TPane pane) {
  switch (pane) {
    case TPane::Project:
      return form.pnlProject;
    case TPane::QEdit:
      return form.pnlQEdit;
    case TPane::Find:
      return form.pnlFind;
  }
  return nullptr;
}

}  // namespace

bool TfrmMain::PaneShown(TPane pane) const { return !PaneWidget(*this, pane)->isHidden(); }

void TfrmMain::ShowPane(TPane pane, bool shown) { SetPaneVisible(PaneWidget(*this, pane), shown); }

QStringList& TfrmMain::ManagedList(TManagedList which) {
  switch (which) {
    case TManagedList::Featured:
      return FFeaturedList;
    case TManagedList::Keywords:
      return FKeywordsList;
    case TManagedList::Publishers:
      break;
  }
  return FPublishersList;
}
