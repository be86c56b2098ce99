/*
 * Runs three checks on arbitrary bytes, each answering false when the program misbehaves. The INI
 * check parses the bytes, reads a fixed set of keys, plans and applies a write of the first key,
 * then parses the edited text again and compares every key. The NetSales check writes the bytes to
 * a per-process scratch file, loads the entries as Open does, saves them through a whole-file save
 * and loads the result again, then checks each finding about values Open cannot keep. The decode
 * check decodes the bytes, encodes the text again in the detected encoding and requires the same
 * bytes back.
 */
#include "fuzz_targets.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>

#include "core/cp1252.h"
#include "core/file_text.h"
#include "core/ini_file.h"
#include "core/ini_text.h"
#include "core/net_sales.h"
#include "core/unkept_values.h"
#include "core/whole_file_save.h"

namespace {
// The first pair is the key the INI check overwrites; every other pair must read the same before
// and after that write.
const char* const kKeys[][2] = {{"ZIQ upload", "Filename"},  {"ZIQ upload", "Description"},
                                {"ZIQ upload", "Version"},   {"ZIQ Support", "ZIQ Support"},
                                {"Uploader", "Author name"}, {"NetSales_1", "ID"},
                                {"NetSales_1", "Info"},      {"NetSales_2", "ID"}};

// An absent key reads as "<missing>", so a key absent before the write must still be absent after
// it. A value passes only with at most 255 characters and no CR, LF or NUL; the explicit length 3
// keeps the NUL in the set, which the literal alone would end at.
bool ReadsWell(const ini::IniText& text, const char* section, const char* key, std::string& value) {
  const bool found = text.Find(ini::NormalName(section), ini::NormalName(key), value);
  if (!found) value = "<missing>";
  return value.size() <= 255 && value.find_first_of(std::string("\r\n\0", 3)) == std::string::npos;
}

// A scratch file of this process.
std::string ScratchPath(const char* name) {
  // An empty TMPDIR counts as unset and falls back to /tmp; the process id in the name keeps
  // fuzzer processes running side by side off each other's files.
  const char* tmp = std::getenv("TMPDIR");
  return std::string(tmp && *tmp ? tmp : "/tmp") + "/ziq_fuzz_" + std::to_string(getpid()) + "_" +
         name;
}

// The entries as Open reads them, each with the other lines of its section.
std::vector<NetSaleEntry> Load(const std::string& path) {
  TNetSales list;
  TIniFile ini(path);
  list.LoadFromIniFile(ini);
  std::vector<NetSaleEntry> entries;
  for (int i = 0; i < list.Count(); ++i)
    entries.push_back({list.Items(i)->ID(), list.Items(i)->GetInfoText(), list.Items(i)->Kept});
  return entries;
}

bool SameEntries(const std::vector<NetSaleEntry>& a, const std::vector<NetSaleEntry>& b) {
  // The four-iterator form also compares lengths, so a save that drops or adds an entry fails.
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const auto& x, const auto& y) {
    return x.ID == y.ID && x.Info == y.Info && x.Kept == y.Kept;
  });
}
}  // namespace

bool CheckIniRead(const uint8_t* data, std::size_t size) {
  ini::IniText text;
  text.Assign(std::string(reinterpret_cast<const char*>(data), size));
  std::string before[std::size(kKeys)];
  for (std::size_t k = 0; k < std::size(kKeys); ++k)
    if (!ReadsWell(text, kKeys[k][0], kKeys[k][1], before[k])) return false;

  // Setting the first key leaves every other key as it was and reads back whole.
  const std::string value = " written = value ";
  // The value, with its outer spaces and an '=', must read back exactly as written; the edited
  // text is parsed afresh so the check sees what a later reader of the file would see.
  const ini::TextEdit edit =
      text.PlanWrite(ini::NormalName(kKeys[0][0]), ini::NormalName(kKeys[0][1]), value);
  ini::IniText after;
  after.Assign(text.Edited(edit));
  for (std::size_t k = 0; k < std::size(kKeys); ++k) {
    std::string now;
    if (!ReadsWell(after, kKeys[k][0], kKeys[k][1], now)) return false;
    if (now != (k == 0 ? value : before[k])) return false;
  }
  return true;
}

bool CheckNetSalesLoad(const uint8_t* data, std::size_t size) {
  const std::string input = ScratchPath("in.inf"), output = ScratchPath("out.inf");
  // The bytes go to disk unchanged so Load reads them through the same file path as Open.
  std::ofstream(input, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), std::streamsize(size));
  const std::vector<NetSaleEntry> first = Load(input);
  {
    TNetSales list;
    // The save starts from the first load's entries, not the raw bytes, so the comparison tests
    // that saving and loading again is stable; the block ends the list and the save before the
    // output is read.
    list.LoadEntries(first);
    WholeFileSave save(output);
    list.SaveToIniFile(save.Ini());
    save.Commit();
  }
  bool same = SameEntries(Load(output), first);
  // What Open cannot keep of the file is named, each in a sentence, whatever it holds.
  TIniFile in(input);
  // Each finding must name its key and give a sentence of at least two characters ending in a full
  // stop.
  for (const UploadFinding& finding : FindUnkeptValues(in, ReadUploadInfo(in)))
    same = same && !finding.Key.empty() && finding.Sentence.size() > 1 &&
           finding.Sentence.back() == '.';
  std::remove(input.c_str());
  std::remove(output.c_str());
  return same;
}

namespace {
// The text, Windows-1252, written again in the encoding the file was in.
std::string Encoded(const std::string& text, FileEncoding encoding) {
  // Windows-1252 text is the file's own bytes, so it comes back unchanged.
  if (encoding == FileEncoding::Windows1252) return text;
  const bool utf16 = encoding == FileEncoding::Utf16LE || encoding == FileEncoding::Utf16BE;
  if (!utf16) {
    return (encoding == FileEncoding::Utf8WithMark ? "\xEF\xBB\xBF" : "") + cp1252::ToUtf8(text);
  }
  const bool bigEndian = encoding == FileEncoding::Utf16BE;
  // The byte order mark comes first: FE FF for big-endian, FF FE for little-endian.
  std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
  for (const char c : text) {
    // Each byte becomes one 16-bit unit; for example 'A' (0x41) gives 41 00 little-endian and 00
    // 41 big-endian.
    const char32_t ch = cp1252::Decode(static_cast<unsigned char>(c));  // all below U+FFFF
    const char high = static_cast<char>(ch >> 8), low = static_cast<char>(ch & 0xFF);
    bytes += bigEndian ? high : low;
    bytes += bigEndian ? low : high;
  }
  return bytes;
}
}  // namespace

bool CheckFileTextDecode(const uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const FileText text = DecodeFileText(bytes);
  // The result is ignored; the call only has to run on any decoded text.
  WhyNotUploadText(text);
  // A refused file must give no text and an encoding other than Windows-1252.
  if (!text.Error.empty()) return text.Text.empty() && text.Encoding != FileEncoding::Windows1252;
  return Encoded(text.Text, text.Encoding) == bytes;
}
