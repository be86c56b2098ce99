#pragma once
// The INI accessor and the file services of the information files.
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

// Raised when a key cannot be written. Its message is "Unable to write to <path>".
class EIniWriteError : public std::runtime_error {
 public:
  explicit EIniWriteError(const std::string& path);
};

// The accessor of one INI file by its path (a native file-system path, UTF-8 here).
// Opening reads nothing. Reads never fail; each write is on disk when it returns, and
// a failed write raises EIniWriteError, leaving the keys written before it.
class TIniFile {
 public:
  explicit TIniFile(std::string FileName);
  ~TIniFile();
  TIniFile(const TIniFile&) = delete;
  TIniFile& operator=(const TIniFile&) = delete;

  const std::string& FileName() const;

  // The key's value cut to 255 characters; Default when the file, section or key is
  // missing; empty when the key is there with an empty value.
  std::string ReadString(const std::string& Section, const std::string& Ident,
                         const std::string& Default);

  // Sets the key's value in the file. A new section goes at the end of the file, a
  // new key at the end of its section; an existing key keeps its place. Names are
  // written without the blanks around them and cut to 127 characters. A name or value
  // with a line break or NUL, or a key name that would read back as something else
  // (holding "=", or starting with ";" or "["), is refused with EIniWriteError.
  void WriteString(const std::string& Section, const std::string& Ident, const std::string& Value);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// Deletes the file at a path and reports nothing. When a file that cannot be deleted
// is still there, it is emptied, so that nothing of it survives into the next writes.
// A folder at the path is left alone.
void EraseFile(const std::string& path);

// Fault injection for tests: when set, the hook is asked before every key write of
// every accessor, and a write for which it answers true fails as a full disk would.
using TIniWriteFaultHook = std::function<bool(const std::string& path)>;
void SetIniWriteFaultHook(TIniWriteFaultHook hook);

// Fault injection for tests: when set, the hook is asked before EraseFile deletes a
// file, and a deletion for which it answers true fails as a busy file's would.
using TEraseFaultHook = std::function<bool(const std::string& path)>;
void SetEraseFaultHook(TEraseFaultHook hook);
