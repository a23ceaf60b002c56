/*
 * Prepares temporary folders and a main window for the catalogue tests, and lets them drive that
 * window and read its views back. SetUp() lays out the folders and files before it makes the
 * window; a test then writes and loads a collection. Row and node lookups record a test failure
 * when nothing matches, while RowIndex() just returns -1. The classes that answer modal boxes must
 * exist before the action that opens the box.
 */
#include "catalogue/window_fixture.h"

#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QPlainTextEdit>

namespace windowtest {

QStringList Captions(TEntryListView* view) {
  QStringList captions;
  for (int i = 0; i < view->Items().Count(); ++i) captions << view->Items()[i].FileName();
  return captions;
}

namespace {

// The first match wins if a value occurs twice. The reference points into the view's own rows, so
// don't keep it after rows are deleted.
const TListItem& FirstRow(TEntryListView* view, const QString& wanted,
                          const std::function<QString(const TListItem&)>& value) {
  TListItems& items = view->Items();
  for (int i = 0; i < items.Count(); ++i)
    if (value(items[i]) == wanted) return items[i];
  ADD_FAILURE() << "no row " << wanted.toStdString();
  // ADD_FAILURE() doesn't end the test, so the caller still needs a row to read; being static,
  // this one outlives the call.
  static TListItem none;
  return none;
}

}  // namespace

const TListItem& Row(TEntryListView* view, const QString& guid) {
  return FirstRow(view, guid, [](const TListItem& row) { return row.SubItems.value(12); });
}

const TListItem& RowNamed(TEntryListView* view, const QString& caption) {
  return FirstRow(view, caption, [](const TListItem& row) { return row.FileName(); });
}

// Asks the model rather than the row, because views can share one row and still mark it
// differently.
int ShownState(TEntryListView* view, int row) {
  const TListItems& items = view->Items();
  return items.data(items.index(row, 0), StateIndexRole).toInt();
}

int RowIndex(TEntryListView* view, const QString& guid) {
  const TListItems& items = std::as_const(*view).Items();
  for (int i = 0; i < items.Count(); ++i)
    if (items[i].GUID() == guid) return i;
  return -1;
}

// --- Answers ---

namespace {

// Reply 7 presses No and any other number Yes, so {6, 7} answers Yes, then No. A box without Memo1
// adds an empty string, which keeps the questions in step with the boxes.
std::vector<Answer> Replies(const std::vector<int>& replies, QStringList* questions) {
  std::vector<Answer> answers;
  for (const int reply : replies) {
    answers.push_back([questions, reply](QWidget* box) {
      auto* memo = box->findChild<QWidget*>(QStringLiteral("Memo1"));
      *questions << (memo ? memo->property("plainText").toString() : QString());
      (reply == 7 ? No() : Yes())(box);
    });
  }
  return answers;
}

// An unexpected box is waited for only briefly, so a test that sees none does not stall.
std::vector<int> ReplyTimeouts(const std::vector<int>& replies) {
  std::vector<int> timeouts;
  // Reply 0 only shortens the wait; a box that does appear is still answered Yes.
  for (const int reply : replies) timeouts.push_back(reply == 0 ? 1500 : 10000);
  return timeouts;
}

}  // namespace

QuestionAnswers::QuestionAnswers(const std::vector<int>& replies)
    : FChain(Replies(replies, &FQuestions), ReplyTimeouts(replies)) {}

void WarningWatch::Arm() {
  FAnswer = std::make_unique<testsupport::ModalAnswer>([this](QWidget* box) {
    auto* memo = box->findChild<QPlainTextEdit*>(QStringLiteral("memWarning"));
    FMessages << (memo ? memo->toPlainText() : QStringLiteral("<not a warning box>"));
    FTitles << box->windowTitle();
    // Armed again before this box closes, so a box that opens as a result finds an answer waiting.
    Arm();
    qobject_cast<QDialog*>(box)->reject();
  });
}

OpenCatcher::OpenCatcher() { QDesktopServices::setUrlHandler("file", this, "open"); }

// Without this, Qt would go on sending file links to a destroyed object.
OpenCatcher::~OpenCatcher() { QDesktopServices::unsetUrlHandler("file"); }

// --- The window ---

void WindowTest::SetUp() {
  ASSERT_TRUE(FDir.isValid());
  Dir = FDir.path() + "/";
  Folder = Dir + "coll/";
  Elsewhere = Dir + "elsewhere/";
  Pics = Dir + "pics";
  FileName = Folder + "trip" + TheVariant().CollectionExt;
  ASSERT_TRUE(QDir().mkpath(Folder + "pics"));
  ASSERT_TRUE(QDir().mkpath(Elsewhere));
  ASSERT_TRUE(QDir().mkpath(Pics));
  PlaceTripFiles(Folder, Elsewhere);
  NewWindow();
}

void WindowTest::NewWindow() {
  Form = MakeForm();
  Form->FormCreate();
}

void WindowTest::WriteCollection(const QStringList& extra) { WriteBytes(FileName, TripCollection(Elsewhere, extra)); }

void WindowTest::OpenCollection(const QByteArray& bytes) {
  WriteBytes(FileName, bytes);
  Form->LoadCollection(FileName);
  ASSERT_EQ(Form->Document().FileName(), FileName);
}

QString WindowTest::Picture(const QString& name, int seed, const QString& folder) const {
  // The seed varies both width and colour: seed 7 gives 15 x 6 pixels and red 280 % 256 = 24.
  QImage image(8 + seed, 6, QImage::Format_RGB32);
  image.fill(QColor::fromRgb(seed * 40 % 256, 10, 200));
  // Pics has no trailing slash, unlike Folder and Elsewhere, so one is added here.
  const QString path = (folder.isEmpty() ? Pics : folder) + QLatin1Char('/') + name;
  EXPECT_TRUE(image.save(path, "PNG"));
  return path;
}

void WindowTest::ClickSection(const QString& name) {
  QTreeWidgetItem* node = Node(name);
  ASSERT_NE(node, nullptr) << "no section " << name.toStdString();
  Form->tvSections->setCurrentItem(node);
  node->setSelected(true);
  // Selecting a node from code sends no click, so the handler is called directly, after the
  // selection it is to act on.
  Form->tvSectionsClick();
}

QTreeWidgetItem* WindowTest::Root(const char* text) const {
  for (int i = 0; i < Form->tvFilter->topLevelItemCount(); ++i) {
    QTreeWidgetItem* node = Form->tvFilter->topLevelItem(i);
    // Matches only the start of the text, whereas Child() needs the whole text to be equal.
    if (node->text(0).startsWith(QLatin1String(text))) return node;
  }
  ADD_FAILURE() << "no root " << text;
  return nullptr;
}

QTreeWidgetItem* WindowTest::Child(const char* root, const QString& text) const {
  QTreeWidgetItem* parent = Root(root);
  for (int i = 0; parent && i < parent->childCount(); ++i)
    if (parent->child(i)->text(0) == text) return parent->child(i);
  ADD_FAILURE() << "no node " << text.toStdString() << " under " << root;
  return nullptr;
}

QStringList WindowTest::ChildTexts(const QTreeWidgetItem* node) {
  QStringList texts;
  for (int i = 0; node && i < node->childCount(); ++i) texts << node->child(i)->text(0);
  return texts;
}

void WindowTest::Click(QTreeWidgetItem* node) {
  Form->tvFilter->setCurrentItem(node);
  Form->FilterPane().tvFilterClick();
}

std::string VariantName(const ::testing::TestParamInfo<const Variant*>& info) {
  // Compares addresses, so every variant other than kMovieVariant is named "Image".
  return info.param == &kMovieVariant ? "Movie" : "Image";
}

}  // namespace windowtest
