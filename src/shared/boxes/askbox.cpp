/*
 * Shows a question in a dialog and turns each way of closing it into a result code for exec(). The
 * buttons, Escape and the close icon all end in done() with one of the Ask codes. The question is
 * set before the box is shown, because showEvent fits the height to the text then held.
 */
#include "shared/boxes/askbox.h"

#include "shared/boxes/boxes.h"
#include "shared/boxes/boxtext.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QStyle>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

TfrmAsk::TfrmAsk(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
  setObjectName("frmAsk");
  setWindowTitle(QStringLiteral("Question"));
  setFixedSize(kDesigned);

  Panel2 = new QWidget(this);
  Panel2->setObjectName("Panel2");
  UseWindowColour(Panel2);
  auto* questionBox = new QVBoxLayout(Panel2);
  Memo1 = new QTextEdit(Panel2);
  Memo1->setObjectName("Memo1");
  Memo1->setFrameShape(QFrame::NoFrame);
  Memo1->setReadOnly(true);
  Memo1->setAcceptRichText(false);
  Memo1->setTabChangesFocus(true);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  QFont memoFont(QStringLiteral("Arial"));
  memoFont.setPixelSize(13);
  Memo1->setFont(memoFont);
  questionBox->addWidget(Memo1);

  Panel1 = new QFrame(this);
  Panel1->setObjectName("Panel1");
  Panel1->setFrameShape(QFrame::Box);
  Panel1->setLineWidth(1);
  Panel1->setFixedHeight(30 + 2);
  UseWindowColour(Panel1);
  auto* buttons = new QHBoxLayout(Panel1);
  buttons->setContentsMargins(4, 2, 4, 2);

  // AddButton inserts into Panel1's layout, so both must exist by now. The stretch keeps Yes at
  // the left and No at the right.
  BitBtn1 = AddButton(-1, "BitBtn1", tr("&Yes"), QStyle::SP_DialogYesButton, AskYes);
  buttons->addStretch(1);
  BitBtn2 = AddButton(-1, "BitBtn2", tr("&No"), QStyle::SP_DialogNoButton, AskNo);
  BitBtn1->setDefault(true);

  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->setSpacing(0);
  outer->addWidget(Panel2, 1);
  outer->addWidget(Panel1);

  SetQuestion(QStringLiteral("Question Here?"));
  BitBtn1->setFocus();
}

void TfrmAsk::SetQuestion(const QString& question) {
  Memo1->setPlainText(NormaliseLineBreaks(question));
  // Alignment belongs to each text block, so it is merged over the whole document after the text
  // is in: "A\nB" makes two blocks, both centred.
  QTextCursor all(Memo1->document());
  all.select(QTextCursor::Document);
  QTextBlockFormat centred;
  centred.setAlignment(Qt::AlignHCenter);
  all.mergeBlockFormat(centred);
}

void TfrmAsk::AddCancelButton() {
  // A second call adds nothing; a set btnCancel also switches what Escape answers.
  if (!btnCancel)
    btnCancel = AddButton(-1, "btnCancel", tr("Cancel"), QStyle::SP_DialogCancelButton, AskCancel);
}

QPushButton* TfrmAsk::AddButton(int place, const char* name, const QString& text,
                                QStyle::StandardPixmap icon, int result) {
  auto* button = new QPushButton(style()->standardIcon(icon, nullptr, this), text, Panel1);
  button->setObjectName(name);
  connect(button, &QPushButton::clicked, this, [this, result] { done(result); });
  // The stretch counts as a place too: with Yes 0, stretch 1 and No 2, place 2 lands just left of
  // No.
  static_cast<QBoxLayout*>(Panel1->layout())->insertWidget(place, button);
  return button;
}

void TfrmAsk::showEvent(QShowEvent* event) {
  // Back to the designed size first, so a box shown again does not start from an earlier
  // question's height.
  setFixedSize(kDesigned);
  QDialog::showEvent(event);
  FitBoxToText(this, Memo1, Memo1->toPlainText(), kDesigned);
}

// Escape is the No button, as if it had been clicked; only the close icon (or the window
// manager's close key) cancels. A box with a Cancel button cancels on Escape too.
void TfrmAsk::keyPressEvent(QKeyEvent* event) {
  // Caught before QDialog, whose own Escape handling calls reject() and would answer AskCancel
  // instead of AskNo.
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    if (btnCancel) {
      btnCancel->click();
      return;
    }
    BitBtn2->click();
    return;
  }
  QDialog::keyPressEvent(event);
}

// QDialog's close event arrives here; the base version would return 0, which is none of the Ask
// codes.
void TfrmAsk::reject() { done(AskCancel); }

// Returns 6, 7 or, from the close icon, 2, so callers must expect AskCancel even without a Cancel
// button.
int Ask(const QString& question) {
  TfrmAsk box;
  box.SetQuestion(question);
  return box.exec();
}
