#pragma once
// The bytes of an INI file as they stand on disk, with an index of where each section
// and key is. The accessor reads through it and plans each write as one edit of it.
//
// The dialect read: lines end in CR LF, LF or CR; "[" name "]" opens a section (the
// name runs to the line's last "]"); a line with "=" is a key, its name before the
// first "=" and its value everything after it; lines starting with ";" and all other
// lines are kept but mean nothing. Blanks around names are ignored, names are cut to
// 127 characters and match without regard to the case of A to Z. Of duplicate keys
// and duplicate sections the first wins: a later section of the same name is ignored
// whole, and a new key for that name goes into the first one.
#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/join_lines.h"  // kMaxValueLength

namespace ini {

constexpr std::size_t kMaxNameLength = 127;

// A name as it is matched and written: blanks around it dropped, cut to 127.
std::string NormalName(std::string_view name);

// One change of the bytes: Count bytes from At are replaced by Bytes. AddsLines
// tells that Bytes are whole lines (with a line break in front where the line before
// had none), which can be indexed by themselves when they go at the end.
struct TextEdit {
  std::size_t At = 0;
  std::size_t Count = 0;
  std::string Bytes;
  bool AddsLines = false;
};

// One line of the file as the reader sees it.
struct IniLine {
  enum class LineKind {
    Blank,    // nothing but blanks
    Other,    // a comment, or a line that is neither section nor key
    Section,  // opens a section
    Key,      // a key, also one that no section holds
  };
  LineKind Kind = LineKind::Blank;
  std::string_view Text;      // as it stands, without its line break, in the text's bytes
  bool InSection = false;     // false before the first section
  std::string Section;        // NormalName'd: the section the line is in, or the one it opens
  bool FirstSection = false;  // in (or opening) the first section of that name, the one read
  std::string Key;            // for a key: its NormalName'd name
  bool FirstKey = false;      // the key a read finds: the first of its name in a read section
};

class IniText {
 public:
  // Takes the file's bytes (empty for a missing file) and indexes them.
  void Assign(std::string bytes);
  const std::string& Bytes() const { return bytes_; }

  // The value of a key, cut to 255 characters and at a NUL byte, or whole to the end
  // of its line; false when the section or key is missing. Names must be NormalName'd.
  enum class ValueRead { AsReadersCutIt, Whole };
  bool Find(const std::string& section, const std::string& key, std::string& value,
            ValueRead read = ValueRead::AsReadersCutIt) const;

  // Where a key's line stands in the bytes (at its "="), or with an empty key where the
  // section's heading line begins; npos when missing. Names must be NormalName'd.
  std::size_t Offset(const std::string& section, const std::string& key) const;

  // The names of the sections in file order, each name once (as written at its first
  // place; later sections of the same name are ignored).
  std::vector<std::string> SectionNames() const;

  // Every line in file order, as the reader takes it.
  // A line's Text points into the bytes: valid while they stay as they are.
  std::vector<IniLine> Lines() const;

  // The edit that sets a key, placing a new key at the end of its section and a new
  // section at the end of the file. Names must be NormalName'd.
  TextEdit PlanWrite(const std::string& section, const std::string& key,
                     std::string_view value) const;

  // Whether the edit only adds whole lines at the end of the file.
  bool IsAppend(const TextEdit& edit) const {
    return edit.AddsLines && edit.At == bytes_.size() && edit.Count == 0;
  }

  // The bytes with the edit made, for writing the file anew.
  std::string Edited(const TextEdit& edit) const;

  // The edit that adds one line as it stands at the end of the file.
  TextEdit PlanAppendLine(std::string_view line) const;

  // Makes an append edit, indexing only the new lines.
  void Append(const TextEdit& edit);

 private:
  static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

  struct SectionIndex {
    std::string Name;                                   // NormalName'd
    std::size_t InsertAt = 0;                           // after its last key line
    std::unordered_map<std::string, std::size_t> Keys;  // folded name -> its "="
    std::size_t HeadingAt = 0;                          // where its heading line begins
  };

  void IndexFrom(std::size_t pos);
  void IndexLine(std::size_t begin, std::size_t end, std::size_t next);
  std::size_t LineEnd(std::size_t pos) const;
  const SectionIndex* FindSection(const std::string& section) const;

  std::string bytes_;
  std::vector<SectionIndex> sections_;
  std::unordered_map<std::string, std::size_t> sectionIndex_;  // folded name -> section
  std::size_t current_ = kNone;  // the section the last line belongs to, if indexed
};

}  // namespace ini
