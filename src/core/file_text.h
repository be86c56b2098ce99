#pragma once
// An information file's text as Open reads it: the whole file read at once, so that a
// read that fails part way is told from an empty file, and text that other editors
// write (UTF-8, UTF-16) converted to the Windows-1252 the program works in.
#include <string>
#include <vector>

#include "core/file_system.h"
#include "core/upload_check.h"

enum class FileEncoding { Windows1252, Utf8, Utf8WithMark, Utf16LE, Utf16BE };

struct FileText {
  // Why the file cannot be read, in words that follow "cannot read FILE: " (the
  // system's reason, or what in its text cannot be converted); empty when it was read.
  std::string Error;
  FileEncoding Encoding = FileEncoding::Windows1252;
  std::string Text;  // Windows-1252
};

// Reads a file whole through the file-system seam and converts its text.
FileText ReadFileText(const std::string& path, FileSystem& files = RealFileSystem());
// The same for bytes read elsewhere (standard input).
FileText DecodeFileText(std::string bytes);

// Why a file's text is no upload information file, or empty when it is one: the
// read's error, or no "[ZIQ upload]" section.
std::string WhyNotUploadText(const FileText& text);

// What the conversion did, as findings: for the window a note that Save writes
// Windows-1252; for the check (`checking`) a warning, as the archive would read the
// file wrongly. None for a Windows-1252 file.
std::vector<UploadFinding> EncodingFindings(const FileText& text, bool checking);
