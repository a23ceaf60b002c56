#pragma once
// One running copy per user: a later start hands its first argument to the running copy
// through a local socket only that user can reach, and ends.

#include <QObject>
#include <QString>
#include <QStringList>

class QLocalServer;

namespace muravo {

class TSingleInstance : public QObject {
  Q_OBJECT
 public:
  explicit TSingleInstance(QObject* parent = nullptr);

  // The channel's name for this user.
  static QString ChannelName();
  // True when this copy is the running one and listens for later starts.
  bool Start();
  // Sends `arguments` to the running copy; false when none answers.
  static bool Send(const QStringList& arguments);

  // The message as sent: the argument count and each argument, each followed by a carriage
  // return. Arguments are made one line each.
  static QByteArray Encode(const QStringList& arguments);
  // The arguments of a message; false when it is malformed or too long.
  static bool Decode(const QByteArray& message, QStringList& arguments);

  static constexpr int kMaxMessage = 64 * 1024;

 signals:
  void OtherInstance(const QStringList& arguments);

 private:
  void Receive();
  QLocalServer* FServer = nullptr;
};

}  // namespace muravo
