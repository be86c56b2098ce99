/*
 * Holds an INI file's bytes beside an index of them. Assign stores the bytes and indexes every
 * line, while Append adds lines at the end and indexes only those. IndexLine records each
 * first-seen section (by folded name) with where its heading begins and where a new key would go,
 * and each first key of a name with the offset of its "=". current_ carries the open section from
 * line to line, so lines must be indexed in file order. Find, Offset and PlanWrite read the index;
 * Lines scans the bytes afresh.
 */
#include "core/ini_text.h"

#include "core/letters_az.h"

namespace ini {
namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

// Only spaces and tabs count as blanks; a name of blanks alone trims to empty.
std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// Names match without regard to the case of A to Z; other bytes match exactly.
std::string Fold(std::string_view name) {
  return FoldLettersAZ(name);
}

std::string FoldedName(std::string_view name) {
  return Fold(NormalName(name));
}

}  // namespace

// The cut is trimmed again: a 130-character name whose 127th character is a space comes out at 126
// characters.
std::string NormalName(std::string_view name) {
  name = Trim(name);
  if (name.size() > kMaxNameLength) name = Trim(name.substr(0, kMaxNameLength));
  return std::string(name);
}

// The index and the open section are reset first, so no offset into the old bytes survives.
void IniText::Assign(std::string bytes) {
  bytes_ = std::move(bytes);
  sections_.clear();
  sectionIndex_.clear();
  current_ = kNone;
  IndexFrom(0);
}

bool IniText::Find(const std::string& section, const std::string& key, std::string& value,
                   ValueRead read) const {
  const SectionIndex* found = FindSection(section);
  if (!found) return false;
  const auto it = found->Keys.find(Fold(key));
  if (it == found->Keys.end()) return false;
  // The stored offset is the "="; the value starts one byte after it. For "k=abc\0def" a cut read
  // gives "abc", and a whole read gives all seven bytes.
  const std::size_t begin = it->second + 1;
  if (read == ValueRead::Whole) {
    value.assign(bytes_, begin, LineEnd(begin) - begin);
    return true;
  }
  std::size_t end = begin;
  // Stops after 255 bytes, or earlier at CR, LF or NUL.
  while (end < bytes_.size() && end - begin < kMaxValueLength) {
    const char c = bytes_[end];
    if (c == '\r' || c == '\n' || c == '\0') break;
    ++end;
  }
  value.assign(bytes_, begin, end - begin);
  return true;
}

std::size_t IniText::Offset(const std::string& section, const std::string& key) const {
  const SectionIndex* found = FindSection(section);
  if (!found) return std::string::npos;
  // An empty key asks for the heading's place, not for a key whose name is empty.
  if (key.empty()) return found->HeadingAt;
  const auto it = found->Keys.find(Fold(key));
  return it == found->Keys.end() ? std::string::npos : it->second;
}

std::vector<std::string> IniText::SectionNames() const {
  std::vector<std::string> names;
  names.reserve(sections_.size());
  for (const SectionIndex& section : sections_) names.push_back(section.Name);
  return names;
}

std::vector<IniLine> IniText::Lines() const {
  std::vector<IniLine> lines;
  // Folded names mapped to a flag; try_emplace's second tells whether a name is new.
  std::unordered_map<std::string, bool> seenSections;
  std::unordered_map<std::string, bool> seenKeys;  // of the current section, when it is read
  bool inSection = false;
  bool firstSection = false;
  std::string section;
  const std::size_t size = bytes_.size();
  // Room for every line at once: a large file would otherwise leave the list up to
  // twice its size while it grows.
  std::size_t breaks = 0;
  // CR LF counts as one break: "a\r\nb\rc" counts 2 and reserves 3 entries.
  for (std::size_t i = 0; i < size; ++i)
    if (bytes_[i] == '\n' || (bytes_[i] == '\r' && (i + 1 == size || bytes_[i + 1] != '\n')))
      ++breaks;
  lines.reserve(breaks + 1);
  std::size_t pos = 0;
  while (pos < size) {
    const std::size_t end = LineEnd(pos);
    IniLine line;
    line.Text = std::string_view(bytes_.data() + pos, end - pos);
    std::size_t begin = pos;
    while (begin < end && IsBlank(bytes_[begin])) ++begin;
    const std::string_view text(bytes_.data() + begin, end - begin);
    std::size_t close = std::string_view::npos;
    if (text.empty()) {
      line.Kind = IniLine::LineKind::Blank;
    } else if (text.front() == ';' ||
               (text.front() == '[' && (close = text.rfind(']')) == std::string_view::npos)) {
      line.Kind = IniLine::LineKind::Other;  // a comment, or a "[" that opens no section
    } else if (text.front() == '[') {
      line.Kind = IniLine::LineKind::Section;
      // The name runs to the last "]": "[a]b]" names "a]b".
      section = NormalName(text.substr(1, close - 1));
      inSection = true;
      firstSection = seenSections.try_emplace(Fold(section), true).second;
      seenKeys.clear();
    } else if (const std::size_t equals = text.find('='); equals != std::string_view::npos) {
      line.Kind = IniLine::LineKind::Key;
      line.Key = NormalName(text.substr(0, equals));
      // Only keys in the first section of a name can be FirstKey, as later ones are never read; a
      // key before any section never is.
      line.FirstKey =
          inSection && firstSection && seenKeys.try_emplace(Fold(line.Key), true).second;
    } else {
      line.Kind = IniLine::LineKind::Other;
    }
    // Blank, comment and other lines carry the section they stand in.
    line.InSection = inSection;
    line.Section = section;
    line.FirstSection = firstSection;
    lines.push_back(std::move(line));
    pos = end;
    // CR LF skips two bytes, a lone CR or LF one. No entry is made for the empty rest after a
    // final break, so "a\r\n" gives one line.
    if (pos < size)
      pos += (bytes_[pos] == '\r' && pos + 1 < size && bytes_[pos + 1] == '\n') ? 2 : 1;
  }
  return lines;
}

// At the end with Count 0, so IsAppend holds for the edit.
TextEdit IniText::PlanAppendLine(std::string_view line) const {
  const bool lastLineOpen = !bytes_.empty() && bytes_.back() != '\n' && bytes_.back() != '\r';
  std::string bytes = lastLineOpen ? "\r\n" : "";
  bytes += line;
  bytes += "\r\n";
  return {bytes_.size(), 0, std::move(bytes), true};
}

TextEdit IniText::PlanWrite(const std::string& section, const std::string& key,
                            std::string_view value) const {
  // A line added after an unfinished last line needs a line break in front.
  const bool lastLineOpen = !bytes_.empty() && bytes_.back() != '\n' && bytes_.back() != '\r';
  std::string line = key;
  line += '=';
  line += value;
  line += "\r\n";

  // Three cases follow: a new section at the end of the file, a changed value in place, or a new
  // key in an existing section.
  const SectionIndex* found = FindSection(section);
  if (!found) {
    std::string bytes = lastLineOpen ? "\r\n[" : "[";
    bytes += section;
    bytes += "]\r\n";
    bytes += line;
    return {bytes_.size(), 0, std::move(bytes), true};
  }
  const auto it = found->Keys.find(Fold(key));
  if (it != found->Keys.end()) {
    // Only the value bytes are replaced, up to but not including the line break; AddsLines is
    // false, so the accessor rewrites the file.
    const std::size_t begin = it->second + 1;
    return {begin, LineEnd(begin) - begin, std::string(value), false};
  }
  // InsertAt follows the section's last key line, or its heading when it has no key. Anywhere but
  // the end it stands after a line break, so only there may a break be needed in front.
  if (found->InsertAt == bytes_.size() && lastLineOpen) line.insert(0, "\r\n");
  return {found->InsertAt, 0, std::move(line), true};
}

// "k=a\r\n" with At 2, Count 1 and Bytes "bc" gives "k=bc\r\n".
std::string IniText::Edited(const TextEdit& edit) const {
  std::string bytes;
  bytes.reserve(bytes_.size() - edit.Count + edit.Bytes.size());
  bytes.append(bytes_, 0, edit.At);
  bytes += edit.Bytes;
  bytes.append(bytes_, edit.At + edit.Count, std::string::npos);
  return bytes;
}

void IniText::Append(const TextEdit& edit) {
  std::size_t from = bytes_.size();
  bytes_ += edit.Bytes;
  // A leading CR LF finishes the old last line, which was indexed already; indexing starts two
  // bytes on, at the first new line.
  if (edit.Bytes.compare(0, 2, "\r\n") == 0) {
    // The break that ends the old last line: a new key of its section goes after it.
    if (current_ != kNone && sections_[current_].InsertAt == from) {
      sections_[current_].InsertAt = from + 2;
    }
    from += 2;
  }
  IndexFrom(from);
}

void IniText::IndexFrom(std::size_t pos) {
  const std::size_t size = bytes_.size();
  while (pos < size) {
    const std::size_t end = LineEnd(pos);
    // next is where the following line starts; for a last line without a break it equals the size.
    std::size_t next = end;
    if (next < size) {
      next += (bytes_[next] == '\r' && next + 1 < size && bytes_[next + 1] == '\n') ? 2 : 1;
    }
    IndexLine(pos, end, next);
    pos = next;
  }
}

// begin and end bound the line without its break; next becomes the section's InsertAt when the
// line is a key.
void IniText::IndexLine(std::size_t begin, std::size_t end, std::size_t next) {
  while (begin < end && IsBlank(bytes_[begin])) ++begin;
  if (begin == end || bytes_[begin] == ';') return;
  const std::string_view line(bytes_.data() + begin, end - begin);

  if (line.front() == '[') {
    const std::size_t close = line.rfind(']');
    if (close == std::string_view::npos) return;  // not a section
    std::string name = NormalName(line.substr(1, close - 1));
    // sections_ keeps file order for SectionNames; sectionIndex_ maps each folded name to its
    // position there.
    const auto [it, isNew] = sectionIndex_.try_emplace(Fold(name), sections_.size());
    if (isNew) {
      // InsertAt starts right after the heading, so new keys of a keyless section go directly
      // beneath it.
      sections_.push_back({std::move(name), next, {}});
      sections_.back().HeadingAt = begin;
      current_ = it->second;
    } else {
      current_ = kNone;  // a later section of a known name is ignored
    }
    return;
  }

  const std::size_t equals = line.find('=');
  // Keys before any section, and keys in an ignored repeat, are not indexed.
  if (equals == std::string_view::npos || current_ == kNone) return;
  SectionIndex& section = sections_[current_];
  // try_emplace keeps the first key of a name, but InsertAt moves past every key line. In
  // "[s]\r\nk=1\r\nK=2\r\n" a read of k finds "1", and a new key goes after "K=2". Comment lines
  // after the last key do not move InsertAt.
  section.Keys.try_emplace(FoldedName(line.substr(0, equals)), begin + equals);
  section.InsertAt = next;
}

std::size_t IniText::LineEnd(std::size_t pos) const {
  // A NUL does not end a line; only CR or LF does.
  const std::size_t end = bytes_.find_first_of("\r\n", pos);
  return end == std::string::npos ? bytes_.size() : end;
}

const IniText::SectionIndex* IniText::FindSection(const std::string& section) const {
  const auto it = sectionIndex_.find(Fold(section));
  // The pointer is into sections_ and lasts until that vector grows.
  return it == sectionIndex_.end() ? nullptr : &sections_[it->second];
}

}  // namespace ini
