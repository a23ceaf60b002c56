#include "dialogs/listfiles.h"

#include "platform/errors.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

[[noreturn]] void CannotRead(const QString& fileName, const QString& reason) {
  throw EInOutError(QStringLiteral("Cannot read the list file \"%1\": %2").arg(fileName, reason));
}

QString ErrnoText(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// Opened without blocking and tested on the open handle, so a pipe put in the file's place
// between a test and the open cannot hang the read.
QByteArray ReadRegularFile(const QString& fileName) {
  const QByteArray path = QFile::encodeName(fileName);
  const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) CannotRead(fileName, ErrnoText(errno));
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    CannotRead(fileName, QStringLiteral("it is not a regular file"));
  }
  QFile file;
  if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    ::close(fd);
    CannotRead(fileName, file.errorString());
  }
  const QByteArray data = file.readAll();
  if (file.error() != QFileDevice::NoError) CannotRead(fileName, file.errorString());
  return data;
}

}  // namespace

QStringList ReadListLines(const QString& fileName) {
  const QByteArray data = ReadRegularFile(fileName);
  QStringList lines;
  qsizetype start = 0;
  const qsizetype n = data.size();
  auto take = [&](qsizetype end) {
    if (end > start) lines << QString::fromUtf8(data.constData() + start, end - start);
  };
  for (qsizetype i = 0; i < n; ++i) {
    const char c = data[i];
    if (c != '\r' && c != '\n') continue;
    take(i);
    if (c == '\r' && i + 1 < n && data[i + 1] == '\n') ++i;
    start = i + 1;
  }
  take(n);
  return lines;
}

QStringList FilePathLines(const QStringList& lines) {
  QStringList paths;
  for (const QString& line : lines) {
    if (line.trimmed().isEmpty() || line.endsWith(QLatin1Char('/'))) continue;
    const QFileInfo info(line);
    if (info.exists() && !info.isFile()) continue;
    paths << line;
  }
  return paths;
}

QFileDialog* MakeFileDialog(QWidget* owner, const char* name, const QString& title,
                            const QString& filter, QFileDialog::FileMode mode,
                            const QString& defaultExt) {
  auto* dialog = new QFileDialog(owner, title);
  dialog->setObjectName(QString::fromLatin1(name));
  dialog->setOption(QFileDialog::DontUseNativeDialog);
  dialog->setFileMode(mode);
  if (mode == QFileDialog::Directory) dialog->setOption(QFileDialog::ShowDirsOnly);
  if (mode == QFileDialog::AnyFile) dialog->setAcceptMode(QFileDialog::AcceptSave);
  if (!filter.isEmpty()) dialog->setNameFilter(filter);
  QString suffix = defaultExt;
  if (suffix.startsWith(QLatin1Char('.'))) suffix.remove(0, 1);
  if (!suffix.isEmpty()) dialog->setDefaultSuffix(suffix);
  return dialog;
}

QStringList ChooseFiles(QFileDialog* dialog) {
  if (dialog->exec() != QDialog::Accepted) return {};
  return dialog->selectedFiles();
}
