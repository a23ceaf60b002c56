// The window's side of what the group folders' commands are given.
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QProgressBar>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>
#include <QWidget>

#include "catalogue/content/add_file.h"
#include "catalogue/content/list_export.h"
#include "catalogue/filter/filter_pane.h"
#include "catalogue/mainwindow.h"
#include "catalogue/section/section_util.h"
#include "catalogue/views/entryrows.h"
#include "catalogue/views/quickeditorpane.h"
#include "collection/imageinfo.h"
#include "collection/sectionnamecheck.h"
#include "shared/pathutils.h"
#include "shared/textutils.h"
#include "widgets/entrylist.h"
#include "widgets/guard.h"
#include "widgets/headercontrol.h"

namespace {

// PaneShown dereferences the result unchecked, so a value added to TPane needs its own case here;
// the nullptr below is reached only by a value without one.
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

// isHidden asks only whether the pane itself was hidden, so it counts as shown even while the
// window around it is not on screen.
bool TfrmMain::PaneShown(TPane pane) const { return !PaneWidget(*this, pane)->isHidden(); }

void TfrmMain::ShowPane(TPane pane, bool shown) { SetPaneVisible(PaneWidget(*this, pane), shown); }

// The reference is to the window's own list, so what a caller changes through it is changed for
// the whole window. Publishers leaves the switch for the shared return at the end, which gives
// every value a result.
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
  // Made on the first call and kept, so later calls get the same dialog with whatever state it was
  // left in. The window is its parent and deletes it.
  if (!dlgSaveText) {
    dlgSaveText = new QFileDialog(this);
    dlgSaveText->setObjectName(QStringLiteral("dlgSaveText"));
    dlgSaveText->setOption(QFileDialog::DontUseNativeDialog);
    // AnyFile accepts a name that does not exist yet, as a new report needs.
    dlgSaveText->setFileMode(QFileDialog::AnyFile);
    dlgSaveText->setAcceptMode(QFileDialog::AcceptSave);
    dlgSaveText->setNameFilters({QStringLiteral("Report Types (*.txt *.html *.htm)"),
                                 QStringLiteral("Plain Text (*.txt)"), QStringLiteral("HTML Files (*.htm *.html)")});
    // Added when the typed name has no extension: "report" becomes "report.html".
    dlgSaveText->setDefaultSuffix(QStringLiteral("html"));
  }
  return dlgSaveText;
}

void TfrmMain::ShowCollectionPage() { pcProject->setCurrentIndex(0); }

void TfrmMain::ShowSectionView() { nbList->setCurrentIndex(0); }

void TfrmMain::ShowSection(QTreeWidgetItem* node) {
  // Selecting a node in code emits no click, and tvSectionsClick is passed no node, so the
  // selection has to be set first and the handler called by hand.
  tvSections->setCurrentItem(node);
  tvSectionsClick();
}

void TfrmMain::EnableSectionPanes(bool enabled) {
  // The cast gives the braced list a single element type; without it the loop could not deduce
  // one.
  for (QWidget* pane : {static_cast<QWidget*>(tvSections), pnlSection, pnlContent}) pane->setEnabled(enabled);
}

void TfrmMain::RunControlCommand(const std::function<void()>& work) {
  // The guard encloses RunCommand as well, so an error thrown there is caught along with those of
  // the work itself. The work is captured by reference, so the lambda must not outlive this call.
  RunGuarded(FVariant.Title, [this, &work] { RunCommand(work); });
}

void TfrmMain::ShowListView(const TEntryListView* view) {
  // The page numbers must agree with those in CurrentListView. A pointer that is neither
  // lvFiltered nor lvAll, null included, brings up page 0, the section view.
  nbList->setCurrentIndex(view == lvFiltered ? 1 : view == lvAll ? 2 : 0);
}

void TfrmMain::ShowFilterPage() {
  for (int i = 0; i < pcProject->count(); ++i) {
    // The page is found by what it contains, so the tabs can be reordered without a change here.
    // If no page holds the filter tree, the current page stays.
    if (pcProject->widget(i)->isAncestorOf(tvFilter)) {
      pcProject->setCurrentIndex(i);
      return;
    }
  }
}

void TfrmMain::AutoRebuildFilter() { FFilterPane->AutoRebuildFilter(); }
void TfrmMain::AutoRebuildFilterSections() { FFilterPane->AutoRebuildFilterSections(); }
void TfrmMain::RebuildFilter() { FFilterPane->BuildFilter(); }
void TfrmMain::ShowRecentlyAdded() { FFilterPane->ShowRecentlyAdded(); }

// The reverse of ShowListView. The default also covers index -1, which an empty notebook reports,
// so the result does not depend on a page being there.
TEntryListView* TfrmMain::CurrentListView() const {
  switch (nbList->currentIndex()) {
    case 1:
      return lvFiltered;
    case 2:
      return lvAll;
    default:
      return lvContents;
  }
}

// The leading :: picks the free function; without it the method would call itself without end. The
// same holds for the other methods here that share a name with a free function.
int TfrmMain::SelectedRow(const TEntryListView* view) { return ::SelectedRow(view); }

int TfrmMain::FindEntryRow(const TEntryListView* view, const QString& section, const QString& guid) {
  return ::FindEntryRow(view, section, guid);
}

int TfrmMain::FindInAllView(const QString& section, const QString& guid) { return ::FindEntryRow(lvAll, section, guid); }

void TfrmMain::ShowInQuickEditor() { FQuickEditorPane->ShowInQuickEditor(); }

void TfrmMain::ClearQuickEditor() { FQuickEditorPane->ClearQuickEditor(); }

bool TfrmMain::WriteBackQuickEditor() { return FQuickEditorPane->WriteBackQuickEditor(); }

void TfrmMain::ForgetCurrentItem() { FQuickEditorPane->ForgetCurrentItem(); }
// The section tree shows the document's sections (section/section_util.h).
void TfrmMain::ShowSectionList() {
  // The selected, shown and loaded nodes are remembered by name, because pointers to the old nodes
  // cannot be relied on once the tree is refilled. All three names must be read before
  // FillSectionTree.
  const auto nameOf = [](const QTreeWidgetItem* node) { return node ? node->text(0) : QString(); };
  const QString selected = nameOf(tvSections->currentItem());
  const QString shown = nameOf(FCurrentSection);
  const QString loaded = nameOf(FLoadedSection);
  FillSectionTree(tvSections, Document().Sections());
  // An empty name stands for "there was no node" and gives nullptr without a search. A section
  // that has since gone gives nullptr too.
  const auto nodeOf = [this](const QString& name) { return name.isEmpty() ? nullptr : FindSectionNode(name); };
  tvSections->setCurrentItem(nodeOf(selected));
  FLoadedSection = nodeOf(loaded);
  // The rows of a section that is gone belong to no section any more: nothing writes them back.
  QTreeWidgetItem* const stillShown = nodeOf(shown);
  // FCurrentSection is only tested for null here, as its old node may no longer exist. If "Beach"
  // was shown and has been removed, its rows are cleared and FCurrentSection becomes null; if no
  // section was shown, the rows stay.
  if (FCurrentSection && !stillShown) lvContents->Items().Clear();
  FCurrentSection = stillShown;
}

bool TfrmMain::SectionExists(const QString& name) const { return Document().HasSection(name); }

QTreeWidgetItem* TfrmMain::FindSectionNode(const QString& name) const { return SectionNodeNamed(tvSections, name); }

QTreeWidgetItem* TfrmMain::SelectedSectionNode() const { return tvSections->currentItem(); }

QString TfrmMain::SectionNameProblem(const QString& name) const {
  return SectionNameFault(name, Document().SectionNames());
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
  // The count is of the view on the current page, so it has to be shown again after a page change.
  hdrContent->SetSectionText(
      0, QStringLiteral("Items: ") + FormatThousands(CurrentListView()->Items().Count()));
}

void TfrmMain::ExportSelectedAsList() { ExportSelectedList(*this, QString()); }

int TfrmMain::RunAddLoop(const QStringList& files, const QString& itemMarker, bool announceEach,
                         TAddTally* tally) {
  return ::RunAddLoop(*this, files, itemMarker, announceEach, tally);
}

QString TfrmMain::LastCollectionFolder() const {
  // An open collection that has a file name wins over the last one opened. With neither, the
  // result is empty and the caller has to choose a starting folder.
  if (!Document().FileName().isEmpty()) return CollectionFolder();
  if (FOptions.LastFile.isEmpty()) return QString();
  return AppendBackslash(QFileInfo(FOptions.LastFile).path());
}

void TfrmMain::StopRefreshTimer() { tmrUpdate->stop(); }
bool TfrmMain::RestartRefreshTimerIfIdle() {
  // While a busy stretch is open the timer is left as it is and the caller learns so from false.
  // Otherwise start() begins a full interval anew, even if the timer was already running.
  if (FBusyDepth != 0) return false;
  tmrUpdate->start();
  return true;
}
QString TfrmMain::FindText() const { return txtFind->text(); }
void TfrmMain::SetFindText(const QString& text) { txtFind->setText(text); }
void TfrmMain::ShowSectionCount() {
  hdrCollection->SetSectionText(0, SectionsHeaderText(int(Document().Sections().size())));
}
void TfrmMain::ForgetLoadedSections() {
  // Only the record of what was loaded is dropped; FCurrentSection and the rows on view stay as
  // they are.
  FLoadedSection = nullptr;
  FSectionRows.UnreadSections.clear();
}
