// The browser window: its commands, ribbon, panels and menus.
#include "dialogs/browser/browser.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFileSystemModel>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>

#include <utility>

#include "collection/pictureahead.h"
#include "dialogs/browser/browserhost.h"
#include "dialogs/browser/browserlists.h"
#include "shared/sysutils.h"
#include "widgets/fitimage.h"
#include "widgets/fitlabel.h"
#include "widgets/guard.h"
#include "widgets/ribbon.h"

namespace {

// Handed to the guarded handlers as their title; MessageTitle also falls back on it when there is
// no host.
const QString kGuardTitle = QStringLiteral("Hoardex :: Pictavo");

// One row of the command table in BuildActions. The pointer to member says which TfrmBrowser field
// receives the new action; checkable comes last with a default so that plain commands can leave it
// out.
struct TActionDef {
  QAction* TfrmBrowser::*member;
  const char* name;
  const char* caption;
  const char* shortcut;
  QStyle::StandardPixmap icon;
  bool checkable = false;
};

// The checkerboard behind the picture: 20-pixel squares, white at the top left, silver beside.
QBrush Checkerboard() {
  // The tile holds two squares each way, the smallest piece that repeats without a seam when the
  // brush lays copies side by side.
  QPixmap tile(40, 40);
  tile.fill(Qt::white);
  QPainter painter(&tile);
  painter.fillRect(20, 0, 20, 20, QColor(0xC0, 0xC0, 0xC0));
  painter.fillRect(0, 20, 20, 20, QColor(0xC0, 0xC0, 0xC0));
  return QBrush(tile);
}

// Builds a push button that stands in for an action: the caption is copied once without its "&"
// ("&Back" gives "Back"), a click triggers the action, and the action's handler does the work.
QPushButton* NavButton(QWidget* parent, const char* name, QAction* action) {
  auto* button = new QPushButton(action->text().remove(QLatin1Char('&')), parent);
  button->setObjectName(name);
  button->setIcon(action->icon());
  // A click must not take the keyboard focus away from the list or tree the user is working in.
  button->setFocusPolicy(Qt::NoFocus);
  QObject::connect(button, &QPushButton::clicked, action, &QAction::trigger);
  // A QPushButton does not follow a QAction by itself, so the enabled state is copied whenever the
  // action reports a change. The button is the context object, which ends the connection when the
  // button is destroyed.
  QObject::connect(action, &QAction::changed, button, [button, action] { button->setEnabled(action->isEnabled()); });
  return button;
}

}  // namespace

TfrmBrowser::TfrmBrowser(IBrowserHost* host, QWidget* parent)
    // A window of its own so that it gets its own taskbar button.
    : QDialog(parent, Qt::Window), FHost(host),
      FPosition(std::make_unique<TBrowserPosition>(QString())),
      FAhead(std::make_unique<TPictureAhead>()) {
  setObjectName("frmBrowser");
  setWindowTitle(QStringLiteral("Pictavo Browser"));
  // The order matters: the layout's navigation buttons, the ribbon and the menus all take the
  // actions made here, and BuildMenus also needs the ribbon's panes and imgBrowser.
  BuildActions();
  BuildLayout();
  BuildRibbon();
  BuildMenus();

  tmrSlideShow = new QTimer(this);
  tmrSlideShow->setObjectName("tmrSlideShow");
  // 18 seconds a picture. Unlike tmrUpdate below, this timer is not started here.
  tmrSlideShow->setInterval(18000);
  BindGuarded(tmrSlideShow, kGuardTitle, [this] { tmrSlideShowTimer(); });
  tmrUpdate = new QTimer(this);
  tmrUpdate->setObjectName("tmrUpdate");
  tmrUpdate->setInterval(150);
  BindGuarded(tmrUpdate, kGuardTitle, [this] { tmrUpdateTimer(); });
  tmrUpdate->start();

  RootFolderTree(QStringLiteral("/"));
  FillDrives();
  sbar->showMessage(QStringLiteral("You can use the mouse wheel to navigate!"));
  // Runs the first refresh at once instead of leaving the window in its initial state until the
  // timer's first tick after 150 ms.
  tmrUpdateTimer();
  // The window opens maximized; this is the size it returns to when the user restores it.
  resize(1024, 700);
  setWindowState(Qt::WindowMaximized);
}

// Defined here and not in the header, because the unique_ptr members need the complete
// TPictureAhead to delete it and the header only declares that class.
TfrmBrowser::~TfrmBrowser() = default;

// The object name is the member's own name, so the two cannot drift apart.
#define BROWSER_ACTION(member, ...) {&TfrmBrowser::member, #member, __VA_ARGS__}

// Works from two tables: the first creates the actions and stores them in their members, the
// second binds each one to its handler. A new command needs a row in both, or its member stays
// null or its action does nothing.
void TfrmBrowser::BuildActions() {
  using SP = QStyle;
  static const TActionDef kActions[] = {
      BROWSER_ACTION(actNext, "Next", "Ctrl+N", SP::SP_ArrowRight),
      BROWSER_ACTION(actBack, "&Back", "Ctrl+B", SP::SP_ArrowLeft),
      BROWSER_ACTION(actBrowseNextFive, "Next Five", "Ctrl+Shift+N", SP::SP_MediaSeekForward),
      BROWSER_ACTION(actBrowseBackFive, "&Back Five", "Ctrl+Shift+B", SP::SP_MediaSeekBackward),
      BROWSER_ACTION(actNavFirst, "Go To First", "Ctrl+Home", SP::SP_MediaSkipBackward),
      BROWSER_ACTION(actNavLast, "Go To Last", "Ctrl+End", SP::SP_MediaSkipForward),
      BROWSER_ACTION(actFileClose, "&Close", "Ctrl+F4", SP::SP_DialogCloseButton),
      BROWSER_ACTION(actFavAdd, "Add Bookmark", "Alt+A", SP::SP_DialogYesButton),
      BROWSER_ACTION(actFavDelete, "Remove Bookmark", "Alt+Del", SP::SP_DialogNoButton),
      BROWSER_ACTION(actScratchAdd, "Add", "Ctrl+A", SP::SP_FileDialogNewFolder),
      BROWSER_ACTION(actScratchRemove, "Remove", "Ctrl+D", SP::SP_TrashIcon, true),
      BROWSER_ACTION(actScratchManager, "Manager", "", SP::SP_FileDialogDetailedView),
      BROWSER_ACTION(actOptionsResize, "Resize To Fit", "", SP::SP_TitleBarNormalButton, true),
      BROWSER_ACTION(actOptionsSlideShow, "Slide Show", "", SP::SP_MediaPlay, true),
      BROWSER_ACTION(actOptionsSetTimer, "Set Timer Interval", "", SP::SP_BrowserReload),
      BROWSER_ACTION(actWallCentered, "Set Current - Centered", "Ctrl+F6", SP::SP_DesktopIcon),
      BROWSER_ACTION(actWallTiled, "Set Current - Tiled", "Ctrl+F7", SP::SP_DesktopIcon),
      BROWSER_ACTION(actWallStretched, "Set Current - Stretched", "Ctrl+F8", SP::SP_DesktopIcon),
      BROWSER_ACTION(actWallBestFit, "Set Current - Best Fit", "Ctrl+F9", SP::SP_DesktopIcon),
      BROWSER_ACTION(actWallFill, "Set Current - Fill Screen", "Ctrl+F10", SP::SP_DesktopIcon),
      BROWSER_ACTION(actToolsFullScreen, "&View Fullscreen", "F11", SP::SP_TitleBarMaxButton),
      BROWSER_ACTION(actToolsExternalViewer, "Launch External Viewer", "Ctrl+Shift+O", SP::SP_DirOpenIcon),
      BROWSER_ACTION(actViewCollection, "Collection", "", SP::SP_FileDialogListView, true),
      BROWSER_ACTION(actViewFiles, "Files", "", SP::SP_DirIcon, true),
  };
#undef BROWSER_ACTION
  for (const TActionDef& def : kActions) {
    auto* action = new QAction(style()->standardIcon(def.icon), QString::fromLatin1(def.caption), this);
    action->setObjectName(def.name);
    // An empty text in the table means no shortcut; the test looks at its first character.
    if (*def.shortcut) action->setShortcut(QKeySequence(QString::fromLatin1(def.shortcut)));
    action->setShortcutContext(Qt::WindowShortcut);
    action->setCheckable(def.checkable);
    // Adding the action to the window itself keeps its shortcut working when no visible widget
    // carries it, as with the wallpaper commands, which sit only in menus.
    addAction(action);
    // Fills the member the row points to, for example actNext. Until this loop has run, the action
    // members are null.
    this->*def.member = action;
  }
  // Resize To Fit starts switched on. It is checked before the handlers are bound, so this does
  // not run actOptionsResizeExecute while the picture widgets do not exist yet.
  actOptionsResize->setChecked(true);

  // The array copies the action pointers, so it can only be built after the loop above has set
  // them. The five wallpaper commands share one handler and differ in the style number they pass.
  const std::pair<QAction*, std::function<void()>> handlers[] = {
      {actNext, [this] { btnNextClick(); }},
      {actBack, [this] { btnBackClick(); }},
      {actBrowseNextFive, [this] { actBrowseNextFiveExecute(); }},
      {actBrowseBackFive, [this] { actBrowseBackFiveExecute(); }},
      {actNavFirst, [this] { actNavFirstExecute(); }},
      {actNavLast, [this] { actNavLastExecute(); }},
      {actFileClose, [this] { close(); }},
      {actFavAdd, [this] { btnFavAddClick(); }},
      {actFavDelete, [this] { btnFavDeleteClick(); }},
      {actScratchAdd, [this] { actScratchAddExecute(); }},
      {actScratchRemove, [this] { actScratchRemoveExecute(); }},
      {actScratchManager, [this] { actScratchManagerExecute(); }},
      {actOptionsResize, [this] { actOptionsResizeExecute(); }},
      {actOptionsSlideShow, [this] { actOptionsSlideShowExecute(); }},
      {actOptionsSetTimer, [this] { actOptionsSetTimerExecute(); }},
      {actWallCentered, [this] { actWallCenteredExecute(0); }},
      {actWallTiled, [this] { actWallCenteredExecute(1); }},
      {actWallStretched, [this] { actWallCenteredExecute(2); }},
      {actWallBestFit, [this] { actWallCenteredExecute(6); }},
      {actWallFill, [this] { actWallCenteredExecute(10); }},
      {actToolsFullScreen, [this] { actToolsFullScreenExecute(); }},
      {actToolsExternalViewer, [this] { actToolsExternalViewerExecute(); }},
      {actViewCollection, [this] { SelectPage(0); }},
      {actViewFiles, [this] { SelectPage(1); }},
  };
  for (const auto& [action, handler] : handlers) BindGuarded(action, kGuardTitle, handler);
  const bool scratch = FHost != nullptr;
  // Without a host there is no scratch pad to work on. The && below also keeps HasScratchManager
  // from being called through a null pointer.
  actScratchAdd->setEnabled(scratch);
  actScratchRemove->setEnabled(scratch);
  actScratchManager->setEnabled(scratch && FHost->HasScratchManager());
}

void TfrmBrowser::BuildLayout() {
  spkBrowser = new TRibbon(this);
  spkBrowser->setObjectName("spkBrowser");

  // The left panel: the source list and the folder page.
  Panel2 = new QWidget(this);
  Panel2->setObjectName("Panel2");
  nbBrowser = new QStackedWidget(Panel2);
  nbBrowser->setObjectName("nbBrowser");
  pgCollectionBrowser = new QWidget(nbBrowser);
  pgCollectionBrowser->setObjectName("pgCollectionBrowser");
  lbSections = new QListWidget(pgCollectionBrowser);
  lbSections->setObjectName("lbSections");
  // A view does not take ownership of its delegate, so the list is given as the parent that
  // deletes it. The same holds for lbContents below.
  lbSections->setItemDelegate(new TBrowserListDelegate(TBrowserListDelegate::Sources, lbSections));
  auto* collectionLayout = new QVBoxLayout(pgCollectionBrowser);
  collectionLayout->setContentsMargins(0, 0, 0, 0);
  collectionLayout->addWidget(lbSections);
  // A source is loaded when it is chosen by the keys as well as by the mouse. The row a mouse
  // press moves to is loaded as the selection moves; the click that ends the press then loads
  // only a row that was selected already, which it reloads.
  connect(lbSections, &QListWidget::currentRowChanged, this, [this] {
    // Moves by the keys or from code set the flag too, although no click follows them to clear it.
    FSourceChosenByPress = true;
    RunGuarded(kGuardTitle, [this] { lbSectionsClick(); });
  });
  connect(lbSections, &QListWidget::itemClicked, this, [this] {
    // Reads and clears the flag in one step. With row 1 current, a click on row 3 loads it through
    // the row change and stops here; a second click on row 3 finds the flag false and reloads it.
    if (std::exchange(FSourceChosenByPress, false)) return;
    RunGuarded(kGuardTitle, [this] { lbSectionsClick(); });
  });
  // The mouse events of an item view arrive at its viewport, so a filter on the list itself would
  // miss the presses.
  lbSections->viewport()->installEventFilter(this);

  pgFile = new QWidget(nbBrowser);
  pgFile->setObjectName("pgFile");
  cboDrives = new QComboBox(pgFile);
  cboDrives->setObjectName("cboDrives");
  // The activated signal comes only from a choice by the user, so filling the box or resetting its
  // index in FillDrives does not run the handler. It also comes when the same drive is picked
  // again.
  connect(cboDrives, &QComboBox::activated, this,
          [this] { RunGuarded(kGuardTitle, [this] { cboDrivesChange(); }); });
  tvFolders = new QTreeView(pgFile);
  tvFolders->setObjectName("tvFolders");
  // The tree view does not own its model either; the parent given here deletes it.
  FFolderModel = new QFileSystemModel(tvFolders);
  FFolderModel->setObjectName("FFolderModel");
  // Folders only, hidden ones included; the pictures of a folder are not listed in the tree.
  FFolderModel->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Hidden);
  FFolderModel->setReadOnly(true);
  FFolderModel->setRootPath(QStringLiteral("/"));
  tvFolders->setModel(FFolderModel);
  // Column 0, the name, stays visible; the file details in the columns after it are hidden.
  for (int column = 1; column < FFolderModel->columnCount(); ++column) tvFolders->hideColumn(column);
  tvFolders->header()->hide();
  tvFolders->setEditTriggers(QAbstractItemView::NoEditTriggers);
  connect(tvFolders, &QTreeView::clicked, this,
          [this] { RunGuarded(kGuardTitle, [this] { ListFolder(); }); });
  auto* fileLayout = new QVBoxLayout(pgFile);
  fileLayout->setContentsMargins(0, 0, 0, 0);
  fileLayout->addWidget(cboDrives);
  fileLayout->addWidget(tvFolders);
  // The order of these two calls numbers the pages: 0 is the collection and 1 the folders,
  // matching what the two view commands pass to SelectPage.
  nbBrowser->addWidget(pgCollectionBrowser);
  nbBrowser->addWidget(pgFile);
  auto* leftLayout = new QVBoxLayout(Panel2);
  leftLayout->setContentsMargins(0, 0, 0, 0);
  leftLayout->addWidget(nbBrowser);

  lbContents = new QListWidget(this);
  lbContents->setObjectName("lbContents");
  lbContents->setItemDelegate(new TBrowserListDelegate(TBrowserListDelegate::Pictures, lbContents));
  // The list is a child of the window but is placed in no layout, so unless hidden it would appear
  // over the other widgets at the top left corner.
  lbContents->hide();
  lbContents->setEnabled(false);

  // The picture panel: the picture on its checkerboard, the navigation bar below.
  pnlBrowser = new QWidget(this);
  pnlBrowser->setObjectName("pnlBrowser");
  ScrollBox1 = new QScrollArea(pnlBrowser);
  ScrollBox1->setObjectName("ScrollBox1");
  ScrollBox1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  QPalette board = ScrollBox1->viewport()->palette();
  board.setBrush(QPalette::Window, Checkerboard());
  ScrollBox1->viewport()->setPalette(board);
  // The viewport paints the checkerboard set as its Window brush only when it fills its own
  // background.
  ScrollBox1->viewport()->setAutoFillBackground(true);
  // Created without a parent because setWidget below hands it to the scroll area, which then owns
  // it.
  imgBrowser = new TFitImage;
  imgBrowser->setObjectName("imgBrowser");
  imgBrowser->setContextMenuPolicy(Qt::CustomContextMenu);
  ScrollBox1->setWidget(imgBrowser);
  ScrollBox1->setWidgetResizable(true);
  connect(imgBrowser, &TFitImage::DoubleClicked, this,
          [this] { RunGuarded(kGuardTitle, [this] { actToolsFullScreenExecute(); }); });
  // The filter sits on all three so that the wheel is caught over the picture, over the board
  // around it and over the rest of the panel. The casts give the braced list a single element
  // type.
  for (QObject* wheel : {static_cast<QObject*>(pnlBrowser), static_cast<QObject*>(ScrollBox1->viewport()),
                         static_cast<QObject*>(imgBrowser)})
    wheel->installEventFilter(this);

  pnlNavPanel = new QWidget(pnlBrowser);
  pnlNavPanel->setObjectName("pnlNavPanel");
  stFilename = new TFitLabel(pnlNavPanel);
  stFilename->setObjectName("stFilename");
  stFilename->setAlignment(Qt::AlignCenter);
  stFilename->setFrameShape(QFrame::Box);
  stFilename->setAutoFillBackground(true);
  QPalette caption = stFilename->palette();
  caption.setColor(QPalette::Window, Qt::white);
  caption.setColor(QPalette::WindowText, QColor(0x00, 0x00, 0x80));
  stFilename->setPalette(caption);
  QFont font = stFilename->font();
  font.setPixelSize(24);
  stFilename->setFont(font);
  stFilename->setMinimumWidth(100);
  // Ignoring the width hint keeps a long file name from widening the window. The label takes the
  // space the buttons leave, never less than the 100 pixels set above.
  stFilename->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  pbar = new QProgressBar(pnlNavPanel);
  pbar->setObjectName("pbar");
  pbar->setTextVisible(false);
  pbar->setMaximumHeight(8);
  // A range of its own from the start: an empty range is the busy animation.
  pbar->setRange(0, 1);
  pbar->setValue(0);
  // Has no parent yet; navLayout takes the row over in addLayout below.
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(NavButton(pnlNavPanel, "btnNavBack", actBack));
  buttons->addWidget(NavButton(pnlNavPanel, "btnNavBackFive", actBrowseBackFive));
  buttons->addWidget(stFilename, 1);
  buttons->addWidget(NavButton(pnlNavPanel, "btnNavForward5", actBrowseNextFive));
  // Despite its object name this is the forward button: it triggers actNext.
  buttons->addWidget(NavButton(pnlNavPanel, "btnNavBack1", actNext));
  auto* navLayout = new QVBoxLayout(pnlNavPanel);
  navLayout->setContentsMargins(2, 2, 2, 2);
  navLayout->addLayout(buttons);
  navLayout->addWidget(pbar);
  auto* pictureLayout = new QVBoxLayout(pnlBrowser);
  pictureLayout->setContentsMargins(0, 0, 0, 0);
  pictureLayout->addWidget(ScrollBox1, 1);
  pictureLayout->addWidget(pnlNavPanel);

  Splitter1 = new QSplitter(Qt::Horizontal, this);
  Splitter1->setObjectName("Splitter1");
  Splitter1->addWidget(Panel2);
  Splitter1->addWidget(pnlBrowser);
  // Only the picture panel, index 1, has a stretch factor, so it takes the extra room when the
  // window grows and the left panel keeps its width.
  Splitter1->setStretchFactor(1, 1);
  Splitter1->setSizes({240, 800});

  sbar = new QStatusBar(this);
  sbar->setObjectName("sbar");
  sbar->setSizeGripEnabled(false);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(spkBrowser);
  layout->addWidget(Splitter1, 1);
  layout->addWidget(sbar);
}

void TfrmBrowser::BuildRibbon() {
  const int tab = spkBrowser->AddTab(QStringLiteral("General"));
  // The row order is relied on: panes are addressed by their position counted from 0, and the
  // lookup of pane 2 after the loop must find Bookmarks.
  const struct {
    const char* caption;
    std::vector<QAction*> large, small;
  } panes[] = {
      {"Form", {actFileClose}, {}},
      {"Navigation", {actNavFirst, actBack, actNext, actNavLast}, {actBrowseBackFive, actBrowseNextFive}},
      {"Bookmarks", {actFavAdd, actFavDelete}, {}},
      {"Scratch Pad", {actScratchAdd}, {actScratchRemove, actScratchManager}},
      {"Options", {actOptionsResize, actOptionsSlideShow}, {actOptionsSetTimer}},
      {"Current Image", {}, {actToolsFullScreen, actToolsExternalViewer}},
      {"View", {actViewCollection, actViewFiles}, {}},
  };
  for (const auto& pane : panes) {
    const int at = spkBrowser->AddPane(tab, QString::fromLatin1(pane.caption));
    for (QAction* action : pane.large) spkBrowser->AddLargeButton(tab, at, action);
    for (QAction* action : pane.small) spkBrowser->AddSmallButton(tab, at, action);
  }
  pneBookmarks = spkBrowser->Pane(tab, 2);
  pneBookmarks->setObjectName("pneBookmarks");
}

void TfrmBrowser::BuildMenus() {
  // Both wallpaper menus get the same action objects, so handlers, shortcuts and enabled states
  // are shared and need no syncing.
  const auto addWallpaperCommands = [this](QMenu* menu) {
    menu->addActions({actWallCentered, actWallTiled, actWallStretched});
    menu->addSeparator();
    menu->addActions({actWallBestFit, actWallFill});
  };
  popSetAsWallpaper = new QMenu(QStringLiteral("Set As Wallpaper"), this);
  popSetAsWallpaper->setObjectName("popSetAsWallpaper");
  addWallpaperCommands(popSetAsWallpaper);

  // The "Wallpaper" button only drops its menu down. The action carries the menu too, so that
  // where the pane folds into a menu the item opens the wallpaper commands instead of doing
  // nothing.
  auto* wallpaper = new QAction(style()->standardIcon(QStyle::SP_DesktopIcon), QStringLiteral("Wallpaper"), this);
  wallpaper->setObjectName("mnuWallpaper");
  wallpaper->setMenu(popSetAsWallpaper);
  // These positions repeat the table in BuildRibbon: the first tab and its sixth pane, "Current
  // Image". A pane inserted before that one means changing the 5 here.
  const int tab = 0, currentImage = 5;
  QToolButton* button = spkBrowser->AddLargeButton(tab, currentImage, wallpaper, popSetAsWallpaper,
                                                   QToolButton::InstantPopup);
  button->setObjectName("btnWallpaper");

  popImage = new QMenu(this);
  popImage->setObjectName("popImage");
  popImage->addActions({actOptionsResize, actToolsFullScreen, actToolsExternalViewer});
  // A sub-menu of its own: popSetAsWallpaper now answers to the "Wallpaper" button's action,
  // whose caption it would show here.
  QMenu* setAsWallpaper = popImage->addMenu(QStringLiteral("Set As Wallpaper"));
  setAsWallpaper->setObjectName("mnuSetAsWallpaper");
  addWallpaperCommands(setAsWallpaper);
  // The signal is sent only because BuildLayout gave the picture the custom context menu policy.
  // Its point is relative to the picture, while popup expects screen coordinates.
  connect(imgBrowser, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { popImage->popup(imgBrowser->mapToGlobal(at)); });
}

void TfrmBrowser::FillDrives() {
  QStringList drives;
  ListDrives(drives);
  cboDrives->addItems(drives);
  // Adding items to an empty box selects the first one; clearing that shows no drive until one is
  // chosen.
  cboDrives->setCurrentIndex(-1);
}

QString TfrmBrowser::MessageTitle() const {
  return FHost ? FHost->MessageTitle() : kGuardTitle;
}

// Reads the list widget directly, so after the browser has closed it can be asked only while the
// dialog object still exists.
QString TfrmBrowser::ChosenSource() const {
  const QListWidgetItem* chosen = lbSections->currentItem();
  return chosen ? chosen->text() : QString();
}
