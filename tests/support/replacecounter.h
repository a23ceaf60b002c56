#pragma once
// Counts the times a file of one name in a folder is put in place by a rename or created, which
// is how every whole-file write ends: a command that writes the collection once counts 1.

#include <QByteArray>
#include <QFile>
#include <QString>

#include <sys/inotify.h>
#include <unistd.h>

namespace testsupport {

class TReplaceCounter {
 public:
  TReplaceCounter(const QString& folder, const QString& name) : FName(name.toUtf8()) {
    FFd = inotify_init1(IN_NONBLOCK);
    inotify_add_watch(FFd, QFile::encodeName(folder).constData(), IN_MOVED_TO | IN_CREATE);
  }
  ~TReplaceCounter() { ::close(FFd); }
  TReplaceCounter(const TReplaceCounter&) = delete;
  TReplaceCounter& operator=(const TReplaceCounter&) = delete;

  // The writes seen since the counter was made.
  int Count() {
    alignas(inotify_event) char buffer[64 * 1024];
    for (ssize_t n; (n = ::read(FFd, buffer, sizeof buffer)) > 0;) {
      for (char* p = buffer; p < buffer + n;) {
        const auto* event = reinterpret_cast<const inotify_event*>(p);
        if (event->len > 0 && FName == event->name) ++FCount;
        p += sizeof(inotify_event) + event->len;
      }
    }
    return FCount;
  }

 private:
  QByteArray FName;
  int FFd = -1;
  int FCount = 0;
};

}  // namespace testsupport
