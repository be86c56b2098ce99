/*
 * Reads an upload information file from a path or from standard input, checks it, and ties each
 * finding to a line of its text. LoadUploadFile takes standard input through DecodeFileText and a
 * named file through ReadFileText, then asks WhyNotUploadText whether the text is an upload file.
 * CheckFileText parses the text into a TIniFile and merges the findings about what would not be
 * kept with those of CheckUpload. Placed builds one KeyLines per text, which pairs the INI index's
 * byte offset of a key with a table of line starts, and asks it for each finding's line.
 */
#include "app/upload_file.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

#include "core/ini_file.h"
#include "core/unkept_values.h"
#include "core/upload_info.h"

namespace {

// Standard input read to its end; the system's reason when a read fails.
std::string ReadStandardInput(std::string& why) {
  std::string bytes;
  char buffer[65536];
  // An interrupted read is retried; any other failure drops what was read so far and returns the
  // reason, so a partial input is never taken for the whole.
  for (;;) {
    const ssize_t got = ::read(STDIN_FILENO, buffer, sizeof buffer);
    if (got > 0) {
      bytes.append(buffer, static_cast<std::size_t>(got));
    } else if (got == 0) {
      return bytes;
    } else if (errno != EINTR) {
      why = std::strerror(errno);
      return {};
    }
  }
}

}  // namespace

LoadedFile LoadUploadFile(const std::string& name) {
  LoadedFile file;
  file.Name = name;
  if (name == kStandardStream) {
    std::string why;
    std::string bytes = ReadStandardInput(why);
    // A failed read returns with Text left empty, so the system's reason stands and
    // WhyNotUploadText is never consulted.
    if (!why.empty()) {
      file.Why = why;
      return file;
    }
    file.Text = DecodeFileText(std::move(bytes));
  } else {
    file.Text = ReadFileText(name);
  }
  // A conversion error in Text.Error becomes Why too; otherwise Why stays empty only when a [ZIQ
  // upload] section line is found.
  file.Why = WhyNotUploadText(file.Text);
  return file;
}

KeyLines::KeyLines(const std::string& text) {
  index_.Assign(text);
  // Lines end as the reader ends them: CR LF, LF or CR.
  lineStarts_.push_back(0);
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A CR LF pair steps past the CR so the pair ends one line: for "a\r\nb" the starts are 0 and
    // 3.
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    if (text[i] == '\r' || text[i] == '\n') lineStarts_.push_back(i + 1);
  }
}

int KeyLines::LineOf(const UploadFinding& finding) const {
  const UploadKeyRow& row = UploadKey(finding.Field);
  std::string section, key;
  // A finding about a net sale entry looks its key up in the section that NetSaleSection gives for
  // the entry's index plus one.
  if (finding.NetSaleEntry >= 0) {
    section = NetSaleSection(finding.NetSaleEntry + 1);
    key = row.Key;
  } else if (finding.Key == row.Key) {
    section = row.Section;
    key = row.Key;
  } else if (!finding.Key.empty()) {
    section = finding.Key;  // a finding about a whole section names it
  } else {
    return 0;
  }
  const std::size_t at = index_.Offset(ini::NormalName(section), ini::NormalName(key));
  if (at == std::string::npos) return 0;
  const auto line = std::upper_bound(lineStarts_.begin(), lineStarts_.end(), at);
  return static_cast<int>(line - lineStarts_.begin());
}

std::vector<UploadFinding> CheckFileText(const std::string& name, const FileText& text,
                                         std::vector<UploadFinding>* unkeptOut) {
  TIniFile ini(name, text.Text);
  UploadInfo info = ReadUploadInfo(ini);
  info.Uploader = ReadUploaderSection(ini);
  // With checking set, a file converted from UTF-8 or UTF-16 yields a warning; the findings follow
  // in the order encoding, uploader, unkept values, kept lines.
  std::vector<UploadFinding> unkept = EncodingFindings(text, true);
  for (UploadFinding& finding : FindUnkeptUploaderValues(ini)) unkept.push_back(std::move(finding));
  for (UploadFinding& finding : FindUnkeptValues(ini, info)) unkept.push_back(std::move(finding));
  for (UploadFinding& finding : FindKeptLines(info)) unkept.push_back(std::move(finding));
  // The caller's copy is taken before unkept is handed to WithFileFindings.
  if (unkeptOut) *unkeptOut = unkept;
  return WithFileFindings(CheckUpload(info), unkept);
}

std::vector<PlacedFinding> Placed(const std::string& name, const std::string& text,
                                  const std::vector<UploadFinding>& findings) {
  const KeyLines lines(text);
  std::vector<PlacedFinding> placed;
  placed.reserve(findings.size());
  for (const UploadFinding& finding : findings)
    placed.push_back({name, lines.LineOf(finding), finding});
  return placed;
}

bool Counts(const UploadFinding& finding) {
  return finding.Severity != FindingSeverity::Note;
}
