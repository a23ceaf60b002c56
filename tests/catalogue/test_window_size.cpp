// The catalogue window on the smallest screen it is made for: 1024x700, less a title bar and
// borders, holds the whole window down to its status bar.
#include <gtest/gtest.h>

#include <QSize>

#include "catalogue/mainwindow.h"
#include "collection/variant.h"

TEST(WindowSize, BothProgramsFitASmallScreenWithTheirFrame) {
  const QSize room(1024 - 2 * 4, 700 - 32 - 4);
  for (const Variant* v : {&kImageVariant, &kMovieVariant}) {
    SCOPED_TRACE(v->Title.toStdString());
    TfrmMain form(*v);
    form.FormCreate();
    const QSize least = form.minimumSizeHint().expandedTo(form.minimumSize());
    EXPECT_LE(least.width(), room.width());
    EXPECT_LE(least.height(), room.height());
  }
}
