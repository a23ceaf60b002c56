#pragma once
// The about box every program shows from its About command: program and version details from
// the program file's own version block, the maker's pages and links, a feedback mail handed to
// the desktop's mail program, and the update check. Filled from plain values.

#include <QDialog>
#include <QString>

#include "collection/settingstable.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class QDialogButtonBox;
class TSelectorPages;
class TUpdateCheck;
struct TUpdateDescription;

struct TAboutValues {
  QString Heading;       // "About Hoardex - Pictavo Module"
  QString PageTitle;     // "About Pictavo": caption in the form, first node, first page's title
  QString ProgramFile;   // the program file whose version block is shown
  QString UpdateServer;  // where the update description is fetched from (UpdateServerSetting)
  QString Text;          // what the first page says about the program
};

// The update server's address in the shared section "Options" of the settings file. Read only:
// the default stands until someone writes another address there.
const TSettingKey& UpdateServerSetting();
// The "mailto:" address the feedback button opens.
QString FeedbackMailLink(const QString& subject, const QString& message);

class TfrmDLGAbout : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmDLGAbout(const TAboutValues& values, QWidget* parent = nullptr);
  ~TfrmDLGAbout() override;

  TUpdateCheck* UpdateCheck() const { return FUpdateCheck; }

 signals:
  // An update check has ended and the page shows its outcome.
  void UpdateCheckDone();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  // Handlers of the dialog's own controls.
  void SpeedButton3Click();  // "Check for New Version"
  void btnDownloadClick();
  void btnAppURLClick();
  void btnDirectDownloadClick();
  void SpeedButton1Click();  // the feedback mail

  QLabel* stTitle = nullptr;
  TSelectorPages* pages = nullptr;
  QPlainTextEdit* memAbout = nullptr;
  QLabel* lblCopyrightNotice = nullptr;
  QPlainTextEdit* memAboutCorvane = nullptr;
  QTableWidget* vlApp = nullptr;
  QPlainTextEdit* memFeedbackHeader = nullptr;
  QLineEdit* txtFeedbackSubject = nullptr;
  QPlainTextEdit* memMessage = nullptr;
  QPushButton* SpeedButton1 = nullptr;
  QLineEdit* txtCurrentVersion = nullptr;
  QLineEdit* txtInternetVersion = nullptr;
  QLineEdit* txtDownloadURL = nullptr;
  QPushButton* btnDirectDownload = nullptr;
  QLineEdit* txtAppURL = nullptr;
  QPushButton* btnAppURL = nullptr;
  QPlainTextEdit* memReleaseNotes = nullptr;
  QPushButton* SpeedButton3 = nullptr;
  QPushButton* btnDownload = nullptr;
  QDialogButtonBox* ButtonPanel1 = nullptr;

  void BuildPages(const TAboutValues& values);
  void FillDetails(const QString& programFile);
  void StartCheck();
  void ShowCheck(bool ok, const QString& error, const TUpdateDescription& description);

  bool FFirstShow = true;
  QString FUpdateServer;
  TUpdateCheck* FUpdateCheck = nullptr;
};
