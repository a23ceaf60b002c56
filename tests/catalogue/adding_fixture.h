#pragma once
// A main window with a small collection open, and answers for the dialogs the adding and
// file commands open one after another.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <functional>
#include <memory>
#include <vector>

#include "catalogue/mainwindow.h"
#include "collection/variant.h"
#include "support/modal.h"
#include "widgets/entrylist.h"

namespace addingtest {

using Answer = std::function<void(QWidget*)>;

// Answers the next dialogs in turn: each answer arms the next before it closes its dialog.
class AnswerChain {
 public:
  explicit AnswerChain(std::vector<Answer> answers) : FAnswers(std::move(answers)) { Arm(0); }
  int Answered() const { return FAnswered; }

 private:
  void Arm(size_t i) {
    if (i >= FAnswers.size()) return;
    FGuards.push_back(std::make_unique<testsupport::ModalAnswer>([this, i](QWidget* w) {
      ++FAnswered;
      Arm(i + 1);
      FAnswers[i](w);
    }));
  }
  std::vector<Answer> FAnswers;
  std::vector<std::unique_ptr<testsupport::ModalAnswer>> FGuards;
  int FAnswered = 0;
};

// Chooses `files` (all in one folder) in a file dialog, or one folder in a folder dialog, by
// typing into the dialog's name field as a person would.
inline Answer Choose(const QStringList& files) {
  return [files](QWidget* w) {
    auto* dialog = qobject_cast<QFileDialog*>(w);
    ASSERT_NE(dialog, nullptr) << "expected a file dialog, got " << w->metaObject()->className();
    QString typed;
    if (dialog->fileMode() == QFileDialog::Directory) {
      dialog->setDirectory(files.first());
    } else {
      dialog->setDirectory(QFileInfo(files.first()).path());
      QStringList names;
      for (const QString& f : files) names << QFileInfo(f).fileName();
      typed = names.size() == 1 ? names.first() : QLatin1Char('"') + names.join(QStringLiteral("\" \"")) + QLatin1Char('"');
    }
    testsupport::setField(dialog, QStringLiteral("fileNameEdit"), typed);
    static_cast<QDialog*>(dialog)->accept();  // QFileDialog checks the choice as on OK
  };
}

inline Answer Cancel() {
  return [](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); };
}

inline Answer Yes() {
  return [](QWidget* w) { testsupport::clickButton(w, QStringLiteral("BitBtn1")); };
}

inline Answer No() {
  return [](QWidget* w) { testsupport::clickButton(w, QStringLiteral("BitBtn2")); };
}

// Closes a warning and keeps its text.
inline Answer Warning(QString* text) {
  return [text](QWidget* w) {
    if (text) {
      for (auto* edit : w->findChildren<QWidget*>(QStringLiteral("memWarning")))
        *text = edit->property("plainText").toString();
    }
    qobject_cast<QDialog*>(w)->accept();
  };
}

class CollectionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(FDir.isValid());
    FPics = FDir.filePath(QStringLiteral("pics"));
    QDir().mkpath(FPics);
    FCollection = FDir.filePath(QStringLiteral("c.Pictavo"));
    WriteText(FCollection, "[Sections]\r\nCount=2\r\n1=Alpha\r\n2=Beta\r\n");
    FForm = std::make_unique<TfrmMain>(kImageVariant);
    FForm->FormCreate();
    FForm->LoadCollection(FCollection);
    ASSERT_EQ(FForm->FFileName, FCollection);
  }

  TfrmMain& Form() { return *FForm; }

  void Show(const QString& section) {
    QTreeWidgetItem* node = FForm->FindSectionNode(section);
    ASSERT_NE(node, nullptr);
    FForm->tvSections->setCurrentItem(node);
    node->setSelected(true);
    FForm->tvSectionsClick();
  }

  static void WriteText(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }

  // A small picture in the pictures folder (or in `folder`); `seed` makes its content unique.
  QString Picture(const QString& name, int seed, const QString& folder = QString()) {
    QImage image(8 + seed, 6, QImage::Format_RGB32);
    image.fill(QColor::fromRgb(seed * 40 % 256, 10, 200));
    const QString path = (folder.isEmpty() ? FPics : folder) + QLatin1Char('/') + name;
    EXPECT_TRUE(image.save(path, "PNG"));
    return path;
  }

  QStringList Captions(TEntryListView* view) {
    QStringList out;
    for (int i = 0; i < view->Items().Count(); ++i) out << view->Items()[i].Caption;
    return out;
  }

  QTemporaryDir FDir;
  QString FPics;
  QString FCollection;
  std::unique_ptr<TfrmMain> FForm;
};

}  // namespace addingtest
