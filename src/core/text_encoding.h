#pragma once
// Text that other editors write, UTF-8 and UTF-16, turned into the Windows-1252 the
// program works in. Nothing is replaced: a character that Windows-1252 lacks, or bytes
// that are not valid in the encoding, refuse the whole text and are named with their
// line, counted from 1 as the INI reader counts lines (CR LF, LF or CR end one).
#include <string>
#include <string_view>

namespace encoding {

// The result of a conversion: the text, or why there is none.
struct Converted {
  bool Ok = false;
  std::string Text;   // Windows-1252, when Ok
  std::string Error;  // "line 3 holds the character U+4E2D, which Windows-1252 cannot hold"
};

Converted FromUtf8(std::string_view utf8);
Converted FromUtf16(std::string_view bytes, bool bigEndian);

// Whether bytes are valid UTF-8 and hold at least one character of more than one byte:
// text that an editor wrote as UTF-8, not Windows-1252 (plain ASCII is both).
bool LooksLikeUtf8(std::string_view bytes);

}  // namespace encoding
