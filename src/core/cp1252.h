#pragma once
// Windows-1252 text: the program's text is one byte a character, as in the files.
// Every byte value maps to its own Unicode character (the five unassigned bytes map
// to U+0081, U+008D, U+008F, U+0090 and U+009D) and back, so files keep their bytes.
#include <cstddef>
#include <string>
#include <string_view>

namespace cp1252 {

// The Unicode character of a byte.
char32_t Decode(unsigned char byte);

// The byte of a Unicode character, or -1 when Windows-1252 cannot hold it.
int Encode(char32_t ch);

inline bool CanEncode(char32_t ch) {
  return Encode(ch) >= 0;
}

// Windows-1252 text to UTF-8.
std::string ToUtf8(std::string_view text);

// Reads one UTF-8 character at text[pos] (pos < size) and moves pos past it; gives
// kMalformedUtf8 for a stray or cut sequence, an overlong form, a surrogate or a value
// above U+10FFFF.
inline constexpr long kMalformedUtf8 = -1;
long NextUtf8(std::string_view text, std::size_t& pos);

// UTF-8 to Windows-1252. Returns false, and sets *bad to the first character that
// Windows-1252 cannot hold (or U+FFFD for malformed UTF-8), when the text cannot be
// converted whole; nothing is ever replaced silently, and out is left as it was.
bool FromUtf8(std::string_view utf8, std::string& out, char32_t* bad = nullptr);

}  // namespace cp1252
