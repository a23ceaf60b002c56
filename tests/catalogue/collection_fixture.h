#pragma once
// A hand-written collection beside a few picture files, and a main window to open it with.
//
//   <root>/coll/trip.Pictavo       the collection
//   <root>/coll/beach.jpg          entry stored under a file-name key, without "GUID"
//   <root>/coll/pics/dune.jpg      entry with a relative "Path"
//   <root>/elsewhere/cat.jpg       entry with an absolute "Path" (section "Home")
//   gone.jpg                       entry whose file is missing

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <functional>
#include <memory>
#include <vector>

#include "catalogue/mainwindow.h"
#include "collection/variant.h"
#include "support/files.h"
#include "support/modal.h"
#include "widgets/entrylist.h"

namespace collectiontest {

inline const QString kDuneGuid = QStringLiteral("{11111111-1111-1111-1111-111111111111}");
inline const QString kGoneGuid = QStringLiteral("{33333333-3333-3333-3333-333333333333}");
inline const QString kCatGuid = QStringLiteral("{44444444-4444-4444-4444-444444444444}");

using testsupport::ReadBytes;
using testsupport::WriteBytes;

// Lines joined with CR LF, as the programs write them.
inline QByteArray Crlf(const QStringList& lines) { return lines.join(QStringLiteral("\r\n")).toUtf8() + "\r\n"; }

// The block of one INI section as it stands in the file: "[name]" through its last line, with
// the blank line that ends it; empty when the section is missing.
inline QByteArray SectionBlock(const QByteArray& file, const QString& name) {
  const QByteArray head = "[" + name.toUtf8() + "]\r\n";
  const qsizetype start = file.startsWith(head) ? 0 : file.indexOf("\r\n" + head);
  if (start < 0) return QByteArray();
  const qsizetype from = start == 0 ? 0 : start + 2;
  const qsizetype end = file.indexOf("\r\n\r\n", from);
  return end < 0 ? file.mid(from) : file.mid(from, end + 4 - from);
}

class CollectionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(FRoot.isValid());
    Root = FRoot.path() + "/";
    Folder = Root + "coll/";
    Elsewhere = Root + "elsewhere/";
    ASSERT_TRUE(QDir().mkpath(Folder + "pics"));
    ASSERT_TRUE(QDir().mkpath(Elsewhere));
    WriteBytes(Folder + "beach.jpg", "beach");
    WriteBytes(Folder + "pics/dune.jpg", "dune");
    WriteBytes(Elsewhere + "cat.jpg", "cat");
    FileName = Folder + "trip.Pictavo";
    Form = std::make_unique<TfrmMain>(kImageVariant);
    Form->FormCreate();
  }

  // The collection: two sections, no identifier, no properties, no settings unless given.
  QByteArray CollectionText(const QStringList& extra = {}) const {
    QStringList lines = {
        "[Header]", "CreatedDate=01/02/2024 10:00:00", "CreatedBy=tester", "",
        "[Sections]", "Count=2", "1=Trips", "2=Home", "",
        "[TagCloud]", "Count=1", "1=sea", "",
        "[Trips]", "Count=3", "1=" + kDuneGuid, "2=beach.jpg", "3=" + kGoneGuid, "",
        "[Trips_Properties]", "ImageIndex=2", "StateIndex=-1",
        "UniqueID={AAAAAAAA-AAAA-AAAA-AAAA-AAAAAAAAAAAA}", "Col0=200", "",
        "[Trips_" + kDuneGuid + "]", "Filename=dune.jpg", "Path=pics/", "Size=1234567", "Width=6400",
        "Height=480", "MD5=0123456789abcdef0123456789abcdef", "Caption=Dune", "Tags=sand,Sun ",
        "Publisher=Me", "Rating=5", "GUID=" + kDuneGuid, "Index=7", "",
        "[Trips_beach.jpg]", "Filename=beach.jpg", "Path=", "Keywords=coast , shore", "Featured=Anna", "",
        "[Trips_" + kGoneGuid + "]", "Filename=gone.jpg", "Path=" + Elsewhere, "StateIndex=2",
        "GUID=" + kGoneGuid, "",
        "[Home]", "Count=1", "1=" + kCatGuid, "",
        "[Home_" + kCatGuid + "]", "Filename=cat.jpg", "Path=" + Elsewhere, "GUID=" + kCatGuid, "",
    };
    lines += extra;
    return Crlf(lines);
  }

  void WriteCollection(const QStringList& extra = {}) { WriteBytes(FileName, CollectionText(extra)); }

  QTreeWidgetItem* Node(const QString& name) const { return Form->FindSectionNode(name); }

  // Selects the section's node and clicks it, as a person would.
  void ClickSection(const QString& name) {
    Form->tvSections->setCurrentItem(Node(name));
    Form->tvSectionsClick();
  }

  // The row of `view` with this GUID; fails when there is none.
  const TListItem& Row(TEntryListView* view, const QString& guid) const {
    TListItems& items = view->Items();
    for (int i = 0; i < items.Count(); ++i)
      if (items[i].SubItems.value(12) == guid) return items[i];
    ADD_FAILURE() << "no row " << guid.toStdString();
    static TListItem none;
    return none;
  }

  // The row of `view` whose file name is `caption`; fails when there is none.
  const TListItem& RowNamed(TEntryListView* view, const QString& caption) const {
    TListItems& items = view->Items();
    for (int i = 0; i < items.Count(); ++i)
      if (items[i].Caption == caption) return items[i];
    ADD_FAILURE() << "no row " << caption.toStdString();
    static TListItem none;
    return none;
  }

  QString Root, Folder, Elsewhere, FileName;
  std::unique_ptr<TfrmMain> Form;

 private:
  QTemporaryDir FRoot;
};

// Answers the question boxes that appear one after another, in order, and records their texts.
// An answer of 0 means "no box expected here": if one appears it is answered Yes (the harmful
// answer) so that the test sees the damage, and it is recorded.
class QuestionAnswers {
 public:
  explicit QuestionAnswers(std::vector<int> answers) : FAnswers(std::move(answers)) { Arm(0); }
  const QStringList& Questions() const { return FQuestions; }

 private:
  void Arm(std::size_t index) {
    if (index >= FAnswers.size()) return;
    const int timeout = FAnswers[index] == 0 ? 1500 : 10000;
    FPending.push_back(std::make_unique<testsupport::ModalAnswer>(
        [this, index](QWidget* box) {
          auto* memo = box->findChild<QWidget*>(QStringLiteral("Memo1"));
          FQuestions << (memo ? memo->property("plainText").toString() : QString());
          Arm(index + 1);
          testsupport::clickButton(box, FAnswers[index] == 7 ? QStringLiteral("BitBtn2") : QStringLiteral("BitBtn1"));
        },
        timeout));
  }

  std::vector<int> FAnswers;
  std::vector<std::unique_ptr<testsupport::ModalAnswer>> FPending;
  QStringList FQuestions;
};

}  // namespace collectiontest
