#include "core/ini_file.h"

#include <fcntl.h>

#include <filesystem>
#include <fstream>
#include <string_view>
#include <utility>

#include "core/file_replacement.h"
#include "core/ini_text.h"
#include "core/native_path.h"

namespace fs = std::filesystem;

namespace {

// A line break or NUL in a name or value would end the line early, and what follows
// would be read as further keys or sections.
bool FitsOnOneLine(std::string_view text) {
  return text.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos;
}

// A key name that would be read back as something else: a comment, a section, or a
// shorter name with the rest taken for the value.
bool ReadsBackAsKey(const std::string& name) {
  const std::string normal = ini::NormalName(name);
  if (normal.find('=') != std::string::npos) return false;
  return normal.empty() || (normal.front() != ';' && normal.front() != '[');
}

bool HasNul(const std::string& path) {
  return path.find('\0') != std::string::npos;
}

std::string ReadWholeFile(const fs::path& path) {
  std::error_code error;
  if (path.empty()) return {};
  if (!fs::is_regular_file(path, error)) return {};  // missing, a folder, a device
  std::ifstream in(path, std::ios::binary);
  in.seekg(0, std::ios::end);
  const std::streamoff size = in.tellg();
  if (!in || size <= 0) return {};
  in.seekg(0);
  // Room to spare, so the first lines appended do not copy the whole file; pages
  // never written take no memory.
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(size) + (64 << 10));
  bytes.resize(static_cast<std::size_t>(size));
  in.read(bytes.data(), size);
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  return bytes;
}

}  // namespace

EIniWriteError::EIniWriteError(const std::string& path)
    : std::runtime_error("Unable to write to " + path) {}

// The file is read once, on first use, and then kept in memory beside the index of
// its keys: a read looks the key up, and a write that adds lines at the end appends
// just those lines to a descriptor kept open, so a file written key by key is written
// once. Any other write writes the file anew, through a new file that takes its place.
// A failed rewrite leaves the file as it was; after a failed append the lines written
// in part are taken back and the copy in memory is dropped and read again, so it never
// differs from the disk.
//
// The new file of a whole-file save starts empty and is not the caller's to replace:
// there a change is made in place, and a failure marks the accessor as failed.
struct TIniFile::Impl {
  std::string fileName;
  fs::path path;
  TFileSystem* files = nullptr;
  bool loaded = false;
  ini::TIniText text;
  int fd = -1;               // appends go here
  bool intoNewFile = false;  // fd is a whole-file save's new file
  bool failed = false;

  ~Impl() { CloseAppender(); }

  void Load() {
    if (loaded) return;
    text.Assign(HasNul(fileName) ? std::string() : ReadWholeFile(path));
    loaded = true;
  }

  void CloseAppender() {
    if (fd >= 0 && !intoNewFile) files->Close(fd);
    if (!intoNewFile) fd = -1;
  }

  [[noreturn]] void Fail() {
    failed = true;
    throw EIniWriteError(fileName);
  }

  void Append(const ini::TEdit& edit) {
    const std::size_t sizeBefore = text.Bytes().size();
    if (fd < 0) fd = files->Open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0666);
    if (fd < 0) Fail();
    if (!files::WriteAll(*files, fd, edit.Bytes.data(), edit.Bytes.size())) {
      if (!intoNewFile) {
        // Take back a line written in part, so no half key is left on disk.
        files->Ftruncate(fd, static_cast<off_t>(sizeBefore));
        CloseAppender();
        loaded = false;
      }
      Fail();
    }
    text.Append(edit);
  }

  void Rewrite(const ini::TEdit& edit) {
    std::string bytes = text.Edited(edit);
    if (intoNewFile) {
      if (files->Ftruncate(fd, 0) != 0 ||
          !files::WriteAll(*files, fd, bytes.data(), bytes.size())) {
        Fail();
      }
    } else {
      CloseAppender();
      TFileReplacement replacement(fileName, *files);
      if (!files::WriteAll(*files, replacement.Fd(), bytes.data(), bytes.size())) Fail();
      replacement.Commit();
    }
    text.Assign(std::move(bytes));
  }
};

TIniFile::TIniFile(std::string FileName, TFileSystem& Files) : impl_(std::make_unique<Impl>()) {
  impl_->path = ini::NativePath(FileName);
  impl_->fileName = std::move(FileName);
  impl_->files = &Files;
}

TIniFile::TIniFile(std::string FileName, TFileSystem& Files, int Fd)
    : TIniFile(std::move(FileName), Files) {
  impl_->fd = Fd;
  impl_->intoNewFile = true;
  impl_->loaded = true;
}

bool TIniFile::Failed() const {
  return impl_->failed;
}

TIniFile::~TIniFile() = default;

const std::string& TIniFile::FileName() const {
  return impl_->fileName;
}

std::string TIniFile::ReadString(const std::string& Section, const std::string& Ident,
                                 const std::string& Default) {
  impl_->Load();
  std::string value;
  if (impl_->text.Find(ini::NormalName(Section), ini::NormalName(Ident), value)) return value;
  return Default;
}

std::string TIniFile::ReadWholeString(const std::string& Section, const std::string& Ident,
                                      const std::string& Default) {
  impl_->Load();
  std::string value;
  if (impl_->text.Find(ini::NormalName(Section), ini::NormalName(Ident), value,
                       ini::TIniText::TValueRead::Whole))
    return value;
  return Default;
}

std::vector<std::string> TIniFile::ReadSections() {
  impl_->Load();
  return impl_->text.SectionNames();
}

void TIniFile::WriteString(const std::string& Section, const std::string& Ident,
                           const std::string& Value) {
  // A path is used exactly as given: cut at a NUL byte it would name another file.
  if (!FitsOnOneLine(Section) || !FitsOnOneLine(Ident) || !FitsOnOneLine(Value) ||
      !ReadsBackAsKey(Ident) || HasNul(impl_->fileName) || impl_->path.empty()) {
    impl_->Fail();
  }
  // After a failure the new file of a whole-file save is incomplete for good.
  if (impl_->intoNewFile && impl_->failed) impl_->Fail();

  impl_->Load();
  const ini::TEdit edit =
      impl_->text.PlanWrite(ini::NormalName(Section), ini::NormalName(Ident), Value);
  if (impl_->text.IsAppend(edit)) {
    impl_->Append(edit);
  } else if (impl_->text.Bytes().compare(edit.At, edit.Count, edit.Bytes) != 0) {
    impl_->Rewrite(edit);
  }
}
