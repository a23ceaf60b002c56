#pragma once
// Everything that differs between the image and the movie catalogue program. Each program is
// built with one constant instance; nothing switches at run time.
//
// Dialog filters are Qt filter strings ("Description (*.a *.b)"); the description text is the
// one the user sees and stays exactly as the programs have always shown it.

#include <QString>

struct Variant {
  // Names, files and settings
  QString MainFormObject;       // "frmMain"
  QString FormCaption;          // "Pictavo"
  QString Title;                // "Hoardex :: Pictavo": messages and the window caption
  QString CollectionExt;        // ".Pictavo"
  QString CollectionExtLower;   // ".pictavo" (command line)
  QString ArchiveExt;           // ".pvArchive"; also the archive save dialog's default extension
  QString ArchiveExtLower;      // ".pvarchive"
  QString ArchiveCopyExt;       // ".Pictavo"
  QString OptionsSection;       // "pvOptions"
  QString MRUList;              // "PictavoMRU"
  QString FavMRUList;           // "PictavoFavMRU"
  QString ScratchPadFileName;   // "Scratchpad.txt"

  // File types and dialog filters
  QString FileTypes;                 // extensions of a new collection, blank-separated
  QString CollectionFilter;          // dlgOpen and dlgSave
  QString CollectionDefaultExt;      // dlgSave
  QString AddFilter;                 // dlgAdd of the main window
  QString ImportListFilter;          // dlgImportQVList of the main window
  QString ExportListFilter;          // dlgExportQVList, as the export command sets it
  QString ExportListDefaultExt;
  QString ExportListTitle;
  QString ScratchSaveFilter;         // scratch pad save
  QString ScratchSaveDefaultExt;
  QString ScratchLoadFilter;         // scratch pad load
  QString ScratchManagerListFilter;  // scratch pad manager import and export
  QString ScratchManagerListDefaultExt;
  QString ScratchManagerAddFilter;   // scratch pad manager add
  QString ArchiveFilter;             // dlgArchive
  QString ExtractCaption;            // extract dialog
  QString ExtractFilter;

  // Defaults, limits and behaviour
  bool ScanPropertiesDefault;        // "Scan" "ScanProperties" when the key is missing
  QString NewCopyright;              // copyright of a new collection
  bool PictureFacts;                 // file facts carry picture width, height and colour depth
  bool DuplicateByName;              // duplicate test: file name + folder (else MD5 + folder)
  bool WriteSectionKey;              // entry key "Section" written back with each entry
  bool PicturePreview;               // quick editor and entry editor show the picture
  bool ShowLoadPreviewSetting;       // settings dialog row "Load Preview : "
  bool ListViewerMode;               // a list file on the command line opens the browser
  QString ListViewerExtLower;        // ".qvlist"; empty without the list-viewer mode
  int ScratchZipAskFrom;             // entries from which zipping the scratch pad asks first
  bool EqualColorsUseDefaults;       // rows whose fore and back colour are equal
  bool ListImportMenuItems;          // the content tool bar and menus carry the list import

  // Texts that name pictures or movies
  QString CollectionTotalSuffix;     // " : Images"
  QString FavoritesFilterCaption;    // "Filter : Favorite Images"
  QString StatusFolderAdded;         // " - Images added to section."
  QString MissingWrongQuestion;
  QString ArchiveQuestionFirstLine;
  QString ScratchZipQuestion;
  QString EditCaptionPrefix;         // caption the edit command gives the entry editor
  QString EntryEditorCaption;
  QString SettingsCaption;
  QString SettingsScanCheckBox;
  QString FilePropertiesCaption;
  QString WelcomeCaption;
  QString WelcomeHeading;
  QString AboutHeading;
  QString AboutPageTitle;            // also the about box's tree node
  QString AboutText;                 // the about box's first page
  QString ListExportActionCaption;
  QString ListExportActionHint;
  QString ListExportStatus;

  // Texts both programs show alike (they name the image program on purpose)
  QString DialogTitle;               // "Pictavo": entry editor, settings dialog, browser warnings
  QString WizardCaption;
  QString WizardFilter;
  QString WizardDefaultExt;
  QString SectionPropertiesCaption;
  QString CollectionScanFilterLabel;
  QString CollectionScanPropertiesLabel;
  QString FavManagerFilter;
  QString EntryEditorPreviewHeading;
  QString NewSubject;
  QString PropertiesDefaultCopyright;  // fills an empty copyright in the properties command
  QString ArchiveQuestionSecondLine;
};

extern const Variant kImageVariant;
extern const Variant kMovieVariant;
