// The About command: the shared about box, filled with this program's names, its own program
// file's version block and the update server from the settings file.
#include <QCoreApplication>

#include "catalogue/commandcontext.h"
#include "catalogue/help/handlers.h"
#include "catalogue/options.h"
#include "collection/variant.h"
#include "dialogs/dlgabout.h"
#include "shared/bigini.h"

void actHelpAboutExecute(TCommandContext& context) {
  TWindowServices& window = context.Window();
  const Variant& variant = window.ProgramVariant();
  TAboutValues values;
  values.Heading = variant.AboutHeading;
  values.PageTitle = variant.AboutPageTitle;
  values.Text = variant.AboutText;
  values.ProgramFile = QCoreApplication::applicationFilePath();
  {
    TBigIniFile ini(window.Options().SettingsFile);
    values.UpdateServer = std::get<QString>(ReadSetting(ini, UpdateServerSetting()));
  }
  TfrmDLGAbout dlg(values, window.DialogParent());
  dlg.exec();
}
