// The About command: the suite's about box with Muravo's own names, its program file's version
// block and the update server from the shared settings file.
#include <QCoreApplication>

#include "dialogs/dlgabout.h"
#include "shared/bigini.h"
#include "wallpaper/mainwindow.h"

namespace muravo {

void TfrmMain::actHelpAboutExecute() {
  TAboutValues values;
  values.Heading = QStringLiteral("About Hoardex - Muravo Module");
  values.PageTitle = QStringLiteral("About Muravo");
  values.ProgramFile = QCoreApplication::applicationFilePath();
  {
    TBigIniFile ini(FOptions.SettingsFile);
    values.UpdateServer = std::get<QString>(ReadSetting(ini, UpdateServerSetting()));
  }
  TfrmDLGAbout dlg(values, this);
  dlg.exec();
}

}  // namespace muravo
