// The main menu, the drop-down menus and the ribbon of the catalogue window, each built from a
// table of action names, so every command sits where the table puts it and nowhere else.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>

#include <vector>

#include "catalogue/actions.h"
#include "catalogue/mainwindow.h"
#include "widgets/ribbon.h"

namespace {

// Menu tables: an action name, "-" a separator, ">Title" opens a sub-menu and "<" closes it.
// A leading "?" marks an item only the programs with the list import in their menus carry.
using MenuTable = std::vector<const char*>;

// The reports in the order of their drop-down: the checks of the files, then the charts.
const MenuTable kReportsMenu = {"actReportsMissingWrong", "actReportsMissingReport", "-",
                                "actReportSectionCount", "actReportSectionSizeBytes"};

// Pairs of menu-bar title and item table; the bar shows them in this order, and "&" marks the
// mnemonic letter. Nesting follows the markers: in "&File", ">New" opens a sub-menu that takes the
// next two commands, "<" closes it, and "actFileOpen" lands in File itself. kReportsMenu is copied
// in while the file's constants are initialised, which happens in order of definition, so it has
// to stay above this table.
const std::vector<std::pair<const char*, MenuTable>> kMainMenu = {
    {"&File",
     {">New", "actFileExternalNew", "actFileNewWizard", "<", "actFileOpen", "actFileSave",
      "actFileSaveAs", "-", "actFileProperties", "actFileEditTagCloud", "-", ">Export",
      "actFileExportToZIP", "actFileExportArchive", "actFileExportHTML", "<", "-",
      "actApplicationExit"}},
    {"&Section",
     {">Add", "actSectionAdd", "actSectionAddDirAsSection", "actSectionAddRoot",
      "actSectionAddRootRecurse", "actSectionAddFromQVList", "<", "actSectionEdit",
      "actSectionDelete", "actSectionRename", "actSectionProperties", "actSectionToggleFav", "-",
      "actSectionMoveUp", "actSectionMoveDown", "actSectionSort", "-", "actSectionRescan",
      "actSectionScan"}},
    {"&Content",
     {">Add", "actContentAdd", "actContentAddDirectory", "?-", "?actContentImportFromQVList", "<",
      "actContentEdit", "actContentSetFields", "actContentSetTags", "actContentSetStyle",
      "actContentClearStyle", "actContentFav", "actContentScanProperties", "actContentSetCaption",
      "-", "actContentCopyFilename", "actContentCopyTo", "actContentMoveTo",
      "actContentRenameTo", "actContentZipTo", "actContentSaveAsQVList", "-", "actContentDelete",
      "actContentClear", "actContentCheckExists", "-", "actSelectAll", "actSelectNone",
      "actSelectInvert"}},
    {"Scratch &Pad",
     {"actScratchPadAddTo", "actScratchPadRemove", "actScratchPadClear", "-",
      "actScratchPadAssignToContent", "actScratchPadCopyTo", "actScratchPadZipFiles", "-",
      "actScratchPadLoadInto", "actScratchPadSaveTo", "-", "actScratchPadManager"}},
    {"Fa&vorites", {"actFavAdd", "actFavDelete", "actFavManager"}},
    {"&Reports", kReportsMenu},
    {"&Tools",
     {"actViewBrowser", "actFilterRefresh", "-", "actApplicationTags", "actToolsFeaturedManager",
      "actToolsKeywordsManager", "actToolsPublisherManager", "-", "actFileExtract",
      "actToolsViewBlackBox", "actToolsScanForFiles", "-", "actStop"}},
    {"&Options",
     {"actApplicationSettings", "actSettingsBackUpDir", "-", "actSettingsToggleProject",
      "actSettingsToggleQEdit", "actSettingsToggleQFind", "-", "actSettingsToggleRelative",
      "actSettingsTogglePreview", "actSettingsToggleAutoFilter", "actSettingsLoadForFilter", "-",
      "actScanAutoCaption", "actScanAutoFeatured", "actScanAutoTag", "actScanProperties"}},
    {"&Help", {"actHelpContents", "actHelpAbout"}},
};

// Pop-up menus of the trees and views, and the drop-downs of ribbon buttons.
const MenuTable kSectionAddMenu = {"actSectionAdd", "actSectionAddDirAsSection",
                                   "actSectionAddRoot", "actSectionAddRootRecurse", "?-",
                                   "?actSectionAddFromQVList"};
const MenuTable kContentAddMenu = {"actContentAdd", "actContentAddDirectory", "-",
                                   "actContentImportFromQVList"};
const MenuTable kToolsMenu = {"actContentImportFromQVList", "actContentSaveAsQVList", "-",
                              "actContentCopyTo", "actContentMoveTo", "actContentRenameTo",
                              "actContentZipTo", "-", "actContentSetCaption",
                              "actContentScanProperties"};
// The Export sub-menu of kMainMenu spells out the same three commands separately, so a new export
// command has to be added in both places.
const MenuTable kExportMenu = {"actFileExportToZIP", "actFileExportArchive", "actFileExportHTML"};
// Holds the same items as the "Scratch &Pad" entry of kMainMenu, but as its own copy; unlike
// kReportsMenu it is not shared, so a change here does not reach the menu bar.
const MenuTable kScratchPadMenu = {
    "actScratchPadAddTo", "actScratchPadRemove", "actScratchPadClear", "-",
    "actScratchPadAssignToContent", "actScratchPadCopyTo", "actScratchPadZipFiles", "-",
    "actScratchPadLoadInto", "actScratchPadSaveTo", "-", "actScratchPadManager"};
// The closing separator divides these fixed commands from anything appended to the menu later.
// QMenu by default hides a separator with nothing after it, so it does not show while the menu
// holds just these three.
const MenuTable kFavsMenu = {"actFavAdd", "actFavDelete", "actFavManager", "-"};

// The small tool bars above the section tree and the entry views.
const MenuTable kSectionsToolBar = {"actSectionAdd", "actSectionDelete", "actSectionRename",
                                    "actSectionProperties", "actSectionToggleFav", "-",
                                    "actSectionMoveUp", "actSectionMoveDown", "actSectionSort"};
// The separator after the import command carries no "?" because it is needed either way: it also
// parts the two add commands from the edit commands when the import is left out.
const MenuTable kContentsToolBar = {"actContentAdd", "actContentAddDirectory",
                                    "?actContentImportFromQVList", "-", "actContentEdit",
                                    "actContentSetTags", "actContentFav", "-", "actContentDelete",
                                    "actSelectAll", "actSelectNone", "actSelectInvert"};

// The ribbon: tabs of panes of buttons. A button names its action, or "@" and a drop-down menu
// for a button that only opens that menu; `large` buttons show their icon above the text.
struct RibbonButton {
  // May start with "?", with the same meaning as in the menu tables, and after that with "@".
  // BuildRibbon strips the "?" before it tests for "@". The text behind "@" is not used for any
  // lookup; the menu comes from dropDown.
  const char* action;
  bool large;
  // Must match a name passed to PopupMenu in BuildMenus. An "@" button cannot do without it,
  // because its action is taken from this menu.
  const char* dropDown;  // object name of the menu on the button's arrow, or nullptr
};
struct RibbonPane {
  const char* caption;
  std::vector<RibbonButton> buttons;
};
struct RibbonTab {
  const char* caption;
  std::vector<RibbonPane> panes;
};

// Tabs, panes and buttons are added in table order. For example, {"actFileOpen", true, "popMRU"}
// under Home gives a large button that runs the command when clicked and opens popMRU from its
// arrow, while {"@popExport", false, "popExport"} gives a small one that just opens the export
// menu.
const std::vector<RibbonTab> kRibbon = {
    {"Home",
     {{"File",
       {{"actFileExternalNew", true, nullptr},
        {"actFileOpen", true, "popMRU"},
        {"actFileSave", true, nullptr},
        {"actFileSaveAs", false, nullptr},
        {"actFileProperties", false, nullptr},
        {"@popExport", false, "popExport"}}},
      {"Favorites",
       {{"@popFavs", true, "popFavs"}, {"actFavManager", true, "popFavs"}}},
      {"Section",
       {{"actSectionAdd", true, "popSectionAdd"},
        {"actSectionDelete", false, nullptr},
        {"actSectionRename", false, nullptr},
        {"actSectionProperties", false, nullptr}}},
      {"Content",
       {{"actContentAdd", true, "popContentAdd"},
        {"actContentEdit", false, nullptr},
        {"actContentDelete", false, nullptr},
        {"actContentSetTags", false, nullptr}}},
      {"Tools",
       {{"@popScratchPadDropDown", true, "popScratchPadDropDown"},
        {"actViewBrowser", true, nullptr},
        {"actStop", true, nullptr}}}}},
    {"Project",
     {{"File",
       {{"actFileNew", true, nullptr},
        {"actFileNewWizard", false, nullptr},
        {"actFileOpen", false, nullptr},
        {"actFileSave", false, nullptr},
        {"actFileSaveAs", false, nullptr},
        {"@popExport", false, "popExport"},
        {"actFileExportArchive", false, nullptr},
        {"actFileExtract", false, nullptr}}},
      {"Collection",
       {{"actFileProperties", true, nullptr},
        {"actFileEditTagCloud", false, nullptr},
        {"actApplicationTags", false, nullptr}}}}},
    {"Sections",
     {{"Add",
       {{"actSectionAdd", true, nullptr},
        {"actSectionAddDirAsSection", false, nullptr},
        {"actSectionAddRoot", false, nullptr},
        {"actSectionAddRootRecurse", false, nullptr},
        {"?actSectionAddFromQVList", false, nullptr}}},
      {"Edit",
       {{"actSectionRename", false, nullptr},
        {"actSectionProperties", false, nullptr},
        {"actSectionToggleFav", false, nullptr},
        {"actSectionDelete", false, nullptr}}},
      {"Order",
       {{"actSectionMoveUp", false, nullptr},
        {"actSectionMoveDown", false, nullptr},
        {"actSectionSort", false, nullptr}}},
      {"Scan",
       {{"actSectionRescan", false, nullptr}, {"actSectionScan", false, nullptr}}}}},
    {"Content",
     {{"Add",
       {{"actContentAdd", true, nullptr},
        {"actContentAddDirectory", false, nullptr},
        {"actContentImportFromQVList", false, nullptr},
        {"actContentCheckExists", false, nullptr}}},
      {"Edit",
       {{"actContentEdit", true, nullptr},
        {"actContentSetFields", false, nullptr},
        {"actContentSetTags", false, nullptr},
        {"actContentSetCaption", false, nullptr},
        {"actContentSetStyle", false, nullptr},
        {"actContentClearStyle", false, nullptr},
        {"actContentFav", false, nullptr},
        {"actContentScanProperties", false, nullptr}}},
      {"Files",
       {{"actContentCopyFilename", false, nullptr},
        {"actContentCopyTo", false, nullptr},
        {"actContentMoveTo", false, nullptr},
        {"actContentRenameTo", false, nullptr},
        {"actContentZipTo", false, nullptr},
        {"actContentSaveAsQVList", false, nullptr}}},
      {"Remove",
       {{"actContentDelete", false, nullptr}, {"actContentClear", false, nullptr}}},
      {"Select",
       {{"actSelectAll", false, nullptr},
        {"actSelectNone", false, nullptr},
        {"actSelectInvert", false, nullptr}}}}},
    {"Tools",
     {{"Archive",
       {{"@popExport", true, "popExport"},
        {"actFileExportArchive", false, nullptr},
        {"actFileExtract", false, nullptr}}},
      {"Reports", {{"@popReports", true, "popReports"}}}}},
    {"View",
     {{"Panes",
       {{"actSettingsToggleProject", false, nullptr},
        {"actSettingsToggleQEdit", false, nullptr},
        {"actSettingsToggleQFind", false, nullptr}}},
      {"Options",
       {{"actApplicationSettings", true, nullptr},
        {"actSettingsToggleRelative", false, nullptr},
        {"actSettingsTogglePreview", false, nullptr},
        {"actSettingsToggleAutoFilter", false, nullptr},
        {"actSettingsBackUpDir", false, nullptr}}},
      {"Scanning",
       {{"actScanAutoCaption", false, nullptr},
        {"actScanAutoFeatured", false, nullptr},
        {"actScanAutoTag", false, nullptr},
        {"actScanProperties", false, nullptr}}},
      {"Lists",
       {{"actToolsFeaturedManager", false, nullptr},
        {"actToolsKeywordsManager", false, nullptr},
        {"actToolsPublisherManager", false, nullptr},
        {"actToolsViewBlackBox", false, nullptr}}},
      {"Application",
       {{"actFilterRefresh", false, nullptr},
        {"actHelpAbout", false, nullptr},
        {"actApplicationExit", true, nullptr}}}}},
};

// Walks the table once, keeping the open menus on a stack whose bottom is the target. The target
// can be a menu or a tool bar, since adding an action is a QWidget operation. The ">" and "<"
// markers must balance: an extra "<" would take the target itself off the stack, and a missing one
// would leave the remaining items inside the sub-menu.
void Fill(QWidget* target, const MenuTable& table, const TfrmMain& form) {
  std::vector<QWidget*> stack{target};
  for (const char* raw : table) {
    QString item = QString::fromLatin1(raw);
    if (item.startsWith(QLatin1Char('?'))) {
      // Skips this one item and nothing more, so "?" in front of a ">" would drop the opening but
      // not the contents or the closing "<". A separator that belongs to an optional command needs
      // its own "?", as in "?-".
      if (!form.variant().ListImportMenuItems) continue;
      item.remove(0, 1);
    }
    // Read afresh for each item, because the previous one may have opened or closed a sub-menu.
    QWidget* current = stack.back();
    if (item == QLatin1String("-")) {
      // Separators are created anew for each place and owned by the menu or tool bar they stand
      // in, unlike the commands, which are looked up.
      auto* separator = new QAction(current);
      separator->setSeparator(true);
      current->addAction(separator);
    } else if (item.startsWith(QLatin1Char('>'))) {
      auto* sub = new QMenu(item.mid(1), current);
      // Having the enclosing menu as parent settles ownership but does not show the sub-menu; its
      // menuAction is what puts it among the items.
      current->addAction(sub->menuAction());
      stack.push_back(sub);
    } else if (item == QLatin1String("<")) {
      stack.pop_back();
    } else if (QAction* act = form.action(item)) {
      // Adding does not transfer ownership, so one QAction can stand in several menus and tool
      // bars, and a change to its text, icon, enabled or checked state shows in all of them.
      current->addAction(act);
    } else {
      // An unknown name costs only its own item; the rest of the table is still built. The raw
      // text is printed so that it can be searched for in the tables, "?" included.
      qWarning("menu table names an unknown command: %s", raw);
    }
  }
}

// The owner as parent and the object name together let findChild on the window reach the menu,
// which is how BuildRibbon resolves the dropDown names. An empty table gives an empty menu.
QMenu* PopupMenu(QWidget* owner, const char* name, const MenuTable& table, const TfrmMain& form) {
  auto* menu = new QMenu(owner);
  menu->setObjectName(QString::fromLatin1(name));
  Fill(menu, table, form);
  return menu;
}

}  // namespace

// Needs the ribbon from BuildControls and the pop-up menus from BuildMenus. Titles and icons are
// set on the menus because an "@" button is given the menu's own menuAction, which carries both.
void TfrmMain::BuildRibbon() {
  // The menus a button only opens show their title on the button.
  popFavs->setTitle(QStringLiteral("Quick"));
  popScratchPadDropDown->setTitle(QStringLiteral("Scatch Pad"));
  popReports->setTitle(QStringLiteral("Reports"));
  // This menu has no member of its own and is found by name, so it must already exist as a
  // descendant of the window.
  auto* popExport = findChild<QMenu*>(QStringLiteral("popExport"));
  popExport->setTitle(QStringLiteral("Export"));
  QStyle* look = style();
  popExport->setIcon(look->standardIcon(QStyle::SP_DialogSaveButton));
  popFavs->setIcon(look->standardIcon(QStyle::SP_DirHomeIcon));
  popScratchPadDropDown->setIcon(look->standardIcon(QStyle::SP_FileDialogListView));
  popReports->setIcon(look->standardIcon(QStyle::SP_FileDialogInfoView));
  for (const RibbonTab& tab : kRibbon) {
    const int t = ribbon->AddTab(QString::fromLatin1(tab.caption));
    for (const RibbonPane& pane : tab.panes) {
      const int p = ribbon->AddPane(t, QString::fromLatin1(pane.caption));
      for (const RibbonButton& button : pane.buttons) {
        QString name = QString::fromLatin1(button.action);
        if (name.startsWith(QLatin1Char('?'))) {
          if (!FVariant.ListImportMenuItems) continue;
          name.remove(0, 1);
        }
        // Several buttons may name the same menu, as popExport and popFavs show; they then share
        // one QMenu, not copies.
        QMenu* dropDown =
            button.dropDown ? findChild<QMenu*>(QString::fromLatin1(button.dropDown)) : nullptr;
        QAction* act = nullptr;
        // With MenuButtonPopup a click runs the command and the arrow beside it opens the menu.
        auto mode = QToolButton::MenuButtonPopup;
        if (name.startsWith(QLatin1Char('@'))) {
          act = dropDown->menuAction();
          // The menu's action has no command behind it, so the whole button opens the menu at
          // once.
          mode = QToolButton::InstantPopup;
        } else {
          act = action(name);
        }
        if (!act) qWarning("ribbon table names an unknown command: %s", button.action);
        if (button.large)
          ribbon->AddLargeButton(t, p, act, dropDown, mode);
        else
          ribbon->AddSmallButton(t, p, act, dropDown, mode);
      }
    }
  }
  ribbon->SetActiveTab(0);
}

// Runs after BuildControls, which creates the ribbon and the three tool bars filled here, and
// after the commands that action() looks up have been made.
void TfrmMain::BuildMenus() {
  QMenuBar* bar = menuBar();
  bar->setObjectName(QStringLiteral("mnuMain"));
  for (const auto& [title, table] : kMainMenu) {
    QMenu* menu = bar->addMenu(QString::fromLatin1(title));
    Fill(menu, table, *this);
  }

  // Starts with no items; it must exist by now all the same, since the ribbon's Open button on the
  // Home tab takes it as its drop-down.
  popMRU = PopupMenu(this, "popMRU", {}, *this);
  popFavs = PopupMenu(this, "popFavs", kFavsMenu, *this);
  popScratchPadDropDown = PopupMenu(this, "popScratchPadDropDown", kScratchPadMenu, *this);
  popSectionAdd = PopupMenu(this, "popSectionAdd", kSectionAddMenu, *this);
  popContentAdd = PopupMenu(this, "popContentAdd", kContentAddMenu, *this);
  popTools = PopupMenu(this, "popTools", kToolsMenu, *this);
  popReports = PopupMenu(this, "popReports", kReportsMenu, *this);
  // The returned pointer is not kept: the window owns the menu, and BuildRibbon finds it by its
  // name.
  PopupMenu(this, "popExport", kExportMenu, *this);

  // Has to follow the PopupMenu calls above, because it uses the menu members and looks up the
  // drop-downs by object name.
  BuildRibbon();

  for (QToolBar* bar : {tbSections, tbContents, tbFilterSearch})
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  Fill(tbSections, kSectionsToolBar, *this);
  Fill(tbContents, kContentsToolBar, *this);
  // A single command needs no table, so it is added directly, without the unknown-name check that
  // Fill makes.
  tbFilterSearch->addAction(action(QStringLiteral("actFilterRefresh")));
}
