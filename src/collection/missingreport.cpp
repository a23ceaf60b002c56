#include "collection/missingreport.h"

#include <QFileInfo>

#include "shared/textutils.h"

QString MissingFileLine(const QString& section, const QString& fileName, const QString& width,
                        const QString& height, const QString& md5) {
  return QStringLiteral("[%1] - %2 - (%3 x %4) - MD5: %5").arg(section, fileName, width, height, md5);
}

bool IsHtmlReportName(const QString& fileName) {
  const QString suffix = QFileInfo(fileName).suffix().toLower();
  return suffix == QLatin1String("html") || suffix == QLatin1String("htm");
}

QStringList MissingReportLines(const QString& collection, const QString& generated,
                               const QStringList& missing, bool html) {
  const QString count = FormatThousands(missing.size());
  QStringList lines;
  if (!html) {
    lines << QStringLiteral("Missing Report for (%1)").arg(collection)
          << QStringLiteral("Generated: ") + generated << QStringLiteral("Files Needed: ") + count
          << QString() << QString() << QStringLiteral("Missing File List")
          << QStringLiteral("=================");
    lines += missing;
    lines << QStringLiteral("=================") << QStringLiteral("Report Ends");
    return lines;
  }
  const QString name = collection.toHtmlEscaped();
  lines << QStringLiteral("<html><head><title>Missing Report for (%1)</title></head>").arg(name)
        << QStringLiteral("<body>") << QStringLiteral("<h1>Missing Report for (%1)</h1>").arg(name)
        << QStringLiteral("<h2>Generated On: %1</h2>").arg(generated.toHtmlEscaped())
        << QStringLiteral("<h2>Files Needed: %1</h2>").arg(count) << QStringLiteral("<p>&nbsp;</p>")
        << QStringLiteral("<p>&nbsp;</p>") << QStringLiteral("<ol>");
  for (const QString& line : missing)
    lines << QStringLiteral("         <li>") + line.toHtmlEscaped() + QStringLiteral("</li>");
  lines << QStringLiteral("</ol>") << QStringLiteral("</body>") << QStringLiteral("</html>");
  return lines;
}
