#pragma once
// A small collection opened through LoadCollection, for the filter tree and the find box.
//
//   Beach: a.jpg  favourite, Featured "Anna,ANNA", Keywords "sun, sea", Tags "SKY,SEA,SKY",
//                 Publisher "Acme", Rating 4, Description "Holiday jpg scan"
//          b.JPG  Featured "Bob,,Carl", Tags "sea", Publisher "Acme Studio", Rating 5
//          c.png  Publisher "acme", Rating 7, Caption "from a JPG"
//   City:  d.png  Featured "anna", Tags "CITY", Rating 8, in folder "jpgs/"
//          e.png  Rating 0
//          f.png  favourite, Rating 10
//   Empty: no entries
// Every other entry lies in "/photos/"; none of the files exist.

#include <gtest/gtest.h>

#include <QDialog>
#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <memory>

#include "catalogue/mainwindow.h"
#include "collection/variant.h"
#include "support/modal.h"
#include "widgets/entrylist.h"

namespace filtertest {

struct Entry {
  const char* section;
  const char* guid;
  const char* file;
  QStringList keys;  // further "Key=value" lines
};

inline const Entry kEntries[] = {
    {"Beach",
     "{A0000000-0000-0000-0000-000000000001}",
     "a.jpg",
     {"Featured=Anna,ANNA", "Keywords=sun, sea", "Tags=SKY,SEA,SKY", "Publisher=Acme", "Rating=4", "Index=7",
      "Description=Holiday jpg scan"}},
    {"Beach",
     "{A0000000-0000-0000-0000-000000000002}",
     "b.JPG",
     {"Featured=Bob,,Carl", "Tags=sea", "Publisher=Acme Studio", "Rating=5"}},
    {"Beach",
     "{A0000000-0000-0000-0000-000000000003}",
     "c.png",
     {"Publisher=acme", "Rating=7", "Caption=from a JPG"}},
    {"City",
     "{A0000000-0000-0000-0000-000000000004}",
     "d.png",
     {"Featured=anna", "Tags=CITY", "Rating=8", "Path=/photos/jpgs/"}},
    {"City", "{A0000000-0000-0000-0000-000000000005}", "e.png", {"Rating=0"}},
    {"City", "{A0000000-0000-0000-0000-000000000006}", "f.png", {"Rating=10", "Index=7"}},
};

inline QByteArray FixtureText() {
  QStringList lines = {
      "[Header]", "CreatedBy=tester", "UniqueCollectionID={C0000000-0000-0000-0000-000000000000}",
      "",         "[Sections]",       "Count=3",
      "1=Beach",  "2=City",           "3=Empty",
      "",         "[Settings]",       "LastSection=-1",
      ""};
  int sectionNumber = 0;
  for (const char* section : {"Beach", "City", "Empty"}) {
    ++sectionNumber;
    QStringList guids;
    for (const Entry& e : kEntries)
      if (QLatin1String(e.section) == QLatin1String(section)) guids << QString::fromLatin1(e.guid);
    lines << QStringLiteral("[%1]").arg(section) << QStringLiteral("Count=%1").arg(guids.size());
    for (int i = 0; i < guids.size(); ++i) lines << QStringLiteral("%1=%2").arg(i + 1).arg(guids[i]);
    lines << "" << QStringLiteral("[%1_Properties]").arg(section) << "ImageIndex=2"
          << "StateIndex=-1"
          << "UniqueID={B0000000-0000-0000-0000-00000000000" + QString::number(sectionNumber) + "}"
          << "";
  }
  for (const Entry& e : kEntries) {
    lines << QStringLiteral("[%1_%2]").arg(e.section, e.guid) << "Filename=" + QString::fromLatin1(e.file)
          << "GUID=" + QString::fromLatin1(e.guid);
    // A fixed folder, so that no search can hit the temporary folder's random name.
    if (!e.keys.join("|").contains("Path=")) lines << "Path=/photos/";
    lines += e.keys;
    lines << "";
  }
  return lines.join("\r\n").toUtf8() + "\r\n";
}

// The file names of a view's rows, in order.
inline QStringList Names(TEntryListView* view) {
  QStringList names;
  for (int i = 0; i < view->Items().Count(); ++i) names << view->Items()[i].Caption;
  return names;
}

// Records the warning boxes that appear while it lives and closes each one.
class WarningWatch {
 public:
  WarningWatch() { Arm(); }
  const QStringList& Messages() const { return FMessages; }
  const QStringList& Titles() const { return FTitles; }

 private:
  void Arm() {
    FAnswer = std::make_unique<testsupport::ModalAnswer>([this](QWidget* box) {
      auto* memo = box->findChild<QPlainTextEdit*>(QStringLiteral("memWarning"));
      FMessages << (memo ? memo->toPlainText() : QStringLiteral("<not a warning box>"));
      FTitles << box->windowTitle();
      Arm();
      qobject_cast<QDialog*>(box)->reject();
    });
  }
  std::unique_ptr<testsupport::ModalAnswer> FAnswer;
  QStringList FMessages, FTitles;
};

class FilterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(FRoot.isValid());
    FileName = FRoot.path() + "/trip.Pictavo";
    QFile file(FileName);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(FixtureText());
    file.close();
    Form = std::make_unique<TfrmMain>(kImageVariant);
    Form->FormCreate();
    Form->LoadCollection(FileName);
    ASSERT_EQ(Form->lvAll->Items().Count(), 6);
  }

  QTreeWidgetItem* Root(const char* text) const {
    for (int i = 0; i < Form->tvFilter->topLevelItemCount(); ++i) {
      QTreeWidgetItem* node = Form->tvFilter->topLevelItem(i);
      if (node->text(0).startsWith(QLatin1String(text))) return node;
    }
    ADD_FAILURE() << "no root " << text;
    return nullptr;
  }

  QTreeWidgetItem* Child(const char* root, const QString& text) const {
    QTreeWidgetItem* parent = Root(root);
    for (int i = 0; parent && i < parent->childCount(); ++i)
      if (parent->child(i)->text(0) == text) return parent->child(i);
    ADD_FAILURE() << "no node " << text.toStdString() << " under " << root;
    return nullptr;
  }

  static QStringList ChildTexts(const QTreeWidgetItem* node) {
    QStringList texts;
    for (int i = 0; node && i < node->childCount(); ++i) texts << node->child(i)->text(0);
    return texts;
  }

  // Selects the node and clicks it, as a person would.
  void Click(QTreeWidgetItem* node) {
    Form->tvFilter->setCurrentItem(node);
    Form->tvFilterClick();
  }

  QString FileName;
  std::unique_ptr<TfrmMain> Form;

 private:
  QTemporaryDir FRoot;
};

}  // namespace filtertest
