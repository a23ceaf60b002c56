// The About command: the shared about box, filled with this program's names, its own program
// file's version block and the update server from the settings file.
#include <QCoreApplication>

#include "catalogue/mainwindow.h"
#include "collection/variant.h"
#include "dialogs/dlgabout.h"
#include "shared/bigini.h"

void TfrmMain::actHelpAboutExecute() {
  TAboutValues values;
  values.Heading = FVariant.AboutHeading;
  values.PageTitle = FVariant.AboutPageTitle;
  values.Text = FVariant.AboutText;
  values.ProgramFile = QCoreApplication::applicationFilePath();
  {
    TBigIniFile ini(FOptions.SettingsFile);
    values.UpdateServer = std::get<QString>(ReadSetting(ini, UpdateServerSetting()));
  }
  TfrmDLGAbout dlg(values, this);
  dlg.exec();
}
