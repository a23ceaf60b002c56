#include "collection/filter_values.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "collection/entrykeys.h"
#include "collection/filtercodes.h"
#include "shared/wordhash.h"

namespace {

inline char16_t UpperAscii(char16_t c) { return (c >= u'a' && c <= u'z') ? char16_t(c - 32) : c; }

int CompareAsciiCase(QStringView a, QStringView b) {
  const qsizetype n = std::min(a.size(), b.size());
  for (qsizetype i = 0; i < n; ++i) {
    const char16_t x = UpperAscii(a[i].unicode()), y = UpperAscii(b[i].unicode());
    if (x != y) return x < y ? -1 : 1;
  }
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

// Four UTF-16 units with a to z turned into A to Z; every other unit, other letters included,
// stays. A unit's top bit is kept aside so that no sum carries into the next unit.
inline std::uint64_t FoldUnits(std::uint64_t units) {
  constexpr std::uint64_t kOnes = 0x0001000100010001ull;
  constexpr std::uint64_t kTop = 0x8000800080008000ull;
  const std::uint64_t low = units & ~kTop;
  const std::uint64_t atLeastA = low + kOnes * (0x8000 - u'a');
  const std::uint64_t beyondZ = low + kOnes * (0x8000 - (u'z' + 1));
  const std::uint64_t lower = atLeastA & ~beyondZ & ~units & kTop;
  return units - (lower >> 10);  // 0x8000 >> 10 is the 0x20 between the cases
}

// Units `at` to `at + 3` of `text`, zeros past its end.
inline std::uint64_t UnitsAt(const char16_t* text, qsizetype at, qsizetype size) {
  std::uint64_t units = 0;
  std::memcpy(&units, text + at, std::size_t(std::min<qsizetype>(4, size - at)) * sizeof(char16_t));
  return units;
}

std::size_t AsciiCaseHash(QStringView text) {
  return std::size_t(HashWords(text.utf16(), std::size_t(text.size()) * sizeof(char16_t), FoldUnits));
}

bool SameAsciiCase(QStringView a, QStringView b) {
  if (a.size() != b.size()) return false;
  for (qsizetype at = 0; at < a.size(); at += 4) {
    const std::uint64_t x = UnitsAt(a.utf16(), at, a.size()), y = UnitsAt(b.utf16(), at, b.size());
    if (x != y && FoldUnits(x) != FoldUnits(y)) return false;
  }
  return true;
}

// `piece` (already trimmed) equals `value`, after upper-casing a to z when `upper`.
bool PieceEquals(QStringView piece, QStringView value, bool upper) {
  if (piece.size() != value.size()) return false;
  if (!upper) return piece == value;
  for (qsizetype i = 0; i < piece.size(); ++i)
    if (UpperAscii(piece[i].unicode()) != value[i].unicode()) return false;
  return true;
}

}  // namespace

QStringView TFilterValueSet::ValueAt(std::uint32_t index) const {
  const TValue& value = FValues[index];
  return QStringView(FChars.data() + value.Start, qsizetype(value.Length));
}

bool TFilterValueSet::Add(QStringView value) {
  const std::size_t hash = AsciiCaseHash(value);
  const auto same = [&](std::uint32_t at) { return FValues[at].Hash == hash && SameAsciiCase(ValueAt(at), value); };
  if (FSlots.Find(hash, same) >= 0) return false;
  FSlots.Add(hash, std::uint32_t(FValues.size()), [this](std::uint32_t at) { return FValues[at].Hash; });
  FValues.push_back({hash, std::uint32_t(FChars.size()), std::uint32_t(value.size())});
  FChars.insert(FChars.end(), value.utf16(), value.utf16() + value.size());
  return true;
}

QStringList TFilterValueSet::Values() const {
  QStringList values;
  values.reserve(qsizetype(FValues.size()));
  for (std::uint32_t i = 0; i < FValues.size(); ++i) values.append(ValueAt(i).toString());
  return values;
}

QStringList TFilterValueSet::Sorted() const {
  QStringList values = Values();
  SortFilterValues(values);
  return values;
}

void SortFilterValues(QStringList& values) {
  std::sort(values.begin(), values.end(), [](const QString& a, const QString& b) {
    const int byLetters = CompareAsciiCase(a, b);
    return byLetters != 0 ? byLetters < 0 : a < b;
  });
}

void TFilterValues::AddEntry(QStringView featured, QStringView keywords, QStringView publisher,
                             QStringView tags) {
  CollectCommaValues(Featured, featured);
  CollectCommaValues(Keywords, keywords);
  CollectPublisher(Publishers, publisher);
  CollectTags(Tags, tags);
}

void CollectCommaValues(TFilterValueSet& set, QStringView list) {
  ForEachTrimmedPiece(list, [&](QStringView piece) { set.Add(piece); });
}

void CollectTags(TFilterValueSet& set, QStringView tags) {
  QString upper;
  ForEachTrimmedPiece(tags, [&](QStringView piece) {
    upper.resize(piece.size());
    for (qsizetype i = 0; i < piece.size(); ++i) upper[i] = QChar(UpperAscii(piece[i].unicode()));
    set.Add(upper);
  });
}

void CollectPublisher(TFilterValueSet& set, QStringView publisher) {
  if (!TrimmedView(publisher).isEmpty()) set.Add(publisher);
}

int CountMatchingPieces(QStringView list, QStringView value, bool tags) {
  int count = 0;
  ForEachTrimmedPiece(list, [&](QStringView piece) {
    if (PieceEquals(piece, value, tags)) ++count;
  });
  return count;
}

bool RatingInBand(int code, int rating) {
  switch (code) {
    case kFilterRatingLow: return rating >= 1 && rating <= 4;
    case kFilterRatingMedium: return rating >= 5 && rating <= 7;
    case kFilterRatingHigh: return rating > 7;
    case kFilterRatingUnrated: return rating == 0;
    default: return false;
  }
}

QString RatingBandCaption(int code) {
  switch (code) {
    case kFilterRatingLow: return QStringLiteral("Filter : Rating (Low)");
    // "Mediun" is how this label has always read; it stays.
    case kFilterRatingMedium: return QStringLiteral("Filter : Rating (Mediun)");
    case kFilterRatingHigh: return QStringLiteral("Filter : Rating (High)");
    case kFilterRatingUnrated: return QStringLiteral("Filter : Rating (Unrated)");
    default: return QString();
  }
}

bool ContainsAsciiUpper(QStringView text, QStringView upperNeedle) {
  const qsizetype n = upperNeedle.size();
  if (n == 0) return true;
  if (n > text.size()) return false;
  const char16_t* const data = text.utf16();
  const char16_t* const needle = upperNeedle.utf16();
  const qsizetype last = text.size() - n;  // the last position a match can start at
  auto matchesAt = [&](qsizetype i) {
    for (qsizetype j = 0; j < n; ++j)
      if (UpperAscii(data[i + j]) != needle[j]) return false;
    return true;
  };
#ifdef __SSE2__
  // Eight starting places at a time, looking for the needle's first character in either case:
  // with bit 0x20 set, 'A' and 'a' look alike. Other characters that happen to look alike that
  // way are weeded out by the full comparison. `keep` masks the places of the block (two bits
  // each) that may start a match.
  const __m128i caseBit = _mm_set1_epi16(0x20);
  const __m128i first = _mm_set1_epi16(short(needle[0] | 0x20));
  auto scanBlock = [&](qsizetype at, unsigned keep) {
    const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + at));
    unsigned mask = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi16(_mm_or_si128(chunk, caseBit), first))) & keep;
    while (mask != 0) {
      const int k = __builtin_ctz(mask) / 2;
      if (matchesAt(at + k)) return true;
      mask &= ~(3u << (2 * k));
    }
    return false;
  };
  const qsizetype starts = last + 1;
  if (starts >= 8) {
    qsizetype at = 0;
    for (; at + 8 <= starts; at += 8)
      if (scanBlock(at, 0xFFFF)) return true;
    // The last few places: one more block ending at the last place, looking again at some.
    return at < starts && scanBlock(starts - 8, 0xFFFF);
  }
  if (text.size() >= 8) return scanBlock(0, (1u << (2 * starts)) - 1);
#endif
  for (qsizetype i = 0; i <= last; ++i)
    if (UpperAscii(data[i]) == needle[0] && matchesAt(i)) return true;
  return false;
}

namespace {

// File name, folder, description, tags, caption.
constexpr int kFindFields[] = {entryrow::kFolder, entryrow::kDescription, entryrow::kTags, entryrow::kCaption};

}  // namespace

void PrefetchFindText(const TListItem& row, bool fields) {
  if (!fields) {
    __builtin_prefetch(row.FileName().constData());
    for (int field : kFindFields) __builtin_prefetch(&SubItem(row, field));
    return;
  }
  for (int field : kFindFields) __builtin_prefetch(SubItem(row, field).constData());
}

bool FindMatchesRow(const TListItem& row, QStringView upperNeedle) {
  if (ContainsAsciiUpper(row.FileName(), upperNeedle)) return true;
  for (int field : kFindFields)
    if (ContainsAsciiUpper(SubItem(row, field), upperNeedle)) return true;
  return false;
}
