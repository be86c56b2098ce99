/*
 * Reads a file's bytes through the FileSystem seam, picks its encoding from a byte order mark or
 * from whether the bytes parse as UTF-8, and converts them to the Windows-1252 text the program
 * works in. ReadFileText is ReadBytes followed by DecodeFileText, and DecodeFileText alone serves
 * bytes read elsewhere. WhyNotUploadText then looks for the upload section line in the converted
 * text, and EncodingFindings turns the detected encoding into a note for the window or a warning
 * for the check.
 */
#include "core/file_text.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string_view>
#include <utility>

#include "core/ini_text.h"
#include "core/letters_az.h"
#include "core/text_encoding.h"

namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LEMark = "\xFF\xFE";
constexpr std::string_view kUtf16BEMark = "\xFE\xFF";
constexpr const char* kUploadSection = "ZIQ upload";

bool StartsWith(const std::string& bytes, std::string_view mark) {
  return bytes.compare(0, mark.size(), mark) == 0;
}

// The whole file, or why it cannot be read: each call's failure gives the system's
// reason, so that a read that fails part way is never taken for a shorter file.
std::string ReadBytes(const std::string& path, FileSystem& files, std::string& bytes) {
  // A path holding a NUL byte is reported as missing, since the C string would stop at the NUL and
  // name another file.
  if (path.find('\0') != std::string::npos) return std::strerror(ENOENT);
  // Without blocking: opening a named pipe would wait for a writer.
  const int fd = files.Open(path.c_str(), O_RDONLY | O_NONBLOCK, 0);
  if (fd < 0) return std::strerror(errno);
  std::string why;
  struct stat status {};
  if (files.Fstat(fd, &status) != 0) {
    why = std::strerror(errno);
  } else if (S_ISDIR(status.st_mode)) {
    why = std::strerror(EISDIR);
  } else if (!S_ISREG(status.st_mode)) {
    why = "Not a regular file";  // a pipe, a socket or a device would block or never end
  } else {
    // The size only sizes the buffer ahead; the loop reads until Read gives 0, so a file that
    // changes while it is read still ends where the reads end.
    if (status.st_size > 0) bytes.reserve(static_cast<std::size_t>(status.st_size));
    char buffer[65536];
    for (;;) {
      const ssize_t got = files.Read(fd, buffer, sizeof buffer);
      if (got < 0 && errno == EINTR) continue;
      if (got < 0) {
        why = std::strerror(errno);
        break;
      }
      if (got == 0) break;
      bytes.append(buffer, static_cast<std::size_t>(got));
    }
  }
  files.Close(fd);  // only read: closing cannot lose anything
  // After any failure the bytes already appended are dropped, so a caller gets either the whole
  // file or an empty string with a reason.
  if (!why.empty()) bytes.clear();
  return why;
}

const char* EncodingName(FileEncoding encoding) {
  switch (encoding) {
    case FileEncoding::Utf8:
    case FileEncoding::Utf8WithMark:
      return "UTF-8";
    case FileEncoding::Utf16LE:
    case FileEncoding::Utf16BE:
      return "UTF-16";
    case FileEncoding::Windows1252:
      break;
  }
  return "Windows-1252";
}

// How the archive, which reads Windows-1252, would take a file in another encoding.
std::string WhyTheArchiveMisreads(FileEncoding encoding) {
  const std::string fix = "; open it in the wizard and save it, which writes Windows-1252.";
  switch (encoding) {
    case FileEncoding::Utf8:
      return "The file is UTF-8, but the archive reads Windows-1252 and would read every "
             "letter beyond ASCII as two or three others" +
             fix;
    case FileEncoding::Utf8WithMark:
      return "The file is UTF-8 and begins with a byte order mark, but the archive reads "
             "Windows-1252: it would take the mark for part of the first line, so that the "
             "first section is not found, and read every letter beyond ASCII as others" +
             fix;
    case FileEncoding::Utf16LE:
    case FileEncoding::Utf16BE:
      return "The file is UTF-16, but the archive reads Windows-1252 and would find none of "
             "its sections or keys" +
             fix;
    case FileEncoding::Windows1252:
      break;
  }
  // A Windows-1252 file is read as the archive expects, so there is nothing to explain.
  return {};
}

}  // namespace

FileText ReadFileText(const std::string& path, FileSystem& files) {
  std::string bytes;
  const std::string why = ReadBytes(path, files, bytes);
  if (!why.empty()) {
    FileText text;
    text.Error = why;
    return text;
  }
  return DecodeFileText(std::move(bytes));
}

FileText DecodeFileText(std::string bytes) {
  FileText text;
  encoding::Converted converted;
  // The mark is checked before the UTF-8 test and cut off before conversion, so it never reaches
  // the text; a UTF-16 mark's two bytes are cut off the same way.
  if (StartsWith(bytes, kUtf8Mark)) {
    text.Encoding = FileEncoding::Utf8WithMark;
    converted = encoding::FromUtf8(std::string_view(bytes).substr(kUtf8Mark.size()));
  } else if (StartsWith(bytes, kUtf16LEMark) || StartsWith(bytes, kUtf16BEMark)) {
    // The two UTF-16 marks differ in their first byte, so only one of them can match.
    const bool bigEndian = StartsWith(bytes, kUtf16BEMark);
    text.Encoding = bigEndian ? FileEncoding::Utf16BE : FileEncoding::Utf16LE;
    converted = encoding::FromUtf16(std::string_view(bytes).substr(2), bigEndian);
  } else if (encoding::LooksLikeUtf8(bytes)) {
    text.Encoding = FileEncoding::Utf8;
    converted = encoding::FromUtf8(bytes);
  } else {
    text.Text = std::move(bytes);
    return text;
  }
  // A failed conversion leaves Text empty and puts its reason in Error, which WhyNotUploadText
  // reports first.
  if (converted.Ok)
    text.Text = std::move(converted.Text);
  else
    text.Error = std::move(converted.Error);
  return text;
}

std::string WhyNotUploadText(const FileText& text) {
  if (!text.Error.empty()) return text.Error;
  // The section lines as the INI reader takes them, looked at in place (a file may be
  // large): "[" after any blanks, the name up to the line's last "]", blanks around it
  // ignored, letters A to Z in any case.
  const std::string_view bytes = text.Text;
  std::size_t pos = 0;
  while (pos < bytes.size()) {
    // Lines end at CR or LF; a CR LF pair leaves an empty line between the two, which is skipped
    // because it holds no '['.
    std::size_t end = bytes.find_first_of("\r\n", pos);
    if (end == std::string_view::npos) end = bytes.size();
    std::string_view line = bytes.substr(pos, end - pos);
    pos = end + 1;
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
    if (line.empty() || line.front() != '[') continue;
    // The line begins with '[', so any ']' lies at position 1 or later and close - 1 never wraps;
    // a line with no ']' is passed over.
    const std::size_t close = line.rfind(']');
    if (close != std::string_view::npos &&
        SameLettersAZ(ini::NormalName(line.substr(1, close - 1)), kUploadSection))
      return {};
  }
  // The sentence follows "cannot read NAME: ".
  return "holds no [ZIQ upload] section: not an upload information file";
}

std::vector<UploadFinding> EncodingFindings(const FileText& text, bool checking) {
  // A file that failed to convert gets no finding here, because its Error already says why it
  // could not be read.
  if (text.Encoding == FileEncoding::Windows1252 || !text.Error.empty()) return {};
  UploadFinding finding{
      UploadField::FileName, kFileFindingPage, "encoding", {}, -1, FindingSeverity::Note, {}};
  const std::string name = EncodingName(text.Encoding);
  if (checking) {
    finding.Severity = FindingSeverity::Warning;
    finding.Rule = "not-windows-1252";
    finding.Sentence = WhyTheArchiveMisreads(text.Encoding);
  } else {
    // The rule tells UTF-8, with or without a mark, apart from UTF-16 in either byte order, while
    // the sentence names only the family.
    finding.Rule =
        text.Encoding == FileEncoding::Utf8 || text.Encoding == FileEncoding::Utf8WithMark
            ? "converted-from-utf-8"
            : "converted-from-utf-16";
    finding.Sentence =
        "The file was " + name + "; Save writes Windows-1252, the code page the archive reads.";
  }
  return {finding};
}
