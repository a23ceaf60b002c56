#include <gtest/gtest.h>

#include <functional>

#include "catalogue/collectionfile.h"
#include "catalogue/window_fixture.h"
#include "platform/errors.h"
#include "support/files.h"
#include "collection/entryrow.h"
#include "shared/bigini.h"
#include "widgets/entrylist.h"

namespace {

using namespace windowtest;

const QString kBeachA = "{A0000000-0000-0000-0000-000000000001}";

class SectionWriteBack : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    OpenCollection(FilterCollection());
  }
  QString Stored(const QString& section, const QString& key) {
    TBigIniFile ini(FileName);
    return ini.ReadString(section, key, "<none>");
  }
  // Beach written back and read in again: its rows are the file's, which the window knows.
  void ShowWrittenBeach() {
    ClickSection("Beach");
    ClickSection("Beach");
    ASSERT_TRUE(Form->RowsInFile("Beach"));
  }
};

// Leaving a section whose rows are in the file writes no row; anything that may have changed the
// rows or that section's text since makes it write them all, as before.
TEST_F(SectionWriteBack, LeavingASectionWritesItsRowsWhenTheyOrItsTextMayHaveChanged) {
  const struct {
    const char* name;
    std::function<void()> change;
    std::function<void()> check;
  } cases[] = {
      {"a row changed in place, the view not told",
       [&] {
         Form->lvContents->Items()[Form->FindEntryRow(Form->lvContents, "Beach", kBeachA)]
             .SetEntryCaption("Changed in place");
       },
       [&] { EXPECT_EQ(Stored("Beach_" + kBeachA, "Caption"), "Changed in place"); }},
      {"the entry's text changed in the file held",
       [&] {
         TCollectionScope file(*Form);
         file.File().WriteString("Beach_" + kBeachA, "Caption", "Not the row's");
       },
       // The rows are written over it, as every write-back did.
       [&] { EXPECT_EQ(Stored("Beach_" + kBeachA, "Caption"), "Changed in place"); }},
      {"a column made wider",
       [&] { Form->lvContents->setColumnWidth(2, 321); },
       [&] { EXPECT_EQ(Stored("Beach_Properties", "Col2"), "321"); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ShowWrittenBeach();
    c.change();
    ClickSection("City");
    c.check();
  }
}

// A section the file would not take back (another program put a picture in its place) is not
// left: the tree goes on naming the section the view shows, so that a command taking its section
// from the tree acts on the rows the user sees.
TEST_F(SectionWriteBack, ASectionThatCouldNotBeWrittenBackStaysTheSelectedOne) {
  ShowWrittenBeach();
  Form->lvContents->Items()[Form->FindEntryRow(Form->lvContents, "Beach", kBeachA)]
      .SetEntryCaption("Changed in place");
  const QByteArray picture("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\nnot text", 24);
  testsupport::WriteBytes(FileName, picture);
  EXPECT_THROW(ClickSection("City"), EInOutError);
  EXPECT_EQ(Form->tvSections->currentItem(), Node("Beach"));
  EXPECT_EQ(Form->FCurrentSection, Node("Beach"));
  EXPECT_EQ(testsupport::ReadBytes(FileName), picture);
}

}  // namespace
