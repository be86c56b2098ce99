#include "core/cp1252.h"

#include <cstdint>

namespace cp1252 {
namespace {

// The characters of bytes 0x80 to 0x9F. The five bytes Windows-1252 leaves unassigned
// stand for the C1 control of the same number, so that every byte survives a round trip.
constexpr char32_t kHighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98-9F
};

// What FromUtf8 names for malformed UTF-8.
constexpr char32_t kBadUtf8 = 0xFFFD;

void AppendUtf8(char32_t ch, std::string& out) {
  if (ch < 0x80) {
    out += static_cast<char>(ch);
  } else if (ch < 0x800) {
    out += static_cast<char>(0xC0 | (ch >> 6));
    out += static_cast<char>(0x80 | (ch & 0x3F));
  } else {
    // Every character of Windows-1252 lies in the Basic Multilingual Plane.
    out += static_cast<char>(0xE0 | (ch >> 12));
    out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (ch & 0x3F));
  }
}

}  // namespace

char32_t Decode(unsigned char byte) {
  if (byte >= 0x80 && byte < 0xA0) return kHighControls[byte - 0x80];
  return byte;
}

int Encode(char32_t ch) {
  if (ch < 0x80 || (ch >= 0xA0 && ch <= 0xFF)) return static_cast<int>(ch);
  for (int i = 0; i < 32; ++i) {
    if (kHighControls[i] == ch) return 0x80 + i;
  }
  return -1;
}

std::string ToUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) AppendUtf8(Decode(static_cast<unsigned char>(c)), out);
  return out;
}

long NextUtf8(std::string_view text, std::size_t& pos) {
  const auto lead = static_cast<unsigned char>(text[pos++]);
  if (lead < 0x80) return lead;
  int more;
  long ch;
  long least;
  if ((lead & 0xE0) == 0xC0) {
    more = 1, ch = lead & 0x1F, least = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    more = 2, ch = lead & 0x0F, least = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    more = 3, ch = lead & 0x07, least = 0x10000;
  } else {
    return kMalformedUtf8;
  }
  for (; more > 0; --more) {
    if (pos >= text.size()) return kMalformedUtf8;
    const auto next = static_cast<unsigned char>(text[pos]);
    if ((next & 0xC0) != 0x80) return kMalformedUtf8;
    ch = (ch << 6) | (next & 0x3F);
    ++pos;
  }
  if (ch < least || ch > 0x10FFFF || (ch >= 0xD800 && ch <= 0xDFFF)) return kMalformedUtf8;
  return ch;
}

bool FromUtf8(std::string_view utf8, std::string& out, char32_t* bad) {
  std::string text;
  text.reserve(utf8.size());
  std::size_t pos = 0;
  while (pos < utf8.size()) {
    const long next = NextUtf8(utf8, pos);
    const char32_t ch = next == kMalformedUtf8 ? kBadUtf8 : static_cast<char32_t>(next);
    const int byte = Encode(ch);  // kBadUtf8 has no byte either
    if (byte < 0) {
      if (bad) *bad = ch;
      return false;
    }
    text += static_cast<char>(byte);
  }
  out = std::move(text);
  return true;
}

}  // namespace cp1252
