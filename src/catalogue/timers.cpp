// The three timers of the catalogue window: the 750 ms refresh of headers, caption and command
// states, the 5 s entry total counted from the saved file, and the automatic save.
#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QLocale>
#include <QStackedWidget>
#include <QTimer>
#include <QTreeWidget>

#include <sys/stat.h>

#include <algorithm>
#include <climits>

#include "catalogue/actions.h"
#include "catalogue/collectionfile.h"
#include "widgets/guard.h"
#include "catalogue/longcommand.h"
#include "catalogue/mainwindow.h"
#include "shared/textutils.h"
#include "widgets/entrylist.h"
#include "widgets/headercontrol.h"

namespace {

// Identifies the saved file's content without reading it: a rewrite goes through a new file
// renamed over the old one, so the inode changes with every save.
QString SavedFileStamp(const QString& path) {
  struct stat info {};
  if (::stat(QFile::encodeName(path).constData(), &info) != 0) return QString();
  return QStringLiteral("%1:%2:%3.%4")
      .arg(info.st_ino)
      .arg(info.st_size)
      .arg(info.st_mtim.tv_sec)
      .arg(info.st_mtim.tv_nsec);
}

}  // namespace

void TfrmMain::BindBusyAndTimers() {
  const QString& title = FVariant.Title;
  BindGuarded(tmrUpdate, title, [this] { tmrUpdateTimer(); });
  BindGuarded(tmrUpdateHeader, title, [this] { tmrUpdateHeaderTimer(); });
  BindGuarded(tmrAutoSave, title, [this] { tmrAutoSaveTimer(); });
  tmrUpdate->start();
  tmrUpdateHeader->start();
}

void TfrmMain::SetAutoSaveInterval(int minutes) {
  // 0 or less means no automatic saving at all (a zero interval would fire without pause); a
  // huge value is capped at the longest interval a timer holds instead of wrapping round.
  FAutoSaveOn = minutes > 0;
  if (!FAutoSaveOn) {
    tmrAutoSave->stop();
    return;
  }
  const long long ms = std::min<long long>(static_cast<long long>(minutes) * 60000LL, INT_MAX);
  tmrAutoSave->setInterval(static_cast<int>(ms));
  // While busy the timer stays off; the end of the busy state starts it.
  if (Idle()) tmrAutoSave->start();
}

void TfrmMain::RefreshHeaders() {
  TEntryListView* view = CurrentListView();
  const int selected = view->SelCount();
  ShowSectionCount();
  ShowItemCount();
  hdrContent->SetSectionText(1, selected == 0
                                    ? QStringLiteral("Nothing Selected")
                                    : QStringLiteral("Selected: ") + FormatThousands(selected));

  const bool open = !Document().FileName().isEmpty();
  const QString fileName = QFileInfo(Document().FileName()).fileName();
  QString caption = FVariant.Title;
  if (open) caption += QStringLiteral(" - (") + fileName + QStringLiteral(") ");
  if (Document().Modified()) caption += QStringLiteral("- *");
  // The desktop's task bar shows this caption, which names the open file already. The
  // application's display name stays the program's: X11 window managers append it to the title
  // of every window and box, so the file's name there would be wrong in each dialog and go
  // stale after Save As or New.
  setWindowTitle(caption);
}

void TfrmMain::tmrUpdateTimer() {
  RefreshHeaders();
  if (!Idle()) return;

  TEntryListView* view = CurrentListView();
  const int nodes = int(Document().Sections().size());
  const int selected = view->SelCount();
  const bool open = !Document().FileName().isEmpty();

  unsigned have = 0;
  if (open) have |= kFile;
  // A view has a selected item exactly when its selected count is not 0; the count is already
  // taken, and listing every selected row of a large view on each tick would cost far more.
  if (selected != 0) have |= kSelected | kSelCount;
  if (nbList->currentIndex() == 0) have |= kSectionPage;
  if (nodes > 0) have |= kTree;
  if (SelectedSectionNode()) have |= kTreeSelected;
  if (lvAll->Items().Count() > 0) have |= kAllRows;
  if (!FScratchPad.isEmpty()) have |= kScratchPad;
  for (const TCommandDef* def : CommandTable()) {
    if (def->needs == 0) continue;
    QAction* act = action(QString::fromLatin1(def->name));
    act->setEnabled((have & def->needs) == def->needs && IsBound(act));
  }

  pnlQEdit->setEnabled(selected == 1);
  pnlProject->setEnabled(open);
  pnlContent->setEnabled(open);

  const rProjectOptions& project = Document().Properties().Options;
  const std::pair<const char*, bool> marks[] = {
      {"actScanProperties", open ? project.ScanProperties : FOptions.ScanProperties},
      {"actScanAutoTag", open ? project.AutoTag : FOptions.AutoTag},
      {"actScanAutoFeatured", open ? project.AutoFeatured : FOptions.AutoFeatured},
      {"actScanAutoCaption", open ? project.AutoCaption : FOptions.AutoCaption},
  };
  for (const auto& [name, checked] : marks) action(QString::fromLatin1(name))->setChecked(checked);
}

void TfrmMain::tmrUpdateHeaderTimer() {
  if (Document().FileName().isEmpty()) {
    // No collection, no total: the last collection's would read as if it were still open.
    hdrCollection->SetSectionText(1, QString());
    FHeaderKey.clear();
    return;
  }
  // The total is counted from the saved file and the shown section's rows: while neither these
  // nor the list of sections changed, it cannot have changed either, and a large collection is
  // not parsed again.
  QString key = Document().FileName() + QLatin1Char('\n') + SavedFileStamp(Document().FileName());
  if (FCurrentSection)
    key += QLatin1Char('\n') + FCurrentSection->text(0) + QLatin1Char('=') +
           QString::number(lvContents->Items().Count());
  for (const TSectionInfo& section : Document().Sections()) key += QLatin1Char('\n') + section.Name;
  if (key == FHeaderKey) {
    // The same texts the count would give, in case anything wrote over them meanwhile.
    for (int i = 0; i < FHeaderTexts.size(); ++i) hdrCollection->SetSectionText(i, FHeaderTexts[i]);
    return;
  }
  UpdateCollectionHeader();
  FHeaderKey = key;
  FHeaderTexts = {hdrCollection->SectionText(0), hdrCollection->SectionText(1)};
}

QString TfrmMain::SectionsHeaderText(int sections) {
  // One form, whichever timer wrote it last.
  return QStringLiteral("Sections: ") + FormatThousands(sections);
}

void TfrmMain::tmrAutoSaveTimer() {
  if (!FOptions.EnableAutoSave || !Idle()) return;
  if (!tvSections->isEnabled() || !lvContents->isEnabled()) return;
  if (!Document().Modified() || Document().FileName().isEmpty()) return;
  // A save writes the shown section back: it must not happen under a command that is still
  // running (also after Stop) or a dialog that holds one of its rows.
  if (CommandRunning() || QApplication::activeModalWidget()) return;
  {
    TLongCommand running(*this);
    // The user may be typing into the quick editor: the save takes what is there so far and
    // leaves the editor, the views and the focus alone, so typing simply goes on.
    SaveCollection(Document().FileName(), TSaveView::Keep);
  }
  SetStatus(QStringLiteral("Auto Saved [ ") +
            QLocale::system().toString(QDateTime::currentDateTime(), QLocale::ShortFormat) +
            QStringLiteral(" ]"));
}

void TfrmMain::WriteShownSection() {
  if (Document().FileName().isEmpty()) return;
  TCollectionScope file(*this);
  WriteBackQuickEditor();
  if (!FCurrentSection) return;
  WriteSectionEntries(FCurrentSection->text(0));
  SaveGlobalLists();
}
