// The quick editor's buttons inside the window: the tag box's question and picker, the
// favourite toggles and the pane toggles.
#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

#include "widgets/guard.h"
#include "catalogue/views/quickeditor.h"
#include "catalogue/views/quickeditorpane.h"
#include "catalogue/section/section_util.h"
#include "catalogue/window_fixture.h"
#include "dialogs/dlgtags.h"
#include "support/commands.h"

using namespace windowtest;
using testsupport::ModalAnswer;

namespace {

// Runs the quick editor inside a whole window, so a click travels from the button through the
// window's commands to the row or tree node and back to the button's image. Q points into the
// editor that belongs to Form's pane; a test that swaps Form for a new window has to fetch Q
// again.
class QuickEditorWindow : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    Q = &Form->QuickEditorPane().Editor();
    // The refresh would turn the pane off while no row is selected.
    Form->tmrUpdate->stop();
  }
  // An entry's tags as the quick editor shows them (its pages take input only while it shows one).
  void SetRows(const QStringList& rows) {
    // Both levels are switched on because click() does nothing on a button whose parent is
    // disabled, and the dialogs these tests wait for would never open.
    Form->pnlQEdit->setEnabled(true);
    Q->pcQEdit->setEnabled(true);
    Q->lbTags->clear();
    Q->lbTags->addItems(rows);
  }
  TQuickEditor* Q = nullptr;
};

TEST_F(QuickEditorWindow, DeleteAsksFirstAndNoKeepsTheRows) {
  // BitBtn2 declines, so A and B both stay; BitBtn1 confirms, so the selected A goes and B is
  // left. SetRows fills the list afresh for each pass.
  for (const char* answer : {"BitBtn2", "BitBtn1"}) {
    SetRows({"A", "B"});
    Q->lbTags->item(0)->setSelected(true);
    // The answer is set up before the click, since click() returns only once the question has been
    // closed.
    ModalAnswer box([answer](QWidget* dialog) { testsupport::clickButton(dialog, answer); });
    Q->btnDelete->click();
    ASSERT_TRUE(box.answered());
    EXPECT_EQ(Q->TagRows(), QString(answer) == "BitBtn2" ? QStringList({"A", "B"})
                                                         : QStringList({"B"}));
  }
}

TEST_F(QuickEditorWindow, PickerOffersEveryTagWithTheEntrysCheckedAndOnlyAdds) {
  // The picker's list comes from three places: SEA from the collection's cloud, SUN and SAND from
  // the global tags, and OWN from the entry's own rows. The entry's "sand" matches SAND whatever
  // the case, so exactly two tags start out checked.
  Form->Document().SetTagCloud({"SEA"});
  Form->FGlobalTags = {"SUN", "SAND"};
  SetRows({"sand", "Own"});
  QStringList offered, checked;
  ModalAnswer picker([&](QWidget* dialog) {
    auto* tags = static_cast<TfrmDLGTags*>(dialog);
    for (int i = 0; i < testsupport::child<QListWidget>(tags, "lbTags")->count(); ++i) offered << testsupport::child<QListWidget>(tags, "lbTags")->item(i)->text();
    // Read before the check marks are changed below, so it holds the state the picker opened with.
    checked = tags->CheckedTags();
    // The user unchecks one of the entry's tags and checks a new one.
    testsupport::child<QListWidget>(tags, "lbTags")->item(tags->IndexOfTag("SAND"))->setCheckState(Qt::Unchecked);
    testsupport::child<QListWidget>(tags, "lbTags")->item(tags->IndexOfTag("SEA"))->setCheckState(Qt::Checked);
    testsupport::clickButton(dialog, "btnOK");
  });
  Q->btnTagEditor->click();
  ASSERT_TRUE(picker.answered());
  EXPECT_TRUE(offered.contains("SEA") && offered.contains("SUN") && offered.contains("OWN"));
  EXPECT_EQ(checked.size(), 2);
  EXPECT_TRUE(checked.contains("SAND") && checked.contains("OWN"));
  // Unchecking SAND removes nothing, "sand" and "Own" keep their spelling and are not added again
  // as SAND and OWN, and the newly checked SEA goes to the end.
  EXPECT_EQ(Q->TagRows(), QStringList({"sand", "Own", "SEA"}));

  // The text button's action is a second way into the same picker; cancelling there leaves the
  // rows as the first round left them.
  ModalAnswer cancel([](QWidget* dialog) { testsupport::clickButton(dialog, "btnCancel"); });
  Q->txtTagButton->trigger();
  ASSERT_TRUE(cancel.answered());
  EXPECT_EQ(Q->TagRows(), QStringList({"sand", "Own", "SEA"}));
}

TEST_F(QuickEditorWindow, FavouriteButtonRunsTheCommandAndShowsTheRowsMark) {
  // LastSection=0 makes the load open on "Trips", so its rows are already in lvContents when the
  // test looks for them.
  WriteCollection({"[Settings]", "LastSection=0", ""});
  Form->LoadCollection(FileName);
  const int dune = Form->FindEntryRow(Form->lvContents, "Trips", kDuneGuid);
  Form->lvContents->SetItemIndex(dune);
  // SetItemIndex only selects the row; this call is what puts the entry into the quick editor.
  Form->lvContentsClick();
  EXPECT_EQ(Q->btnFavToggle->property("ImageIndex").toInt(), 6);  // stored as a favourite
  Q->btnFavToggle->click();
  EXPECT_EQ(Form->lvContents->Items()[dune].ImageIndex, kEntryImageNormal);
  // On this button 6 stands for a favourite and 7 for an entry that is none, so the image has to
  // change together with the row's own.
  EXPECT_EQ(Q->btnFavToggle->property("ImageIndex").toInt(), 7);
  Q->btnFavToggle->click();
  EXPECT_EQ(Q->btnFavToggle->property("ImageIndex").toInt(), 6);

  Form->lvContents->ClearSelection();
  Q->btnFavToggle->click();  // no selected row: nothing runs
  EXPECT_EQ(Form->lvContents->Items()[dune].ImageIndex, kEntryImageFavourite);
}

// The mark follows the shown entry whichever way its favourite changes, and only that entry.
TEST_F(QuickEditorWindow, FavouriteToggledByTheCommandShowsInTheQuickEditor) {
  WriteCollection({"[Settings]", "LastSection=0", ""});
  Form->LoadCollection(FileName);
  const int dune = Form->FindEntryRow(Form->lvContents, "Trips", kDuneGuid);
  Form->lvContents->SetItemIndex(dune);
  Form->lvContentsClick();
  ASSERT_EQ(Q->btnFavToggle->property("ImageIndex").toInt(), 6);
  testsupport::RunNamedCommand(*Form, "actContentFav");
  ASSERT_EQ(Form->lvContents->Items()[dune].ImageIndex, kEntryImageNormal);
  EXPECT_EQ(Q->btnFavToggle->property("ImageIndex").toInt(), 7);

  // Another row selected without being shown: its favourite is not the shown entry's.
  const int gone = Form->FindEntryRow(Form->lvContents, "Trips", kGoneGuid);
  // Dune is deselected and no lvContentsClick follows, so the editor goes on showing dune while
  // the command works on the other row.
  Form->lvContents->ClearSelection();
  Form->lvContents->SetItemIndex(gone);
  testsupport::RunNamedCommand(*Form, "actContentFav");
  ASSERT_EQ(Form->lvContents->Items()[gone].ImageIndex, kEntryImageFavourite);
  // Had the button followed the selected row, it would show 6 here, because that row has just
  // become a favourite.
  EXPECT_EQ(Q->btnFavToggle->property("ImageIndex").toInt(), 7);
}

TEST_F(QuickEditorWindow, SectionFavouriteFlipsBetweenTheTwoImages) {
  WriteCollection({"[Settings]", "LastSection=0", ""});
  Form->LoadCollection(FileName);
  QTreeWidgetItem* trips = Node("Trips");
  Form->tvSections->setCurrentItem(trips);
  ASSERT_EQ(NodeImageIndex(trips), 2);
  QAction* toggle = Form->action("actSectionToggleFav");
  // trigger() does nothing on a disabled action, so without this check a disabled command would
  // look like a toggle that failed.
  ASSERT_TRUE(toggle->isEnabled());
  toggle->trigger();
  EXPECT_EQ(NodeImageIndex(trips), 7);
  // The node keeps a second image index under this role; both have to change together, from 2 to 7
  // and back.
  EXPECT_EQ(trips->data(0, kNodeSelectedIndexRole).toInt(), 7);
  EXPECT_TRUE(Form->Document().Modified());
  toggle->trigger();
  EXPECT_EQ(NodeImageIndex(trips), 2);
  EXPECT_EQ(trips->data(0, kNodeSelectedIndexRole).toInt(), 2);
}

TEST_F(QuickEditorWindow, PaneButtonsAgreeWithTheirCommands) {
  const struct {
    QToolButton* button;
    QWidget* pane;
    const char* command;
  } panes[] = {{Q->btnCloseQEdit, Form->pnlQEdit, "actSettingsToggleQEdit"},
               {Form->btnCloseProject, Form->pnlProject, "actSettingsToggleProject"}};
  for (const auto& p : panes) {
    ASSERT_NE(p.button, nullptr) << p.command;
    p.button->click();
    // isHidden() reads the pane's own state. isVisible() would also be false for a pane that is
    // merely inside a window not on screen.
    EXPECT_TRUE(p.pane->isHidden()) << p.command;
    EXPECT_FALSE(Form->action(p.command)->isChecked()) << p.command;
    Form->action(p.command)->trigger();
    EXPECT_FALSE(p.pane->isHidden()) << p.command;
    EXPECT_TRUE(Form->action(p.command)->isChecked()) << p.command;
  }
}

TEST_F(QuickEditorWindow, TheCollectionPageBringsBackTheSectionView) {
  // Index 2 is the all-entries view. Turning to project page 1 leaves it alone; only the return to
  // page 0 brings back view 0.
  Form->nbList->setCurrentIndex(2);
  Form->pcProject->setCurrentIndex(1);
  EXPECT_EQ(Form->nbList->currentIndex(), 2);
  Form->pcProject->setCurrentIndex(0);
  EXPECT_EQ(Form->nbList->currentIndex(), 0);
}

TEST_F(QuickEditorWindow, RightClickOnASectionLoadsIt) {
  WriteCollection();
  Form->LoadCollection(FileName);
  Form->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(Form.get()));
  const QRect home = Form->tvSections->visualItemRect(Node("Home"));
  // The click goes to the viewport because item views take their mouse events there, and
  // visualItemRect gives its coordinates.
  QTest::mouseClick(Form->tvSections->viewport(), Qt::RightButton, {}, home.center());
  EXPECT_EQ(Form->FCurrentSection, Node("Home"));
  EXPECT_EQ(Form->lvContents->Items().Count(), 1);
}

TEST_F(QuickEditorWindow, ASectionClickedWhileACommandRunsLeavesTheTreeOnTheShownSection) {
  WriteCollection({"[Settings]", "LastSection=0", ""});
  Form->LoadCollection(FileName);
  Form->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(Form.get()));
  ASSERT_EQ(Form->FCurrentSection, Node("Trips"));
  const QRect home = Form->tvSections->visualItemRect(Node("Home"));
  for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
    // The click arrives while RunCommand is still inside its callback, so the window counts as
    // busy. Both the tree's current item and the loaded section must stay on "Trips", or the tree
    // would point at one section while the list shows another.
    ASSERT_TRUE(Form->RunCommand([&] { QTest::mouseClick(Form->tvSections->viewport(), button, {}, home.center()); }));
    EXPECT_EQ(Form->tvSections->currentItem(), Node("Trips")) << button;
    EXPECT_EQ(Form->FCurrentSection, Node("Trips")) << button;
  }
  // Once the command has ended, the click loads the section.
  QTest::mouseClick(Form->tvSections->viewport(), Qt::LeftButton, {}, home.center());
  EXPECT_EQ(Form->FCurrentSection, Node("Home"));
}

TEST_F(QuickEditorWindow, GuidGoesToTheClipboardAndABadSizeIsReported) {
  WriteCollection({"[Settings]", "LastSection=0", ""});
  Form->LoadCollection(FileName);
  Form->lvContents->SetItemIndex(Form->FindEntryRow(Form->lvContents, "Trips", kDuneGuid));
  Form->lvContentsClick();

  QString told;
  ModalAnswer copied([&told](QWidget* box) {
    for (QLabel* label : box->findChildren<QLabel*>()) told += label->text();
    static_cast<QDialog*>(box)->accept();
  });
  Q->btnGetGUID->click();
  ASSERT_TRUE(copied.answered());
  EXPECT_TRUE(told.contains("ID copied to clipboard!"));
  EXPECT_EQ(QGuiApplication::clipboard()->text(), kDuneGuid);

  // Portrait picked by hand; a width that is not a number leaves it and says why.
  Q->cboOrientation->setCurrentIndex(1);
  // The reference is used again further down, so nothing in between may rebuild the list's rows.
  TListItem& row = Form->lvContents->Items()[Form->lvContents->ItemIndex()];
  row.SubItems[2] = "wide";
  QString warned, title;
  ModalAnswer warning([&](QWidget* box) {
    title = box->windowTitle();
    warned = box->findChild<QWidget*>("memWarning")->property("plainText").toString();
    testsupport::closeByIcon(box);
  });
  Q->btnCalcOrientation->click();
  ASSERT_TRUE(warning.answered());
  EXPECT_EQ(title, "Pictavo");
  // The memo shows the CR LF as one line break.
  EXPECT_EQ(warned.toStdString(), "Unable to make this calculation due to error!\nThe entry may be corrupt.");
  EXPECT_EQ(Q->cboOrientation->currentIndex(), 1);

  // A thousands comma and a "px" suffix still count as a number. The index going from 1 to 0
  // proves the calculation ran, which a start at 0 could not show.
  row.SubItems[2] = "6,400px";
  Q->btnCalcOrientation->click();
  EXPECT_EQ(Q->cboOrientation->currentIndex(), 0);

  // Shown without a stored orientation, such an entry warns, keeps "Landscape" and is shown.
  const int gone = Form->FindEntryRow(Form->lvContents, "Trips", kGoneGuid);
  // The height is spoilt before the row is clicked, because filling the editor is what works out
  // the missing orientation and raises the warning.
  Form->lvContents->Items()[gone].SubItems[3] = "high";
  ModalAnswer shown([](QWidget* box) { testsupport::closeByIcon(box); });
  Form->lvContents->SetItemIndex(gone);
  Form->lvContentsClick();
  ASSERT_TRUE(shown.answered());
  EXPECT_EQ(Q->cboOrientation->currentIndex(), 0);
  EXPECT_EQ(Q->txtGUID->text(), kGoneGuid);
}

}  // namespace
