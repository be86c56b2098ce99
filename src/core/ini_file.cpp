#include "core/ini_file.h"

#include <filesystem>
#include <fstream>
#include <string_view>
#include <utility>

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
  std::string bytes(static_cast<std::size_t>(size), '\0');
  in.read(bytes.data(), size);
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  return bytes;
}

}  // namespace

// An accessor opened by path reads the file once, on first use, and then keeps it in
// memory beside the index of its keys: a read looks the key up.
//
// A whole-file save's accessor starts with the new, empty file, and each write goes
// to it at once: a write that adds lines at the end appends just those lines, so a
// file written key by key is written once; any other write writes the file anew. A
// failure marks the accessor as failed.
struct TIniFile::Impl {
  std::string fileName;
  fs::path path;
  FileSystem* files = nullptr;
  int fd = -1;  // a whole-file save's new file; none for an accessor that only reads
  bool loaded = false;
  ini::IniText text;
  bool failed = false;

  void Load() {
    if (loaded) return;
    text.Assign(HasNul(fileName) ? std::string() : ReadWholeFile(path));
    loaded = true;
  }

  [[noreturn]] void Fail() {
    failed = true;
    throw IniWriteError(fileName);
  }

  void Append(const ini::TextEdit& edit) {
    if (!files::WriteAll(*files, fd, edit.Bytes.data(), edit.Bytes.size())) Fail();
    text.Append(edit);
  }

  void Rewrite(const ini::TextEdit& edit) {
    std::string bytes = text.Edited(edit);
    if (files->Ftruncate(fd, 0) != 0 || !files::WriteAll(*files, fd, bytes.data(), bytes.size()))
      Fail();
    text.Assign(std::move(bytes));
  }
};

TIniFile::TIniFile(std::string FileName) : impl_(std::make_unique<Impl>()) {
  impl_->path = ini::NativePath(FileName);
  impl_->fileName = std::move(FileName);
}

TIniFile::TIniFile(std::string FileName, std::string Text) : TIniFile(std::move(FileName)) {
  impl_->text.Assign(std::move(Text));
  impl_->loaded = true;
}

TIniFile::TIniFile(std::string FileName, FileSystem& Files, int Fd)
    : TIniFile(std::move(FileName)) {
  impl_->files = &Files;
  impl_->fd = Fd;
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
                       ini::IniText::ValueRead::Whole))
    return value;
  return Default;
}

std::vector<std::string> TIniFile::ReadSections() {
  impl_->Load();
  return impl_->text.SectionNames();
}

void TIniFile::WriteString(const std::string& Section, const std::string& Ident,
                           const std::string& Value) {
  // After a failure the new file is incomplete for good.
  if (impl_->fd < 0 || impl_->failed || !FitsOnOneLine(Section) || !FitsOnOneLine(Ident) ||
      !FitsOnOneLine(Value) || !ReadsBackAsKey(Ident)) {
    impl_->Fail();
  }
  const ini::TextEdit edit =
      impl_->text.PlanWrite(ini::NormalName(Section), ini::NormalName(Ident), Value);
  if (impl_->text.IsAppend(edit)) {
    impl_->Append(edit);
  } else if (impl_->text.Bytes().compare(edit.At, edit.Count, edit.Bytes) != 0) {
    impl_->Rewrite(edit);
  }
}

std::vector<ini::IniLine> TIniFile::ReadLines() {
  impl_->Load();
  return impl_->text.Lines();
}

void TIniFile::WriteLine(const std::string& Line) {
  if (impl_->fd < 0 || impl_->failed || Line.find_first_of("\r\n") != std::string::npos)
    impl_->Fail();
  impl_->Append(impl_->text.PlanAppendLine(Line));
}
