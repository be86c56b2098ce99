/*
 * Turns findings, refusals and dry-run changes into command-line output, either as compiler-style
 * lines or as JSON objects. Print, PrintRefusal and PrintChange only gather text into two lists.
 * Finish writes them to the stream with the changes first, so it belongs after the last of those
 * calls. Keys the key table does not hold are converted from CP1252 to UTF-8. Each line passes
 * through ShownText, and each JSON string through JsonString.
 */
#include "app/findings_printer.h"

#include <ostream>

#include "app/output_text.h"
#include "core/cp1252.h"
#include "core/upload_changes.h"
#include "core/upload_info.h"

namespace {

// An empty text, such as the key of a refusal that names none, becomes JSON null rather than "".
std::string JsonOrNull(const std::string& text) {
  return text.empty() ? "null" : JsonString(text);
}

// Zero means no line or page is known, so a finding placed at no line prints "line": null.
std::string NumberOrNull(int number) {
  return number > 0 ? std::to_string(number) : "null";
}

// The label of the field a finding speaks of; a finding about a whole section gives
// the section's name.
std::string FieldOf(const UploadFinding& finding) {
  // A NetSales entry's finding, or one whose key is the field's own key, takes the field's label.
  // Any other key is a section name read from the file, shown as UTF-8.
  const UploadKeyRow& row = UploadKey(finding.Field);
  if (finding.NetSaleEntry >= 0 || finding.Key == row.Key) return UploadKey(finding.Field).Label;
  return cp1252::ToUtf8(finding.Key);
}

}  // namespace

std::string FindingKey(const UploadFinding& finding) {
  const UploadKeyRow& row = UploadKey(finding.Field);
  // The entry index is passed on, so that the key names that entry, as in "NetSales_2/ID".
  if (finding.NetSaleEntry >= 0) return CommandLineKey(finding.Field, finding.NetSaleEntry);
  if (finding.Key == row.Key) return CommandLineKey(finding.Field);
  return cp1252::ToUtf8(finding.Key);
}

void FindingsPrinter::Print(const PlacedFinding& placed) {
  const UploadFinding& finding = placed.Finding;
  const char* severity = SeverityWord(finding.Severity);
  if (format_ == FindingsFormat::Lines) {
    std::string line = placed.File;
    if (placed.Line > 0) line += ":" + std::to_string(placed.Line);
    line += ": ";
    line += severity;
    line += ": page " + std::to_string(finding.Page) + ", " + FieldOf(finding) + ": " +
            finding.Sentence;
    // The whole line is escaped because the file name and the sentence can both hold control
    // characters.
    findings_.push_back(ShownText(line) + "\n");
    return;
  }
  findings_.push_back("{\"file\": " + JsonString(placed.File) + ", \"line\": " +
                      NumberOrNull(placed.Line) + ", \"page\": " + std::to_string(finding.Page) +
                      ", \"key\": " + JsonOrNull(FindingKey(finding)) +
                      ", \"field\": " + JsonOrNull(FieldOf(finding)) + ", \"severity\": \"" +
                      severity + "\", \"rule\": " + JsonString(finding.Rule) +
                      ", \"sentence\": " + JsonString(finding.Sentence) + "}");
}

void FindingsPrinter::PrintRefusal(const std::string& file, const std::string& rule,
                                   const std::string& sentence, int page, const std::string& key,
                                   const char* field) {
  // In lines format the caller's message on err already says it, so nothing is gathered here.
  if (format_ != FindingsFormat::Json) return;
  findings_.push_back(
      "{\"file\": " + JsonOrNull(file) + ", \"line\": null, \"page\": " + NumberOrNull(page) +
      ", \"key\": " + JsonOrNull(key) + ", \"field\": " + (field ? JsonString(field) : "null") +
      ", \"severity\": \"error\", \"rule\": " + JsonString(rule) +
      ", \"sentence\": " + JsonString(sentence) + "}");
}

void FindingsPrinter::PrintChange(const UploadChange& change) {
  if (format_ == FindingsFormat::Lines) {
    changes_.push_back(ShownText(change.Sentence) + "\n");
    return;
  }
  changes_.push_back("{\"key\": " + JsonString(change.Key) +
                     ", \"old\": " + JsonString(cp1252::ToUtf8(change.Old)) +
                     ", \"new\": " + JsonString(cp1252::ToUtf8(change.New)) + "}");
}

void FindingsPrinter::Finish() {
  if (format_ == FindingsFormat::Lines) {
    for (const std::string& line : changes_) out_ << line;
    for (const std::string& line : findings_) out_ << line;
    return;
  }
  // With two findings and no changes this prints "[\n  {...},\n  {...}\n]\n". Inside the changes
  // object each element gets two more spaces of indent.
  const auto array = [this](const std::vector<std::string>& objects, const char* indent) {
    if (objects.empty()) {
      out_ << "[]";
      return;
    }
    out_ << "[\n";
    for (std::size_t i = 0; i < objects.size(); ++i)
      out_ << indent << "  " << objects[i] << (i + 1 < objects.size() ? ",\n" : "\n");
    out_ << indent << "]";
  };
  if (listsChanges_) {
    out_ << "{\n  \"changes\": ";
    array(changes_, "  ");
    out_ << ",\n  \"findings\": ";
    array(findings_, "  ");
    out_ << "\n}\n";
  } else {
    array(findings_, "");
    out_ << "\n";
  }
}
