/*
 * Builds the text of a missing-files report and tests whether paths exist on disk.
 * MissingReportText estimates the size from the given lines, then a TReportWriter encodes each
 * line straight to UTF-8, as plain text or HTML, and hands its buffer over at the end.
 * TFileExistence works apart from this: IsFile asks IsFolder about the path's folder first, and
 * IsFolder climbs through the parents, storing each answer for later paths.
 */
#include "collection/missingreport.h"

#include <QFile>
#include <QFileInfo>
#include <QStringBuilder>
#include <QStringEncoder>

#include <sys/stat.h>

#include <algorithm>
#include <initializer_list>

#include "shared/textutils.h"

QString MissingFileLine(const QString& section, const QString& fileName, const QString& width,
                        const QString& height, const QString& md5) {
  return u'[' % section % QLatin1String("] - ") % fileName % QLatin1String(" - (") % width %
         QLatin1String(" x ") % height % QLatin1String(") - MD5: ") % md5;
}

bool IsHtmlReportName(const QString& fileName) {
  const QString suffix = QFileInfo(fileName).suffix().toLower();
  return suffix == QLatin1String("html") || suffix == QLatin1String("htm");
}

namespace {

// The report grows to tens of megabytes: its lines go straight into one UTF-8 buffer rather
// than through a list of strings, a joined string and its conversion.
class TReportWriter {
 public:
  explicit TReportWriter(qsizetype expected) : FEncoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless) {
    FBytes.resize(expected);
  }

  void Line(std::initializer_list<QStringView> pieces) {
    for (const QStringView piece : pieces) Put(piece);
    Put(u"\r\n");
  }

  QByteArray Take() {
    // Cuts off the unused room behind the text. The buffer then leaves the writer, so this call
    // comes last.
    FBytes.truncate(FUsed);
    return std::move(FBytes);
  }

 private:
  void Put(QStringView text) {
    const qsizetype space = FEncoder.requiredSpace(text.size());
    // The space asked for is the encoder's upper bound, so FUsed advances by what was really
    // written. Doubling keeps reallocations few when the first estimate falls short.
    if (FUsed + space > FBytes.size()) FBytes.resize(std::max(FBytes.size() * 2, FUsed + space));
    char* const start = FBytes.data() + FUsed;
    FUsed += FEncoder.appendToBuffer(start, text) - start;
  }

  QStringEncoder FEncoder;
  QByteArray FBytes;
  qsizetype FUsed = 0;
};

bool NeedsEscaping(QStringView text) {
  return std::any_of(text.begin(), text.end(),
                     [](QChar c) { return c == u'<' || c == u'>' || c == u'&' || c == u'"'; });
}

}  // namespace

QByteArray MissingReportText(const QString& collection, const QString& generated,
                             const QStringList& missing, bool html) {
  const QString count = FormatThousands(missing.size());
  qsizetype expected = 1024;
  // 24 covers the 20 characters HTML adds to a line: 13 before, 5 after and the line break. Two
  // lines of 100 characters give 1024 + 2 * 124 = 1272 bytes.
  for (const QString& line : missing) expected += line.size() + 24;
  TReportWriter out(expected);
  if (!html) {
    out.Line({u"Missing Report for (", collection, u")"});
    out.Line({u"Generated: ", generated});
    out.Line({u"Files Needed: ", count});
    out.Line({});
    out.Line({});
    out.Line({u"Missing File List"});
    out.Line({u"================="});
    for (const QString& line : missing) out.Line({line});
    out.Line({u"================="});
    out.Line({u"Report Ends"});
    return out.Take();
  }
  const QString name = collection.toHtmlEscaped();
  out.Line({u"<html><head><title>Missing Report for (", name, u")</title></head>"});
  out.Line({u"<body>"});
  out.Line({u"<h1>Missing Report for (", name, u")</h1>"});
  out.Line({u"<h2>Generated On: ", generated.toHtmlEscaped(), u"</h2>"});
  out.Line({u"<h2>Files Needed: ", count, u"</h2>"});
  out.Line({u"<p>&nbsp;</p>"});
  out.Line({u"<p>&nbsp;</p>"});
  out.Line({u"<ol>"});
  // The escaped copy is a temporary that lives until Line returns, so the view of it stays valid.
  for (const QString& line : missing)
    out.Line({u"         <li>", NeedsEscaping(line) ? QStringView(line.toHtmlEscaped()) : QStringView(line), u"</li>"});
  out.Line({u"</ol>"});
  out.Line({u"</body>"});
  out.Line({u"</html>"});
  return out.Take();
}

bool TFileExistence::IsFolder(QStringView folder) {
  const QString key = folder.toString();
  const auto known = FFolders.constFind(key);
  if (known != FFolders.cend()) return *known;
  // Every path through a missing folder fails the same way, so its sub-folders need no look.
  const qsizetype parentEnd = folder.first(folder.size() - 1).lastIndexOf(u'/');
  bool isDir = false;
  // `folder` ends with a slash: "/a/b/" asks about "/a/" first, whose parent slash is at 0, so the
  // climb stops there and stat decides.
  if (parentEnd <= 0 || IsFolder(folder.first(parentEnd + 1))) {
    struct stat info {};
    isDir = ::stat(QFile::encodeName(key).constData(), &info) == 0 && S_ISDIR(info.st_mode);
  }
  FFolders.insert(key, isDir);
  return isDir;
}

bool TFileExistence::IsFile(const QString& path) {
  if (path.isEmpty()) return false;
  const QByteArray name = QFile::encodeName(path);
  // A name holding a NUL byte names no file; stat would look at a shorter one.
  if (name.contains('\0')) return false;
  const qsizetype slash = path.lastIndexOf(u'/');
  // A slash at 0 means a file in the root, and no slash a bare relative name; both go straight to
  // stat.
  if (slash > 0 && !IsFolder(QStringView(path).first(slash + 1))) return false;
  struct stat info {};
  return ::stat(name.constData(), &info) == 0 && S_ISREG(info.st_mode);
}
