/*
 * Checks the list of favourite collections kept in the settings file: how adding reorders and cuts
 * it, and how the add, delete and manager commands change it. The fixture writes a starting list
 * straight to the settings file and reads the result back from there, so the file is the state
 * shared between the test and the window. The key of the list comes from the program variant under
 * test.
 */
#include <gtest/gtest.h>

#include <QListWidget>

#include "catalogue/fav/handlers.h"
#include "catalogue/window_fixture.h"
#include "dialogs/dlgfavmanager.h"
#include "shared/bigini.h"
#include "support/commands.h"

namespace {

using namespace windowtest;

class Favourites : public WindowTest {
 protected:
  QStringList Favs() const {
    QStringList list;
    TBigIniFile ini(Form->FOptions.SettingsFile);
    ini.ReadNumberedList(Form->variant().FavMRUList, list);
    return list;
  }
  void SetFavs(const QStringList& list) const {
    TBigIniFile ini(Form->FOptions.SettingsFile);
    ini.WriteNumberedList(Form->variant().FavMRUList, list);
    // Written out here, because the code under test reads the list from the settings file and not
    // from this object.
    ini.UpdateFile();
  }
  // `n` existing collection files named c0 .. c(n-1).
  QStringList Files(int n) const {
    QStringList files;
    for (int i = 0; i < n; ++i) {
      files << Dir + "c" + QString::number(i);
      // The files must exist, since adding drops listed files that are gone. Empty ones are
      // enough, as these tests never open them.
      testsupport::WriteBytes(files.back(), "");
    }
    return files;
  }
};

TEST_F(Favourites, AddingPutsTheFileFirstDropsGoneFilesAndCutsLongLists) {
  const QStringList files = Files(33);
  struct Case {
    const char* what;
    QStringList before;
    QString added;
    // The limit acts on the list after the new file is put in front. With 30 before, the result
    // has 31 and stays whole; with 31 before it would have 32 and is cut to 30, the new file and
    // the first 29 of the old ones.
    QStringList after;
  } cases[] = {
      {"new file goes first", files.mid(0, 2), files[5], {files[5], files[0], files[1]}},
      {"listed file moves up", files.mid(0, 3), files[2], {files[2], files[0], files[1]}},
      {"gone files are dropped", {files[0], Dir + "gone", files[1]}, files[2],
       {files[2], files[0], files[1]}},
      {"31 stay", files.mid(0, 30), files[32], QStringList{files[32]} + files.mid(0, 30)},
      {"32 are cut to 30", files.mid(0, 31), files[32], QStringList{files[32]} + files.mid(0, 29)},
  };
  for (const Case& c : cases) {
    // Each case writes its own starting list, so the result of the case before does not matter.
    SetFavs(c.before);
    AddToFavourites(*Form, c.added);
    EXPECT_EQ(Favs(), c.after) << c.what;
  }
}

TEST_F(Favourites, AddAndDeleteTakeTheOpenCollection) {
  WriteCollection();
  Form->LoadCollection(FileName);
  const QStringList files = Files(2);
  SetFavs(files);
  testsupport::RunNamedCommand(*Form, "actFavAdd");
  EXPECT_EQ(Favs(), (QStringList{FileName, files[0], files[1]}));
  testsupport::RunNamedCommand(*Form, "actFavDelete");
  EXPECT_EQ(Favs(), files);
  testsupport::RunNamedCommand(*Form, "actFavDelete");  // not listed: written back unchanged
  EXPECT_EQ(Favs(), files);
}

TEST_F(Favourites, ManagerReplacesTheListOnOkOnly) {
  const QStringList files = Files(3);
  SetFavs(files);
  QStringList shown;
  AnswerChain edit({[&](QWidget* w) {
    auto* dialog = qobject_cast<TfrmDLGFavManager*>(w);
    ASSERT_NE(dialog, nullptr);
    // Read before SetFavs replaces it, so that `shown` is the list the dialog opened with.
    shown = dialog->Favs();
    dialog->SetFavs({files[2], files[0]});
    testsupport::clickButton(dialog, "btnOK");
  }});
  testsupport::RunNamedCommand(*Form, "actFavManager");
  EXPECT_EQ(shown, files);
  EXPECT_EQ(Favs(), (QStringList{files[2], files[0]}));

  AnswerChain cancel({[&](QWidget* w) {
    // The dialog's list is emptied and then cancelled. The stored list must still be the one the
    // OK above left, not the three files from the start.
    qobject_cast<TfrmDLGFavManager*>(w)->SetFavs({});
    testsupport::clickButton(w, "btnCancel");
  }});
  testsupport::RunNamedCommand(*Form, "actFavManager");
  EXPECT_EQ(Favs(), (QStringList{files[2], files[0]}));
}

}  // namespace
