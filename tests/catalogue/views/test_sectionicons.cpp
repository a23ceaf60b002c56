// The pictures of the section tree's nodes follow their image and state indexes.
#include <QIcon>
#include <QTreeWidget>

#include "catalogue/window_fixture.h"
#include "support/commands.h"
#include "catalogue/section/section_util.h"
#include "widgets/entryicons.h"

using namespace windowtest;

namespace {

qint64 NodePicture(const QTreeWidgetItem* node) {
  const QIcon icon = node->icon(0);
  return icon.isNull() ? 0 : icon.cacheKey();
}

TEST_F(WindowTest, SectionNodesShowTheirFavouriteAndStatePictures) {
  WriteCollection();
  Form->LoadCollection(FileName);
  QTreeWidgetItem* trips = Node("Trips");  // stored image 2
  QTreeWidgetItem* home = Node("Home");    // nothing stored: image 1
  ASSERT_TRUE(trips && home);
  const qint64 folder = NodePicture(trips);
  EXPECT_NE(folder, 0);
  EXPECT_EQ(NodePicture(home), folder);

  // The favourite toggle turns the folder into the star and back.
  Form->tvSections->setCurrentItem(trips);
  testsupport::RunNamedCommand(*Form, "actSectionToggleFav");
  ASSERT_EQ(NodeImageIndex(trips), kEntryImageFavourite);
  const qint64 star = NodePicture(trips);
  EXPECT_NE(star, 0);
  EXPECT_NE(star, folder);
  testsupport::RunNamedCommand(*Form, "actSectionToggleFav");
  EXPECT_EQ(NodePicture(trips), folder);

  // The filter tree's section nodes show the same pictures, a section without a stored one too.
  Form->FilterPane().BuildFilter();
  EXPECT_EQ(NodePicture(Child("<Sections>", "Home")), folder);
  EXPECT_EQ(NodePicture(Child("<Sections>", "Trips")), folder);

  // A missing-state mark shows on top of either picture and goes again with the state.
  SetNodeStateIndex(home, kEntryStateMissing);
  const qint64 missing = NodePicture(home);
  EXPECT_NE(missing, 0);
  EXPECT_NE(missing, folder);
  SetNodeImageIndex(home, kEntryImageFavourite);
  EXPECT_NE(NodePicture(home), star);
  SetNodeStateIndex(home, -1);
  EXPECT_EQ(NodePicture(home), star);

  // An image index that names no section picture shows none, rather than a stale one.
  SetNodeImageIndex(home, 40);
  EXPECT_EQ(NodePicture(home), 0);
}

}  // namespace
