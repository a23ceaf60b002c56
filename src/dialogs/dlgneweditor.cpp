// The entry editor's form: its pages, the tree that leads to them, and the values in and out.
#include "dialogs/dlgneweditor.h"

#include "collection/tagpieces.h"
#include "collection/variant.h"
#include "dialogs/dialogbuttons.h"
#include "dialogs/toolbuttons.h"
#include "dialogs/formrows.h"
#include "dialogs/linememo.h"
#include "dialogs/onelinefield.h"
#include "widgets/fitimage.h"
#include "widgets/guard.h"
#include "widgets/selectorpages.h"
#include "widgets/tagedit.h"
#include "widgets/dialogkeys.h"
#include "widgets/valuebar.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The comment's limit, in characters.
constexpr int kCommentLength = 1024;

// No length limit is set here; a caller that needs one sets it afterwards, as the comment field
// does.
TLineMemo* LineMemo(QWidget* parent, const char* name) {
  auto* memo = new TLineMemo(parent);
  memo->setObjectName(QString::fromLatin1(name));
  return memo;
}

// For boxes whose value is the row number: SetValues() and Values() exchange the index, not the
// text. The order of the rows is therefore part of the data, and a new row belongs at the end.
QComboBox* FixedList(QWidget* parent, const char* name, const QStringList& rows) {
  auto* box = new QComboBox(parent);
  box->setObjectName(QString::fromLatin1(name));
  box->addItems(rows);
  box->setCurrentIndex(0);
  return box;
}

// A control and a button beside it, as one row.
QWidget* WithButton(QWidget* parent, QWidget* control, QWidget* button) {
  auto* row = new QWidget(parent);
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(control, 1);
  layout->addWidget(button);
  return row;
}

}  // namespace

// The pages are built first, because the steps after them use their controls: the one-line boxes,
// the rating bar and the style check box. The creator then fills the form with SetValues() and
// reads it with Values().
TfrmDLGNewEditor::TfrmDLGNewEditor(const Variant& variant, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint), FVariant(variant) {
  setObjectName("frmDLGNewEditor");
  setWindowTitle(variant.EntryEditorCaption);

  // The notebook keeps all six pages in both programs, so each node's page number is the same;
  // only the picture program's tree leads to the preview and the wallpaper changer's style.
  const bool picture = variant.PicturePreview;
  // An empty caption is given for a page that the tree does not lead to.
  const auto caption = [](bool shown, const char* text) {
    return shown ? QString::fromLatin1(text) : QString();
  };
  selector = new TSelectorPages(this);
  selector->setObjectName("selector");
  selector->AddPage(caption(picture, "Image Preview"), MakePreviewPage());
  QTreeWidgetItem* general = selector->AddPage(caption(true, "General Properties"), MakeGeneralPage());
  selector->AddPage(caption(true, "Advanced Properties"), MakeAdvancedPage());
  // The page is built even when its caption is empty. SetValues() and Values() use its controls
  // without a null test, so they must exist in both programs.
  selector->AddPage(caption(picture, "Muravo Properties"), MakeStylePage());
  selector->AddPage(caption(true, "Tags"), MakeTagsPage());
  // A blank sixth page, which only keeps the notebook's page count.
  auto* empty = new QWidget;
  empty->setObjectName("Page6");
  selector->AddPage(QString(), empty);

  // What arrives in a one-line box with line breaks (a paste, a drop) is kept on one line.
  for (QLineEdit* box : {txtCaption, txtPublisher, txtSubject, txtKeywords, cboColorKey->lineEdit(),
                         static_cast<QLineEdit*>(txtTag)})
    KeepOnOneLine(box);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(selector, 1);
  AddOkCancel(this, layout, btnOK, btnCancel);

  // What a new form shows: the general page, the rating's caption and the style row's state.
  selector->SelectNode(general);
  // Called directly, because nothing has changed since the signals were connected and so no signal
  // has set up this first state.
  sbRatingChange();
  chkStyleOverideChange();
  FixDialogSize(this, 720, 460);
  SetDialogKeys(this);
}

// Runs one of the form's handlers inside RunGuarded() under the program's dialog title. Lambdas
// connected to single controls use it; the tool bars give the same title to AddToolButtons(). The
// rating, style and tag-list click handlers are connected directly, without it.
void TfrmDLGNewEditor::Guarded(void (TfrmDLGNewEditor::*handler)()) {
  RunGuarded(FVariant.DialogTitle, [this, handler] { (this->*handler)(); });
}

QWidget* TfrmDLGNewEditor::MakePreviewPage() {
  // MakeHeadedPage() sets this pointer through its reference parameter; the other page makers get
  // their layout in the same way.
  QVBoxLayout* layout = nullptr;
  QWidget* page = MakeHeadedPage("pgImgPreview", FVariant.EntryEditorPreviewHeading, layout);
  tbPreview = new QToolBar(page);
  tbPreview->setObjectName("tbPreview");
  AddToolButtons<TfrmDLGNewEditor>(
      tbPreview, this, FVariant.DialogTitle,
      {
          {ToolButton1, "ToolButton1", "Open in the default viewer",
           style()->standardIcon(QStyle::SP_DialogOpenButton), &TfrmDLGNewEditor::OpenFileClick},
          {ToolButton11, "ToolButton11", "View Fullscreen",
           style()->standardIcon(QStyle::SP_TitleBarMaxButton), &TfrmDLGNewEditor::FullScreenClick},
      });
  layout->addWidget(tbPreview);

  // The picture sits on black; the frame around it paints the black.
  auto* back = new QWidget(page);
  back->setObjectName("pnlPreview");
  QPalette black = back->palette();
  black.setColor(QPalette::Window, Qt::black);
  back->setPalette(black);
  // A plain child widget does not paint its palette's window colour by itself; without this line
  // the black would not show.
  back->setAutoFillBackground(true);
  imgPreview = new TFitImage(back);
  imgPreview->setObjectName("imgPreview");
  imgPreview->setToolTip(QStringLiteral("Double Click to View Fullscreen"));
  auto* backLayout = new QVBoxLayout(back);
  // Without margins the picture control fills the whole frame.
  backLayout->setContentsMargins(0, 0, 0, 0);
  backLayout->addWidget(imgPreview);
  // A double click runs the same handler as the full-screen button.
  connect(imgPreview, &TFitImage::DoubleClicked, this,
          [this] { Guarded(&TfrmDLGNewEditor::FullScreenClick); });
  layout->addWidget(back, 1);
  return page;
}

QWidget* TfrmDLGNewEditor::MakeGeneralPage() {
  QVBoxLayout* layout = nullptr;
  QWidget* page = MakeHeadedPage("pgGeneral", QStringLiteral("General/Simple Entry Properties"), layout);
  txtGUID = TextBox(page, "txtGUID");
  txtGUID->setReadOnly(true);
  // Disabling the box bars the user from it, but SetValues() can still write the identifier and
  // Values() still reads it.
  txtGUID->setEnabled(false);
  // The form carries the button beside the identifier, but nothing runs behind it.
  btnGetGUID = new QPushButton(QStringLiteral("..."), page);
  btnGetGUID->setObjectName("btnGetGUID");
  btnGetGUID->setEnabled(false);
  txtCaption = TextBox(page, "txtCaption");
  txtCaption->setToolTip(QStringLiteral("Enter a caption for the content here"));
  txtPublisher = TextBox(page, "txtPublisher");
  txtPublisher->setToolTip(QStringLiteral("Enter the content's publisher here..."));
  // The label starts empty; sbRatingChange() supplies its text.
  stRating = BoldLabel(QString(), page, "stRating");
  sbRating = NewValueBar("sbRating", 0, 10, 1, 1, page);
  connect(sbRating, &QScrollBar::valueChanged, this, &TfrmDLGNewEditor::sbRatingChange);
  memDesc = LineMemo(page, "memDesc");

  auto* rows = new QFormLayout;
  AddRow(rows, QStringLiteral("GUID : "), WithButton(page, txtGUID, btnGetGUID));
  AddRow(rows, QStringLiteral("Caption : "), txtCaption);
  AddRow(rows, QStringLiteral("Publisher : "), txtPublisher);
  // The label is a widget of its own rather than a fixed caption, because its text follows the
  // rating.
  rows->addRow(stRating, sbRating);
  AddRow(rows, QStringLiteral("Description : "), memDesc);
  layout->addLayout(rows, 1);
  return page;
}

QWidget* TfrmDLGNewEditor::MakeAdvancedPage() {
  QVBoxLayout* layout = nullptr;
  QWidget* page = MakeHeadedPage("Page3", QStringLiteral("More Advanced Entry Properties"), layout);
  cboColorKey = EditableBox(page, "cboColorKey",
                            {QStringLiteral("White"), QStringLiteral("Black"), QStringLiteral("Green"),
                             QStringLiteral("Blue"), QStringLiteral("Red"), QStringLiteral("Yellow")});
  // A combo box filled with rows normally starts on the first one, here White. Clearing the text
  // makes a new form start with no colour.
  cboColorKey->setEditText(QString());
  cboColorKey->setToolTip(QStringLiteral("Select or enter a base color for the content"));
  txtSubject = TextBox(page, "txtSubject");
  txtSubject->setToolTip(QStringLiteral("Enter the subject of the content, i.e. Who's in the media"));
  txtKeywords = TextBox(page, "txtKeywords");
  txtKeywords->setToolTip(QStringLiteral("Comma seperated keywords for the content"));
  memComment = LineMemo(page, "memComment");
  // Only the comment is limited; the description on the general page gets no limit.
  memComment->SetMaxLength(kCommentLength);
  // The entry's orientation is the row number: Landscape 0, Portrait 1, Square 2.
  cboOrientation = FixedList(page, "cboOrientation",
                             {QStringLiteral("Landscape"), QStringLiteral("Portrait"),
                              QStringLiteral("Square")});
  btnGetOrientation = new QPushButton(QStringLiteral("..."), page);
  btnGetOrientation->setObjectName("btnGetOrientation");
  // The handler goes through Guarded(), like the picture's double click.
  connect(btnGetOrientation, &QPushButton::clicked, this,
          [this] { Guarded(&TfrmDLGNewEditor::btnGetOrientationClick); });

  auto* rows = new QFormLayout;
  AddRow(rows, QStringLiteral("Color Key : "), cboColorKey);
  AddRow(rows, QStringLiteral("Featured : "), txtSubject);
  AddRow(rows, QStringLiteral("Keywords : "), txtKeywords);
  AddRow(rows, QStringLiteral("Comment : "), memComment);
  AddRow(rows, QStringLiteral("Orientation : "), WithButton(page, cboOrientation, btnGetOrientation));
  layout->addLayout(rows, 1);
  return page;
}

QWidget* TfrmDLGNewEditor::MakeStylePage() {
  QVBoxLayout* layout = nullptr;
  QWidget* page = MakeHeadedPage("Page4", QStringLiteral("Muravo Setttings/Properties"), layout);
  chkStyleOveride = new QCheckBox(QStringLiteral("Overide the default Muravo Style"), page);
  chkStyleOveride->setObjectName("chkStyleOveride");
  // Only a change of the check mark sends this signal, so the constructor and SetValues() also
  // call the handler themselves.
  connect(chkStyleOveride, &QCheckBox::toggled, this, &TfrmDLGNewEditor::chkStyleOverideChange);
  // The style box sits in a panel of its own, so the row can be handled as one widget.
  pnlStyle = new QWidget(page);
  pnlStyle->setObjectName("pnlStyle");
  // ForceMode is the row number, from Use Automatic as 0 to Fill as 5.
  cboForceMode = FixedList(pnlStyle, "cboForceMode",
                           {QStringLiteral("Use Automatic"), QStringLiteral("Center"),
                            QStringLiteral("Tile"), QStringLiteral("Stretch"),
                            QStringLiteral("Best Fit"), QStringLiteral("Fill")});
  auto* styleLayout = new QHBoxLayout(pnlStyle);
  styleLayout->setContentsMargins(0, 0, 0, 0);
  styleLayout->addWidget(cboForceMode);

  auto* rows = new QFormLayout;
  AddRow(rows, QStringLiteral("Style Override : "), chkStyleOveride);
  AddRow(rows, QStringLiteral("Style : "), pnlStyle);
  layout->addLayout(rows);
  layout->addStretch(1);
  return page;
}

QWidget* TfrmDLGNewEditor::MakeTagsPage() {
  QVBoxLayout* layout = nullptr;
  QWidget* page = MakeHeadedPage("Page5", QStringLiteral("Entry Tags"), layout);
  txtTag = new TTagEdit(page);
  txtTag->setObjectName("txtTag");
  txtTag->setToolTip(QStringLiteral("Enter tag and use \"Add\" Button to add to list"));
  // The button in the field and the Tag Picker tool button lead to the same handler.
  connect(txtTag, &TTagEdit::ButtonClick, this, [this] { Guarded(&TfrmDLGNewEditor::TagPickerClick); });
  txtTag->SetEnterAddsTag(true);
  // Enter in the field does the same as the Add button, so both follow one set of rules for a new
  // tag.
  connect(txtTag, &TTagEdit::TagEntered, this, [this] { Guarded(&TfrmDLGNewEditor::AddTagClick); });
  layout->addWidget(txtTag);

  tbTags = new QToolBar(page);
  tbTags->setObjectName("tbTags");
  AddToolButtons<TfrmDLGNewEditor>(
      tbTags, this, FVariant.DialogTitle,
      {
          {ToolButton2, "ToolButton2", "Add", style()->standardIcon(QStyle::SP_FileDialogNewFolder),
           &TfrmDLGNewEditor::AddTagClick},
          {ToolButton3, "ToolButton3", "Edit",
           style()->standardIcon(QStyle::SP_FileDialogDetailedView),
           &TfrmDLGNewEditor::EditTagClick},
          {ToolButton5, "ToolButton5", "Delete",
           style()->standardIcon(QStyle::SP_DialogDiscardButton),
           &TfrmDLGNewEditor::DeleteTagClick},
          {ToolButton7, "ToolButton7", "Tag Picker",
           style()->standardIcon(QStyle::SP_DialogApplyButton), &TfrmDLGNewEditor::TagPickerClick},
          {ToolButton9, "ToolButton9", "Global Tags", style()->standardIcon(QStyle::SP_DirHomeIcon),
           &TfrmDLGNewEditor::GlobalTagsClick},
      });
  // Stays disabled until SetGlobalTagsCommand() supplies something to run. This must come after
  // AddToolButtons(), which fills the pointer.
  ToolButton9->setEnabled(false);
  layout->addWidget(tbTags);

  lbTags = new QListWidget(page);
  lbTags->setObjectName("lbTags");
  // Several rows can be selected at once, so code working on the selection must not count on a
  // single row.
  lbTags->setSelectionMode(QAbstractItemView::ExtendedSelection);
  // itemClicked comes from the mouse only; moving through the rows with the keyboard does not run
  // this handler.
  connect(lbTags, &QListWidget::itemClicked, this, &TfrmDLGNewEditor::lbTagsClick);
  layout->addWidget(lbTags, 1);

  return page;
}

// Replaces everything the form shows except the preview picture, which comes through SetPicture().
// It can be called again: the texts are overwritten and the tag list is cleared before it is
// filled.
void TfrmDLGNewEditor::SetValues(const TEntryEditorValues& v) {
  txtGUID->setText(v.GUID);
  txtCaption->setText(v.Caption);
  txtPublisher->setText(v.Publisher);
  memDesc->setPlainText(v.Description);
  // A scroll bar pulls a value outside its range to the nearest end, so Values() then returns that
  // end and not the number passed in.
  sbRating->setValue(v.Rating);
  // setValue() sends no signal when the value is already the same, so the caption is brought up to
  // date by hand.
  sbRatingChange();
  cboColorKey->setEditText(v.ColorKey);
  txtSubject->setText(v.Featured);
  txtKeywords->setText(v.Keywords);
  memComment->setPlainText(v.Comment);
  // An index without a row, such as 3 here, leaves nothing selected, and Values() then returns -1.
  cboOrientation->setCurrentIndex(v.Orientation);
  chkStyleOveride->setChecked(v.StyleOveride);
  cboForceMode->setCurrentIndex(v.ForceMode);
  // As with the rating, setChecked() is silent when the state does not change, so the style row is
  // set up directly.
  chkStyleOverideChange();
  lbTags->clear();
  // Each text becomes one row, commas included. A tag passed in as "SEA,SUN" shows as one row but
  // leaves Values() as two tags, so the count can grow on the way through.
  lbTags->addItems(v.Tags);
  // The two lists have no control of their own on the form; they are kept in members, and Values()
  // returns them from there.
  FTagCloud = v.TagCloud;
  FGlobalTags = v.GlobalTags;
}

// Reads the controls into a fresh record and changes nothing on the form, so it can be called at
// any time after construction.
TEntryEditorValues TfrmDLGNewEditor::Values() const {
  TEntryEditorValues v;
  v.GUID = txtGUID->text();
  v.Caption = txtCaption->text();
  v.Publisher = txtPublisher->text();
  v.Description = memDesc->toPlainText();
  v.Rating = sbRating->value();
  // In an editable box this is the text in its edit field, so a colour that is not among the rows
  // comes back as typed.
  v.ColorKey = cboColorKey->currentText();
  v.Featured = txtSubject->text();
  v.Keywords = txtKeywords->text();
  v.Comment = memComment->toPlainText();
  v.Orientation = cboOrientation->currentIndex();
  v.StyleOveride = chkStyleOveride->isChecked();
  // The style is returned whether or not the override is checked, so a reader must look at
  // StyleOveride before using it.
  v.ForceMode = cboForceMode->currentIndex();
  // A row holds one tag; one that came in holding commas is the tags between them.
  for (int i = 0; i < lbTags->count(); ++i) v.Tags.append(CommaPieces(lbTags->item(i)->text()));
  v.TagCloud = FTagCloud;
  v.GlobalTags = FGlobalTags;
  return v;
}

// The picture is for display only and takes no part in Values().
void TfrmDLGNewEditor::SetPicture(const QImage& picture) { imgPreview->SetPicture(picture); }

// Gives the Global Tags button its command. An empty function is allowed and disables the button
// again.
void TfrmDLGNewEditor::SetGlobalTagsCommand(std::function<void()> command) {
  FGlobalTagsCommand = std::move(command);
  // The test uses the member, because the parameter has been moved from and its content is no
  // longer certain.
  ToolButton9->setEnabled(static_cast<bool>(FGlobalTagsCommand));
}
