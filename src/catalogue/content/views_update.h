#pragma once
// Holds back the entry views' per-row notices while a command changes many rows: each notice
// would measure the row's numeric cells and repaint it, once per view the row reaches. The views
// are brought up to date once, when the scope ends.

#include "catalogue/windowservices.h"
#include "widgets/entrylist.h"

class TViewsUpdate {
 public:
  explicit TViewsUpdate(TWindowServices& window)
      : FViews{window.SectionView(), window.FilteredView(), window.AllView()} {
    for (TEntryListView* view : FViews)
      if (view) view->Items().BeginUpdate();
  }
  ~TViewsUpdate() {
    for (TEntryListView* view : FViews)
      if (view) view->Items().EndUpdate();
  }
  TViewsUpdate(const TViewsUpdate&) = delete;
  TViewsUpdate& operator=(const TViewsUpdate&) = delete;

 private:
  TEntryListView* FViews[3];
};
