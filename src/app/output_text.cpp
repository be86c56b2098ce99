/*
 * Escapes text for the terminal and for JSON by walking it one UTF-8 sequence at a time.
 * Utf8SequenceLength decides whether the bytes at a position form a well-formed sequence.
 * ControlAt then picks out C0, DEL and C1 controls among the well-formed ones, and Hex formats the
 * escapes. ShownText and JsonString differ in how they write malformed bytes, controls, quotes and
 * backslashes.
 */
#include "app/output_text.h"

#include <cstdio>

namespace {

// The length of the well-formed UTF-8 sequence at `at`, or 0.
std::size_t Utf8SequenceLength(const std::string& text, std::size_t at) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
  const unsigned char lead = byte(0);
  // Lead bytes 0x80 to 0xC1 and 0xF5 to 0xFF start no sequence and give 0, since C0 and C1 could
  // only begin overlong forms.
  std::size_t length = lead < 0x80                    ? 1
                       : lead >= 0xC2 && lead <= 0xDF ? 2
                       : lead >= 0xE0 && lead <= 0xEF ? 3
                       : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                      : 0;
  // A sequence cut short by the end of the text is malformed.
  if (length == 0 || at + length > text.size()) return 0;
  for (std::size_t i = 1; i < length; ++i)
    if ((byte(i) & 0xC0) != 0x80) return 0;
  // No overlong forms, no surrogates, nothing past U+10FFFF.
  if ((lead == 0xE0 && byte(1) < 0xA0) || (lead == 0xED && byte(1) > 0x9F) ||
      (lead == 0xF0 && byte(1) < 0x90) || (lead == 0xF4 && byte(1) > 0x8F))
    return 0;
  return length;
}

// The code point of a C0 control, DEL or a C1 control at `at` (of `length` bytes),
// or -1 for any other character.
int ControlAt(const std::string& text, std::size_t at, std::size_t length) {
  const unsigned char lead = static_cast<unsigned char>(text[at]);
  // For one byte this means 0x00 to 0x1F or 0x7F. C2 80 to C2 9F encode U+0080 to U+009F, so there
  // the second byte is the code point.
  if (length == 1 && (lead < 0x20 || lead == 0x7F)) return lead;
  if (length == 2 && lead == 0xC2) {
    const unsigned char next = static_cast<unsigned char>(text[at + 1]);
    if (next >= 0x80 && next <= 0x9F) return next;
  }
  return -1;
}

std::string Hex(const char* format, unsigned value) {
  char escaped[8];
  std::snprintf(escaped, sizeof escaped, format, value);
  return escaped;
}

}  // namespace

std::string ShownText(const std::string& text) {
  std::string shown;
  shown.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t length = Utf8SequenceLength(text, i);
    // A malformed byte is escaped on its own and the walk resumes at the next byte. For example,
    // the overlong E0 80 80 prints as \xe0\x80\x80.
    if (length == 0) {
      shown += Hex("\\x%02x", static_cast<unsigned char>(text[i]));
      ++i;
      continue;
    }
    const int control = ControlAt(text, i, length);
    if (control >= 0x80)
      shown += Hex("\\u%04x", static_cast<unsigned>(control));
    else if (control >= 0)
      shown += Hex("\\x%02x", static_cast<unsigned>(control));
    else
      shown.append(text, i, length);
    i += length;
  }
  return shown;
}

std::string JsonString(const std::string& text) {
  std::string json = "\"";
  for (std::size_t i = 0; i < text.size();) {
    const char c = text[i];
    const std::size_t length = Utf8SequenceLength(text, i);
    // The byte cannot be carried in JSON, so it becomes U+FFFD and is not kept.
    if (length == 0) {
      json += "\\ufffd";
      ++i;
      continue;
    }
    const int control = ControlAt(text, i, length);
    // Both characters are single bytes in UTF-8, so checking the lead byte is enough.
    if (c == '"' || c == '\\') {
      json += '\\';
      json += c;
    } else if (control >= 0) {
      json += Hex("\\u%04x", static_cast<unsigned>(control));
    } else {
      json.append(text, i, length);
    }
    i += length;
  }
  return json + "\"";
}
