// The window's answers to what the Section commands ask of it beyond a plain field.
#include <QTreeWidget>

#include "catalogue/content/add_loop.h"
#include "catalogue/content/facts_ahead.h"
#include "catalogue/mainwindow.h"
#include "widgets/entrylist.h"

void TfrmMain::ClearShownEntry() {
  ClearQuickEditor();
  ForgetCurrentItem();
}

std::unique_ptr<TAddSession> TfrmMain::OpenAddSession() { return std::make_unique<TAddSession>(*this); }

std::unique_ptr<TFactsAhead> TfrmMain::FilesFactsAhead(const QStringList& files, bool properties) {
  return FactsAheadFor(*this, files, properties);
}

std::unique_ptr<TFoldersFactsAhead> TfrmMain::FoldersFactsAhead(const QStringList& folders, bool recurse,
                                                                bool properties) {
  return std::make_unique<TFoldersFactsAhead>(*this, folders, recurse, properties);
}
