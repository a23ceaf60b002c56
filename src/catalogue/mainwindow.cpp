#include "catalogue/mainwindow.h"

#include <QCloseEvent>
#include <QStatusBar>

#include "catalogue/actions.h"
#include "catalogue/filter/filter_pane.h"
#include "widgets/guard.h"
#include "widgets/entrylist.h"
#include "widgets/screenfit.h"

TfrmMain::TfrmMain(const Variant& variant, QWidget* parent)
    : QMainWindow(parent),
      FVariant(variant),
      FDocument(new TCatalogueDocument(this)) {
  setObjectName(variant.MainFormObject);
  setWindowTitle(variant.FormCaption);
  FActions = CreateActions(this, variant);
  // Shortcuts work wherever the focus is inside the window.
  addActions(FActions.values());
  BuildControls();
  FFilterPane = std::make_unique<TFilterPane>(tvFilter, lblFilter, txtFind, *this);
  BuildMenus();
  BindBuiltActions();
  connect(FDocument, &TCatalogueDocument::SectionsChanged, this, &TfrmMain::ShowSectionList);
  // The first size, no larger than the screen leaves room for with the title bar, so that a small
  // screen shows the whole window down to its status bar.
  FitWindowToScreen(this, QSize(1280, 860));
}

TfrmMain::~TfrmMain() = default;

QAction* TfrmMain::action(const QString& name) const { return FActions.value(name, nullptr); }

void TfrmMain::SetStatus(const QString& text) { sbar->showMessage(text); }

QString TfrmMain::StatusText() const { return sbar->currentMessage(); }

void TfrmMain::closeEvent(QCloseEvent* event) {
  // Closing in the middle of a command would write the collection and the settings from a
  // half-done state; the running command has to end (or be stopped) first.
  if (CommandRunning()) {
    SetStatus(QStringLiteral("Please wait for the running action to end, or stop it, then close."));
    event->ignore();
    return;
  }
  // A collection that could not be saved keeps the window open, so nothing the user chose to
  // save is thrown away unseen; so does Cancel on the question.
  bool goOn = false;
  if (!RunGuarded(FVariant.Title, [this, &goOn] { goOn = CheckModifiedSave(); }) || !goOn) {
    event->ignore();
    return;
  }
  // Settings that cannot be written are reported and the window closes all the same: they are
  // not the user's data.
  RunGuarded(FVariant.Title, [this] { SaveSettingsAtClose(); });
  event->accept();
}
