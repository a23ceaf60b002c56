// The hashed section and key lookups against a plain linear search over the same lines, through
// a long run of mixed reads, writes, deletions and erasures.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "shared/bigini.h"
#include "test_biginisupport.h"

using bigini_test::TempIni;

namespace {

// Folds a to z by subtracting 32 and compares other bytes as they are, so the UTF-8 forms of "Ä"
// and "ä" stay different names. The size check comes first and keeps b[i] in range.
bool SameAscii(const QByteArray& a, const QByteArray& b) {
  if (a.size() != b.size()) return false;
  const auto fold = [](char c) { return (c >= 'a' && c <= 'z') ? char(c - 32) : c; };
  for (qsizetype i = 0; i < a.size(); ++i)
    if (fold(a[i]) != fold(b[i])) return false;
  return true;
}

// The reference: sections and lines in a vector, every lookup from the start.
struct Model {
  // Lines are kept as raw text, including those without "=", because they must show up in the
  // image as well.
  struct Section {
    QByteArray name;
    QList<QByteArray> lines;
  };
  // In file order, with no two names equal under SameAscii: the test adds the first of several
  // duplicates, and FindOrCreate adds a name after Find has failed.
  std::vector<Section> sections;

  int Find(const QByteArray& name) const {
    for (std::size_t i = 0; i < sections.size(); ++i)
      if (SameAscii(sections[i].name, name)) return static_cast<int>(i);
    return -1;
  }
  // The key is the text before the first "=". The first match wins, a line without "=" is passed
  // over, and an empty ident matches a line such as "=e".
  static int KeyIndex(const Section& section, const QByteArray& ident) {
    for (qsizetype i = 0; i < section.lines.size(); ++i) {
      const qsizetype eq = section.lines[i].indexOf('=');
      if (eq >= 0 && SameAscii(section.lines[i].left(eq), ident)) return static_cast<int>(i);
    }
    return -1;
  }
  // The key found has as many bytes as ident, so skipping ident.size() + 1 bytes also passes the
  // "=". For "Key7=v7" and a four-byte ident, mid(5) gives "v7".
  QString Read(const QByteArray& name, const QByteArray& ident, const QString& def) const {
    const int s = Find(name);
    if (s < 0) return def;
    const int k = KeyIndex(sections[s], ident);
    return k < 0 ? def : QString::fromUtf8(sections[s].lines[k].mid(ident.size() + 1));
  }
  // The reference is good until sections next grows or shrinks, so callers use it at once and do
  // not keep it.
  Section& FindOrCreate(const QByteArray& name) {
    const int s = Find(name);
    if (s >= 0) return sections[s];
    sections.push_back({name, {}});
    return sections.back();
  }
  // An existing line is replaced where it stands and takes the spelling of the new ident. With a
  // repeated key the first line changes and the later ones stay.
  void Write(const QByteArray& name, const QByteArray& ident, const QByteArray& value) {
    Section& section = FindOrCreate(name);
    const int k = KeyIndex(section, ident);
    if (k < 0)
      section.lines.append(ident + '=' + value);
    else
      section.lines[k] = ident + '=' + value;
  }
  // Goes through FindOrCreate on purpose: deleting from an unknown section leaves an empty one
  // behind, which ReadSections lists. When a key is repeated just the first line goes, and the
  // next one then answers lookups.
  void DeleteKey(const QByteArray& name, const QByteArray& ident) {
    Section& section = FindOrCreate(name);
    const int k = KeyIndex(section, ident);
    if (k >= 0) section.lines.removeAt(k);
  }
  void Erase(const QByteArray& name) {
    const int s = Find(name);
    if (s >= 0) sections.erase(sections.begin() + s);
  }
  // Follows the form of GetStrings: header, lines, then one blank line. Sections without lines are
  // left out, so their names need the separate check at the end of the test.
  QStringList Image() const {
    QStringList image;
    for (const Section& section : sections) {
      if (section.lines.isEmpty()) continue;
      image.append(QLatin1Char('[') + QString::fromUtf8(section.name) + QLatin1Char(']'));
      for (const QByteArray& line : section.lines) image.append(QString::fromUtf8(line));
      image.append(QString());
    }
    return image;
  }
};

// Flips the case of about half the ASCII letters. Bytes of UTF-8 letters are left alone, because
// changing them would make a different name.
QByteArray RandomCase(const QByteArray& text, std::mt19937& random) {
  QByteArray result = text;
  for (char& c : result) {
    if (random() % 2 == 0) continue;
    if (c >= 'a' && c <= 'z') c = char(c - 32);
    else if (c >= 'A' && c <= 'Z') c = char(c + 32);
  }
  return result;
}

TEST(BigIniLookup, HashedLookupsAgreeWithALinearSearch) {
  // Mixed-case duplicates, a long section (hash-indexed keys) with repeated and odd keys, and
  // short entry-like sections.
  std::vector<Model::Section> fixture = {
      {"Header", {"CreatedBy=me", "Count=1"}},
      {"Entries", {}},
      {"entries", {"shadow=1"}},
      {"Bilder \xC3\x84", {"k=1"}},
      {"Bilder \xC3\xA4", {"k=2"}},
      // short, with a repeated key and keys that look alike (same length, first and last letters)
      {"Dups", {"Caption=a", "no equals", "CAPTION=b", "CaXtion=c", "=e", "caption=d", "Cbption=f"}},
  };
  // 120 lines share 90 keys, so Key0 to Key29 occur twice. Key5 has v5 and later v95, and a lookup
  // must give v5.
  for (int i = 0; i < 120; ++i) fixture[1].lines.append("Key" + QByteArray::number(i % 90) + "=v" + QByteArray::number(i));
  // "key5 " with its blank is a key apart from "Key5", and "KEY7" is the third line for Key7,
  // after v7 and v97.
  fixture[1].lines.append({"key5 =blank", "no equals", "=empty key", "KEY7=late"});
  for (int e = 0; e < 30; ++e) {
    Model::Section entry{"Pics_{" + QByteArray::number(e) + "-ab}", {}};
    for (const char* key : {"Filename", "Path", "Size", "Caption", "Tags", "Rating", "GUID"})
      entry.lines.append(QByteArray(key) + "=" + QByteArray::number(e));
    fixture.push_back(entry);
    // Entries 0, 7, 14, 21 and 28 get a second section that differs in case alone. Loading must
    // drop it together with its line.
    if (e % 7 == 0) fixture.push_back({"PICS_{" + QByteArray::number(e) + "-AB}", {"dropped=1"}});
  }

  QByteArray text;
  Model model;
  for (const auto& section : fixture) {
    text += "[" + section.name + "]\r\n";
    for (const auto& line : section.lines) text += line + "\r\n";
    // The text receives all sections but the model just the first of each name, which is how
    // loading has to treat duplicates.
    if (model.Find(section.name) < 0) model.sections.push_back(section);
  }
  TempIni ini;
  ini.write(text);
  TBigIniFile file(ini.path());

  std::vector<QByteArray> names;
  for (const auto& section : fixture) names.push_back(section.name);
  // Names the file lacks, among them "Bilder", which is the beginning of two real names, and the
  // empty name.
  names.insert(names.end(), {"Missing", "Pics_{99-ab}", "Bilder", ""});
  std::vector<QByteArray> keys = {"Filename", "Caption", "GUID", "Tags", "Key7", "key5", "key5 ", "",
                                  "no equals", "Other", "Key1=v1", "CaXtion", "Cbption"};
  // The steps run up to Key93. Key90 and Key93 are not in the file, so they miss until a write
  // creates them.
  for (int i = 0; i < 95; i += 3) keys.push_back("Key" + QByteArray::number(i));

  // Reading every line's key in file order, as the catalogue reads its entries.
  const auto readInOrder = [&] {
    for (const auto& section : model.sections) {
      for (const QByteArray& line : section.lines) {
        // A repeated key is asked for once per line, and the model answers with the first value
        // each time.
        const QByteArray key = line.left(line.indexOf('='));
        ASSERT_EQ(file.ReadString(QString::fromUtf8(section.name), QString::fromUtf8(key), "-"),
                  model.Read(section.name, key, "-"))
            << "[" << section.name.constData() << "] " << key.constData();
      }
    }
  };
  readInOrder();

  // The fixed seed gives the same run each time, so a step number in a failure message can be
  // reached again.
  std::mt19937 random(20240611);
  const auto pick = [&](const std::vector<QByteArray>& pool) { return RandomCase(pool[random() % pool.size()], random); };
  for (int step = 0; step < 20000; ++step) {
    const QByteArray name = pick(names);
    const QByteArray key = pick(keys);
    // Out of 100 draws about 60 read, 25 write, 13 delete a key and 2 erase a section. Erasing is
    // kept rare so that sections live long enough to fill up.
    const int op = static_cast<int>(random() % 100);
    if (op < 60) {
      ASSERT_EQ(file.ReadString(QString::fromUtf8(name), QString::fromUtf8(key), "-"), model.Read(name, key, "-"))
          << "step " << step << " [" << name.constData() << "] " << key.constData();
    } else if (op < 85) {
      if (key.isEmpty()) continue;  // an empty key erases, covered below
      // The step number in the value shows which write a wrong read came from.
      const QByteArray value = "w" + QByteArray::number(step);
      file.WriteString(QString::fromUtf8(name), QString::fromUtf8(key), QString::fromUtf8(value));
      model.Write(name, key, value);
    } else if (op < 98) {
      file.DeleteKey(QString::fromUtf8(name), QString::fromUtf8(key));
      model.DeleteKey(name, key);
    } else {
      file.EraseSection(QString::fromUtf8(name));
      model.Erase(name);
    }
    // A lookup sees the first line of a key. The whole image also shows order, spelling and later
    // duplicates that no read would reveal.
    if (step % 500 == 0) {
      QStringList image;
      file.GetStrings(image);
      ASSERT_EQ(image, model.Image()) << "step " << step;
    }
  }
  // Walks the lines that survived the run, so index entries gone stale through deletions would
  // show up here.
  readInOrder();
  QStringList image;
  file.GetStrings(image);
  EXPECT_EQ(image, model.Image());
  QStringList sections;
  file.ReadSections(sections);
  // Also covers the empty sections that the image leaves out. The sizes must agree before the loop
  // indexes both lists.
  ASSERT_EQ(sections.size(), static_cast<qsizetype>(model.sections.size()));
  for (qsizetype i = 0; i < sections.size(); ++i) EXPECT_EQ(sections[i], QString::fromUtf8(model.sections[i].name));
}

}  // namespace
