#pragma once
// The main window under test: made for one program's variant, a collection written from bytes
// and opened, clicks on its section and filter trees, the rows its views show, and answers for
// the boxes and dialogs it opens (the real dialogs, driven through support/modal.h).
//
// Each test has its own folder (`Dir`, ending in "/"):
//   <Dir>coll/trip<ext>          FileName: the collection WriteCollection and OpenCollection write
//   <Dir>coll/beach.jpg          the trip collection's files (see collections.h)
//   <Dir>coll/pics/dune.jpg
//   <Dir>elsewhere/cat.jpg
//   <Dir>pics/                   pictures made by Picture()

#include <gtest/gtest.h>

#include <QList>
#include <QObject>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QUrl>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "catalogue/collections.h"
#include "catalogue/filter/filter_pane.h"
#include "catalogue/mainwindow.h"
#include "collection/variant.h"
#include "support/files.h"
#include "support/modal.h"
#include "widgets/entrylist.h"

namespace windowtest {

using testsupport::ReadBytes;
using testsupport::WriteBytes;

// --- Reading the views ---

// The captions (file names) of a view's rows, in order.
QStringList Captions(TEntryListView* view);
// The row of `view` with this GUID; fails the test when there is none.
const TListItem& Row(TEntryListView* view, const QString& guid);
// The row of `view` whose caption is `caption`; fails the test when there is none.
const TListItem& RowNamed(TEntryListView* view, const QString& caption);
// The state mark `view` draws on its row `row`, -1 none: views sharing a row draw their own.
int ShownState(TEntryListView* view, int row);
// The index of the first row of `view` with this GUID, -1 none.
int RowIndex(TEntryListView* view, const QString& guid);

// --- Answers to boxes and dialogs ---

using testsupport::Answer;
using testsupport::AnswerChain;
using testsupport::Cancel;
using testsupport::Choose;
using testsupport::No;
using testsupport::Warning;
using testsupport::Yes;

// Answers the question boxes that appear one after another, in order, and records their texts:
// 7 is No, any other reply Yes. A reply of 0 means "no box expected here": if one appears it is
// answered Yes (the harmful answer) so that the test sees the damage, and it is recorded.
class QuestionAnswers {
 public:
  explicit QuestionAnswers(const std::vector<int>& replies);
  const QStringList& Questions() const { return FQuestions; }

 private:
  QStringList FQuestions;
  AnswerChain FChain;
};

// Records the warning boxes that appear while it lives and closes each one.
class WarningWatch {
 public:
  WarningWatch() { Arm(); }
  const QStringList& Messages() const { return FMessages; }
  const QStringList& Titles() const { return FTitles; }

 private:
  void Arm();
  std::unique_ptr<testsupport::ModalAnswer> FAnswer;
  QStringList FMessages, FTitles;
};

// Catches the files the desktop would be asked to open while it lives, so nothing reaches a
// real program.
class OpenCatcher : public QObject {
  Q_OBJECT
 public:
  OpenCatcher();
  ~OpenCatcher() override;
  QList<QUrl> opened;
 public slots:
  void open(const QUrl& url) { opened << url; }
};

// --- The window ---

class WindowTest : public ::testing::Test {
 protected:
  // Makes the folder and the trip collection's files, and a created window.
  void SetUp() override;
  // The program the window is made for.
  virtual const Variant& TheVariant() const { return kImageVariant; }

  // The window class of that program (the movie program's tests make its own window).
  virtual std::unique_ptr<TfrmMain> MakeForm() const { return std::make_unique<TfrmMain>(TheVariant()); }
  // Replaces the window by a freshly created one.
  void NewWindow();
  // Writes the trip collection, with `extra` lines after its own, as FileName.
  void WriteCollection(const QStringList& extra = {});
  // Writes `bytes` as FileName and opens it; fails the test when it did not open.
  void OpenCollection(const QByteArray& bytes);

  // A path in the test's folder.
  QString Path(const QString& name) const { return Dir + name; }
  // A small picture in Pics (or in `folder`); `seed` makes its content unique.
  QString Picture(const QString& name, int seed, const QString& folder = QString()) const;

  // The section tree's node of this name, or nullptr.
  QTreeWidgetItem* Node(const QString& name) const { return Form->FindSectionNode(name); }
  // Selects the section's node and clicks it, as a person would.
  void ClickSection(const QString& name);

  // The top node of the filter tree whose text starts with `text`; fails the test when none.
  QTreeWidgetItem* Root(const char* text) const;
  // The node under that top node whose text is `text`; fails the test when none.
  QTreeWidgetItem* Child(const char* root, const QString& text) const;
  static QStringList ChildTexts(const QTreeWidgetItem* node);
  // Selects the filter node and clicks it, as a person would.
  void Click(QTreeWidgetItem* node);

  QString Dir, Folder, Elsewhere, Pics, FileName;
  std::unique_ptr<TfrmMain> Form;

 private:
  QTemporaryDir FDir;
};

// Runs the tests of fixture `Base` once for each program: instantiate the suite with
// INSTANTIATE_FOR_EACH_VARIANT, and read each program's own values from V().
template <class Base = WindowTest>
class EachVariant : public Base, public ::testing::WithParamInterface<const Variant*> {
 protected:
  const Variant& TheVariant() const override { return *this->GetParam(); }
  const Variant& V() const { return *this->GetParam(); }
};

std::string VariantName(const ::testing::TestParamInfo<const Variant*>& info);

}  // namespace windowtest

#define INSTANTIATE_FOR_EACH_VARIANT(suite)                                                   \
  INSTANTIATE_TEST_SUITE_P(BothPrograms, suite, ::testing::Values(&kImageVariant, &kMovieVariant), \
                           ::windowtest::VariantName)
