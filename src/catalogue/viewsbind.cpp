// Builds the quick-editor pane and connects the entry views, the quick editor, the section tree
// and the ribbon drop-downs to their handlers. Every handler runs through the guard, so an
// error ends the one click with a message instead of the program. Handlers that do work run as
// a command (refused while another one runs); the few that only hand over to a command's action
// do not, since the action is itself a command and would be refused inside another.
#include <QAction>
#include <QEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>

#include <algorithm>
#include <functional>
#include <iterator>

#include "widgets/guard.h"
#include "catalogue/file/mru_menus.h"
#include "catalogue/mainwindow.h"
#include "catalogue/views/panetoggles.h"
#include "catalogue/views/quickeditor.h"
#include "catalogue/views/quickeditorpane.h"
#include "widgets/entrylist.h"

namespace {

// Right-button presses on the section tree: the node under the mouse becomes the selected one
// first, then the tree's handler runs, as for a left click.
class TSectionMouseFilter : public QObject {
 public:
  TSectionMouseFilter(TfrmMain& form) : QObject(&form), FForm(form) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // A command that leaves the window usable (rescan, copy, move) holds the shown section: a
    // click now could not load another one, and the tree must not select what the view does not
    // show.
    if (FForm.CommandRunning() &&
        (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick))
      return true;
    if (event->type() == QEvent::MouseButtonPress) {
      auto* mouse = static_cast<QMouseEvent*>(event);
      if (mouse->button() == Qt::RightButton) {
        if (QTreeWidgetItem* node = FForm.tvSections->itemAt(mouse->position().toPoint()))
          FForm.tvSections->setCurrentItem(node);
        const Qt::MouseButton button = mouse->button();
        RunGuarded(FForm.variant().Title, [this, button] {
          FForm.RunCommand([this, button] { FForm.tvSectionsMouseDown(button); });
        });
        return true;
      }
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  TfrmMain& FForm;
};

// Keys that move the current row of an entry view: once the view has moved, the quick editor
// follows, as after a click on the new row (the edit of the old one is written back first).
class TRowKeyFilter : public QObject {
 public:
  explicit TRowKeyFilter(TfrmMain& form) : QObject(&form), FForm(form) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyRelease) {
      auto* view = static_cast<TEntryListView*>(watched);
      if (FForm.CurrentListView() == view && !FForm.QuickEditorPane().ShowsSelectedRow(view)) {
        RunGuarded(FForm.variant().Title,
                   [this] { FForm.RunCommand([this] { FForm.lvContentsClick(); }); });
      }
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  TfrmMain& FForm;
};

// A button that only hands over to a command's action can be used exactly when that command
// is built; the action is bound later by its own group, so the button follows it.
void FollowBinding(QToolButton* button, QAction* act) {
  const auto follow = [button, act] { button->setEnabled(act && IsBound(act)); };
  follow();
  if (act) QObject::connect(act, &QAction::changed, button, follow);
}

}  // namespace

void TfrmMain::BuildQuickEditor() {
  FQuickEditor = new TQuickEditor(txtPublisher, txtSubject, txtKeywords);
  FQuickEditor->setObjectName(QStringLiteral("pnlQEdit"));
  FQuickEditor->setMinimumHeight(220);
  pnlQEdit = FQuickEditor;
  pcQEdit = FQuickEditor->pcQEdit;
  // Nothing can be edited until a row is shown in it.
  pcQEdit->setEnabled(false);
  FQuickEditorPane = new TQuickEditorPane(*this, *FDocument, *FQuickEditor, this);
}

void TfrmMain::lvContentsClick() { FQuickEditorPane->lvContentsClick(); }

void TfrmMain::tvSectionsMouseDown(Qt::MouseButton button) {
  if (button == Qt::RightButton) tvSectionsClick();
}

void TfrmMain::BindViewHandlers() {
  const QString title = FVariant.Title;
  auto forward = [title](std::function<void()> handler) {
    return [title, handler] { RunGuarded(title, handler); };
  };
  auto command = [this, title](std::function<void()> handler) {
    return [this, title, handler] { RunGuarded(title, [this, handler] { RunCommand(handler); }); };
  };
  TQuickEditorPane* pane = FQuickEditorPane;

  auto* keys = new TRowKeyFilter(*this);
  for (TEntryListView* view : {lvContents, lvFiltered, lvAll}) {
    connect(view, &TEntryListView::Clicked, this, command([pane] { pane->lvContentsClick(); }));
    view->installEventFilter(keys);
  }
  connect(lvContents, &TEntryListView::DoubleClicked, this,
          forward([pane] { pane->lvContentsDblClick(); }));
  // A sorted section view is the order its list is written in, at the next save.
  connect(&lvContents->Items(), &QAbstractItemModel::layoutChanged, this, [this] {
    if (!Document().FileName().isEmpty() && FCurrentSection) Document().NoteEntryChanged(FCurrentSection->text(0));
  });

  connect(tvSections, &QTreeWidget::itemClicked, this, command([this] { tvSectionsClick(); }));
  tvSections->viewport()->installEventFilter(new TSectionMouseFilter(*this));

  TQuickEditor* q = FQuickEditor;
  // Buttons whose handler only triggers a command's action.
  const QToolButton* forwarding[] = {q->btnFavToggle, q->btnEditTags, q->btEditGlobalTags};
  const std::pair<QToolButton*, void (TQuickEditorPane::*)()> buttons[] = {
      {q->btnQSave, &TQuickEditorPane::btnQSaveClick},
      {q->btnFavToggle, &TQuickEditorPane::btnFavToggleClick},
      {q->btnGetGUID, &TQuickEditorPane::btnGetGUIDClick},
      {q->btnCalcOrientation, &TQuickEditorPane::btnCalcOrientationClick},
      {q->btnAdd, &TQuickEditorPane::btnAddClick},
      {q->btnDelete, &TQuickEditorPane::btnDeleteClick},
      {q->btnEdit, &TQuickEditorPane::btnEditClick},
      {q->btnTagEditor, &TQuickEditorPane::txtTagButtonClick},
      {q->btnEditTags, &TQuickEditorPane::btnEditTagsClick},
      {q->btEditGlobalTags, &TQuickEditorPane::btEditGlobalTagsClick},
  };
  for (const auto& [button, handler] : buttons) {
    const bool forwards = std::find(std::begin(forwarding), std::end(forwarding), button) !=
                          std::end(forwarding);
    const std::function<void()> click = [pane, handler = handler] { (pane->*handler)(); };
    const std::function<void()> run = forwards ? std::function<void()>(forward(click)) : command(click);
    connect(button, &QToolButton::clicked, this, run);
  }
  connect(q->btnCloseQEdit, &QToolButton::clicked, this, command([this] { btnCloseQEditClick(*this); }));
  FollowBinding(q->btnFavToggle, action(QStringLiteral("actContentFav")));
  FollowBinding(q->btnEditTags, action(QStringLiteral("actFileEditTagCloud")));
  FollowBinding(q->btEditGlobalTags, action(QStringLiteral("actApplicationTags")));
  connect(q->txtTagButton, &QAction::triggered, this, command([pane] { pane->txtTagButtonClick(); }));
  connect(q->imgPreview, &TPreviewImage::DoubleClicked, this,
          command([pane] { pane->imgPreviewDblClick(); }));
  connect(q->imgPreview, &TPreviewImage::MouseDown, this, [this, title, pane](Qt::MouseButton button) {
    RunGuarded(title, [this, pane, button] { RunCommand([pane, button] { pane->imgPreviewMouseDown(button); }); });
  });

  // The project pane's own hide button sits beside its page tabs.
  btnCloseProject = new QToolButton;
  btnCloseProject->setObjectName(QStringLiteral("btnCloseProject"));
  btnCloseProject->setAutoRaise(true);
  btnCloseProject->setToolTip(QStringLiteral("Hide"));
  btnCloseProject->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
  pcProject->setCornerWidget(btnCloseProject, Qt::TopRightCorner);
  connect(btnCloseProject, &QToolButton::clicked, this, command([this] { btnCloseProjectClick(*this); }));
  connect(pcProject, &QTabWidget::currentChanged, this, [this, title](int page) {
    // Only a page switch: it follows the project pane also while a command turns its pages.
    RunGuarded(title, [this, page] { pcProjectChange(*this, page); });
  });

  // The drop-downs touch nothing but the settings file; they open even while a command runs.
  connect(popMRU, &QMenu::aboutToShow, this, forward([this] { popMRUPopup(*this, popMRU); }));
  connect(popFavs, &QMenu::aboutToShow, this, forward([this] { popFavsPopup(*this, popFavs); }));
}
