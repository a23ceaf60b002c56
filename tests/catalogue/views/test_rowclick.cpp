// Row clicks and the quick editor on an open collection: what a click shows, and that the
// write-back always reaches the entry the quick editor was filled from, in every view and in
// the file, and no other entry.
#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include "catalogue/views/quickeditor.h"
#include "catalogue/views/quickeditorpane.h"
#include "catalogue/window_fixture.h"
#include "widgets/fitimage.h"
#include "shared/bigini.h"
#include "collection/filtercodes.h"
#include "support/commands.h"

using namespace windowtest;
using testsupport::ModalAnswer;

namespace {

class RowClickTest : public WindowTest {
 protected:
  // Loads the collection with section `last` shown in the section view.
  void Open(int last) {
    WriteCollection({"[Settings]", "LastSection=" + QString::number(last), ""});
    Form->LoadCollection(FileName);
    Q = &Form->QuickEditorPane().Editor();
  }

  int IndexOf(TEntryListView* view, const QString& guid) const {
    return Form->FindEntryRow(view, SectionOf(guid), guid);
  }

  static QString SectionOf(const QString& guid) { return guid == kCatGuid ? "Home" : "Trips"; }

  // Shows `page` and clicks the row of `guid` in its view, as a person would.
  void Click(int page, const QString& guid) {
    Form->nbList->setCurrentIndex(page);
    TEntryListView* view = Form->CurrentListView();
    view->SetItemIndex(IndexOf(view, guid));
    Form->lvContentsClick();
  }

  QString Caption(TEntryListView* view, const QString& guid) const {
    return Row(view, guid).SubItems.value(5);
  }

  QString Stored(const QString& entry, const QString& key) const {
    TBigIniFile ini(FileName);
    return ini.ReadString(entry, key, "<none>");
  }

  TQuickEditor* Q = nullptr;
};

TEST_F(RowClickTest, ClickingAnotherRowWritesTheFirstEntryEverywhere) {
  Open(0);
  Click(0, kDuneGuid);
  EXPECT_EQ(Q->txtGUID->text(), kDuneGuid);
  EXPECT_EQ(Q->txtCaption->text(), "Dune");
  EXPECT_EQ(Q->txtPublisher->currentText(), "Me");
  EXPECT_EQ(Q->sbRating->value(), 5);
  EXPECT_EQ(Q->TagRows(), QStringList({"sand", "Sun"}));
  EXPECT_EQ(Q->cboOrientation->currentIndex(), 0);  // none stored: 6400 x 480 is landscape
  EXPECT_EQ(Form->QuickEditorPane().CurrentItemIndex(), IndexOf(Form->lvContents, kDuneGuid));

  Q->txtCaption->setText("Dune at dusk");
  Q->txtSubject->setEditText("Anna , Bob");
  Q->txtKeywords->setEditText("desert");
  Q->txtTag->setText("DUSK");
  Q->AddTypedTag();
  const QString goneBefore = Caption(Form->lvContents, kGoneGuid);
  Click(0, kGoneGuid);

  EXPECT_EQ(Caption(Form->lvContents, kDuneGuid), "Dune at dusk");
  EXPECT_EQ(Caption(Form->lvAll, kDuneGuid), "Dune at dusk");
  EXPECT_EQ(Row(Form->lvAll, kDuneGuid).SubItems.value(7), "sand,Sun,DUSK");
  const QString entry = "Trips_" + kDuneGuid;
  EXPECT_EQ(Stored(entry, "Caption"), "Dune at dusk");
  EXPECT_EQ(Stored(entry, "Tags"), "sand,Sun,DUSK");
  EXPECT_EQ(Stored(entry, "Featured"), "Anna , Bob");
  EXPECT_EQ(Stored(entry, "Orientation"), "0");
  EXPECT_EQ(Stored(entry, "Muravo_Overide"), "0");
  EXPECT_EQ(Stored(entry, "Muravo_Style"), "0");
  EXPECT_EQ(Caption(Form->lvContents, kGoneGuid), goneBefore);

  QStringList cloud, copy;
  {
    TBigIniFile ini(FileName);
    ini.ReadNumberedList("TagCloud", cloud);
    ini.ReadNumberedList("Tags", copy);
  }
  EXPECT_EQ(cloud, QStringList({"sea", "SAND", "SUN", "DUSK"}));
  EXPECT_EQ(copy, cloud);
  EXPECT_TRUE(Form->FGlobalTags.contains("DUSK"));
  EXPECT_TRUE(Form->FFeaturedList.contains("Bob"));
  EXPECT_TRUE(Form->FKeywordsList.contains("desert"));
  EXPECT_TRUE(Form->FPublishersList.contains("Me"));

  // The quick editor now shows the clicked entry.
  EXPECT_EQ(Q->txtGUID->text(), kGoneGuid);
  EXPECT_EQ(Form->QuickEditorPane().CurrentItemIndex(), IndexOf(Form->lvContents, kGoneGuid));
}

TEST_F(RowClickTest, AfterAViewSwitchTheEntryOfTheOtherViewGetsTheText) {
  Open(1);  // the section view holds Home: cat only
  Click(2, kDuneGuid);  // row 0 of the all-entries view
  ASSERT_EQ(Form->QuickEditorPane().CurrentItemIndex(), 0);
  Q->txtCaption->setText("Dune edited");
  const QByteArray catBefore = SectionBlock(ReadBytes(FileName), "Home_" + kCatGuid);

  Click(0, kCatGuid);  // row 0 of the section view is another entry

  EXPECT_EQ(Caption(Form->lvAll, kDuneGuid), "Dune edited");
  EXPECT_EQ(Stored("Trips_" + kDuneGuid, "Caption"), "Dune edited");
  EXPECT_NE(Caption(Form->lvContents, kCatGuid), "Dune edited");
  EXPECT_NE(Caption(Form->lvAll, kCatGuid), "Dune edited");
  EXPECT_EQ(SectionBlock(ReadBytes(FileName), "Home_" + kCatGuid), catBefore);
  EXPECT_EQ(Q->txtGUID->text(), kCatGuid);
}

TEST_F(RowClickTest, AfterRowsAboveItAreRemovedTheSameEntryGetsTheText) {
  Open(0);
  const QString beach = Form->lvContents->Items()[1].SubItems.value(12);
  Form->lvContents->SetItemIndex(1);
  Form->lvContentsClick();
  Q->txtCaption->setText("Beach edited");
  Form->lvContents->Items().Delete(0);  // the shown entry moves up to row 0

  Form->lvContents->SetItemIndex(1);  // row 1 is now another entry
  Form->lvContentsClick();

  EXPECT_EQ(Caption(Form->lvContents, beach), "Beach edited");
  EXPECT_EQ(Caption(Form->lvAll, beach), "Beach edited");
  EXPECT_NE(Caption(Form->lvContents, kGoneGuid), "Beach edited");
  EXPECT_EQ(Stored("Trips_" + kGoneGuid, "Caption"), "<none>");
}

// A filter lists an entry once for every matching piece (a tag named twice), so the filtered
// view can hold one entry in two rows: an edit made through one must not be undone by the other.
TEST_F(RowClickTest, AnEntryListedTwiceInTheFilteredViewKeepsItsEdit) {
  Open(0);
  const TEntryRef dune = Form->lvAll->Items().Ref(IndexOf(Form->lvAll, kDuneGuid));
  Form->lvFiltered->Items().Clear();
  Form->AddToFilteredView(dune);
  Form->AddToFilteredView(dune);
  Click(0, kGoneGuid);
  Form->nbList->setCurrentIndex(1);
  Form->lvFiltered->SetItemIndex(0);
  Form->lvContentsClick();
  Q->txtCaption->setText("Dune edited");

  Form->lvFiltered->SetItemIndex(1);
  Form->lvContentsClick();
  EXPECT_EQ(Q->txtCaption->text(), "Dune edited");
  Form->lvFiltered->SetItemIndex(0);
  Form->lvContentsClick();

  EXPECT_EQ(Stored("Trips_" + kDuneGuid, "Caption"), "Dune edited");
  for (int i = 0; i < 2; ++i) EXPECT_EQ(Form->lvFiltered->Items()[i].SubItems.value(5), "Dune edited");
  EXPECT_EQ(Caption(Form->lvAll, kDuneGuid), "Dune edited");
}

TEST_F(RowClickTest, AnEntryThatIsGoneGetsNothing) {
  Open(0);
  Click(0, kDuneGuid);
  Q->txtCaption->setText("Written nowhere");
  const QByteArray before = SectionBlock(ReadBytes(FileName), "Trips_" + kDuneGuid);
  Form->lvContents->Items().Delete(IndexOf(Form->lvContents, kDuneGuid));
  Form->lvAll->Items().Delete(IndexOf(Form->lvAll, kDuneGuid));

  Click(0, kGoneGuid);

  EXPECT_EQ(SectionBlock(ReadBytes(FileName), "Trips_" + kDuneGuid), before);
  for (TEntryListView* view : {Form->lvContents, Form->lvAll})
    for (int i = 0; i < view->Items().Count(); ++i)
      EXPECT_NE(view->Items()[i].SubItems.value(5), "Written nowhere");
}

TEST_F(RowClickTest, ShowReadsTheEntrySectionAndGivesAMissingGuidTheRowsOwn) {
  Open(0);
  const QString entry = "Trips_" + kDuneGuid;
  {
    TBigIniFile ini(FileName);
    ini.DeleteKey(entry, "GUID");
    ini.WriteString(entry, "Orientation", "2");
    ini.WriteString(entry, "Muravo_Overide", "1");
    ini.WriteString(entry, "Muravo_Style", "3");
    ini.WriteString(entry, "ColorKey", "Green");
    ini.WriteString(entry, "Comment", "dry");
    ini.UpdateFile();
  }
  TListItem& row = Form->lvContents->Items()[IndexOf(Form->lvContents, kDuneGuid)];
  row.SubItems[9] = "five";
  Click(0, kDuneGuid);

  EXPECT_EQ(Q->txtGUID->text(), kDuneGuid);
  EXPECT_EQ(Stored(entry, "GUID"), kDuneGuid);
  EXPECT_EQ(Q->cboOrientation->currentIndex(), 2);  // stored, not computed
  EXPECT_TRUE(Q->chkStyleOveride->isChecked());
  EXPECT_TRUE(Q->pnlStyle->isEnabled());
  EXPECT_EQ(Q->cboForceMode->currentIndex(), 3);
  EXPECT_EQ(Q->cboColorKey->currentText(), "Green");
  EXPECT_EQ(Q->txtComment->text(), "dry");
  EXPECT_EQ(Q->sbRating->value(), 0);
  EXPECT_EQ(Q->stRating->text(), "Rating (0) : ");
}

TEST_F(RowClickTest, PreviewOnlyWhenSwitchedOnAndNeverStopsTheEditor) {
  ASSERT_TRUE(QImage(16, 8, QImage::Format_RGB32).save(Folder + "beach.jpg", "JPG"));
  Open(0);
  const QString beach = Form->lvContents->Items()[1].SubItems.value(12);

  Form->FOptions.LoadPreview = true;
  Click(0, beach);
  EXPECT_TRUE(Q->imgPreview->HasPicture());
  EXPECT_EQ(Q->pcQEdit->currentIndex(), 0);

  // dune.jpg holds no picture: no preview, no message, the entry is shown all the same.
  Click(0, kDuneGuid);
  EXPECT_FALSE(Q->imgPreview->HasPicture());
  EXPECT_EQ(Q->txtCaption->text(), "Dune");
  EXPECT_TRUE(Form->pnlQEdit->isEnabled());

  Form->FOptions.LoadPreview = false;
  Click(0, beach);
  EXPECT_FALSE(Q->imgPreview->HasPicture());
  EXPECT_EQ(Q->pcQEdit->tabText(Q->pcQEdit->currentIndex()), "Simple");
}

TEST_F(RowClickTest, PreviewDoubleClickShowsTheSelectedPictureFullScreen) {
  ASSERT_TRUE(QImage(16, 8, QImage::Format_RGB32).save(Folder + "beach.jpg", "JPG"));
  Open(0);
  Click(0, Form->lvContents->Items()[1].SubItems.value(12));
  QSize shown;
  ModalAnswer full([&shown](QWidget* dialog) {
    EXPECT_EQ(dialog->objectName(), "frmFullScreen");
    shown = dialog->findChild<TFitImage*>("imgPicture")->Picture().size();
    dialog->close();
  });
  emit Q->imgPreview->DoubleClicked();
  ASSERT_TRUE(full.answered());
  EXPECT_EQ(shown, QSize(16, 8));

  Click(0, kGoneGuid);  // its file is missing: nothing opens
  ModalAnswer none([](QWidget* dialog) { dialog->close(); }, 300);
  emit Q->imgPreview->DoubleClicked();
  QTest::qWait(400);
  EXPECT_FALSE(none.answered());
}

TEST_F(RowClickTest, SeveralSelectedRowsDisableTheQuickEditor) {
  Open(0);
  Click(0, kDuneGuid);
  EXPECT_TRUE(Form->pnlQEdit->isEnabled());
  Form->lvContents->SetSelected(2, true);
  Form->lvContentsClick();
  EXPECT_FALSE(Form->pnlQEdit->isEnabled());
}

TEST_F(RowClickTest, DoubleClickOpensOnlyExistingFilesOrTheEntryEditor) {
  Open(0);
  OpenCatcher catcher;
  const QString beach = Form->lvContents->Items()[1].SubItems.value(12);
  Click(0, beach);
  emit Form->lvContents->DoubleClicked(1);
  ASSERT_EQ(catcher.opened.size(), 1);
  EXPECT_EQ(catcher.opened[0], QUrl::fromLocalFile(Folder + "beach.jpg"));

  Click(0, kGoneGuid);  // its file is missing
  emit Form->lvContents->DoubleClicked(2);
  Click(2, kCatGuid);  // other views do not react to double clicks
  emit Form->lvAll->DoubleClicked(3);
  EXPECT_EQ(catcher.opened.size(), 1);

  // The middle button on the preview opens the shown entry's file too; other buttons do not.
  Click(2, kCatGuid);
  emit Q->imgPreview->MouseDown(Qt::LeftButton);
  EXPECT_EQ(catcher.opened.size(), 1);
  emit Q->imgPreview->MouseDown(Qt::MiddleButton);
  ASSERT_EQ(catcher.opened.size(), 2);
  EXPECT_EQ(catcher.opened[1], QUrl::fromLocalFile(Elsewhere + "cat.jpg"));

  // A folder in place of the file is not handed over.
  TListItem& row = Form->lvContents->Items()[0];
  row.SetFileName("pics");
  row.SubItems[0] = Folder;
  Form->nbList->setCurrentIndex(0);
  Form->lvContents->SetItemIndex(0);
  emit Form->lvContents->DoubleClicked(0);
  EXPECT_EQ(catcher.opened.size(), 2);

  // With the quick editor hidden the double click opens the entry editor instead; the row now
  // names a folder, so the editor first reports the file missing and no picture to measure.
  testsupport::RunNamedCommand(*Form, "actSettingsToggleQEdit");
  ASSERT_TRUE(Form->pnlQEdit->isHidden());
  QString editor;
  AnswerChain chain({Warning(nullptr), Warning(nullptr), [&editor](QWidget* w) {
                       editor = w->metaObject()->className();
                       qobject_cast<QDialog*>(w)->reject();
                     }});
  emit Form->lvContents->DoubleClicked(0);
  EXPECT_EQ(chain.answered(), 3);
  EXPECT_EQ(editor, "TfrmDLGNewEditor");
  EXPECT_EQ(catcher.opened.size(), 2);
}

TEST_F(RowClickTest, AMouseClickOnARowReachesTheHandler) {
  Open(0);
  Form->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(Form.get()));
  TEntryListView* view = Form->lvContents;
  const QRect cell = view->visualRect(view->model()->index(2, 0));
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell.center());
  EXPECT_EQ(Q->txtGUID->text(), kGoneGuid);
  EXPECT_EQ(Form->QuickEditorPane().CurrentItemIndex(), 2);
}

TEST_F(RowClickTest, SaveButtonWritesTheShownEntryAtOnce) {
  Open(1);
  Click(2, kDuneGuid);
  Q->txtCaption->setText("Saved now");
  Form->nbList->setCurrentIndex(0);
  Form->lvContents->SetItemIndex(0);  // another entry selected, not clicked
  Q->btnQSave->click();
  EXPECT_EQ(Stored("Trips_" + kDuneGuid, "Caption"), "Saved now");
  EXPECT_NE(Caption(Form->lvContents, kCatGuid), "Saved now");
}

TEST_F(RowClickTest, LeavingTheSectionKeepsThePendingEditAndEmptiesTheEditor) {
  Open(0);
  Click(0, kDuneGuid);
  Q->txtCaption->setText("Kept");
  ClickSection("Home");
  EXPECT_EQ(Stored("Trips_" + kDuneGuid, "Caption"), "Kept");
  EXPECT_EQ(Caption(Form->lvAll, kDuneGuid), "Kept");
  EXPECT_EQ(Form->QuickEditorPane().CurrentItemIndex(), -1);
  EXPECT_TRUE(Q->txtCaption->text().isEmpty());
  EXPECT_FALSE(Q->pcQEdit->isEnabled());

  // Nothing is shown now, so the next click writes nothing.
  Q->txtCaption->setText("Stray");
  Click(0, kCatGuid);
  EXPECT_NE(Caption(Form->lvAll, kCatGuid), "Stray");
  EXPECT_NE(Caption(Form->lvAll, kDuneGuid), "Stray");
}

// Whether any node of the filter tree reads `text`.
bool FilterShows(TfrmMain& form, const QString& text) {
  for (QTreeWidgetItemIterator it(form.tvFilter); *it; ++it)
    if ((*it)->text(0).contains(text)) return true;
  return false;
}

TEST_F(RowClickTest, TheWriteBackRebuildsTheFilterWhenAskedTo) {
  Open(0);
  for (const bool rebuild : {false, true}) {
    Form->action("actSettingsToggleAutoFilter")->setChecked(rebuild);
    const QString tag = rebuild ? "REBUILT" : "NOTREBUILT";
    Click(0, kDuneGuid);
    Q->txtTag->setText(tag);
    Q->AddTypedTag();
    // Keywords come from the file, so the rebuilt filter must see the write-back's own write.
    Q->txtKeywords->setEditText(tag.toLower());
    Click(0, kGoneGuid);
    EXPECT_EQ(FilterShows(*Form, tag), rebuild) << tag.toStdString();
    EXPECT_EQ(FilterShows(*Form, tag.toLower()), rebuild) << tag.toStdString();
  }
}

}  // namespace

TEST_F(RowClickTest, AClickBuildsTheFilterAgainOnlyWhenTheWriteBackChangedAValueItLists) {
  Open(0);
  QAction* autoFilter = Form->action("actSettingsToggleAutoFilter");
  ASSERT_NE(autoFilter, nullptr);
  autoFilter->setChecked(true);
  // A build makes the section nodes anew: a mark on one is gone once the tree was built again.
  // A value root whose values stayed keeps its nodes, and so its marks.
  auto firstNode = [&](int root) { return Form->FilterPane().FindFilterRoot(root)->child(0); };
  auto marked = [&](int root) { return firstNode(root)->data(0, Qt::UserRole + 77).isValid(); };
  auto markTree = [&] {
    for (int root : {kFilterSections, kFilterTags}) {
      ASSERT_NE(firstNode(root), nullptr);
      firstNode(root)->setData(0, Qt::UserRole + 77, true);
    }
  };
  auto rebuilt = [&] { return !marked(kFilterSections); };
  auto hasNode = [&](int root, const QString& text) {
    const QTreeWidgetItem* node = Form->FilterPane().FindFilterRoot(root);
    for (int i = 0; i < node->childCount(); ++i)
      if (node->child(i)->text(0) == text) return true;
    return false;
  };
  const struct {
    const char* name;
    std::function<void()> edit;
    int root;  // where the new value shows, or 0 when nothing the tree lists changed
    const char* value;
  } cases[] = {
      {"nothing", [] {}, 0, ""},
      {"caption", [&] { Q->txtCaption->setText("Only the caption"); }, 0, ""},
      {"rating", [&] { Q->sbRating->setValue(2); }, 0, ""},
      {"tag", [&] { Q->txtTag->setText("NEWTAG"); Q->AddTypedTag(); }, kFilterTags, "NEWTAG"},
      {"publisher", [&] { Q->txtPublisher->setEditText("Someone new"); }, kFilterPublisher, "Someone new"},
      {"featured", [&] { Q->txtSubject->setEditText("Carla"); }, kFilterFeatured, "Carla"},
      {"keywords", [&] { Q->txtKeywords->setEditText("dunes"); }, kFilterKeywords, "dunes"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Click(0, kDuneGuid);
    markTree();
    c.edit();
    Click(0, kGoneGuid);
    EXPECT_EQ(rebuilt(), c.root != 0);
    EXPECT_EQ(marked(kFilterTags), c.root != kFilterTags);
    if (c.root != 0) {
      EXPECT_TRUE(hasNode(c.root, c.value));
    }
  }
}

TEST_F(RowClickTest, DeletingTheShownEntryEmptiesTheQuickEditorAndItsPreview) {
  ASSERT_TRUE(QImage(16, 8, QImage::Format_RGB32).save(Folder + "beach.jpg", "JPG"));
  Open(0);
  const QString beach = Form->lvContents->Items()[1].SubItems.value(12);
  Form->FOptions.LoadPreview = true;
  Click(0, beach);
  ASSERT_TRUE(Q->imgPreview->HasPicture());
  ASSERT_EQ(Q->txtGUID->text(), beach);

  QuestionAnswers answers({6, 7});  // remove it, keep the file
  testsupport::RunNamedCommand(*Form, "actContentDelete");
  ASSERT_EQ(IndexOf(Form->lvContents, beach), -1);
  EXPECT_FALSE(Q->imgPreview->HasPicture());
  EXPECT_TRUE(Q->txtGUID->text().isEmpty());
}
