/*
 * Exercises adding, deleting, renaming, sorting, moving and marking sections, then checks that no
 * two commands share a shortcut. Each section command works on the tree's selected section, so the
 * tests select a node first and queue the answers before running it. The results are compared in
 * several places that have to agree: the tree, the current section, the section view, the view of
 * all entries, the filter tree and the ini file. Add and move wait for a later save, while delete,
 * rename and sort write to the file at once.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QKeySequence>
#include <QTreeWidget>

#include "catalogue/actions.h"
#include "support/commands.h"
#include "catalogue/section/section_answers.h"
#include "catalogue/section/section_util.h"
#include "shared/bigini.h"

namespace {

using namespace windowtest;

// Fixture with two sections, Trips with three entries and Home with one.
class SectionCommands : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    // beach.jpg is an entry without a GUID, so its details stand under its file name. The rename
    // test relies on this to see the entry given a GUID and its details moved along.
    WriteCollection({"[Trips_beach.jpg]", "Orientation=", ""});
    OpenCollection(ReadBytes(FileName));
  }
  QStringList Tree() const {
    QStringList names;
    for (int i = 0; i < Form->tvSections->topLevelItemCount(); ++i)
      names << Form->tvSections->topLevelItem(i)->text(0);
    return names;
  }
  // Reads the section names from the file on each call, so the window's own state cannot hide
  // something left behind on disk.
  QStringList IniSections() {
    TBigIniFile ini(FileName);
    QStringList sections;
    ini.ReadSections(sections);
    return sections;
  }
  QStringList RowSections(TEntryListView* view) {
    QStringList names;
    // Cell 13 holds the name of the section a row belongs to. value() gives an empty string for a
    // row with fewer cells, where an index would go out of range.
    for (int i = 0; i < view->Items().Count(); ++i) names << view->Items()[i].SubItems.value(13);
    return names;
  }
};

// Cancelling and typing blanks end in the same message. "trips" clashes with Trips whatever the
// case, "header" and a name ending in "_Properties" are kept for the file's own sections, and a
// name ending in an underscore and a GUID would look like an entry's section.
TEST_F(SectionCommands, AddRefusesBadNamesAndAppendsAGoodOne) {
  const struct {
    // A function that makes the answer, so each row of the table yields a fresh one when its turn
    // comes.
    std::function<Answer()> name;
    const char* message;
  } refused[] = {
      {[] { return CancelName(); }, "Must have a name for section!"},
      {[] { return Name("   "); }, "Must have a name for section!"},
      {[] { return Name("trips"); }, "You cannot have two section names the same!"},
      {[] { return Name("header"); }, "reserved"},
      {[] { return Name("Home_Properties"); }, "reserved"},
      {[] { return Name("X_{44444444-4444-4444-4444-444444444444}"); }, "GUID"},
  };
  for (const auto& c : refused) {
    QString text;
    AnswerChain chain({c.name(), Warning(&text)});
    testsupport::RunNamedCommand(*Form, "actSectionAdd");
    // Two answers used means that the name box was followed by exactly the warning: a refused name
    // does not bring the box back.
    EXPECT_EQ(chain.answered(), 2) << c.message;
    EXPECT_TRUE(text.contains(QLatin1String(c.message))) << text.toStdString();
  }
  // Checked once after all the refusals, so a section slipped in by one of them would show.
  EXPECT_EQ(Tree(), (QStringList{"Trips", "Home"}));
  EXPECT_FALSE(Form->Document().Modified());

  AnswerChain chain({Name("  Beach  ")});
  testsupport::RunNamedCommand(*Form, "actSectionAdd");
  // "  Beach  " loses its outer spaces and goes to the end of the tree.
  EXPECT_EQ(Tree(), (QStringList{"Trips", "Home", "Beach"}));
  QTreeWidgetItem* node = Node("Beach");
  // The tree's own selection and the window's current section are kept apart, so both have to move
  // to the new node.
  EXPECT_EQ(Form->tvSections->currentItem(), node);
  EXPECT_EQ(Form->FCurrentSection, node);
  EXPECT_EQ(NodeImageIndex(node), 2);
  EXPECT_EQ(Form->lvContents->Items().Count(), 0);
  // Only the tree names the new section until the section list is saved.
  EXPECT_TRUE(Form->Document().Modified());
}

TEST_F(SectionCommands, NameWithALineBreakIsRefused) {
  EXPECT_FALSE(Form->SectionNameProblem("a\nb").isEmpty());
  EXPECT_FALSE(Form->SectionNameProblem("Trips").isEmpty() &&
               Form->SectionNameProblem("Trip\t").isEmpty());
  // Brackets and the equals sign have a meaning in an ini file, yet they are allowed in a section
  // name.
  EXPECT_TRUE(Form->SectionNameProblem("Summer [2020] = fun").isEmpty());
  // "Trips" would hold its entries under "Trips_{GUID}": an existing section of that form
  // keeps the shorter name from being taken.
  Form->Document().AddSection("Old_{11111111-1111-1111-1111-111111111111}");
  // "old" differs in case from the section "Old_{...}" and is still refused.
  EXPECT_FALSE(Form->SectionNameProblem("old").isEmpty());
}

TEST_F(SectionCommands, DeleteErasesTheSectionEverywhere) {
  ClickSection("Trips");
  // Three rows of Trips and one of Home. After the delete the one row of Home must remain.
  ASSERT_EQ(Form->lvAll->Items().Count(), 4);
  {
    // 7 declines the question. The braces end this object before the next one takes over the
    // answers.
    QuestionAnswers no({7});
    testsupport::RunNamedCommand(*Form, "actSectionDelete");
  }
  EXPECT_EQ(Tree(), (QStringList{"Trips", "Home"}));

  QuestionAnswers yes({6});
  testsupport::RunNamedCommand(*Form, "actSectionDelete");
  EXPECT_EQ(Tree(), QStringList{"Home"});
  EXPECT_TRUE(Form->Document().Modified());
  // Home takes over as the current section and its rows are loaded, which the caption cat.jpg
  // confirms.
  EXPECT_EQ(Form->FCurrentSection, Node("Home"));
  EXPECT_EQ(RowSections(Form->lvAll), QStringList{"Home"});
  EXPECT_EQ(Captions(Form->lvContents), QStringList{"cat.jpg"});
  // The prefix covers the section itself, its properties and the details of each entry, beach.jpg
  // without a GUID included.
  for (const QString& section : IniSections())
    EXPECT_FALSE(section.startsWith("Trips")) << section.toStdString();
  TBigIniFile ini(FileName);
  QStringList listed;
  ini.ReadNumberedList("Sections", listed);
  // The list in the file is already short of Trips, although the document is also marked as
  // modified.
  EXPECT_EQ(listed, QStringList{"Home"});
}

TEST_F(SectionCommands, DeleteWithoutSelectionWarns) {
  // With no current node the command has nothing to act on and must warn before asking to confirm.
  Form->tvSections->setCurrentItem(nullptr);
  QString text;
  AnswerChain chain({Warning(&text)});
  testsupport::RunNamedCommand(*Form, "actSectionDelete");
  EXPECT_EQ(text, QString("No active section selected!"));
  EXPECT_EQ(Tree().size(), 2);
}

TEST_F(SectionCommands, RenameMovesEveryEntryAndSurvivesARestart) {
  ClickSection("Trips");
  const QByteArray before = ReadBytes(FileName);
  {
    // One answer is queued and no warning: a name that differs in case alone is not treated as a
    // clash with itself.
    AnswerChain chain({Name("TRIPS")});  // only the letter case differs: nothing happens
    testsupport::RunNamedCommand(*Form, "actSectionRename");
  }
  EXPECT_EQ(Tree(), (QStringList{"Trips", "Home"}));
  {
    // Another section's name is refused, and the user is told why.
    QString text;
    AnswerChain chain({Name("home"), Warning(&text)});
    testsupport::RunNamedCommand(*Form, "actSectionRename");
    EXPECT_EQ(chain.answered(), 2);
    // "home" clashes with Home, a different section, so here the case makes no difference to the
    // refusal.
    EXPECT_EQ(text, QString("You cannot have two section names the same!"));
  }
  EXPECT_EQ(Tree(), (QStringList{"Trips", "Home"}));

  AnswerChain chain({Name("Beach Days")});
  testsupport::RunNamedCommand(*Form, "actSectionRename");
  EXPECT_EQ(Tree(), (QStringList{"Beach Days", "Home"}));
  // The rename has been written in full, so nothing is left to save.
  EXPECT_FALSE(Form->Document().Modified());
  EXPECT_EQ(RowSections(Form->lvContents), QStringList(3, "Beach Days"));
  QStringList allSections = RowSections(Form->lvAll);
  // Sorted because the order of rows in the view of all entries is not what is tested, just how
  // many belong to each section.
  allSections.sort();
  EXPECT_EQ(allSections, (QStringList{"Beach Days", "Beach Days", "Beach Days", "Home"}));
  // A single leftover "Trips" name would mean details that no entry can reach under the new name.
  for (const QString& section : IniSections())
    EXPECT_FALSE(section.startsWith("Trips")) << section.toStdString();

  TBigIniFile ini(FileName);
  // The UniqueID and the column width move along unchanged: the section is the same one under
  // another name.
  EXPECT_EQ(ini.ReadString("Beach Days_Properties", "UniqueID", ""),
            QString("{AAAAAAAA-AAAA-AAAA-AAAA-AAAAAAAAAAAA}"));
  EXPECT_EQ(ini.ReadInteger("Beach Days_Properties", "Col0", 0), 200);
  // The beach entry had no GUID: it got one, and took its keywords and featured values along.
  const QString beachGuid = RowNamed(Form->lvContents, "beach.jpg").SubItems[12];
  // The new GUID is read from the row and used to build the section name, so the view and the file
  // must agree on it.
  const QString beach = "Beach Days_" + beachGuid;
  EXPECT_EQ(ini.ReadString(beach, "Keywords", ""), QString("coast , shore"));
  EXPECT_EQ(ini.ReadString(beach, "Featured", ""), QString("Anna"));
  QStringList keys;
  ini.ReadSection("Beach Days_" + kDuneGuid, keys);
  EXPECT_FALSE(keys.contains("Orientation"));

  // A new window has nothing but the file to go by, so this shows that the entries, their details
  // and their order were stored under the new name.
  NewWindow();
  Form->LoadCollection(FileName);
  EXPECT_EQ(Tree(), (QStringList{"Beach Days", "Home"}));
  ClickSection("Beach Days");
  EXPECT_EQ(Captions(Form->lvContents), (QStringList{"dune.jpg", "beach.jpg", "gone.jpg"}));
  EXPECT_NE(before, ReadBytes(FileName));
}

TEST_F(SectionCommands, SortKeepsSelectionAndIcons) {
  // The list starts out of order, and gamma alone has stored icon numbers, 5 and 3, that can be
  // told from the others.
  OpenCollection(Crlf({"[Sections]", "Count=3", "1=beta", "2=Alpha", "3=gamma", "",
                       "[gamma_Properties]", "ImageIndex=5", "StateIndex=3", ""}));
  ClickSection("gamma");
  // The filter tree must be built before the sort, so that the checks at the end show it being
  // brought up to date.
  Form->action("actSettingsToggleAutoFilter")->setChecked(true);
  Form->FilterPane().BuildFilter();
  // Remembered by name, as Alpha moves from second place to first. Icons that stayed with their
  // position would fail here.
  const int alphaIcon = NodeImageIndex(Node("Alpha"));
  QuestionAnswers yes({6});
  testsupport::RunNamedCommand(*Form, "actSectionSort");
  ASSERT_EQ(yes.Questions().size(), 1);
  EXPECT_TRUE(yes.Questions()[0].startsWith("Are you sure, this action writes to file?"));
  EXPECT_TRUE(yes.Questions()[0].endsWith("There is no undo for this action!"));
  EXPECT_EQ(Tree(), (QStringList{"Alpha", "beta", "gamma"}));
  // Node looks the section up again by name after the sort, so nodes remade by the command pass as
  // well, provided the selection was set to the new gamma.
  EXPECT_EQ(Form->tvSections->currentItem(), Node("gamma"));
  EXPECT_EQ(Form->FCurrentSection, Node("gamma"));
  EXPECT_EQ(NodeImageIndex(Node("gamma")), 5);
  EXPECT_EQ(NodeStateIndex(Node("gamma")), 3);
  EXPECT_EQ(NodeImageIndex(Node("Alpha")), alphaIcon);
  EXPECT_TRUE(Form->Document().Modified());
  TBigIniFile ini(FileName);
  QStringList listed;
  ini.ReadNumberedList("Sections", listed);
  // The question warns that the file is written, and the sorted list is indeed there without a
  // separate save.
  EXPECT_EQ(listed, (QStringList{"Alpha", "beta", "gamma"}));
  // The filter's sections follow the tree, icons and all.
  EXPECT_EQ(ChildTexts(Root("<Sections>")), (QStringList{"Alpha", "beta", "gamma"}));
  EXPECT_EQ(NodeImageIndex(Child("<Sections>", "gamma")), 5);
}

TEST_F(SectionCommands, MoveUpAndDownStopAtTheEnds) {
  Form->action("actSettingsToggleAutoFilter")->setChecked(true);
  Form->FilterPane().BuildFilter();
  // Home is the last of the two sections, so moving it down must do nothing, and the filter tree
  // must stay as it was.
  Form->tvSections->setCurrentItem(Node("Home"));
  testsupport::RunNamedCommand(*Form, "actSectionMoveDown");
  EXPECT_EQ(Tree(), (QStringList{"Trips", "Home"}));
  EXPECT_EQ(ChildTexts(Root("<Sections>")), (QStringList{"Trips", "Home"}));
  EXPECT_FALSE(Form->Document().Modified());  // nothing moved
  testsupport::RunNamedCommand(*Form, "actSectionMoveUp");
  EXPECT_EQ(Tree(), (QStringList{"Home", "Trips"}));
  EXPECT_EQ(Form->tvSections->currentItem(), Node("Home"));
  // The file keeps the old order until the section list is saved.
  EXPECT_TRUE(Form->Document().Modified());
  // The real move has set the mark. It is cleared so that the next check can show that moving the
  // top section up does not set it again.
  Form->Document().MarkUnmodified();
  testsupport::RunNamedCommand(*Form, "actSectionMoveUp");
  EXPECT_EQ(Tree(), (QStringList{"Home", "Trips"}));
  EXPECT_FALSE(Form->Document().Modified());
}

TEST_F(SectionCommands, TheFilterTreeShowsAFavouriteMarkAtOnce) {
  Form->action("actSettingsToggleAutoFilter")->setChecked(true);
  Form->FilterPane().BuildFilter();
  Form->tvSections->setCurrentItem(Node("Trips"));
  // The command toggles: the first run gives Trips the favourite image in the filter tree, the
  // second takes it back to the normal one. BuildFilter is not called again in between.
  testsupport::RunNamedCommand(*Form, "actSectionToggleFav");
  EXPECT_EQ(NodeImageIndex(Child("<Sections>", "Trips")), kSectionImageFavourite);
  testsupport::RunNamedCommand(*Form, "actSectionToggleFav");
  EXPECT_EQ(NodeImageIndex(Child("<Sections>", "Trips")), kSectionImageNormal);
}

TEST(SectionShortcuts, NoTwoCommandsShareAShortcut) {
  QHash<QString, QString> owner;
  for (const TCommandDef* def : CommandTable()) {
    // Passing the text through QKeySequence gives one spelling for the same keys, so two commands
    // that write a shortcut differently still clash.
    const QString keys = QKeySequence(QString::fromLatin1(def->shortcut)).toString();
    // Commands without a shortcut give an empty text and would otherwise all clash with each
    // other.
    if (keys.isEmpty()) continue;
    EXPECT_FALSE(owner.contains(keys))
        << keys.toStdString() << ": " << owner.value(keys).toStdString() << " and " << def->name;
    // Entered after the check, so a command is not compared with itself. The check does not end
    // the loop, so one run reports each clash it meets.
    owner.insert(keys, QString::fromLatin1(def->name));
  }
}

}  // namespace
