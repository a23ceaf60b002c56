#pragma once
// The about box's update check: fetches the small update-description file over HTTP(S) without
// blocking the window, bounded in size and time, and reads it. Certificate checks stay as the
// platform makes them; redirects never go from https to http.

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

class QNetworkAccessManager;
#include <QNetworkReply>

// What the server's file describes; missing keys read as their defaults.
struct TUpdateDescription {
  QString Version;  // four numbers joined by dots
  QString URL;      // direct download, may be empty
  QString AppURL;   // the program's web page
  QStringList ReleaseNotes;
};

// Four numbers joined by dots, each 0..65535; nothing for any other text.
std::optional<std::array<int, 4>> ParseVersionText(const QString& text);

// The address of the description file on `server` ("https://host[:port][/base]"); empty when
// the server address is not an http or https address with a host.
QString UpdateDescriptionAddress(const QString& server);

// Reads a downloaded description. Fails (false, `error` says why) when `Header`/`Version` is
// missing or not four numbers: such a file describes nothing we could compare with.
bool ReadUpdateDescription(const QString& fileName, const QString& defaultAppURL,
                           TUpdateDescription& description, QString& error);

class TUpdateCheck : public QObject {
  Q_OBJECT
 public:
  explicit TUpdateCheck(QObject* parent = nullptr);
  ~TUpdateCheck() override;

  // Bounds of one download: a description is a few lines of text.
  qint64 MaxBytes = 16 * 1024;
  int TimeoutMs = 15000;

  // Starts fetching `address` (abandoning a check still running). Finished follows, also for
  // an address that is refused at once.
  void Start(const QString& address, const QString& defaultAppURL);
  bool Running() const { return FReply != nullptr; }

 signals:
  // ok: `description` holds the file; otherwise `error` is a message for the user.
  void Finished(bool ok, const QString& error, const TUpdateDescription& description);

 private:
  void TakeArrived();
  void Take(QNetworkReply* reply);  // reads what arrived, within MaxBytes
  // Reads the whole answer once the transfer has ended, and tells how the check went.
  void ReadDescription();
  void Fail(const QString& error);

  QNetworkAccessManager* FManager = nullptr;
  QPointer<QNetworkReply> FReply;
  QByteArray FData;
  QString FDefaultAppURL;
  QString FError;  // set when we cut the transfer ourselves
};
