/*
 * Sets a dialog's tab order and makes Enter in its editable drop-downs reach the dialog.
 */
#include "widgets/dialogkeys.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QObject>

#include "widgets/taborder.h"

namespace {

// An editable drop-down keeps Enter once its text box has had it; the dialog gets it after.
class TPassEnterOn : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
    auto* box = qobject_cast<QComboBox*>(watched);
    // With the list open, Enter is left to the box so that it can pick an entry.
    if (!box || !box->isEditable() || box->view()->isVisible()) return false;
    QKeyEvent copy(QEvent::KeyPress, key->key(), key->modifiers(), key->text());
    QApplication::sendEvent(box->window(), &copy);
    // Stops the original event, so the box does not handle it too.
    return true;
  }
};

}  // namespace

void SetDialogKeys(QWidget* dialog) {
  SetReadingTabOrder(dialog);
  auto* passOn = new TPassEnterOn(dialog);
  // Only boxes that exist now are covered, so call this after the controls are built.
  for (QComboBox* box : dialog->findChildren<QComboBox*>()) box->installEventFilter(passOn);
}
