#include "catalogue/actions.h"

#include <QAction>
#include <QApplication>
#include <QStyle>
#include <QKeySequence>

#include <utility>

#include "collection/variant.h"

namespace {

// name, category, caption, hint, shortcut, checkable, hidden
constexpr TActionDef kActions[] = {
    // File
    {"actFileNew", "File", "New", "", "", false, false},
    {"actFileExternalNew", "File", "New", "Create New Collection File", "Ctrl+N", false, false},
    {"actFileNewWizard", "File", "New with Wizard", "", "Ctrl+Alt+N", false, false},
    {"actFileOpen", "File", "Open", "Open Collection File from Disk", "Ctrl+O", false, false},
    {"actFileSave", "File", "Save", "Save Current Collection to Disk", "Ctrl+S", false, false},
    {"actFileSaveAs", "File", "Save As...", "Save Current Collection As...", "F12", false, false},
    {"actFileProperties", "File", "Properties", "Set Collection Properties", "F5", false, false},
    {"actFileEditTagCloud", "File", "Edit Tag Cloud", "", "", false, false},
    {"actFileExportToZIP", "File", "Export to ZIP File (Images Only)", "", "", false, false},
    {"actFileExportArchive", "File", "Create Archive", "", "", false, false},
    {"actFileExtract", "File", "Extract Collection Archive",
     "Extract an Image Collection Archive File", "", false, false},
    {"actFileExportHTML", "File", "Create HTML File", "", "", false, false},
    // Section
    {"actSectionAdd", "Section", "Add", "Add A Section", "Ctrl+Shift+A", false, false},
    {"actSectionDelete", "Section", "Delete", "Delete a Section (No undo)", "Ctrl+Alt+Del", false,
     false},
    {"actSectionEdit", "Section", "Edit", "Edit a Section", "", false, false},
    {"actSectionRename", "Section", "Rename Section", "", "F2", false, false},
    {"actSectionProperties", "Section", "Section Properties", "", "Ctrl+F5", false, false},
    {"actSectionMoveUp", "Section", "Move Section - Up", "", "Ctrl+Alt+Up", false, false},
    {"actSectionMoveDown", "Section", "Move Section - Down", "", "Ctrl+Alt+Down", false, false},
    {"actSectionSort", "Section", "Sort Sections", "Sort section names alphabetically", "", false,
     false},
    {"actSectionToggleFav", "Section", "Toggle Favorite", "", "", false, false},
    {"actSectionAddDirAsSection", "Section", "Add Directory As Section", "", "", false, false},
    {"actSectionAddRoot", "Section", "Add Directory Tree As Sections", "", "", false, false},
    {"actSectionAddRootRecurse", "Section",
     "Add Sections from Directory Root, Top Level Section Names, Recursive", "", "", false, false},
    {"actSectionAddFromQVList", "Section", "Add from QVList File", "Add Section from \".qvList\"",
     "Ctrl+Alt+A", false, false},
    {"actSectionRescan", "Section", "Rescan Section",
     "Rescans current section, refreshing properties from the existing entries, removing missing "
     "can be slow",
     "Ctrl+Shift+Alt+F5", false, false},
    {"actSectionScan", "Section", "&Scan for New Files", "", "Alt+F6", false, false},
    // Content
    {"actContentAdd", "Content", "Add", "Add content to section", "Shift+Alt+A", false, false},
    {"actContentAddDirectory", "Content", "Add Directory", "Add a directory to Section",
     "Ctrl+Shift+D", false, false},
    {"actContentImportFromQVList", "Content", "Import from QVList File",
     "Import Content from \".qvList\" into Section", "Ctrl+Shift+Alt+A", false, false},
    {"actContentCheckExists", "Content", "Check Content Exists",
     "Check file exists, if not remove (Only use when creating a collection)", "Ctrl+Alt+F5",
     false, false},
    {"actContentEdit", "Content", "Edit", "Edit currently selected item", "", false, false},
    {"actContentSetFields", "Content", "Set Fields", "Set fields for all selected content", "",
     false, false},
    {"actContentSetTags", "Content", "Set Tags", "Set tags for all selected content", "", false,
     false},
    {"actContentSetStyle", "Content", "Set Selected Style(s)", "", "", false, false},
    {"actContentClearStyle", "Content", "Clear Selected Style(s)", "", "", false, false},
    {"actContentFav", "Content", "Toggle &Favorite", "", "", false, false},
    {"actContentScanProperties", "Content", "Scan Properties", "", "", false, false},
    {"actContentRenameTo", "Content", "Rename Selected Files To ...", "", "", false, false},
    {"actContentSetCaption", "Content", "Set Caption with Mask", "", "", false, false},
    {"actContentDelete", "Content", "Delete", "Delete selected content", "", false, false},
    {"actContentClear", "Content", "Clear", "Clear all content from Section", "", false, false},
    {"actContentCopyFilename", "Content", "Copy Filename", "Copy the filename", "", false, false},
    {"actContentCopyTo", "Content", "Copy Selected To...", "", "", false, false},
    {"actContentMoveTo", "Content", "Move Selected To...", "", "", false, false},
    {"actContentZipTo", "Content", "Zip Selected Items To...", "", "", false, false},
    {"actContentSaveAsQVList", "Content", "Save Content as QVList File",
     "Export Content to a \".qvList\"", "", false, false},
    // Selection
    {"actSelectAll", "Select", "Select All", "", "Ctrl+A", false, false},
    {"actSelectNone", "Select", "Select None", "", "Alt+N", false, false},
    {"actSelectInvert", "Select", "Invert Selection", "", "Alt+I", false, false},
    // Scratch pad
    {"actScratchPadAddTo", "ScratchPad", "Add Selected", "", "Ctrl+Alt+A", false, false},
    {"actScratchPadRemove", "ScratchPad", "Remove Selected", "", "", false, false},
    {"actScratchPadClear", "ScratchPad", "Clear", "", "", false, false},
    {"actScratchPadAssignToContent", "ScratchPad", "Assign to Content", "", "", false, false},
    {"actScratchPadLoadInto", "ScratchPad", "Load Into Scratch Pad", "", "", false, false},
    {"actScratchPadSaveTo", "ScratchPad", "Save Scratch Pad To File", "", "", false, false},
    {"actScratchPadZipFiles", "ScratchPad", "Zip Scratch Pad Files", "", "", false, false},
    {"actScratchPadCopyTo", "ScratchPad", "Copy To...", "", "", false, false},
    {"actScratchPadManager", "ScratchPad", "Scratch Pad Manager", "", "Alt+F12", false, false},
    // Favourites
    {"actFavAdd", "Fav", "Add", "", "Ctrl+F", false, false},
    {"actFavDelete", "Fav", "Delete", "", "Ctrl+Alt+F", false, false},
    {"actFavManager", "Fav", "Manager", "", "Ctrl+Shift+F", false, false},
    // Reports
    {"actReportSectionCount", "Reports", "Section Sizes (Count)", "", "", false, false},
    {"actReportSectionSizeBytes", "Reports", "Section Sizes (File Size)", "", "", false, false},
    {"actReportsMissingReport", "Reports", "Missing Files Report", "", "", false, false},
    {"actReportsMissingWrong", "Reports", "Missing/Wrong", "View missing or wrong content", "",
     false, false},
    // Filter
    {"actFilterRefresh", "Filter", "Refresh", "", "Alt+F5", false, false},
    // Scan options of the open collection
    {"actScanAutoCaption", "Scan", "Auto Caption", "", "", true, false},
    {"actScanAutoFeatured", "Scan", "Auto Featured", "", "", true, false},
    {"actScanAutoTag", "Scan", "Auto Tag", "", "", true, false},
    {"actScanProperties", "Scan", "Toggle Scanning Properties", "", "", true, false},
    // Settings
    {"actSettingsToggleProject", "Settings", "Toggle Project Pane", "", "", true, false},
    {"actSettingsToggleQEdit", "Settings", "Toggle Quick Editor Pane", "", "", true, false},
    {"actSettingsToggleQFind", "Settings", "Toggle Quick Find Pane", "", "", true, false},
    {"actSettingsToggleRelative", "Settings", "Toggle Saving with Relative Paths", "", "", true,
     false},
    {"actSettingsTogglePreview", "Settings", "Toggle Load Preview Image", "", "", true, false},
    {"actSettingsToggleAutoFilter", "Settings", "Toggle Auto Rebuilding of Filter", "", "", true,
     false},
    {"actSettingsBackUpDir", "Settings", "Set Backup Directory Location", "", "", false, false},
    {"actSettingsLoadForFilter", "Settings", "Load for Filter", "", "", false, true},
    // Tools
    {"actToolsFeaturedManager", "Tools", "Featured Manager", "", "", false, false},
    {"actToolsKeywordsManager", "Tools", "Keywords Manager", "", "", false, false},
    {"actToolsPublisherManager", "Tools", "Publisher Manager", "", "", false, false},
    {"actToolsViewBlackBox", "Tools", "View BlackBox", "", "", false, false},
    {"actToolsScanForFiles", "Tools", "Scan for Files", "", "", false, true},
    // View
    {"actViewBrowser", "View", "Collection Browser", "", "", false, false},
    // Application
    {"actApplicationSettings", "Application", "Settings", "Edit Application Settings", "F10",
     false, false},
    {"actApplicationTags", "Application", "Global Tags", "", "", false, false},
    {"actApplicationExit", "Application", "Exit", "", "Alt+F4", false, false},
    {"actStop", "Application", "Stop Action", "", "Ctrl+Esc", false, false},
    // Help
    {"actHelpContents", "Help", "Contents", "", "F1", false, true},
    {"actHelpAbout", "Help", "About", "", "Ctrl+F1", false, false},
};

// Pictures for the commands the ribbon shows large and the tool bars carry, from the style's
// own set so they match the desktop theme.
const std::pair<const char*, QStyle::StandardPixmap> kIcons[] = {
    {"actFileNew", QStyle::SP_FileIcon},
    {"actFileExternalNew", QStyle::SP_FileIcon},
    {"actFileNewWizard", QStyle::SP_FileDialogStart},
    {"actFileOpen", QStyle::SP_DialogOpenButton},
    {"actFileSave", QStyle::SP_DialogSaveButton},
    {"actFileSaveAs", QStyle::SP_DriveFDIcon},
    {"actFileProperties", QStyle::SP_FileDialogInfoView},
    {"actFileExportToZIP", QStyle::SP_DriveHDIcon},
    {"actFileExportArchive", QStyle::SP_DriveHDIcon},
    {"actFileExtract", QStyle::SP_DirOpenIcon},
    {"actSectionAdd", QStyle::SP_FileDialogNewFolder},
    {"actSectionDelete", QStyle::SP_TrashIcon},
    {"actSectionMoveUp", QStyle::SP_ArrowUp},
    {"actSectionMoveDown", QStyle::SP_ArrowDown},
    {"actSectionRescan", QStyle::SP_BrowserReload},
    {"actSectionScan", QStyle::SP_FileDialogContentsView},
    {"actContentAdd", QStyle::SP_FileIcon},
    {"actContentAddDirectory", QStyle::SP_DirIcon},
    {"actContentEdit", QStyle::SP_FileDialogDetailedView},
    {"actContentSetTags", QStyle::SP_FileDialogListView},
    {"actContentDelete", QStyle::SP_TrashIcon},
    {"actContentClear", QStyle::SP_DialogDiscardButton},
    {"actSelectAll", QStyle::SP_DialogApplyButton},
    {"actReportsMissingWrong", QStyle::SP_MessageBoxWarning},
    {"actFilterRefresh", QStyle::SP_BrowserReload},
    {"actFavManager", QStyle::SP_DirHomeIcon},
    {"actViewBrowser", QStyle::SP_DesktopIcon},
    {"actApplicationSettings", QStyle::SP_ComputerIcon},
    {"actApplicationExit", QStyle::SP_DialogCloseButton},
    {"actStop", QStyle::SP_BrowserStop},
    {"actHelpAbout", QStyle::SP_MessageBoxInformation},
};

}  // namespace

std::span<const TActionDef> ActionTable() { return kActions; }

QHash<QString, QAction*> CreateActions(QObject* owner, const Variant& variant) {
  QHash<QString, QAction*> actions;
  for (const TActionDef& def : kActions) {
    auto* action = new QAction(QString::fromUtf8(def.caption), owner);
    action->setObjectName(QString::fromLatin1(def.name));
    action->setProperty("category", QString::fromLatin1(def.category));
    const QString hint = QString::fromUtf8(def.hint);
    action->setToolTip(hint.isEmpty() ? action->text().remove(QLatin1Char('&')) : hint);
    action->setStatusTip(hint);
    if (*def.shortcut)
      action->setShortcut(QKeySequence(QString::fromLatin1(def.shortcut), QKeySequence::PortableText));
    action->setCheckable(def.checkable);
    action->setVisible(!def.hidden);
    action->setEnabled(false);
    actions.insert(action->objectName(), action);
  }
  for (const auto& [name, pixmap] : kIcons)
    actions.value(QString::fromLatin1(name))->setIcon(QApplication::style()->standardIcon(pixmap));
  // The list export names the list kind of the program.
  actions.value(QStringLiteral("actContentSaveAsQVList"))->setText(variant.ListExportActionCaption);
  return actions;
}
