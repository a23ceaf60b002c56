/*
 * Fetches a small text file over HTTP and hands its contents on as a TUpdateDescription. Start
 * sends the request, the reply's readyRead signal gathers bytes into FData, and its finished
 * signal leads to ReadDescription, which stores the bytes in a temporary file, parses that and
 * emits Finished. FReply is non-null while a check runs. FError holds the reason when the transfer
 * is cut here, and takes precedence over the error the reply itself then carries.
 */
#include "dialogs/updatecheck.h"

#include <QDir>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTemporaryFile>
#include <QUrl>

#include "shared/bigini.h"

namespace {

const QString kDefaultVersion = QStringLiteral("1.0.0.0");
const QString kDescriptionPath = QStringLiteral("/files/Hoardex.corvaneUDF");

bool IsWebAddress(const QUrl& url) {
  return url.isValid() && !url.host().isEmpty() &&
         (url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http"));
}

}  // namespace

std::optional<std::array<int, 4>> ParseVersionText(const QString& text) {
  const QStringList parts = text.trimmed().split(QLatin1Char('.'));
  if (parts.size() != 4) return std::nullopt;
  std::array<int, 4> numbers{};
  for (int i = 0; i < 4; ++i) {
    const QString& part = parts[i];
    // Five digits at most keep toInt from overflowing. In "1..2.3" the split does give four parts,
    // but the empty one is refused here.
    if (part.isEmpty() || part.size() > 5) return std::nullopt;
    // toInt alone would let a sign through, as in "1.0.+2.3", so each character must be an ASCII
    // digit.
    for (QChar c : part)
      if (c < QLatin1Char('0') || c > QLatin1Char('9')) return std::nullopt;
    numbers[i] = part.toInt();
    // 70000 passes the length and digit tests and is stopped here.
    if (numbers[i] > 65535) return std::nullopt;
  }
  return numbers;
}

QString UpdateDescriptionAddress(const QString& server) {
  QString base = server.trimmed();
  while (base.endsWith(QLatin1Char('/'))) base.chop(1);
  const QUrl url(base, QUrl::StrictMode);
  if (!IsWebAddress(url) || url.hasQuery() || url.hasFragment()) return QString();
  return base + kDescriptionPath;
}

bool ReadUpdateDescription(const QString& fileName, const QString& defaultAppURL,
                           TUpdateDescription& description, QString& error) {
  TBigIniFile ini(fileName);
  const QString version = ini.ReadString(QStringLiteral("Header"), QStringLiteral("Version"),
                                         QString());
  // Checked before any field is written, so a failed read leaves `description` as the caller
  // passed it.
  if (!ParseVersionText(version)) {
    error = version.isEmpty()
                ? QStringLiteral("The update description names no version.")
                : QStringLiteral("The update description names no valid version: ") + version;
    return false;
  }
  description.Version = version.trimmed();
  description.URL = ini.ReadString(QStringLiteral("Header"), QStringLiteral("URL"), QString());
  description.AppURL =
      ini.ReadString(QStringLiteral("Header"), QStringLiteral("AppURL"), defaultAppURL);
  description.ReleaseNotes.clear();
  ini.ReadNumberedList(QStringLiteral("ReleaseNotes"), description.ReleaseNotes);
  return true;
}

TUpdateCheck::TUpdateCheck(QObject* parent)
    : QObject(parent), FManager(new QNetworkAccessManager(this)) {}

TUpdateCheck::~TUpdateCheck() {
  if (FReply) {
    // abort() emits finished at once. Without the disconnect, ReadDescription would run on an
    // object already being destroyed.
    FReply->disconnect(this);
    FReply->abort();
  }
}

void TUpdateCheck::Start(const QString& address, const QString& defaultAppURL) {
  if (FReply) {
    // Disconnected before the abort, or the abandoned check would still report an outcome through
    // Finished.
    FReply->disconnect(this);
    FReply->abort();
    FReply->deleteLater();
    FReply = nullptr;
  }
  FData.clear();
  FError.clear();
  FDefaultAppURL = defaultAppURL;
  const QUrl url(address, QUrl::StrictMode);
  if (!IsWebAddress(url)) {
    // Reported after Start returns, like every other outcome.
    const QString error = QStringLiteral("The update address is not an http or https address: ") +
                          address;
    // With `this` as context, the queued call is dropped if the object is destroyed first.
    QMetaObject::invokeMethod(
        this, [this, error] { emit Finished(false, error, TUpdateDescription()); },
        Qt::QueuedConnection);
    return;
  }
  QNetworkRequest request(url);
  // Qt's default redirect policy already refuses https -> http.
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                       QNetworkRequest::NoLessSafeRedirectPolicy);
  request.setMaximumRedirectsAllowed(5);
  // Counts time without progress, not the whole transfer. On expiry Qt aborts the reply, which
  // ReadDescription sees as OperationCanceledError.
  request.setTransferTimeout(TimeoutMs);
  FReply = FManager->get(request);
  connect(FReply, &QNetworkReply::readyRead, this, &TUpdateCheck::TakeArrived);
  connect(FReply, &QNetworkReply::finished, this, &TUpdateCheck::ReadDescription);
}

void TUpdateCheck::TakeArrived() {
  if (FReply) Take(FReply);
}

void TUpdateCheck::Take(QNetworkReply* reply) {
  if (!FError.isEmpty()) return;
  const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
  // A declared length over the limit ends the transfer before any of the body is read here. FError
  // must be set before abort(), since abort() runs ReadDescription before it returns.
  if (length.isValid() && length.toLongLong() > MaxBytes) {
    FError = QStringLiteral("The update description is too large (%1 bytes, at most %2).")
                 .arg(length.toLongLong())
                 .arg(MaxBytes);
    reply->abort();
    return;
  }
  // Asks for one byte beyond the limit, enough to prove an excess. With MaxBytes 16384 and 16000
  // bytes held, at most 385 are read, and a total of 16385 fails below.
  FData += reply->read(MaxBytes + 1 - FData.size());
  if (FData.size() > MaxBytes) {
    FError = QStringLiteral("The update description is too large (more than %1 bytes).")
                 .arg(MaxBytes);
    reply->abort();
  }
}

void TUpdateCheck::ReadDescription() {
  QNetworkReply* reply = FReply;
  if (!reply) return;
  // Cleared before any signal goes out, so a Finished handler sees Running() false and can call
  // Start again. The reply is the sender of the current signal, hence deleteLater.
  FReply = nullptr;
  reply->deleteLater();
  // Collects what is still unread, which may itself pass the limit and set FError.
  if (FError.isEmpty() && reply->error() == QNetworkReply::NoError) Take(reply);
  // Must come before the cancel test: our own abort also yields OperationCanceledError and would
  // be reported as a timeout.
  if (!FError.isEmpty()) return Fail(FError);
  if (reply->error() == QNetworkReply::OperationCanceledError)
    return Fail(QStringLiteral("The server did not answer within %1 seconds.")
                    .arg(TimeoutMs / 1000.0));
  if (reply->error() != QNetworkReply::NoError) return Fail(reply->errorString());
  if (FData.isEmpty()) return Fail(QStringLiteral("The server sent an empty update description."));

  // The answer is read from a file of its own, gone when the check ends.
  QTemporaryFile file(QDir::tempPath() + QStringLiteral("/XXXXXX.corvaneUDF"));
  if (!file.open() || file.write(FData) != FData.size() || !file.flush())
    return Fail(QStringLiteral("The update description could not be stored: ") +
                file.errorString());
  // The closed file stays on disk under its name until `file` goes out of scope, so it can be read
  // by name below.
  file.close();
  TUpdateDescription description;
  QString error;
  if (!ReadUpdateDescription(file.fileName(), FDefaultAppURL, description, error))
    return Fail(error);
  emit Finished(true, QString(), description);
}

void TUpdateCheck::Fail(const QString& error) { emit Finished(false, error, TUpdateDescription()); }
