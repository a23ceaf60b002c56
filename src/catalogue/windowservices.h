#pragma once
// What the window offers the commands that are functions of their group's folder. A command
// sees the window only through this, so it needs neither the window's header nor its fields,
// and the window can change how it keeps a thing without touching the commands that use it.

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>

class QAction;
class QFileDialog;
class QProgressBar;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;
class TCollectionFile;
class TEntryListView;
struct FImageProperty;
struct Variant;
struct rOptions;
class TCatalogueDocument;
class TBigIniFile;
struct TOptionsValues;
class TAddSession;
struct TAddTally;
class TFactsAhead;
class TFoldersFactsAhead;
class TListItem;

// The panes a command shows or hides.
enum class TPane { Project, QEdit, Find };
// The suite's four global lists.
enum class TManagedList { Tags, Featured, Keywords, Publishers };
// The two bars of the status bar that long commands move.
enum class TProgress { Entries, Sections };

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

  // --- What the Section commands use ---
  virtual TEntryListView* AllView() const = 0;
  virtual TEntryListView* FilteredView() const = 0;
  // Brings the changed row `index` of `view` into the collection file and onto its twins.
  virtual void PropagateRow(TEntryListView* view, int index) = 0;
  // The filtered view's twin of `row` (section, GUID) made a copy of it; nothing when none.
  virtual void CopyOntoFilteredTwin(const TListItem& row, const QString& section, const QString& guid) = 0;
  virtual QTreeWidgetItem* SelectedSectionNode() const = 0;
  virtual QTreeWidgetItem* FindSectionNode(const QString& name) const = 0;
  virtual bool SectionExists(const QString& name) const = 0;
  // Why `name` cannot be given to a section ("" when it can); a name held by another section is
  // the caller's own test.
  virtual QString SectionNameProblem(const QString& name) const = 0;
  // A new root node for a section, at the end of the tree.
  virtual QTreeWidgetItem* AppendSectionNode(const QString& name) = 0;
  // A node deleted from the tree: the section view that showed it is emptied, and the window
  // no longer takes it for the shown or the loaded section.
  virtual void DropSectionNode(QTreeWidgetItem* node) = 0;
  // Every node deleted from the tree; no section is shown or loaded.
  virtual void ClearSectionTree() = 0;
  // The node of the section whose rows the section view holds (nullptr: none); the next section
  // click writes the view's rows back under that node's name.
  virtual QTreeWidgetItem* ShownSectionNode() const = 0;
  virtual void SetShownSectionNode(QTreeWidgetItem* node) = 0;
  // What a click in the section tree does: the quick editor's edit and the shown section
  // written back, the selected section loaded into the section view.
  virtual void ClickSelectedSection() = 0;
  // The quick editor emptied, with no entry left in it to write back.
  virtual void ClearShownEntry() = 0;
  // The quick editor's edit written into its entry; true when it changed a value the filter
  // tree lists.
  virtual bool WriteBackQuickEditor() = 0;
  // The section view's rows written into `section`, with the global lists.
  virtual void SaveSectionEntries(const QString& section) = 0;
  virtual void SaveSectionList() = 0;
  // The shown section and a pending quick-editor edit written back; nothing is shown again.
  virtual void WriteShownSection() = 0;
  // Saves the open collection as the Save command does (Save As when it has no name yet).
  virtual void SaveOpenCollection() = 0;
  // The open collection's folder, with "/".
  virtual QString CollectionFolder() const = 0;
  virtual void UpdateCollectionHeader() = 0;
  // The entries just added shown in the filtered view.
  virtual void ShowRecentlyAdded() = 0;
  // What the automatic filter rebuild does after a command that changed sections or entries,
  // and after one that changed only the sections.
  virtual void AutoRebuildFilter() = 0;
  virtual void AutoRebuildFilterSections() = 0;
  // The folder the last import came from, which the import dialogs open in.
  virtual QString LastImportFolder() const = 0;
  virtual void SetLastImportFolder(const QString& folder) = 0;
  // The dialog that picks a list file to import.
  virtual QFileDialog* ListImportDialog() = 0;
  // Adding files to the shown section (the movie window tests and adds movie files its own way).
  virtual int RunAddLoop(const QStringList& files, const QString& itemMarker, bool announceEach,
                         TAddTally* tally = nullptr) = 0;
  virtual void AddFile(const QString& fileName) = 0;
  virtual bool IsFileInSection(const QString& fileName) = 0;
  // Milliseconds the last successful AddFile took; the estimates of the adding loops rest on it.
  virtual std::int32_t LastAddTime() const = 0;
  virtual void SetLastAddTime(std::int32_t milliseconds) = 0;
  // What one loop that adds file after file keeps across them, for as long as it holds it.
  // The facts of the files a loop adds computed ahead, for as long as it holds them: null where
  // the window reads its files its own way or the facts are computed ahead already; and those of
  // the files of a row of folders scanned one after another.
  virtual std::unique_ptr<TAddSession> OpenAddSession() = 0;
  virtual std::unique_ptr<TFactsAhead> FilesFactsAhead(const QStringList& files, bool properties) = 0;
  virtual std::unique_ptr<TFoldersFactsAhead> FoldersFactsAhead(const QStringList& folders, bool recurse,
                                                                bool properties) = 0;
  // The files of a folder that a scan adds; those whose names the collection cannot hold are
  // counted from ClearUnstorableFound on, and ReportUnstorableFound names them and clears the count.
  virtual void FindFolderFiles(const QString& folder, QStringList& files, bool recurse) = 0;
  virtual void ClearUnstorableFound() = 0;
  virtual void ReportUnstorableFound() = 0;
  // The file facts of the row's file read again; false, and the row as it was, when the file is
  // missing or could not be read.
  virtual bool RefreshRowFacts(TListItem& row) = 0;
};
