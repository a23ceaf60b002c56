#pragma once
// Answers the modal dialogs a command opens while a benchmark runs it through the main window:
// a file dialog chooses the given file, the question box answers Yes, any other dialog (a chart,
// a message box) is accepted at once; documents the command hands to the desktop go nowhere.

#include <QDialog>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QUrl>

#include <functional>

class TBenchAnswers : public QObject {
  Q_OBJECT
 public:
  explicit TBenchAnswers(const QString& file);
  ~TBenchAnswers() override;
  // How many dialogs were answered so far.
  int Answered() const { return FAnswered; }
  // A benchmark's own answer, asked first for every dialog: it fills and closes the dialog and
  // returns true, or returns false to leave it to the answers above.
  void SetReply(std::function<bool(QDialog*)> reply) { FReply = std::move(reply); }

 public slots:
  void open(const QUrl&) {}

 private:
  void Answer();
  void Reply(QDialog* dialog);
  QString FFile;
  std::function<bool(QDialog*)> FReply;
  QPointer<QDialog> FAnswering;
  QTimer FTimer;
  int FAnswered = 0;
};
