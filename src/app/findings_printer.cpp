#include "app/findings_printer.h"

#include <cstdio>
#include <ostream>

#include "core/cp1252.h"
#include "core/upload_check.h"

namespace {

// The length of the well-formed UTF-8 sequence at the start of text, or 0.
std::size_t Utf8SequenceLength(const std::string& text, std::size_t at) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
  const unsigned char lead = byte(0);
  std::size_t length = lead < 0x80                    ? 1
                       : lead >= 0xC2 && lead <= 0xDF ? 2
                       : lead >= 0xE0 && lead <= 0xEF ? 3
                       : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                      : 0;
  if (length == 0 || at + length > text.size()) return 0;
  for (std::size_t i = 1; i < length; ++i)
    if ((byte(i) & 0xC0) != 0x80) return 0;
  // No overlong forms, no surrogates, nothing past U+10FFFF.
  if ((lead == 0xE0 && byte(1) < 0xA0) || (lead == 0xED && byte(1) > 0x9F) ||
      (lead == 0xF0 && byte(1) < 0x90) || (lead == 0xF4 && byte(1) > 0x8F))
    return 0;
  return length;
}

// A JSON string. A path is bytes, and JSON text is UTF-8: a byte that is not part of
// UTF-8 text (a name from an older system) shows as U+FFFD.
std::string JsonString(const std::string& text) {
  std::string json = "\"";
  for (std::size_t i = 0; i < text.size();) {
    const char c = text[i];
    const std::size_t length = Utf8SequenceLength(text, i);
    if (length == 0) {
      json += "\\ufffd";
      ++i;
      continue;
    }
    if (c == '"' || c == '\\') {
      json += '\\';
      json += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
      json += escaped;
    } else {
      json.append(text, i, length);
    }
    i += length;
  }
  return json + "\"";
}

// The field as a reader of the file knows it.
std::string FieldName(const UploadFinding& finding) {
  return cp1252::ToUtf8(finding.Key);
}

}  // namespace

void TFindingsPrinter::Print(const std::string& file, const UploadFinding& finding) {
  if (format_ == TFindingsFormat::Lines) {
    out_ << file << ": page " << finding.Page << ", " << FieldName(finding) << ": "
         << finding.Sentence << "\n";
  } else {
    out_ << (printedAny_ ? ",\n" : "[\n") << "  {\"file\": " << JsonString(file)
         << ", \"page\": " << finding.Page << ", \"field\": " << JsonString(FieldName(finding))
         << ", \"sentence\": " << JsonString(finding.Sentence) << "}";
  }
  printedAny_ = true;
}

void TFindingsPrinter::Finish() {
  if (format_ == TFindingsFormat::Json) out_ << (printedAny_ ? "\n]\n" : "[]\n");
  out_.flush();
}
