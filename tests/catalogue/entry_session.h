#pragma once
// A session as a person ends it: the window closed with one answer of the save question, and
// the collection read back from its file alone, entry by entry.

#include <gtest/gtest.h>

#include <QPushButton>

#include <algorithm>
#include <memory>

#include "catalogue/mainwindow.h"
#include "shared/bigini.h"
#include "support/modal.h"
#include "widgets/entrylist.h"

namespace windowtest {

// The buttons of "File has been modified, save first?".
enum class SaveAnswer { Yes, No, Cancel };
inline constexpr SaveAnswer kEverySaveAnswer[] = {SaveAnswer::Yes, SaveAnswer::No, SaveAnswer::Cancel};

inline const char* SaveAnswerText(SaveAnswer answer) {
  switch (answer) {
    case SaveAnswer::Yes: return "Yes";
    case SaveAnswer::No: return "No";
    case SaveAnswer::Cancel: return "Cancel";
  }
  return "";
}

// Every entry the window holds (its all-entries view), one text each: file name, folder, facts,
// values, GUID, section and mark, then the keys only the editors write, as `fileName` holds
// them. Sorted, so that two windows compare whatever their row order.
inline QStringList EntryTexts(TfrmMain& form, const QString& fileName) {
  TBigIniFile ini(fileName);
  QStringList texts;
  const TListItems& rows = form.lvAll->Items();
  for (int i = 0; i < rows.Count(); ++i) {
    const TListItem& row = rows[i];
    QStringList cells = {row.FileName()};
    for (int k = 0; k <= entryrow::kSection; ++k) cells << SubItem(row, k);
    cells << QString::number(row.ImageIndex);
    const QString entry = row.Section() + "_" + row.GUID();
    for (const char* key : {"Featured", "ColorKey", "Keywords", "Comment"})
      cells << QString(key) + "=" + ini.ReadString(entry, key, QString());
    texts << cells.join("|");
  }
  std::sort(texts.begin(), texts.end());
  return texts;
}

// Closes the window as its close icon does and answers the save question, when it comes, with
// `answer`. True when the window closed.
inline bool CloseAnswering(TfrmMain& form, SaveAnswer answer) {
  std::unique_ptr<testsupport::ModalAnswer> reply;
  if (form.Document().Modified()) {
    const char* button = answer == SaveAnswer::Yes  ? "BitBtn1"
                         : answer == SaveAnswer::No ? "BitBtn2"
                                                    : "btnCancel";
    reply = std::make_unique<testsupport::ModalAnswer>(
        [button](QWidget* box) { testsupport::clickButton(box, button); });
  }
  const bool closed = form.close();
  if (reply) {
    EXPECT_TRUE(reply->answered()) << "no save question";
  }
  return closed;
}

}  // namespace windowtest
