#include "core/ini_file.h"

#include <filesystem>
#include <fstream>
#include <string_view>
#include <utility>

#include "core/ini_text.h"
#include "core/native_path.h"

namespace fs = std::filesystem;

namespace {

TIniWriteFaultHook& WriteFaultHook() {
  static TIniWriteFaultHook hook;
  return hook;
}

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

std::string ReadWholeFile(const fs::path& path) {
  std::error_code error;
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

void SetIniWriteFaultHook(TIniWriteFaultHook hook) {
  WriteFaultHook() = std::move(hook);
}

// The file is read once, on first use, and then kept in memory beside the index of
// its keys: a read looks the key up, and a write that adds lines at the end appends
// just those lines through a stream kept open, so a file written key by key is
// written once. Any other write writes the file anew. A failed rewrite leaves the
// file as it was; after a failed append the copy in memory is dropped and read again,
// so it never differs from the disk.
struct TIniFile::Impl {
  std::string fileName;
  fs::path path;
  bool loaded = false;
  ini::TIniText text;
  std::ofstream appender;

  void Load() {
    if (loaded) return;
    text.Assign(ReadWholeFile(path));
    loaded = true;
  }

  void Append(const ini::TEdit& edit) {
    const std::size_t sizeBefore = text.Bytes().size();
    if (!appender.is_open()) appender.open(path, std::ios::binary | std::ios::app);
    appender.write(edit.Bytes.data(), static_cast<std::streamsize>(edit.Bytes.size()));
    appender.flush();
    if (!appender) {
      // Take back a line written in part, so no half key is left on disk.
      appender.close();
      appender.clear();
      std::error_code error;
      const auto sizeNow = fs::file_size(path, error);
      if (!error && sizeNow > sizeBefore) fs::resize_file(path, sizeBefore, error);
      loaded = false;
      throw EIniWriteError(fileName);
    }
    text.Append(edit);
  }

  // Writes the whole new text beside the file and puts it in the file's place, so a
  // failure leaves the file as it was.
  void Rewrite(const ini::TEdit& edit) {
    std::string bytes = text.Edited(edit);
    appender.close();
    appender.clear();
    fs::path temporary = path;
    temporary += ".tmp~";
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    const bool created = out.is_open();
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    std::error_code error;
    if (out) fs::rename(temporary, path, error);
    if (!out || error) {
      if (created) fs::remove(temporary, error);
      throw EIniWriteError(fileName);
    }
    text.Assign(std::move(bytes));
  }
};

TIniFile::TIniFile(std::string FileName) : impl_(std::make_unique<Impl>()) {
  impl_->path = ini::NativePath(FileName);
  impl_->fileName = std::move(FileName);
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

void TIniFile::WriteString(const std::string& Section, const std::string& Ident,
                           const std::string& Value) {
  if (!FitsOnOneLine(Section) || !FitsOnOneLine(Ident) || !FitsOnOneLine(Value) ||
      !ReadsBackAsKey(Ident)) {
    throw EIniWriteError(impl_->fileName);
  }
  const TIniWriteFaultHook& hook = WriteFaultHook();
  if (hook && hook(impl_->fileName)) throw EIniWriteError(impl_->fileName);

  impl_->Load();
  const ini::TEdit edit =
      impl_->text.PlanWrite(ini::NormalName(Section), ini::NormalName(Ident), Value);
  if (impl_->text.IsAppend(edit)) {
    impl_->Append(edit);
  } else if (impl_->text.Bytes().compare(edit.At, edit.Count, edit.Bytes) != 0) {
    impl_->Rewrite(edit);
  }
}
