#include "widgets/styleicon.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPixmap>

// Drawn or measured, the lazily read picture is the style's own, in every mode and size a
// button or menu asks for; copies share the one read.
TEST(StyleIcon, AnswersAsTheStylesOwnPicture) {
  const QStyle::StandardPixmap kinds[] = {QStyle::SP_DialogSaveButton, QStyle::SP_DirOpenIcon,
                                          QStyle::SP_FileIcon, QStyle::SP_TrashIcon};
  for (const QStyle::StandardPixmap kind : kinds) {
    SCOPED_TRACE(static_cast<int>(kind));
    const QIcon own = QApplication::style()->standardIcon(kind);
    const QIcon lazy = LazyStyleIcon(kind);
    const QIcon copy = lazy;
    EXPECT_EQ(lazy.isNull(), own.isNull());
    EXPECT_EQ(lazy.availableSizes(), own.availableSizes());
    for (const QSize size : {QSize(16, 16), QSize(32, 32), QSize(24, 24)}) {
      EXPECT_EQ(lazy.actualSize(size), own.actualSize(size));
      for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled})
        EXPECT_EQ(copy.pixmap(size, mode).toImage(), own.pixmap(size, mode).toImage());
    }
  }
}
