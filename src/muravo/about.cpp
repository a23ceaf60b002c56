// The About command: the suite's about box with Muravo's own names, its program file's version
// block and the update server from the shared settings file.
#include <QCoreApplication>

#include "dialogs/dlgabout.h"
#include "shared/bigini.h"
#include "muravo/mainwindow.h"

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
  values.Text = QStringLiteral(
      "Muravo changes the desktop wallpaper from the pictures of a Pictavo collection: from its "
      "sections or from its bookmarks, at random or in order, at the interval you choose.\n\n"
      "It lives in the notification area: click its icon to change the wallpaper now, or click "
      "it with the right mouse button for its menu and settings.");
  TfrmDLGAbout dlg(values, this);
  dlg.exec();
}

}  // namespace muravo
