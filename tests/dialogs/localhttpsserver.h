#pragma once
// An HTTPS server on 127.0.0.1 for the update check's tests. Its certificate is made for each
// server with OpenSSL and trusted by this test process only (added to the default TLS
// configuration while the server lives), so the client's certificate checks stay on.

#include <QByteArray>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslServer>
#include <QString>

class TLocalHttpsServer {
 public:
  enum class Mode { Answer, Silent };
  TLocalHttpsServer();
  ~TLocalHttpsServer();

  // What the next requests get: an HTTP response with `body` (and a Content-Length header
  // unless `sendLength` is false, then the connection closes after the body), or no answer.
  void Answer(const QByteArray& body, int status = 200, bool sendLength = true);
  void Silent() { FMode = Mode::Silent; }
  // "https://127.0.0.1:<port>"
  QString Address() const;
  int Requests() const { return FRequests; }
  QByteArray LastPath() const { return FLastPath; }

 private:
  void Serve(QSslSocket* socket);
  QSslServer FServer;
  QSslConfiguration FPreviousDefault;
  Mode FMode = Mode::Answer;
  QByteArray FBody;
  int FStatus = 200;
  bool FSendLength = true;
  int FRequests = 0;
  QByteArray FLastPath;
};
