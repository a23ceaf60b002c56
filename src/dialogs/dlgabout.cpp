/*
 * Builds the about box as a heading above a set of pages, fills it from the values it is given and
 * runs the update check. The constructor lays out the pages first, then reads the program file's
 * version block into the details table and the current version box. The first show starts a check,
 * as the check button does later, and the result comes back through ShowCheck, which fills the
 * Updates page. The download and website buttons read their address from the boxes on that page,
 * so the address shown is the one that opens.
 */
#include "dialogs/dlgabout.h"

#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "dialogs/formrows.h"
#include "dialogs/linklabel.h"
#include "dialogs/updatecheck.h"
#include "platform/shellopen.h"
#include "shared/boxes/boxes.h"
#include "shared/sysutils.h"
#include "shared/textutils.h"
#include "shared/versioninfo.h"
#include "widgets/selectorpages.h"
#include "widgets/dialogkeys.h"
#include "widgets/memo.h"

namespace {

const QString kWebsite = QStringLiteral("https://www.corvanedesign.example/");
const QString kFeedbackAddress = QStringLiteral("feedback@corvanedesign.example");
const QString kContactAddress = QStringLiteral("mailto:contact@corvanedesign.example");
// Built from kWebsite and so must stay below it: the constants of one file are initialised in the
// order they are written.
const QString kSuitePage = kWebsite + QStringLiteral("hoardex/");
const QString kTestingPage = kWebsite + QStringLiteral("labs/");

// Stands in the release notes box only until StartCheck overwrites it, which already happens at
// the first show.
const QString kReleaseNotesHint = QStringLiteral(
    "Click the \"Check for new Version\" Button to check on the internet for a new version of "
    "this software, release notes will appear here and if the version number differs the "
    "\"Internet Version\" will change to red, and the Download Button will enable.");
const QString kOpenHint =
    QStringLiteral("Direct Download Link will appear here, if available.  Click button to launch");
const QString kButtonHint =
    QStringLiteral("Click to directly launch the direct download URL in your default browser");

// The page is joined straight onto kWebsite, which ends in a slash, so it must not begin with one.
struct TOtherProgram {
  const char* name;
  const char* page;
};
// BuildPages loops over this table, so a line added here appears on the page without any other
// change.
const TOtherProgram kOtherPrograms[] = {
    {"Muravo - wallpaper changer", "muravo/"},
    {"Filmavo - movie catalogue", "filmavo/"},
    {"Pictavo - picture catalogue", "pictavo/"},
};

// Unlike the page of TOtherProgram, the address here is a complete link and is used as it stands.
struct TThanks {
  const char* name;
  const char* address;
  const char* text;
};
const TThanks kThanks[] = {
    {"Qt", "https://www.qt.io/", "The toolkit the windows and the network are built with."},
    {"libwebp", "https://developers.google.com/speed/webp", "Reads WebP pictures."},
    {"libzip", "https://libzip.org/", "Writes and reads the archives."},
    {"OpenSSL", "https://www.openssl.org/", "Digests and secure connections."},
};

QPlainTextEdit* ReadOnlyMemo(const char* name, const QString& text, QWidget* parent) {
  auto* memo = new QPlainTextEdit(text, parent);
  memo->setObjectName(QString::fromLatin1(name));
  memo->setReadOnly(true);
  return memo;
}

QLineEdit* ReadOnlyBox(const char* name, const QString& text, QWidget* parent) {
  QLineEdit* box = TextBox(parent, name, text);
  box->setReadOnly(true);
  return box;
}

// Changes the Text role alone in a copy of the widget's palette, so its other colours stay. Line
// edits and text boxes draw their text with this role; a label would need WindowText instead, as
// the title does.
void SetTextColour(QWidget* w, const QColor& colour) {
  QPalette p = w->palette();
  p.setColor(QPalette::Text, colour);
  w->setPalette(p);
}

// True when `address` is one the buttons may hand to the browser.
bool IsWebAddress(const QString& address) {
  const QUrl url(address.trimmed(), QUrl::StrictMode);
  return url.isValid() && !url.host().isEmpty() &&
         (url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http"));
}

}  // namespace

// The key is built at the first call and lives until the program ends, so callers may keep the
// reference. Its default is a copy of kWebsite, so the function must not be called while the
// globals of other files are still being initialised.
const TSettingKey& UpdateServerSetting() {
  static const TSettingKey key{QStringLiteral("Options"), QStringLiteral("UpdateServer"),
                               TSettingKind::Text, kWebsite, TSettingFlow::ReadOnly};
  return key;
}

QString FeedbackMailLink(const QString& subject, const QString& message) {
  QString body = message;
  // Line ends are first brought down to a single "\n" and then widened, because mail links want
  // "\r\n". Without this first step a "\r\n" already in the text would become "\r\r\n". For
  // example "a\r\nb\nc" passes through "a\nb\nc" and ends as "a\r\nb\r\nc".
  body.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  body.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
  // The typed parts must be encoded, since a bare "&" or "#" in them would end the field early.
  // The fixed part is written already encoded, with %20 for its space.
  return QStringLiteral("mailto:") + kFeedbackAddress + QStringLiteral("?subject=Hoardex%20Feedback_") +
         UrlEncode(subject, false) + QStringLiteral("&body=") + UrlEncode(body, false);
}

// The order of the steps matters. BuildPages makes the table and the version box that FillDetails
// writes to, and FillDetails also replaces the window title set here with one that carries the
// version.
TfrmDLGAbout::TfrmDLGAbout(const TAboutValues& values, QWidget* parent)
    : QDialog(parent), FUpdateServer(values.UpdateServer), FUpdateCheck(new TUpdateCheck(this)) {
  setObjectName("frmDLGAbout");
  setWindowTitle(values.PageTitle);
  setBackgroundRole(QPalette::Window);

  stTitle = new QLabel(values.Heading, this);
  stTitle->setObjectName("stTitle");
  stTitle->setAlignment(Qt::AlignCenter);
  QFont heading(QStringLiteral("Serif"));
  // Where no family is called "Serif", the hint makes Qt look for some other serif face.
  heading.setStyleHint(QFont::Serif);
  heading.setBold(true);
  heading.setPointSize(35);
  stTitle->setFont(heading);
  QPalette navy = stTitle->palette();
  navy.setColor(QPalette::WindowText, QColor(0, 0, 128));
  stTitle->setPalette(navy);

  pages = new TSelectorPages(this);
  pages->setObjectName("pages");
  pages->NameControls(QStringLiteral("tvAbout"), QStringLiteral("nbAbout"));
  pages->SetHotTrack(true);
  BuildPages(values);

  ButtonPanel1 = new QDialogButtonBox(QDialogButtonBox::Ok, this);
  ButtonPanel1->setObjectName("ButtonPanel1");
  ButtonPanel1->button(QDialogButtonBox::Ok)->setObjectName("btnOK");
  connect(ButtonPanel1, &QDialogButtonBox::accepted, this, &QDialog::accept);

  auto* outer = new QVBoxLayout(this);
  outer->addWidget(stTitle);
  outer->addWidget(pages, 1);
  outer->addWidget(ButtonPanel1);

  // Connected before the dialog can be shown, because the first show starts a check whose result
  // must reach the page.
  connect(FUpdateCheck, &TUpdateCheck::Finished, this, &TfrmDLGAbout::ShowCheck);
  FillDetails(values.ProgramFile);
  pages->SelectNode(pages->Node(0));
  resize(687, 414);
  SetDialogKeys(this);
}

// Nothing is freed by hand: Qt deletes the controls together with the dialog that holds them.
TfrmDLGAbout::~TfrmDLGAbout() = default;

// Every page goes through the same steps: MakeHeadedPage makes it and points rows at its layout,
// the controls are added to rows, and AddPage hands the finished page to the selector. As rows is
// reused, a control added after the next MakeHeadedPage call lands on the next page, so keep each
// block together.
void TfrmDLGAbout::BuildPages(const TAboutValues& values) {
  QVBoxLayout* rows = nullptr;

  QWidget* pgAbout = MakeHeadedPage("pgAbout", values.PageTitle, rows);
  memAbout = ReadOnlyMemo("memAbout", values.Text, pgAbout);
  // font() gives a copy, so the change takes effect only when it is set back on the memo.
  QFont italic = memAbout->font();
  italic.setItalic(true);
  memAbout->setFont(italic);
  rows->addWidget(memAbout, 1);
  lblCopyrightNotice = new QLabel(
      QStringLiteral("Copyright \u00a9 2023 Corvane Design. All rights reserved."), pgAbout);
  lblCopyrightNotice->setObjectName("lblCopyrightNotice");
  rows->addWidget(lblCopyrightNotice);
  rows->addWidget(new TLinkLabel(QStringLiteral("Corvane Design Website"), kWebsite, pgAbout,
                                 "lblHLWebsite"));
  // The node is kept because the next three pages are added beneath it.
  QTreeWidgetItem* aboutNode = pages->AddPage(values.PageTitle, pgAbout);

  QWidget* pgAboutCorvane = MakeHeadedPage("pgAboutCorvane", QStringLiteral("Corvane Design"), rows);
  memAboutCorvane = ReadOnlyMemo(
      "memAboutCorvane",
      QStringLiteral("Corvane Design writes small programs for people who keep large "
                     "collections: catalogues, viewers and desktop helpers, free to use."),
      pgAboutCorvane);
  rows->addWidget(memAboutCorvane, 1);
  rows->addWidget(new TLinkLabel(QStringLiteral("Corvane Design Website"), kWebsite,
                                 pgAboutCorvane, "lblHLCorvaneWebsite"));
  rows->addWidget(new TLinkLabel(QStringLiteral("Contact Corvane Design"), kContactAddress,
                                 pgAboutCorvane, "lblHLContact"));
  pages->AddPage(QStringLiteral("About Corvane Design"), pgAboutCorvane, aboutNode);

  QWidget* pgOther = MakeHeadedPage("pgOther", QStringLiteral("Other Corvane Software"), rows);
  auto* note = new QLabel(
      QStringLiteral("This is a small selection of some of our other software, click the icon "
                     "or the text to view the page for the application"),
      pgOther);
  note->setWordWrap(true);
  rows->addWidget(note);
  auto* scroll = new QScrollArea(pgOther);
  // Made without a parent, because setWidget below hands it to the scroll area, which then owns
  // it. Its layout has to be in place before that call, or the rows may not show.
  auto* list = new QWidget;
  auto* listRows = new QVBoxLayout(list);
  for (const TOtherProgram& program : kOtherPrograms) {
    const QString page = kWebsite + QLatin1String(program.page);
    auto* row = new QHBoxLayout;
    auto* icon = new QPushButton(list);
    icon->setIcon(style()->standardIcon(QStyle::SP_DesktopIcon));
    icon->setToolTip(page);
    icon->setFlat(true);
    // The button's tool tip is both the hint and the target: the address is read from it at the
    // click, so changing the tip changes what opens. Capturing the pointer is sound because the
    // connection ends with the button.
    connect(icon, &QPushButton::clicked, this, [icon] { TLinkLabel::OpenTarget(icon->toolTip()); });
    row->addWidget(icon);
    row->addWidget(new TLinkLabel(QLatin1String(program.name), page, list), 1);
    listRows->addLayout(row);
  }
  listRows->addStretch(1);
  scroll->setWidget(list);
  scroll->setWidgetResizable(true);
  rows->addWidget(scroll, 1);
  pages->AddPage(QStringLiteral("Other Corvane Software"), pgOther, aboutNode);

  QWidget* pgAppDetails =
      MakeHeadedPage("pgAppDetails", QStringLiteral("   Application Details"), rows);
  vlApp = new QTableWidget(7, 2, pgAppDetails);
  vlApp->setObjectName("vlApp");
  vlApp->setHorizontalHeaderLabels({QStringLiteral("Property"), QStringLiteral("Value")});
  vlApp->verticalHeader()->hide();
  vlApp->horizontalHeader()->setStretchLastSection(true);
  vlApp->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // These names match the values array in FillDetails by position: index 5, "Current Username",
  // gets GetLoginName(). A new property needs an entry in both arrays at the same place, a higher
  // row count in the table and a higher limit in both loops.
  const char* properties[] = {"Version",   "Product Version",  "Description",  "Comments",
                              "Copyright", "Current Username", "Computer Name"};
  for (int i = 0; i < 7; ++i) {
    vlApp->setItem(i, 0, new QTableWidgetItem(QLatin1String(properties[i])));
    // The value cell gets an empty item now, because item() returns null for a cell that never had
    // one and FillDetails writes through that pointer without a test.
    vlApp->setItem(i, 1, new QTableWidgetItem);
  }
  rows->addWidget(vlApp, 1);
  pages->AddPage(QStringLiteral("Application Details"), pgAppDetails, aboutNode);
  aboutNode->setExpanded(true);

  QWidget* pgFeedback = MakeHeadedPage("pgFeedback", QStringLiteral("   Sending Feedback"), rows);
  memFeedbackHeader = ReadOnlyMemo(
      "memFeedbackHeader",
      QStringLiteral("This is feedback-ware.\n\nThat means I'm not charging a penny for it.  But I "
                     "do have a request, I want to hear you feedback, thoughts, and ideas.  You "
                     "can either go to my website and send a message from there, or you can use "
                     "the form below."),
      pgFeedback);
  rows->addWidget(memFeedbackHeader);
  auto* subjectRow = new QHBoxLayout;
  subjectRow->addWidget(BoldLabel(QStringLiteral("Subject : "), pgFeedback));
  subjectRow->addWidget(new QLabel(QStringLiteral("   Feedback on Hoardex   "), pgFeedback));
  // What is typed here is only the end of the subject. FeedbackMailLink puts its fixed start in
  // front, so "crash" is sent as "Hoardex Feedback_crash".
  txtFeedbackSubject = TextBox(pgFeedback, "txtFeedbackSubject");
  txtFeedbackSubject->setToolTip(QStringLiteral("Enter your additional subject here"));
  subjectRow->addWidget(txtFeedbackSubject, 1);
  rows->addLayout(subjectRow);
  rows->addWidget(BoldLabel(QStringLiteral("Message : "), pgFeedback));
  memMessage = new TMemo(pgFeedback);
  memMessage->setObjectName("memMessage");
  // Tab types a tab character into the message instead of moving on to the send button.
  memMessage->setTabChangesFocus(false);
  rows->addWidget(memMessage, 1);
  SpeedButton1 = new QPushButton(QStringLiteral("Send Message using default E-Mail handler"),
                                 pgFeedback);
  SpeedButton1->setObjectName("SpeedButton1");
  connect(SpeedButton1, &QPushButton::clicked, this, &TfrmDLGAbout::SpeedButton1Click);
  rows->addWidget(SpeedButton1);
  pages->AddPage(QStringLiteral("Feedback"), pgFeedback);

  QWidget* pgThanks = MakeHeadedPage("pgThanks", QStringLiteral("   With Thanks To..."), rows);
  for (const TThanks& thanks : kThanks) {
    rows->addWidget(new TLinkLabel(QLatin1String(thanks.name), QLatin1String(thanks.address),
                                   pgThanks));
    auto* text = new QLabel(QLatin1String(thanks.text), pgThanks);
    text->setWordWrap(true);
    rows->addWidget(text);
  }
  rows->addStretch(1);
  pages->AddPage(QStringLiteral("With Thanks"), pgThanks);

  QWidget* pgUpdates = MakeHeadedPage("pgUpdates", QStringLiteral("   Updates"), rows);
  auto* form = new QFormLayout;
  // The number is only a starting text, which FillDetails replaces before the dialog can be shown.
  // The box matters beyond display: ShowCheck compares its text with the version the server names.
  txtCurrentVersion = ReadOnlyBox("txtCurrentVersion", QStringLiteral("1.0.0.0"), pgUpdates);
  QFont bold = txtCurrentVersion->font();
  bold.setBold(true);
  txtCurrentVersion->setFont(bold);
  SetTextColour(txtCurrentVersion, Qt::blue);
  // Says nothing about the server yet: the starting text stays until the first check ends and
  // ShowCheck writes the answer.
  txtInternetVersion = ReadOnlyBox("txtInternetVersion", QStringLiteral("1.0.0.0"), pgUpdates);
  txtInternetVersion->setFont(bold);
  SetTextColour(txtInternetVersion, Qt::black);
  AddRow(form, QStringLiteral("Current Application Version : "), txtCurrentVersion);
  AddRow(form, QStringLiteral("Internet Version : "), txtInternetVersion);
  // Makes one row with a read-only address box and a button to open it. The box and button
  // parameters are references to the members, which are null until this has run, so the clicks can
  // be connected only afterwards. The button starts disabled because its box is empty; ShowCheck
  // decides when it may be used.
  auto openRow = [&](const char* boxName, QLineEdit*& box, const char* buttonName,
                     QPushButton*& button, const QString& caption) {
    box = ReadOnlyBox(boxName, QString(), pgUpdates);
    box->setToolTip(kOpenHint);
    button = new QPushButton(pgUpdates);
    button->setObjectName(QString::fromLatin1(buttonName));
    button->setIcon(style()->standardIcon(QStyle::SP_ArrowRight));
    button->setToolTip(kButtonHint);
    button->setEnabled(false);
    auto* row = new QHBoxLayout;
    row->addWidget(box, 1);
    row->addWidget(button);
    // The form row takes a single widget as its field, so the box and its button share a holder.
    // Its margins are set to zero to keep it in line with the plain boxes above.
    auto* holder = new QWidget(pgUpdates);
    holder->setLayout(row);
    row->setContentsMargins(0, 0, 0, 0);
    AddRow(form, caption, holder);
  };
  openRow("txtDownloadURL", txtDownloadURL, "btnDirectDownload", btnDirectDownload,
          QStringLiteral("Direct Download URL : "));
  openRow("txtAppURL", txtAppURL, "btnAppURL", btnAppURL, QStringLiteral("Application Website : "));
  connect(btnDirectDownload, &QPushButton::clicked, this, &TfrmDLGAbout::btnDirectDownloadClick);
  connect(btnAppURL, &QPushButton::clicked, this, &TfrmDLGAbout::btnAppURLClick);
  rows->addLayout(form);
  rows->addWidget(BoldLabel(QStringLiteral("Release Notes : "), pgUpdates));
  memReleaseNotes = ReadOnlyMemo("memReleaseNotes", kReleaseNotesHint, pgUpdates);
  memReleaseNotes->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  // Background and text colour are set together, since changing one alone could leave the notes
  // unreadable under a light or a dark desktop theme.
  QPalette console = memReleaseNotes->palette();
  console.setColor(QPalette::Base, Qt::black);
  console.setColor(QPalette::Text, QColor(0, 255, 0));
  memReleaseNotes->setPalette(console);
  rows->addWidget(memReleaseNotes, 1);
  auto* buttons = new QHBoxLayout;
  SpeedButton3 = new QPushButton(QStringLiteral("Check for New Version"), pgUpdates);
  SpeedButton3->setObjectName("SpeedButton3");
  btnDownload = new QPushButton(QStringLiteral("Go to Download Page  "), pgUpdates);
  btnDownload->setObjectName("btnDownload");
  // Stays off until a check finds a version that differs and comes with a usable website address.
  btnDownload->setEnabled(false);
  connect(SpeedButton3, &QPushButton::clicked, this, &TfrmDLGAbout::SpeedButton3Click);
  connect(btnDownload, &QPushButton::clicked, this, &TfrmDLGAbout::btnDownloadClick);
  buttons->addWidget(SpeedButton3);
  buttons->addStretch(1);
  buttons->addWidget(btnDownload);
  rows->addLayout(buttons);
  pages->AddPage(QStringLiteral("Updates"), pgUpdates);

  QWidget* pgLinks = MakeHeadedPage("pgLinks", QStringLiteral("   Links"), rows);
  rows->addWidget(new TLinkLabel(QStringLiteral("Hoardex on Corvane Design"), kSuitePage, pgLinks,
                                 "lblHLSuite"));
  auto* testing = new QLabel(
      QStringLiteral("Software we are still testing can be found on our web site:"), pgLinks);
  testing->setWordWrap(true);
  rows->addWidget(testing);
  rows->addWidget(new TLinkLabel(QStringLiteral("Corvane Design Labs"), kTestingPage, pgLinks,
                                 "lblHLTesting"));
  rows->addStretch(1);
  pages->AddPage(QStringLiteral("Links"), pgLinks);
}

// Spreads the program file's version to three places: the details table, the box that ShowCheck
// compares with, and the window title. The user and computer names come from the system, not from
// the file. BuildPages must have run before.
void TfrmDLGAbout::FillDetails(const QString& programFile) {
  const TVersionInfo info(programFile);
  const QString version = info.FileVersionString();
  const QString values[] = {version,
                            info.StringValue(QStringLiteral("ProductVersion")),
                            info.StringValue(QStringLiteral("FileDescription")),
                            info.StringValue(QStringLiteral("Comments")),
                            info.StringValue(QStringLiteral("LegalCopyright")),
                            GetLoginName(),
                            GetMachineName()};
  for (int i = 0; i < 7; ++i) vlApp->item(i, 1)->setText(values[i]);
  txtCurrentVersion->setText(version);
  setWindowTitle(QStringLiteral("About Hoardex ") + version);
}

void TfrmDLGAbout::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // A show event also comes when a hidden dialog is shown again. The flag keeps the automatic
  // check to the first time; after that only the button starts one.
  if (!FFirstShow) return;
  FFirstShow = false;
  StartCheck();
}

void TfrmDLGAbout::SpeedButton3Click() { StartCheck(); }

void TfrmDLGAbout::StartCheck() {
  // The button stays off until ShowCheck turns it on again, so a second click cannot start another
  // check meanwhile. Both this and the text come before Start: if the result arrived at once,
  // setting them afterwards would undo what ShowCheck had written.
  SpeedButton3->setEnabled(false);
  memReleaseNotes->setPlainText(QStringLiteral("Checking for a new version..."));
  const QString address = UpdateDescriptionAddress(FUpdateServer);
  // When no description address can be formed from the setting, the setting itself is used as the
  // address.
  FUpdateCheck->Start(address.isEmpty() ? FUpdateServer : address, kWebsite);
}

// Ends a check, whether it worked or not. Both paths set the same boxes and buttons, so a failure
// after an earlier success leaves no old version or download link behind. A control added to one
// path needs its counterpart in the other. UpdateCheckDone goes out last on both, when the page
// already shows the outcome.
void TfrmDLGAbout::ShowCheck(bool ok, const QString& error,
                             const TUpdateDescription& description) {
  SpeedButton3->setEnabled(true);
  if (!ok) {
    // Nothing is known about the server's version: never offer a download on a failed check.
    txtInternetVersion->setText(QStringLiteral("Unknown"));
    SetTextColour(txtInternetVersion, Qt::black);
    btnDownload->setEnabled(false);
    txtDownloadURL->clear();
    btnDirectDownload->setEnabled(false);
    // The maker's own site does not depend on the server's answer, so the website button stays
    // usable after a failure.
    txtAppURL->setText(kWebsite);
    btnAppURL->setEnabled(true);
    memReleaseNotes->setPlainText(QStringLiteral("The check for a new version failed: ") + error);
    // Also when the box opens: a check that never got through must not pass for "nothing new".
    ShowWarning(QStringLiteral("Download Error!"), error);
    emit UpdateCheckDone();
    return;
  }
  txtInternetVersion->setText(description.Version);
  txtDownloadURL->setText(description.URL);
  txtAppURL->setText(description.AppURL);
  // Any other version than the running one is offered, an older one too: the server names the
  // version to run, whichever way it differs.
  const bool differs = txtCurrentVersion->text() != description.Version;
  SetTextColour(txtInternetVersion, differs ? Qt::red : QColor(0, 128, 0));
  // This button opens the website address and not the file link, hence the test on AppURL.
  btnDownload->setEnabled(differs && IsWebAddress(description.AppURL));
  // Depends on the address alone, so the file can be fetched even when the versions are equal.
  btnDirectDownload->setEnabled(IsWebAddress(description.URL));
  btnAppURL->setEnabled(IsWebAddress(description.AppURL));
  memReleaseNotes->setPlainText(description.ReleaseNotes.join(QLatin1Char('\n')));
  emit UpdateCheckDone();
}

void TfrmDLGAbout::btnDownloadClick() {
  // Trimmed here as well, because IsWebAddress trims only its own copy and the text is passed on
  // as it is. The address is tested again at the click, so the rule holds whatever state the
  // button was in.
  const QString address = txtAppURL->text().trimmed();
  if (IsWebAddress(address)) platform::ShellOpenWeb(address);
}

// Both buttons open the address in txtAppURL. They differ only in when ShowCheck enables them:
// this one does not need a differing version.
void TfrmDLGAbout::btnAppURLClick() { btnDownloadClick(); }

void TfrmDLGAbout::btnDirectDownloadClick() {
  // Only web addresses: a mailto: or file: address from the server never opens.
  const QString address = txtDownloadURL->text().trimmed();
  if (IsWebAddress(address)) platform::ShellOpenWeb(address);
}

// Only opens a prepared mail, which the user still has to send. Empty boxes are accepted and give
// the fixed start of the subject and an empty body. The memo separates lines with "\n", which
// FeedbackMailLink widens.
void TfrmDLGAbout::SpeedButton1Click() {
  platform::ShellOpenMail(FeedbackMailLink(txtFeedbackSubject->text(), memMessage->toPlainText()));
}
