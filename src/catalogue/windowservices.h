#pragma once
// What the window offers the commands that are functions of their group's folder. A command
// sees the window only through this, so it needs neither the window's header nor its fields,
// and the window can change how it keeps a thing without touching the commands that use it.

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

class QAction;
class QFileDialog;
class QProgressBar;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;
class TCollectionFile;
class TEntryListView;
class TListItem;
struct FImageProperty;
struct Variant;
struct rOptions;
class TCatalogueDocument;
class TBigIniFile;
struct TOptionsValues;
struct TAddingState;
struct TSectionRows;
class TFilterPane;
class THeaderControl;
struct TCollectionLoadState;

// The panes a command shows or hides.
enum class TPane { Project, QEdit, Find };
// The suite's four global lists.
enum class TManagedList { Tags, Featured, Keywords, Publishers };
// The two bars of the status bar that long commands move.
enum class TProgress { Entries, Sections };
// What the duplicate test compares of a file and of an entry row: a file is a duplicate when a
// row of the shown section has its key.
using TDuplicateKey = std::pair<QString, QString>;

class TWindowServices {
 public:
  virtual ~TWindowServices() = default;

  // The parent of the boxes and dialogs a command shows.
  virtual QWidget* DialogParent() = 0;
  virtual const Variant& ProgramVariant() const = 0;
  virtual rOptions& Options() = 0;
  // The command with this action name ("actFileOpen"); nullptr when there is none.
  virtual QAction* action(const QString& name) const = 0;

  // The open collection the window shows.
  virtual TCatalogueDocument& Document() = 0;

  // The entry view the user works in: the section view, the filtered or the all-entries view.
  virtual TEntryListView* CurrentListView() const = 0;

  virtual bool PaneShown(TPane pane) const = 0;
  // Hiding a pane keeps its size for when it comes back.
  virtual void ShowPane(TPane pane, bool shown) = 0;
  // The window's folder chooser, which remembers where it was.
  virtual QFileDialog* FolderDialog() = 0;

  virtual QStringList& ManagedList(TManagedList which) = 0;
  // The quick editor's drop-downs shown again from the global lists.
  virtual void RefillListCombos() = 0;
  // Puts `fileName` first in a numbered path list of the settings file, drops the entries whose
  // file is gone and keeps at most 31.
  virtual void AddToPathList(const QString& listName, const QString& fileName) = 0;

  // --- Long commands (catalogue/longrun.h, catalogue/busyscope.h) ---
  // Set by Stop; a long command clears it as it starts and ends where it finds it set.
  virtual bool StopRequested() const = 0;
  virtual void SetStopRequested(bool requested) = 0;
  virtual QProgressBar* ProgressOf(TProgress bar) const = 0;
  // The status bar's simple text.
  virtual void SetStatus(const QString& text) = 0;
  // The busy state nests: each SetBusy(true) is matched by a SetBusy(false) (TBusyScope).
  virtual void SetBusy(bool busy) = 0;
  // The collection file held for the running command (catalogue/collectionfile.h); nullptr
  // while none runs. TCollectionScope takes it up and lets it go.
  virtual TCollectionFile* CommandFile() const = 0;
  virtual void SetCommandFile(TCollectionFile* file) = 0;

  // --- What the reports use ---
  // File facts for an entry's file; the movie window reads movie files its own way.
  // `knownMD5` is the digest the caller has just computed, so the file is hashed only once.
  virtual void GetImageInfo(const QString& fileName, FImageProperty& prop,
                            const QString* knownMD5 = nullptr) = 0;
  // Opens the file in the desktop's default program for it; says so when there is none.
  virtual bool OpenWithDefaultProgram(const QString& path) = 0;
  // The save dialog for reports (plain text or HTML), made when first needed.
  virtual QFileDialog* TextSaveDialog() = 0;
  // The project pane's collection page (the section tree) brought to the front.
  virtual void ShowCollectionPage() = 0;
  // The list notebook's section view brought to the front.
  virtual void ShowSectionView() = 0;
  virtual QTreeWidget* SectionTree() const = 0;
  // The view of the shown section's entries.
  virtual TEntryListView* SectionView() const = 0;
  // Selects `node` in the section tree and shows its section, as a click on it does.
  virtual void ShowSection(QTreeWidgetItem* node) = 0;
  // The section tree and the section and entry panes taking input, or not.
  virtual void EnableSectionPanes(bool enabled) = 0;

  // --- What the Application and Filter commands use ---
  // Closes the window as its close box does: the open collection is offered for saving first.
  virtual void CloseWindow() = 0;
  // The global lists written to their files, or read again from them; either way the quick
  // editor's drop-downs show them again.
  virtual void SaveGlobalLists() = 0;
  virtual void LoadGlobalLists() = 0;
  // The settings the settings dialog shows, as the window holds them; and the dialog's values
  // taken back into the window.
  virtual void ShownSettings(TOptionsValues& values) const = 0;
  virtual void TakeShownSettings(const TOptionsValues& values) = 0;
  // Puts every setting the window holds into the settings file `ini` and drops the recent-files
  // entries whose file is gone; the caller writes the file.
  virtual void StoreSettings(TBigIniFile& ini) = 0;
  // The check marks, the auto-save timer and the pane sizes follow the settings held.
  virtual void FollowChangedSettings() = 0;
  // The filter tree built again from the open collection.
  virtual void RebuildFilter() = 0;

  // --- What the File commands use ---
  // Offers to save the open collection before something replaces or closes it; false when the
  // user cancelled and everything stays as it was.
  virtual bool OfferToSaveChanges() = 0;
  // Opens `fileName` in place of the collection, whose changes were just offered for saving.
  virtual void OpenCollection(const QString& fileName) = 0;
  // The collection saved under `fileName`, the shown section written back and shown again.
  virtual void SaveCollectionTo(const QString& fileName) = 0;
  // The window shows no collection: no sections, no rows, an empty quick editor and filter, and
  // the collection dialogs forget the old collection's name.
  virtual void ClearShownCollection() = 0;
  // The open and save dialogs of collection files.
  virtual QFileDialog* CollectionOpenDialog() = 0;
  virtual QFileDialog* CollectionSaveDialog() = 0;
  // The archive named on the command line, which Extract proposes and then forgets.
  virtual QString& ArchiveFromCommandLine() = 0;
  // The section tree's node of this name, compared ignoring case; nullptr when none.
  virtual QTreeWidgetItem* FindSectionNode(const QString& name) const = 0;
  // Why `name` cannot be given to a section; "" when it can.
  virtual QString SectionNameProblem(const QString& name) const = 0;

  // --- What the ScratchPad and View commands and Stop use ---
  // The scratch pad as last read from its file; its commands read the file again before they
  // use it, since another program of the suite may have changed it.
  virtual QStringList& ScratchPad() = 0;
  // The selected node's section loaded into the section view, as a click on it does, unless the
  // view shows it already.
  virtual void EnsureSelectedSectionShown() = 0;
  // The shown section and a pending quick-editor edit written back; nothing is shown again.
  virtual void WriteShownSection() = 0;
  // The window idle at once, however deeply busy states are nested (Stop).
  virtual void EndBusy() = 0;

  // --- What the Content commands use ---
  virtual TEntryListView* AllView() const = 0;
  virtual TEntryListView* FilteredView() const = 0;
  // Writes `row` into its entry section; a row without a GUID gets its GUID first.
  virtual void SaveEntry(const QString& section, TListItem& row) = 0;
  // The section view's rows written back as `section`'s entries, with the global lists.
  virtual void SaveSectionEntries(const QString& section) = 0;
  // The section tree's selected node; nullptr when none is.
  virtual QTreeWidgetItem* SelectedSectionNode() const = 0;
  // The section whose rows the section view holds (loaded last), which the tree's selection
  // need not name any more; null before one was loaded.
  virtual QTreeWidgetItem* SectionViewNode() const = 0;
  // The section view's rows taken for those of `node` (nullptr: of no section); the next section
  // click writes them back under that node's name.
  virtual void SetSectionViewNode(QTreeWidgetItem* node) = 0;
  // The shown section written back and the selected one loaded, as a click on it does.
  virtual void ClickSelectedSection() = 0;
  // The row of `view` that holds the entry (section, GUID), compared ignoring case; -1 none.
  virtual int RowOfEntry(const TEntryListView* view, const QString& section, const QString& guid) const = 0;
  // The focused row of `view` when it is selected, else the first selected one; -1 when none is.
  virtual int SelectedRowOf(const TEntryListView* view) const = 0;
  // What the commands that change sections or entries call afterwards: the filter tree built
  // again when automatic rebuilding is switched on.
  virtual void AutoRebuildFilter() = 0;
  // The filtered view shows the entries added last.
  virtual void ShowRecentlyAdded() = 0;
  virtual void ShowInQuickEditor() = 0;
  virtual void ClearQuickEditor() = 0;
  // The quick editor written back into the entry it shows, wherever that entry's row is now;
  // true when it changed a value the filter tree lists.
  virtual bool WriteBackQuickEditor() = 0;
  // The quick editor's row position is reset; an entry it still shows keeps its edit, which
  // the next write-back takes there.
  virtual void ForgetCurrentItem() = 0;
  // The window's dialogs for adding files and for choosing a list file to import.
  virtual QFileDialog* AddFilesDialog() = 0;
  virtual QFileDialog* ImportListDialog() = 0;
  // The folder files were last added or imported from, or copied or moved to.
  virtual QString& LastImportFolder() = 0;
  // The open file's folder, with "/".
  virtual QString CollectionFolder() const = 0;
  // Where file dialogs start when their own folder is not set: the open collection's folder,
  // else that of the last one opened; empty when there was none.
  virtual QString LastCollectionFolder() const = 0;
  // The selected rows' paths written to a list file the user names; the movie window's
  // playlist export adds its own steps.
  virtual void ExportSelectedAsList() = 0;

  // --- What the Section commands use ---
  // True when the collection has a section of this name, compared ignoring case.
  virtual bool SectionExists(const QString& name) const = 0;
  // The quick editor emptied, with no entry left in it to write back.
  virtual void ClearShownEntry() = 0;
  // The document's order of sections written into the collection file as its list of sections.
  virtual void SaveSectionList() = 0;
  // The header below the section tree says again what the collection holds.
  virtual void UpdateCollectionHeader() = 0;
  // The automatic filter rebuild after a command that changed only the sections.
  virtual void AutoRebuildFilterSections() = 0;
  // Adding files to the shown section (the movie window tests and adds movie files its own way).
  virtual void AddFile(const QString& fileName) = 0;
  virtual bool IsFileInSection(const QString& fileName) = 0;

  // --- What the filter pane uses ---
  // Runs what a control starts (a tree click, the find box) as a command: refused while another
  // command runs, an error that escapes it shown to the user.
  virtual void RunControlCommand(const std::function<void()>& work) = 0;
  // The list notebook's page of this entry view (section, filtered or all-entries view) brought
  // to the front.
  virtual void ShowListView(const TEntryListView* view) = 0;
  // The project pane's page of the filter tree brought to the front.
  virtual void ShowFilterPage() = 0;
  // --- What the views use ---
  // The headers, the caption and the commands' states brought up to date at once, as the
  // window's refresh tick does.
  virtual void RefreshWindowState() = 0;

  // --- What the adding uses ---
  // What the adding machinery keeps from one call to the next (content/adding_state.h).
  virtual TAddingState& Adding() = 0;
  // The duplicate test's key of a row of the section view: the digest and the folder; the movie
  // window compares file names and folders instead.
  virtual TDuplicateKey DuplicateKey(const TListItem& row) const = 0;
  // The entries' header counts the rows of the view the user works in.
  virtual void ShowItemCount() = 0;

  // --- What the section loading and writing uses ---
  // What is kept of the section view between its load and its next write-back
  // (section/section_io.h).
  virtual TSectionRows& SectionRows() = 0;
  // The section whose rows were last loaded into the section view.
  virtual void SetLoadedSectionNode(QTreeWidgetItem* node) = 0;
  // --- What the collection load and save use ---
  // Loads `fileName` as the open collection; the caller has offered its changes for saving.
  virtual void LoadCollection(const QString& fileName) = 0;
  virtual void AddToRecentFiles(const QString& fileName) = 0;
  // The window's refresh tick stops while the file is read or written, and starts again only
  // where no busy stretch holds it off; true when it started.
  virtual void StopRefreshTimer() = 0;
  virtual bool RestartRefreshTimerIfIdle() = 0;
  // The find box's text, which the collection keeps as its last search.
  virtual QString FindText() const = 0;
  // The header below the section tree: its first text says how many sections there are.
  virtual THeaderControl* CollectionHeader() const = 0;
  virtual void ShowSectionCount() = 0;
  // The collection open and save dialogs that were made already (null for one not made).
  virtual QList<QFileDialog*> CollectionDialogsMade() const = 0;
  // No section counts as loaded into the section view, nor as listing entries that could not
  // be read.
  virtual void ForgetLoadedSections() = 0;
  virtual TFilterPane& FilterPane() const = 0;
  virtual void SetFindText(const QString& text) = 0;
  // Mode 1 the section view, 2 the all-entries view; `shared`: what a load of every section
  // gathers across them (nullptr: the section collects into the global lists on its own).
  // Returns how many listed entries could not be read.
  virtual int LoadSectionEntries(const QString& section, int mode, TCollectionLoadState* shared = nullptr) = 0;
  // The selected node's section loaded into the section view, the shown one written back first.
  virtual void LoadSelectedSection() = 0;
};
