#pragma once
// The catalogue programs' main window: it shows the open collection (TCatalogueDocument) and
// answers the services the commands and panes are given (catalogue/windowservices.h); only the
// window's own files in catalogue/ include this header. Filmavo's window derives from it and
// overrides the services that handle movie files.

#include <QAction>
#include <QHash>
#include <QMainWindow>
#include <QSet>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>

#include "catalogue/content/adding_state.h"
#include "catalogue/document.h"
#include "catalogue/file/collection_io.h"
#include "catalogue/file/file_dialogs.h"
#include "catalogue/options.h"
#include "catalogue/section/section_click.h"
#include "catalogue/section/section_io.h"
#include "catalogue/windowservices.h"
#include "collection/variant.h"

class QLabel;
class QMenu;
class QToolBar;
class TBigIniFile;
struct TCommandDef;
class TCollectionFile;
struct TGlobalListCollectors;
class TFilterPane;
struct TCollectionLoadState;
class QLineEdit;
class QComboBox;
class QProgressBar;
class QSplitter;
class QStackedWidget;
class QStatusBar;
class QTabWidget;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;
class TEntryListView;
class TListItem;
class TEntryRef;
class THeaderControl;
class TRibbon;
class QFileDialog;
struct TAddTally;
struct FImageProperty;
class TQuickEditor;
class TQuickEditorPane;
class QToolButton;

class TfrmMain : public QMainWindow, public TWindowServices {
  Q_OBJECT
 public:
  // The window is built without touching any file: FormCreate reads the settings.
  explicit TfrmMain(const Variant& variant, QWidget* parent = nullptr);
  ~TfrmMain() override;

  const Variant& variant() const { return FVariant; }
  // The open collection the window shows.
  TCatalogueDocument& Document() override { return *FDocument; }
  const TCatalogueDocument& Document() const { return *FDocument; }
  // The command with this action name ("actFileOpen"); nullptr when there is none.
  QAction* action(const QString& name) const override;

  // --- What the commands of the group folders are given (catalogue/windowservices.h) ---
  QWidget* DialogParent() override { return this; }
  const Variant& ProgramVariant() const override { return FVariant; }
  rOptions& Options() override { return FOptions; }
  bool PaneShown(TPane pane) const override;
  void ShowPane(TPane pane, bool shown) override;
  QFileDialog* FolderDialog() override { return dlgDir; }
  QStringList& ManagedList(TManagedList which) override;
  bool StopRequested() const override { return FStopRequested; }
  void SetStopRequested(bool requested) override { FStopRequested = requested; }
  QProgressBar* ProgressOf(TProgress bar) const override;
  TCollectionFile* CommandFile() const override { return FCollectionFile; }
  void SetCommandFile(TCollectionFile* file) override { FCollectionFile = file; }
  QFileDialog* TextSaveDialog() override;
  void ShowCollectionPage() override;
  void ShowSectionView() override;
  QTreeWidget* SectionTree() const override { return tvSections; }
  TEntryListView* SectionView() const override { return lvContents; }
  void ShowSection(QTreeWidgetItem* node) override;
  void EnableSectionPanes(bool enabled) override;
  // What the File commands use
  bool OfferToSaveChanges() override { return CheckModifiedSave(); }
  void OpenCollection(const QString& fileName) override { ::LoadReplacing(*this, fileName); }
  void SaveCollectionTo(const QString& fileName) override { SaveCollection(fileName); }
  void ClearShownCollection() override { ::ClearShownCollection(*this); }
  QFileDialog* CollectionOpenDialog() override { return dlgOpen; }
  QFileDialog* CollectionSaveDialog() override { return dlgSave; }
  QString& ArchiveFromCommandLine() override { return FCommandLineArchive; }
  // --- What the ScratchPad and View commands and Stop use ---
  QStringList& ScratchPad() override { return FScratchPad; }
  void EnsureSelectedSectionShown() override {
    if (FCurrentSection != SelectedSectionNode()) tvSectionsClick();
  }
  void EndBusy() override;  // busy.cpp
  // What the Content commands use
  TEntryListView* AllView() const override { return lvAll; }
  TEntryListView* FilteredView() const override { return lvFiltered; }
  void SaveEntry(const QString& section, TListItem& row) override { ::SaveEntry(*this, section, row); }
  QTreeWidgetItem* SectionViewNode() const override { return FCurrentSection; }
  void SetSectionViewNode(QTreeWidgetItem* node) override { FCurrentSection = node; }
  void ClickSelectedSection() override { tvSectionsClick(); }
  int RowOfEntry(const TEntryListView* view, const QString& section, const QString& guid) const override {
    return FindEntryRow(view, section, guid);
  }
  int SelectedRowOf(const TEntryListView* view) const override { return SelectedRow(view); }
  void ShowRecentlyAdded() override;
  void ShowInQuickEditor() override;
  void ClearQuickEditor() override;
  bool WriteBackQuickEditor() override;
  void ForgetCurrentItem() override;
  QFileDialog* AddFilesDialog() override { return dlgAdd; }
  QFileDialog* ImportListDialog() override { return dlgImportQVList; }
  QString& LastImportFolder() override { return FLastImportDir; }
  QString CollectionFolder() const override { return CollectionFolderOf(Document().FileName()); }
  QString LastCollectionFolder() const override;
  void ExportSelectedAsList() override;
  // What the Section commands use
  void ClearShownEntry() override {
    ClearQuickEditor();
    ForgetCurrentItem();
  }
  // What the filter pane uses (windowservices.cpp)
  void RunControlCommand(const std::function<void()>& work) override;
  void ShowListView(const TEntryListView* view) override;
  void ShowFilterPage() override;
  // What the views use
  void RefreshWindowState() override { tmrUpdateTimer(); }
  // What the adding uses
  TAddingState& Adding() override { return FAdding; }
  TDuplicateKey DuplicateKey(const TListItem& row) const override;
  void ShowItemCount() override;
  // What the section loading and writing uses
  TSectionRows& SectionRows() override { return FSectionRows; }
  void SetLoadedSectionNode(QTreeWidgetItem* node) override { FLoadedSection = node; }
  // What the collection load and save use (windowservices.cpp)
  void StopRefreshTimer() override;
  bool RestartRefreshTimerIfIdle() override;
  QString FindText() const override;
  void SetFindText(const QString& text) override;
  THeaderControl* CollectionHeader() const override { return hdrCollection; }
  void ShowSectionCount() override;
  QList<QFileDialog*> CollectionDialogsMade() const override { return {dlgOpen.Made(), dlgSave.Made()}; }
  void ForgetLoadedSections() override;

  // --- Start-up, settings and shut-down ---
  void FormCreate();
  // The first showing: the file named first in `params` (archive, collection or list file), or
  // the start without a file. Only the first call acts.
  void FormShow(const QStringList& params);
  void StartWithoutFile();
  void FormClose();
  void AddToRecentFiles(const QString& fileName) override;
  void LoadGlobalLists() override;
  void SaveGlobalLists() override;
  // The auto-save interval in minutes; 0 or less stops the timer.
  void SetAutoSaveInterval(int minutes);
  // Pane sizes as the settings store them (they hold while the window is not shown, too).
  int QEditHeight() const;
  void SetQEditHeight(int pixels);
  int ProjectPaneWidth() const;
  void SetProjectPaneWidth(int pixels);
  void SetPaneVisible(QWidget* pane, bool visible);
  // The status bar's simple text.
  void SetStatus(const QString& text) override;
  QString StatusText() const;

  void CloseWindow() override { close(); }

  // --- Collection file, load and save ---
  // False when the user cancelled: whatever was about to replace or close the collection stops.
  bool CheckModifiedSave() { return ::CheckModifiedSave(*this); }
  void LoadCollection(const QString& fileName) override { ::LoadCollection(*this, fileName); }
  using TSaveView = ::TSaveView;
  void SaveCollection(const QString& fileName, TSaveView view = TSaveView::Reload) {
    ::SaveCollection(*this, fileName, view);
  }
  // The shown section and a pending quick-editor edit written back; nothing is shown again.
  void WriteShownSection() override;
  // Mode 1 lvContents, 2 lvAll. `shared`: what a command that loads every section gathers
  // across them; nullptr: the section collects into the global lists on its own.
  // Returns how many listed entries could not be read (their entry section is missing).
  int LoadSectionEntries(const QString& section, int mode, TCollectionLoadState* shared = nullptr) override {
    return ::LoadSectionEntries(*this, section, mode, shared);
  }
  void SaveSectionEntries(const QString& section) override { ::SaveSectionEntries(*this, section); }
  void AutoRebuildFilter() override;
  void SaveSectionList() override { ::SaveSectionList(*this); }
  void UpdateCollectionHeader() override { ::UpdateCollectionHeader(*this); }
  // The first text of the header below the section tree, the same for both timers.
  static QString SectionsHeaderText(int sections);
  // The counts in both headers and the window caption: the first half of the 750 ms tick.
  void RefreshHeaders();
  int FindInAllView(const QString& section, const QString& guid);  // row of lvAll, -1 none
  TEntryListView* CurrentListView() const override;
  void tvSectionsClick() { SectionTreeClick(*this); }
  // The section tree shows the document's sections again, keeping the selected, shown and
  // loaded sections by name (windowservices.cpp).
  void ShowSectionList();

  // --- Adding files ---
  // File facts for a new or rescanned entry; the movie window reads movie files its own way.
  // `knownMD5` is the digest the caller has just computed, so the file is hashed only once.
  void GetImageInfo(const QString& fileName, FImageProperty& prop,
                    const QString* knownMD5 = nullptr) override;
  // The picture window tests and adds picture files (content/add_file.h); the movie window
  // compares file names and folders and adds movie files instead.
  bool IsFileInSection(const QString& fileName) override;
  void AddFile(const QString& fileName) override;
  // Shows the row in the filtered view too: one more handle to it, not a copy.
  void AddToFilteredView(const TEntryRef& row);
  // Opens the file in the desktop's default program for it; says so when there is none.
  bool OpenWithDefaultProgram(const QString& path) override;
  // The adding loop (content/add_loop.h) over the window, for the tests and benchmarks.
  int RunAddLoop(const QStringList& files, const QString& itemMarker, bool announceEach,
                 TAddTally* tally = nullptr);
  TLazyFileDialog dlgAdd;
  TLazyFileDialog dlgDir;
  TLazyFileDialog dlgImportQVList;
  TLazyFileDialog dlgOpen;
  TLazyFileDialog dlgSave;
  // Sets how each file dialog above is made; each is made when first used.
  void CreateFileDialogs();

  // --- Sections, folder scans and the two property commands ---
  // Why `name` cannot be given to a section ("" when it can): a reserved name, one that would
  // mix with another section's entry sections, or one an INI header cannot hold. A name held
  // by another section is the caller's own test.
  QString SectionNameProblem(const QString& name) const override;
  // A new root node for a section, at the end of the tree.

  // --- Views and quick editor ---
  // Builds the quick-editor pane around the three global-list drop-downs (part of the layout).
  void BuildQuickEditor();
  // Connects the views, the quick editor, the section tree and the drop-down menus to their
  // handlers (after the menus exist).
  void BindViewHandlers();
  // The quick editor's entry and handlers (views/quickeditorpane.h).
  TQuickEditorPane& QuickEditorPane() const { return *FQuickEditorPane; }
  void lvContentsClick();
  void tvSectionsMouseDown(Qt::MouseButton button);
  // The selected row of a view: the focused row when it is selected, else the first selected
  // one; -1 when none is.
  static int SelectedRow(const TEntryListView* view);
  // The row of `view` that holds the entry (section, GUID), compared ignoring case; -1 none.
  static int FindEntryRow(const TEntryListView* view, const QString& section, const QString& guid);
  // Whether the section view holds `section`'s rows exactly as the file does: written back or read
  // in since, with neither the rows nor that section's text changed, nor the way rows are written.
  bool RowsInFile(const QString& section) { return ::RowsInFile(*this, section); }
  TQuickEditorPane* FQuickEditorPane = nullptr;  // a child of the window
  QToolButton* btnCloseProject = nullptr;

  // --- Filter tree and search (filter/filter_pane.h; the window's answers forward to it) ---
  TFilterPane& FilterPane() const override { return *FFilterPane; }
  void AutoRebuildFilterSections() override;
  void RebuildFilter() override;
  // Made in the constructor with the filter tree, lblFilter and txtFind.
  std::unique_ptr<TFilterPane> FFilterPane;

  // --- Archives, ZIP export and the reports' save dialog ---
  QFileDialog* dlgSaveText = nullptr;  // made when first needed

  // --- State other areas share ---
  const Variant& FVariant;
  rOptions FOptions;
  TCatalogueDocument* const FDocument;  // a child of the window
  QTreeWidgetItem* FCurrentSection = nullptr;
  QTreeWidgetItem* FLoadedSection = nullptr;
  // The section view's bookkeeping between its load and its write-back (section/section_io.h).
  TSectionRows FSectionRows;
  bool FFirstShow = true;
  bool FStopRequested = false;
  QString FCommandLineArchive;
  // The collection file held for the running command (catalogue/collectionfile.h): every
  // routine that reads or writes the collection file asks it for the file.
  TCollectionFile* FCollectionFile = nullptr;
  QString FLastImportDir;
  QStringList FScratchPad;
  QStringList FGlobalTags;
  QStringList FFeaturedList;
  QStringList FKeywordsList;
  QStringList FPublishersList;

  // --- Busy state and timers ---
  // The busy state nests: every SetBusy(true) is matched by a SetBusy(false) (TBusyScope in
  // catalogue/busyscope.h does both), and the window is idle again when the last one closes.
  // While busy the three timers, the main controls and almost every command are off; actStop
  // stays on. The message loop runs once at the end of each call.
  void SetBusy(bool busy) override;
  // A command is running from the moment a command, a click or a timer starts its work until
  // that work returns, also after Stop has made the window idle again. Nothing else may start
  // meanwhile: a second command, a section click or the auto save would change the views and the
  // file under the running one's feet.
  // - Commands declared with a handler in their group's table already go through RunCommand.
  // - Other entry points that start work from the user (tree clicks, menu items made at run
  //   time, buttons) wrap their handler in RunCommand themselves.
  // - SetBusy(true) counts as a running command until its SetBusy(false); work that runs
  //   without the busy state but lets the message loop run holds a TLongCommand
  //   (catalogue/longcommand.h).
  // Commands calling each other's routines directly are not refused; only a second start from
  // an entry point is. (A command that calls QAction::trigger() on another is refused.)
  bool CommandRunning() const { return FCommandDepth > 0; }
  // Runs `handler` as a command: refused silently (false) while another command runs. A busy
  // state the handler left open (an error skipped its SetBusy(false)) is closed when it returns.
  bool RunCommand(const std::function<void()>& handler);
  // Every 750 ms: headers, caption, task-bar title; command states and panes only while idle.
  void tmrUpdateTimer();
  // Every 5 s: the entry total from the saved file, counted again only when the file or the
  // section list changed.
  void tmrUpdateHeaderTimer();
  // Saves a modified collection, never while busy, while a command runs or a dialog is open.
  void tmrAutoSaveTimer();
  // Connects the three timers and Stop, and starts the two refresh timers.
  void BindBusyAndTimers();
  // What the settings dialog's command asks of the window (startup.cpp).
  void ShownSettings(TOptionsValues& values) const override;
  void TakeShownSettings(const TOptionsValues& values) override;
  void StoreSettings(TBigIniFile& ini) override;
  void FollowChangedSettings() override;

  // --- Favourites, tag lists and the list managers ---
  // Puts `fileName` first in a numbered path list of the settings file, drops the entries whose
  // file is gone and keeps at most 31 ("PictavoMRU", "PictavoFavMRU").
  void AddToPathList(const QString& listName, const QString& fileName) override;
  // The quick editor's drop-downs shown again from the three global lists.
  void RefillListCombos() override;

  bool Idle() const { return FBusyDepth == 0; }  // not busy
  int FBusyDepth = 0;       // open SetBusy(true) calls; Stop sets it back to 0
  int FCommandDepth = 0;    // running commands and busy stretches; Stop leaves it alone

  // --- Controls (object names are the controls' names) ---
  TRibbon* ribbon = nullptr;
  QWidget* pnlProject = nullptr;
  QTabWidget* pcProject = nullptr;
  QWidget* pnlSection = nullptr;
  QTreeWidget* tvSections = nullptr;
  THeaderControl* hdrCollection = nullptr;
  QTreeWidget* tvFilter = nullptr;
  QLabel* lblFilter = nullptr;
  QToolBar* tbSections = nullptr;
  QToolBar* tbContents = nullptr;
  QToolBar* tbFilterSearch = nullptr;
  QWidget* pnlContent = nullptr;
  QTabWidget* pcQEdit = nullptr;
  QStackedWidget* nbList = nullptr;
  TEntryListView* lvContents = nullptr;
  TEntryListView* lvFiltered = nullptr;
  TEntryListView* lvAll = nullptr;
  QWidget* pnlQEdit = nullptr;
  QWidget* pnlFind = nullptr;
  QLineEdit* txtFind = nullptr;
  QComboBox* txtSubject = nullptr;
  QComboBox* txtKeywords = nullptr;
  QComboBox* txtPublisher = nullptr;
  THeaderControl* hdrContent = nullptr;
  QProgressBar* pbarSec = nullptr;
  QProgressBar* pbarCont = nullptr;
  QStatusBar* sbar = nullptr;
  QSplitter* spltProject = nullptr;
  QSplitter* spltQEdit = nullptr;
  QTimer* tmrUpdate = nullptr;
  QTimer* tmrUpdateHeader = nullptr;
  QTimer* tmrAutoSave = nullptr;
  // Menus the ribbon buttons drop down and the pop-up menus of the trees and views.
  QMenu* popMRU = nullptr;
  QMenu* popFavs = nullptr;
  QMenu* popScratchPadDropDown = nullptr;
  QMenu* popSectionAdd = nullptr;
  QMenu* popContentAdd = nullptr;
  QMenu* popTools = nullptr;
  QMenu* popReports = nullptr;

  // --- Collection file: shared pieces and the steps behind the routines above ---
  bool SectionExists(const QString& name) const override;
  QTreeWidgetItem* FindSectionNode(const QString& name) const override;
  QTreeWidgetItem* SelectedSectionNode() const override;

 protected:
  // SaveSectionEntries without the global lists and the progress bar's reset.
  void WriteSectionEntries(const QString& section) { ::WriteSectionEntries(*this, section); }
  // The second half of a section click: the shown section written back, the selected one
  // loaded. The caller has written any quick-editor edit.
  void LoadSelectedSection() override { ::LoadSelectedSection(*this); }
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void BuildControls();      // mainwindow_layout.cpp
  void BuildMenus();         // menus.cpp
  void BuildRibbon();
  void BindBuiltActions();   // the handlers that exist
  void BindCommand(const TCommandDef& def);
  void ReadSettings(TBigIniFile& ini);
  // The check marks of the switches and the auto-save timer follow the settings held.
  void FollowSettings();
  void WriteSettings(TBigIniFile& ini);
  void SaveSettingsAtClose();  // closing, after the collection was offered for saving

  // busy.cpp, timers.cpp
  void ApplyBusyState(bool busy);  // timers, controls and commands of the busy switch
  bool FAutoSaveOn = false;        // the settings ask for automatic saving (interval > 0)
  QString FHeaderKey;              // the saved file the entry total was last counted from
  QStringList FHeaderTexts;        // and the header texts that count gave

  QHash<QString, QAction*> FActions;
  TQuickEditor* FQuickEditor = nullptr;  // reached from outside through QuickEditorPane()
  TAddingState FAdding;
  int FQEditHeight = 220;
  int FProjectPaneWidth = 340;
  bool FSettingsRead = false;
};
