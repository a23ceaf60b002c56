// Every dialog answers the keyboard alike: Tab visits each control once, in the order the dialog
// is read; Enter presses the default button wherever no multi-line box has the focus; Escape
// cancels from any control.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QTextEdit>
#include <QLabel>

#include <functional>
#include <memory>
#include <set>
#include <vector>

#include "collection/variant.h"
#include "dialogs/browser/dlgtimer.h"
#include "dialogs/dlgabout.h"
#include "support/modal.h"
#include "dialogs/dlgchartreport.h"
#include "dialogs/dlgedittags.h"
#include "dialogs/dlgextract.h"
#include "dialogs/dlgfavmanager.h"
#include "dialogs/dlgfileproperties.h"
#include "dialogs/dlglistmanager.h"
#include "dialogs/dlgmisswrong.h"
#include "dialogs/dlgneweditor.h"
#include "dialogs/dlgoptions.h"
#include "dialogs/dlgrename.h"
#include "dialogs/dlgscratchmanager.h"
#include "dialogs/dlgsectionproperties.h"
#include "dialogs/dlgsetfields.h"
#include "dialogs/dlgstyle.h"
#include "dialogs/dlgtags.h"
#include "dialogs/dlgtidy.h"
#include "dialogs/dlgwelcome.h"
#include "dialogs/wiznew.h"

namespace {

struct DialogCase {
  const char* name;
  std::function<std::unique_ptr<QDialog>()> make;
  // Controls that Tab must reach among the others (value bars the user sets, say).
  std::vector<const char*> reached = {};
  // Controls to which the dialog's own description gives Enter a meaning of its own.
  std::set<QString> ownEnter = {};
};

template <class T, class... Args>
std::function<std::unique_ptr<QDialog>()> Make(Args... args) {
  return [=] { return std::unique_ptr<QDialog>(new T(args...)); };
}

std::vector<DialogCase> Dialogs() {
  const TListFiles lists = {"/nonexistent/F.txt", "/nonexistent/K.txt", "/nonexistent/P.txt",
                            "/nonexistent/T.txt"};
  const TAboutValues about{"About Hoardex - Pictavo Module", "About Pictavo",
                           QCoreApplication::applicationFilePath(), "https://127.0.0.1:1", QString()};
  return {
      {"about", Make<TfrmDLGAbout>(about)},
      {"chart report", Make<TfrmDLGChartReport>()},
      {"edit tags", Make<TfrmDLGEditTags>()},
      {"extract", Make<TfrmDLGExtract>(std::cref(kImageVariant))},
      {"favourites", Make<TfrmDLGFavManager>(std::cref(kImageVariant))},
      {"collection properties", Make<TfrmDLGNewFileProperties>(std::cref(kImageVariant))},
      {"list manager", Make<TfrmDLGListManager>()},
      {"missing or wrong", Make<TfrmDLGMissWrong>()},
      {"entry editor", Make<TfrmDLGNewEditor>(std::cref(kImageVariant)), {"sbRating"}, {"txtTag"}},
      {"movie entry editor", Make<TfrmDLGNewEditor>(std::cref(kMovieVariant)), {"sbRating"},
       {"txtTag"}},
      {"settings", Make<TfrmDLGOptions>(std::cref(kImageVariant), lists)},
      {"rename mask", Make<TfrmDLGRename>()},
      {"scratch pad", Make<TfrmDLGScratchManager>(std::cref(kImageVariant))},
      {"section properties", Make<TfrmDLGNewSectionProperties>(std::cref(kImageVariant)),
       {"sbRating"}},
      {"set fields", Make<TfrmDLGSetFields>()},
      {"style", Make<TfrmDLGStyle>()},
      {"tag picker", Make<TfrmDLGTags>()},
      {"tidy", Make<TfrmDLGTidy>()},
      {"welcome", Make<TfrmDLGWelcomeScreen>(std::cref(kImageVariant), QStringList{"/a.Pictavo"})},
      {"wizard", Make<TfrmWizNew>(std::cref(kImageVariant))},
      {"timer", Make<TfrmDLGTimer>(), {"sbTimer"}},
  };
}

QString Name(const QWidget* w) {
  return QString::fromLatin1(w->metaObject()->className()) + QLatin1Char(' ') + w->objectName();
}

bool IsMultiLine(const QWidget* w) {
  return qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QTextEdit*>(w);
}

// A control as a person sees one: shown, usable and reachable by Tab, and not a part of another
// such control (a drop-down's text box, a list's viewport).
bool IsControl(const QWidget* w, const QWidget* dialog) {
  if (!w->isVisible() || !w->isEnabled() || w->focusProxy()) return false;
  if (!(w->focusPolicy() & Qt::TabFocus)) return false;
  for (const QWidget* up = w->parentWidget(); up && up != dialog; up = up->parentWidget())
    if ((up->focusPolicy() & Qt::TabFocus) && !up->focusProxy() &&
        !up->inherits("QGroupBox") && !up->inherits("QScrollArea"))
      return false;
  return true;
}

std::set<QWidget*> Controls(QWidget* dialog) {
  std::set<QWidget*> controls;
  for (QWidget* w : dialog->findChildren<QWidget*>())
    if (IsControl(w, dialog)) controls.insert(w);
  return controls;
}

// The focus as Tab moves it from the first control until it comes round again.
std::vector<QWidget*> TabRound(QDialog&) {
  std::vector<QWidget*> round;
  for (QWidget* w = QApplication::focusWidget(); w && round.size() < 200;) {
    round.push_back(w);
    QTest::keyClick(w, Qt::Key_Tab);
    w = QApplication::focusWidget();
    if (std::find(round.begin(), round.end(), w) != round.end()) break;
  }
  return round;
}

// Reading order of two controls, judged where they part: the two children of their closest
// common ancestor that hold them. Side by side (overlapping rows) the left one comes first,
// otherwise the upper one.
bool ReadsBefore(QWidget* a, QWidget* b) {
  std::vector<QWidget*> upA;
  for (QWidget* w = a; w; w = w->parentWidget()) upA.push_back(w);
  QWidget* branchB = b;
  for (QWidget* w = b->parentWidget(); w; w = w->parentWidget()) {
    const auto at = std::find(upA.begin(), upA.end(), w);
    if (at != upA.end()) {
      if (at == upA.begin()) return true;  // a holds b
      const QRect ra = (*(at - 1))->geometry();
      const QRect rb = branchB->geometry();
      const int overlap = std::min(ra.bottom(), rb.bottom()) - std::max(ra.top(), rb.top());
      if (overlap > std::min(ra.height(), rb.height()) / 2) return ra.left() < rb.left();
      return ra.top() < rb.top();
    }
    branchB = w;
  }
  return false;
}

QPushButton* DefaultButton(QDialog& dialog) {
  for (QPushButton* button : dialog.findChildren<QPushButton*>())
    if (button->isDefault() && button->isVisible()) return button;
  return nullptr;
}

// Shows the dialog's pages one after another: those of its notebooks that a person reaches.
void ForEachPage(QDialog& dialog, const std::function<void()>& check) {
  check();
  for (auto* stack : dialog.findChildren<QStackedWidget*>()) {
    if (!stack->isVisible() || stack->objectName().isEmpty()) continue;
    const int shown = stack->currentIndex();
    for (int page = 0; page < stack->count(); ++page) {
      if (page == shown) continue;
      stack->setCurrentIndex(page);
      check();
    }
    stack->setCurrentIndex(shown);
  }
}

// Shows the dialog and waits until it takes keys. The about box checks for a new version as it
// opens; there is no server here, so the check ends in a warning, which is closed first.
bool ShowSettled(QDialog* dialog) {
  auto* about = qobject_cast<TfrmDLGAbout*>(dialog);
  std::unique_ptr<QSignalSpy> done;
  std::unique_ptr<testsupport::ModalAnswer> warning;
  if (about) {
    done = std::make_unique<QSignalSpy>(about, &TfrmDLGAbout::UpdateCheckDone);
    warning = std::make_unique<testsupport::ModalAnswer>(
        [](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); });
  }
  dialog->show();
  // The check runs on the first showing only; while it runs its button is off.
  if (about && !testsupport::child<QPushButton>(about, "SpeedButton3")->isEnabled() && done->isEmpty() && !done->wait(10000)) return false;
  dialog->activateWindow();
  return QTest::qWaitForWindowActive(dialog);
}

}  // namespace

TEST(DialogKeys, TabVisitsEveryControlOnceInReadingOrder) {
  for (const DialogCase& c : Dialogs()) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<QDialog> dialog = c.make();
    ASSERT_TRUE(ShowSettled(dialog.get()));
    std::set<QString> reachedNames;
    ForEachPage(*dialog, [&] {
      const std::set<QWidget*> controls = Controls(dialog.get());
      ASSERT_FALSE(controls.empty());
      (*controls.begin())->setFocus(Qt::TabFocusReason);
      std::vector<QWidget*> round = TabRound(*dialog);
      // The round starts anywhere; read it from the control that comes first on the page.
      const auto top = std::min_element(round.begin(), round.end(), ReadsBefore);
      std::rotate(round.begin(), top, round.end());

      QStringList seen;
      for (QWidget* w : round) seen << Name(w);
      QStringList missed;
      for (QWidget* w : controls)
        if (std::find(round.begin(), round.end(), w) == round.end()) missed << Name(w);
      EXPECT_TRUE(missed.isEmpty()) << "not reached: " << qPrintable(missed.join(", "))
                                    << "\nround: " << qPrintable(seen.join(", "));
      for (std::size_t i = 1; i < round.size(); ++i) {
        if (!ReadsBefore(round[i], round[i - 1])) continue;
        ADD_FAILURE() << qPrintable(Name(round[i - 1])) << " before " << qPrintable(Name(round[i]))
                      << "\nround: " << qPrintable(seen.join(", "));
        break;
      }
      for (QWidget* w : round) reachedNames.insert(w->objectName());
    });
    for (const char* name : c.reached) EXPECT_TRUE(reachedNames.count(name)) << name;
  }
}

TEST(DialogKeys, EnterPressesTheDefaultButtonAndEscapeCancelsFromEveryControl) {
  for (const DialogCase& c : Dialogs()) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<QDialog> dialog = c.make();
    ASSERT_TRUE(ShowSettled(dialog.get()));
    ForEachPage(*dialog, [&] {
      // A push button with the focus stands in for the default button meanwhile.
      if (QWidget* focused = QApplication::focusWidget()) focused->clearFocus();
      QPushButton* button = DefaultButton(*dialog);
      ASSERT_TRUE(button) << "no default button";
      // Only whether Enter reaches the button is asked here, not what the button then does
      // (it may wait for a choice, or check the fields).
      button->setEnabled(true);
      QObject::disconnect(button, &QAbstractButton::clicked, nullptr, nullptr);
      QSignalSpy pressed(button, &QAbstractButton::clicked);
      for (QWidget* w : Controls(dialog.get())) {
        // A focused push button takes Enter itself, as everywhere on the desktop.
        if (IsMultiLine(w) || qobject_cast<QPushButton*>(w) || c.ownEnter.count(w->objectName()))
          continue;
        w->setFocus(Qt::TabFocusReason);
        const int before = pressed.count();
        QTest::keyClick(w, Qt::Key_Return);
        EXPECT_EQ(pressed.count(), before + 1) << "Enter in " << qPrintable(Name(w));
      }
    });

    for (QWidget* w : Controls(dialog.get())) {
      ASSERT_TRUE(ShowSettled(dialog.get()));
      QSignalSpy cancelled(dialog.get(), &QDialog::rejected);
      w->setFocus(Qt::TabFocusReason);
      QTest::keyClick(w, Qt::Key_Escape);
      EXPECT_EQ(cancelled.count(), 1) << "Escape in " << qPrintable(Name(w));
      EXPECT_FALSE(dialog->isVisible());
    }
  }
}

// A tag box that feeds a list: Enter with a tag typed adds it and the dialog stays open, so what
// was typed is not lost; with the box empty Enter closes the dialog as anywhere.
TEST(DialogKeys, EnterInATagBoxAddsTheTypedTagBeforeItClosesTheDialog) {
  const struct {
    const char* name;
    std::function<std::unique_ptr<QDialog>()> make;
    std::function<QStringList(QDialog*)> tags;
  } cases[] = {
      {"edit tags", Make<TfrmDLGEditTags>(),
       [](QDialog* d) { return static_cast<TfrmDLGEditTags*>(d)->Tags(); }},
      {"section properties", Make<TfrmDLGNewSectionProperties>(std::cref(kImageVariant)),
       [](QDialog* d) { return static_cast<TfrmDLGNewSectionProperties*>(d)->Values().Tags; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<QDialog> dialog = c.make();
    bool openAfterTag = false;
    testsupport::ModalAnswer answer([&](QWidget* w) {
      ForEachPage(*dialog, [&] {
        auto* box = w->findChild<QWidget*>("txtTag");
        if (!box || !box->isVisible()) return;
        box->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(box, "red");
        QTest::keyClick(box, Qt::Key_Return);
        openAfterTag = dialog->isVisible();
        QTest::keyClick(box, Qt::Key_Return);
      });
    });
    EXPECT_EQ(dialog->exec(), QDialog::Accepted);
    EXPECT_TRUE(answer.answered());
    EXPECT_TRUE(openAfterTag);
    EXPECT_EQ(c.tags(dialog.get()), QStringList({"RED"}));
  }
}

TEST(DialogKeys, ValueBarsFollowTheArrowsAndShowTheirValue) {
  const struct {
    const char* name;
    std::function<std::unique_ptr<QDialog>()> make;
    const char* bar;
    const char* label;
    QStringList texts;  // after End, Left, Home, Right
  } cases[] = {
      {"section properties", Make<TfrmDLGNewSectionProperties>(std::cref(kImageVariant)), "sbRating",
       "stRating", {"Rating (10) : ", "Rating (9) : ", "Rating (0) : ", "Rating (1) : "}},
      {"entry editor", Make<TfrmDLGNewEditor>(std::cref(kImageVariant)), "sbRating", "stRating",
       {"Rating (10) : ", "Rating (9) : ", "Rating (0) : ", "Rating (1) : "}},
      {"timer", Make<TfrmDLGTimer>(), "sbTimer", "stTimer",
       {"Timer: 120 seconds.", "Timer: 119 seconds.", "Timer: 1 seconds.", "Timer: 2 seconds."}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<QDialog> dialog = c.make();
    ASSERT_TRUE(ShowSettled(dialog.get()));
    auto* bar = dialog->findChild<QWidget*>(c.bar);
    auto* label = dialog->findChild<QLabel*>(c.label);
    ASSERT_TRUE(bar && label);
    bar->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), bar);
    const Qt::Key keys[] = {Qt::Key_End, Qt::Key_Left, Qt::Key_Home, Qt::Key_Right};
    for (int i = 0; i < 4; ++i) {
      QTest::keyClick(bar, keys[i]);
      EXPECT_EQ(label->text(), c.texts[i]) << i;
    }
  }
}

// Ctrl+V with nothing on the clipboard (its owner has quit) must leave a memo as it was: the
// program used to crash there, taking every unsaved change with it. What is on the clipboard
// still comes in.
TEST(DialogKeys, PastingAnEmptyClipboardIntoAnyMemoKeepsItsText) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  int memos = 0;
  for (const DialogCase& c : Dialogs()) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<QDialog> dialog = c.make();
    for (QPlainTextEdit* memo : dialog->findChildren<QPlainTextEdit*>()) {
      if (memo->isReadOnly()) continue;
      SCOPED_TRACE(Name(memo).toStdString());
      ++memos;
      memo->setPlainText(QStringLiteral("kept"));
      memo->moveCursor(QTextCursor::End);
      clipboard->setMimeData(new QMimeData);
      QTest::keyClick(memo, Qt::Key_V, Qt::ControlModifier);
      EXPECT_EQ(memo->toPlainText(), QStringLiteral("kept"));
      clipboard->setText(QStringLiteral(" more"));
      QTest::keyClick(memo, Qt::Key_V, Qt::ControlModifier);
      EXPECT_EQ(memo->toPlainText(), QStringLiteral("kept more"));
    }
  }
  // The entry editor's two, the section's four and notes, the collection's notes and licence,
  // the feedback message.
  EXPECT_GE(memos, 9);
}
