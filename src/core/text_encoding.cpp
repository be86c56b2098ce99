/*
 * Decodes UTF-8 or UTF-16 bytes one character at a time and re-encodes each character as one
 * Windows-1252 byte. It stops at the first malformed sequence or unrepresentable character, with a
 * message naming its line. Convert holds the shared loop and the line counting; the two entry
 * points differ only in the decoder they pass.
 */
#include "core/text_encoding.h"

#include <cstdio>

#include "core/cp1252.h"

namespace encoding {
namespace {

constexpr long kMalformed = cp1252::kMalformedUtf8;

// Reads one UTF-16 character (a unit, or a surrogate pair) at bytes[pos].
long NextUtf16(std::string_view bytes, std::size_t& pos, bool bigEndian) {
  const auto unit = [&]() -> long {
    // With an odd byte count, the last byte yields malformed without advancing, and Convert stops
    // there.
    if (pos + 2 > bytes.size()) return kMalformed;  // half a unit at the end
    const auto first = static_cast<unsigned char>(bytes[pos]);
    const auto second = static_cast<unsigned char>(bytes[pos + 1]);
    pos += 2;
    return bigEndian ? (first << 8 | second) : (second << 8 | first);
  };
  const long high = unit();
  if (high < 0xD800 || high > 0xDFFF) return high;
  if (high > 0xDBFF) return kMalformed;  // a low surrogate without its high one
  const long low = unit();
  if (low < 0xDC00 || low > 0xDFFF) return kMalformed;
  // Example: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
  return 0x10000 + ((high - 0xD800) << 10) + (low - 0xDC00);
}

// Walks the characters that `next` reads, counting lines, into Windows-1252.
template <typename Next>
Converted Convert(std::string_view bytes, const char* encodingName, Next next) {
  Converted converted;
  std::string text;
  text.reserve(bytes.size());
  long line = 1;
  bool afterCR = false;
  std::size_t pos = 0;
  while (pos < bytes.size()) {
    const long ch = next(bytes, pos);
    if (ch == kMalformed) {
      converted.Error = "line " + std::to_string(line) + " is not valid " + encodingName;
      return converted;
    }
    const int byte = cp1252::Encode(static_cast<char32_t>(ch));
    if (byte < 0) {
      char code[16];
      std::snprintf(code, sizeof code, "U+%04lX", ch);
      converted.Error = "line " + std::to_string(line) + " holds the character " + code +
                        ", which Windows-1252 cannot hold";
      return converted;
    }
    // CR LF counts as one line break, because an LF right after a CR adds nothing, while a lone CR
    // or LF each add one. The count is taken after the error checks, so a message names the line
    // the bad character is on.
    if (ch == '\r' || (ch == '\n' && !afterCR)) ++line;
    afterCR = ch == '\r';
    text += static_cast<char>(byte);
  }
  converted.Ok = true;
  converted.Text = std::move(text);
  return converted;
}

}  // namespace

Converted FromUtf8(std::string_view utf8) {
  return Convert(utf8, "UTF-8", cp1252::NextUtf8);
}

Converted FromUtf16(std::string_view bytes, bool bigEndian) {
  return Convert(bytes, "UTF-16", [bigEndian](std::string_view text, std::size_t& pos) {
    return NextUtf16(text, pos, bigEndian);
  });
}

bool LooksLikeUtf8(std::string_view bytes) {
  bool multiByte = false;
  std::size_t pos = 0;
  while (pos < bytes.size()) {
    const std::size_t start = pos;
    if (cp1252::NextUtf8(bytes, pos) == kMalformed) return false;
    multiByte = multiByte || pos - start > 1;
  }
  // Empty or all-ASCII input gives false.
  return multiByte;
}

}  // namespace encoding
