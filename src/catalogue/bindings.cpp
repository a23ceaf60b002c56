// The commands whose handlers exist. A command that is not listed here stays disabled and
// connected to nothing, so it can never look as if it did something.
#include <QAction>

#include <utility>

#include "widgets/guard.h"
#include "catalogue/mainwindow.h"

void TfrmMain::BindBuiltActions() {
  static const std::pair<const char*, void (TfrmMain::*)()> kHandlers[] = {
      {"actApplicationExit", &TfrmMain::actApplicationExitExecute},
      {"actFileNew", &TfrmMain::actFileNewExecute},
      {"actSettingsToggleProject", &TfrmMain::actSettingsToggleProjectExecute},
      {"actSettingsToggleQEdit", &TfrmMain::actSettingsToggleQEditExecute},
      {"actSettingsToggleQFind", &TfrmMain::actSettingsToggleQFindExecute},
      {"actSettingsToggleRelative", &TfrmMain::actSettingsToggleRelativeExecute},
      {"actSettingsTogglePreview", &TfrmMain::actSettingsTogglePreviewExecute},
      {"actSelectAll", &TfrmMain::actSelectAllExecute},
      {"actSelectNone", &TfrmMain::actSelectNoneExecute},
      {"actSelectInvert", &TfrmMain::actSelectInvertExecute},
      {"actScanAutoCaption", &TfrmMain::actScanAutoCaptionExecute},
      {"actScanAutoFeatured", &TfrmMain::actScanAutoFeaturedExecute},
      {"actScanAutoTag", &TfrmMain::actScanAutoTagExecute},
      {"actScanProperties", &TfrmMain::actScanPropertiesExecute},
      {"actToolsViewBlackBox", &TfrmMain::actToolsViewBlackBoxExecute},
      {"actSettingsBackUpDir", &TfrmMain::actSettingsBackUpDirExecute},
      {"actFileExternalNew", &TfrmMain::actFileExternalNewExecute},
      {"actFileOpen", &TfrmMain::actFileOpenExecute},
      {"actFileSave", &TfrmMain::actFileSaveExecute},
      {"actFileSaveAs", &TfrmMain::actFileSaveAsExecute},
      {"actContentAdd", &TfrmMain::actContentAddExecute},
      {"actContentAddDirectory", &TfrmMain::actContentAddDirectoryExecute},
      {"actContentImportFromQVList", &TfrmMain::actContentImportFromQVListExecute},
      {"actContentCheckExists", &TfrmMain::actContentCheckExistsExecute},
  };
  CreateFileDialogs();
  for (const auto& [name, handler] : kHandlers) BindAction(QString::fromLatin1(name), handler);
  // The automatic filter rebuild switch is its own check mark; its handler has nothing to add.
  BindGuarded(action(QStringLiteral("actSettingsToggleAutoFilter")), FVariant.Title, [] {});
  BindBusyAndTimers();
  BindViewHandlers();
}
