#pragma once
// The INI accessor of the information files.
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/file_system.h"
#include "core/ini_text.h"

// Raised when a key cannot be written. Its message is "Unable to write to <path>".
class IniWriteError : public FileWriteError {
 public:
  using FileWriteError::FileWriteError;
};

// The accessor of one INI file by its path (a native file-system path, UTF-8 here),
// used exactly as given. Opening reads nothing, and reads never fail.
//
// Files are written whole: an accessor opened by path only reads, and the one that
// writes is a whole-file save's (WholeFileSave), on a new file that takes the old
// one's place only when every key is in it.
class TIniFile {
 public:
  explicit TIniFile(std::string FileName);
  // An accessor that reads the given text (a file read and converted beforehand, see
  // file_text.h) in place of the file's; FileName names it in messages.
  TIniFile(std::string FileName, std::string Text);
  ~TIniFile();
  TIniFile(const TIniFile&) = delete;
  TIniFile& operator=(const TIniFile&) = delete;

  const std::string& FileName() const;

  // The key's value cut to 255 characters; Default when the file, section or key is
  // missing; empty when the key is there with an empty value.
  std::string ReadString(const std::string& Section, const std::string& Ident,
                         const std::string& Default);

  // The key's whole value, to the end of its line: neither cut to 255 characters nor
  // at a NUL byte. Shows what a read leaves out.
  std::string ReadWholeString(const std::string& Section, const std::string& Ident,
                              const std::string& Default);

  // The names of the file's sections, in file order; a name that recurs (in any letter
  // case) is given once, at its first place, as reads find only that section.
  std::vector<std::string> ReadSections();

  // Sets the key's value in the new file of a whole-file save, which has it when the
  // call returns. A new section goes at the end of the file, a new key at the end of
  // its section; an existing key keeps its place. Names are written without the blanks
  // around them and cut to 127 characters. A name or value with a line break or NUL, or
  // a key name that would read back as something else (holding "=", or starting with
  // ";" or "["), is refused with IniWriteError; so is every write after a failed one,
  // and every write through an accessor opened by path.
  void WriteString(const std::string& Section, const std::string& Ident, const std::string& Value);

  // Every line of the file in file order, with the section and key it is read as.
  std::vector<ini::IniLine> ReadLines();

  // Adds a line as it stands at the end of the new file of a whole-file save: a line
  // that an opened file held and no field reads. One with a line break is refused with
  // IniWriteError, as are the writes WriteString refuses.
  void WriteLine(const std::string& Line);

 private:
  friend class WholeFileSave;
  // The accessor of a whole-file save: a new, empty file open for appending at Fd,
  // which the caller owns, written through Files; errors name FileName.
  TIniFile(std::string FileName, FileSystem& Files, int Fd);
  // Whether a write has failed since the accessor was opened.
  bool Failed() const;

  struct Impl;
  std::unique_ptr<Impl> impl_;
};
