/*
 * Keeps one copy running per user by means of a local socket. Start probes the channel and, when
 * nobody answers, takes it over and listens; a later copy hands its arguments over with Send,
 * which frames them with Encode. Receive gathers a connection's bytes until the sender
 * disconnects, and that disconnect marks the end of the message; Decode then checks it before
 * OtherInstance is emitted.
 */
#include "muravo/singleinstance.h"

#include <QLocalServer>
#include <QLocalSocket>

#include <unistd.h>

namespace muravo {

namespace {
const QString kIdentifier = QStringLiteral("1601202275");
constexpr int kWaitMs = 2000;
}  // namespace

TSingleInstance::TSingleInstance(QObject* parent) : QObject(parent) {}

QString TSingleInstance::ChannelName() {
  return QStringLiteral("muravo-%1-%2").arg(kIdentifier).arg(static_cast<qulonglong>(geteuid()));
}

bool TSingleInstance::Start() {
  // Listening with access options replaces a socket file that is in use, so a running copy
  // is looked for first; a file that nobody answers was left by a copy that crashed.
  {
    QLocalSocket probe;
    probe.connectToServer(ChannelName());
    // The probe sends no bytes, so the running copy gets an empty message, which Decode refuses,
    // and it emits nothing.
    if (probe.waitForConnected(kWaitMs)) return false;
  }
  QLocalServer::removeServer(ChannelName());
  FServer = new QLocalServer(this);
  FServer->setSocketOptions(QLocalServer::UserAccessOption);
  // Without the channel this copy still runs, only without hand-over.
  if (!FServer->listen(ChannelName())) return true;
  connect(FServer, &QLocalServer::newConnection, this, &TSingleInstance::Receive);
  return true;
}

bool TSingleInstance::Send(const QStringList& arguments) {
  QLocalSocket socket;
  socket.connectToServer(ChannelName());
  if (!socket.waitForConnected(kWaitMs)) return false;
  socket.write(Encode(arguments));
  socket.flush();
  socket.waitForBytesWritten(kWaitMs);
  socket.disconnectFromServer();
  if (socket.state() != QLocalSocket::UnconnectedState) socket.waitForDisconnected(kWaitMs);
  return true;
}

QByteArray TSingleInstance::Encode(const QStringList& arguments) {
  QByteArray message = QByteArray::number(arguments.size()) + '\r';
  // A carriage return inside an argument would read as an extra part and break the count. The list
  // "a", "b c" is sent as 2, a and b c, each followed by a carriage return.
  for (QString argument : arguments)
    message += argument.replace('\r', ' ').replace('\n', ' ').toUtf8() + '\r';
  return message;
}

bool TSingleInstance::Decode(const QByteArray& message, QStringList& arguments) {
  arguments.clear();
  if (message.size() > kMaxMessage || !message.endsWith('\r')) return false;
  QList<QByteArray> parts = message.split('\r');
  // The closing carriage return leaves an empty last part, which must go before the count is
  // compared.
  parts.removeLast();
  if (parts.isEmpty()) return false;
  bool ok = false;
  const int count = parts.takeFirst().toInt(&ok);
  if (!ok || count != parts.size()) return false;
  for (const QByteArray& part : parts) arguments << QString::fromUtf8(part);
  return true;
}

void TSingleInstance::Receive() {
  while (QLocalSocket* socket = FServer->nextPendingConnection()) {
    auto buffer = std::make_shared<QByteArray>();
    connect(socket, &QLocalSocket::readyRead, socket, [socket, buffer] {
      *buffer += socket->readAll();
      // Aborting ends the connection, and the handler below then drops the message, since Decode
      // refuses its length.
      if (buffer->size() > kMaxMessage) socket->abort();
    });
    connect(socket, &QLocalSocket::disconnected, this, [this, socket, buffer] {
      *buffer += socket->readAll();
      socket->deleteLater();
      QStringList arguments;
      if (Decode(*buffer, arguments)) emit OtherInstance(arguments);
    });
  }
}

}  // namespace muravo
