// The window's side of what the group folders' commands are given.
#include <QFileDialog>
#include <QProgressBar>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTreeWidget>
#include <QWidget>

#include "catalogue/content/add_file.h"
#include "catalogue/content/list_export.h"
#include "catalogue/mainwindow.h"
#include "collection/imageinfo.h"
#include "shared/textutils.h"
#include "widgets/entrylist.h"
#include "widgets/headercontrol.h"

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
    case TManagedList::Tags:
      return FGlobalTags;
    case TManagedList::Featured:
      return FFeaturedList;
    case TManagedList::Keywords:
      return FKeywordsList;
    case TManagedList::Publishers:
      break;
  }
  return FPublishersList;
}

QProgressBar* TfrmMain::ProgressOf(TProgress bar) const { return bar == TProgress::Sections ? pbarSec : pbarCont; }

QFileDialog* TfrmMain::TextSaveDialog() {
  if (!dlgSaveText) {
    dlgSaveText = new QFileDialog(this);
    dlgSaveText->setObjectName(QStringLiteral("dlgSaveText"));
    dlgSaveText->setOption(QFileDialog::DontUseNativeDialog);
    dlgSaveText->setFileMode(QFileDialog::AnyFile);
    dlgSaveText->setAcceptMode(QFileDialog::AcceptSave);
    dlgSaveText->setNameFilters({QStringLiteral("Report Types (*.txt *.html *.htm)"),
                                 QStringLiteral("Plain Text (*.txt)"), QStringLiteral("HTML Files (*.htm *.html)")});
    dlgSaveText->setDefaultSuffix(QStringLiteral("html"));
  }
  return dlgSaveText;
}

void TfrmMain::ShowCollectionPage() { pcProject->setCurrentIndex(0); }

void TfrmMain::ShowSectionView() { nbList->setCurrentIndex(0); }

void TfrmMain::ShowSection(QTreeWidgetItem* node) {
  tvSections->setCurrentItem(node);
  tvSectionsClick();
}

void TfrmMain::EnableSectionPanes(bool enabled) {
  for (QWidget* pane : {static_cast<QWidget*>(tvSections), pnlSection, pnlContent}) pane->setEnabled(enabled);
}

void TfrmMain::FollowQuickEditorEntry() {
  FCurrentItemIndex = FQEditView ? FindEntryRow(FQEditView, FQEditSection, FQEditGuid) : -1;
  if (FCurrentItemIndex < 0) ClearQuickEditor();
}

// --- What the adding uses: the picture window's answers (content/) ---

void TfrmMain::GetImageInfo(const QString& fileName, FImageProperty& prop, const QString* knownMD5) {
  ::GetImageInfo(fileName, prop, knownMD5);
}

bool TfrmMain::IsFileInSection(const QString& fileName) { return IsPictureInSection(*this, fileName); }

void TfrmMain::AddFile(const QString& fileName) { AddPictureFile(*this, fileName); }

TDuplicateKey TfrmMain::DuplicateKey(const TListItem& row) const { return PictureRowKey(row); }

void TfrmMain::AddToFilteredView(const TEntryRef& row) { lvFiltered->Items().AppendShared(row); }

void TfrmMain::ShowItemCount() {
  hdrContent->SetSectionText(
      0, QStringLiteral("Items: ") + FormatThousands(CurrentListView()->Items().Count()));
}

void TfrmMain::ExportSelectedAsList() { ExportSelectedList(*this, QString()); }

int TfrmMain::RunAddLoop(const QStringList& files, const QString& itemMarker, bool announceEach,
                         TAddTally* tally) {
  return ::RunAddLoop(*this, files, itemMarker, announceEach, tally);
}
