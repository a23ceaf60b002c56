// A click in the section tree: the shown section is written back, then the clicked one loaded.
#include <QDir>
#include <QStackedWidget>
#include <QTreeWidget>

#include "catalogue/busyscope.h"
#include "catalogue/mainwindow.h"
#include "collection/messageloop.h"
#include "shared/bigini.h"
#include "widgets/entrylist.h"

void TfrmMain::tvSectionsClick() {
  if (FFileName.isEmpty() || !SelectedSectionNode()) return;
  // An edit waiting in the quick editor belongs to its entry: it is written before the section
  // is left (also by Save and auto save, which come through here), and before the file is held
  // below, so the held copy already carries it.
  WriteBackQuickEditor();
  TBigIniFile ini(FFileName);
  SectionClickWith(ini);
  ini.UpdateFile();
}

void TfrmMain::SectionClickHolding(TBigIniFile* held) {
  if (!held) return tvSectionsClick();
  SectionClickWith(*held);
  held->UpdateFile();
}

void TfrmMain::SectionClickWith(TBigIniFile& ini) {
  QTreeWidgetItem* node = SelectedSectionNode();
  if (FFileName.isEmpty() || !node) return;
  QString loaded;
  {
    TBusyScope busy(*this);
    QDir::setCurrent(CollectionFolder());
    nbList->setCurrentIndex(0);
    if (FCurrentSection) {
      SaveSectionEntriesTo(ini, FCurrentSection->text(0));
      ini.UpdateFile();  // the shown section is safe on disk before anything else is read
      SaveGlobalLists();
    }
    lvContents->Items().Clear();
    ClearQuickEditor();
    FCurrentItemIndex = -1;
    FLoadedSection = node;
    FCurrentSection = node;
    loaded = node->text(0);
    LoadSectionEntriesFrom(ini, loaded, 1);
  }
  SetStatus(loaded + QStringLiteral(" - section loaded!"));
  UpdateCollectionHeaderFrom(&ini);
  RunMessageLoop();
}
