// Reading a file as Open does: whole, in the encodings other editors write, refusing
// what is no upload file and every read that fails, never taking it for an empty file.
#include "core/file_text.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cctype>
#include <filesystem>
#include <ostream>
#include <string>

#include "core/cp1252.h"
#include "core/ini_file.h"
#include "core/text_encoding.h"
#include "core/unkept_values.h"
#include "core/upload_info.h"
#include "core/whole_file_save.h"
#include "support/faulty_file_system.h"
#include "support/file_bytes.h"
#include "support/temp_folder.h"

namespace {

// Windows-1252 bytes 0x80 to 0xFF and their characters. The five bytes the code page
// leaves unassigned (0x81, 0x8D, 0x8F, 0x90, 0x9D) stand for the C1 control of the same
// number, so that every byte survives the way to Unicode and back.
constexpr char32_t kHighHalf[128] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98
    0x00A0, 0x00A1, 0x00A2, 0x00A3, 0x00A4, 0x00A5, 0x00A6, 0x00A7,  // A0
    0x00A8, 0x00A9, 0x00AA, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x00AF,  // A8
    0x00B0, 0x00B1, 0x00B2, 0x00B3, 0x00B4, 0x00B5, 0x00B6, 0x00B7,  // B0
    0x00B8, 0x00B9, 0x00BA, 0x00BB, 0x00BC, 0x00BD, 0x00BE, 0x00BF,  // B8
    0x00C0, 0x00C1, 0x00C2, 0x00C3, 0x00C4, 0x00C5, 0x00C6, 0x00C7,  // C0
    0x00C8, 0x00C9, 0x00CA, 0x00CB, 0x00CC, 0x00CD, 0x00CE, 0x00CF,  // C8
    0x00D0, 0x00D1, 0x00D2, 0x00D3, 0x00D4, 0x00D5, 0x00D6, 0x00D7,  // D0
    0x00D8, 0x00D9, 0x00DA, 0x00DB, 0x00DC, 0x00DD, 0x00DE, 0x00DF,  // D8
    0x00E0, 0x00E1, 0x00E2, 0x00E3, 0x00E4, 0x00E5, 0x00E6, 0x00E7,  // E0
    0x00E8, 0x00E9, 0x00EA, 0x00EB, 0x00EC, 0x00ED, 0x00EE, 0x00EF,  // E8
    0x00F0, 0x00F1, 0x00F2, 0x00F3, 0x00F4, 0x00F5, 0x00F6, 0x00F7,  // F0
    0x00F8, 0x00F9, 0x00FA, 0x00FB, 0x00FC, 0x00FD, 0x00FE, 0x00FF,  // F8
};

// Gives two bytes below U+0800 and three otherwise, so it fits only code points from U+0080 to
// U+FFFF, which is all that kHighHalf holds. For example, U+00E9 gives 0xC0|(0xE9>>6) = C3 and
// 0x80|(0xE9&0x3F) = A9, and U+20AC gives E2 82 AC, the bytes kUploadUtf8 spells out.
std::string Utf8Of(char32_t ch) {
  std::string out;
  if (ch < 0x800) {
    out += static_cast<char>(0xC0 | (ch >> 6));
  } else {
    out += static_cast<char>(0xE0 | (ch >> 12));
    out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
  }
  out += static_cast<char>(0x80 | (ch & 0x3F));
  return out;
}

// Gives one 16-bit unit below U+10000 and a surrogate pair above it. For example, U+1F600 less
// 0x10000 is 0xF600, which gives D800+0x3D = D83D and DC00+0x200 = DE00. No byte order mark is
// added here.
std::string Utf16Of(char32_t ch, bool bigEndian) {
  // Splits a unit into its high and low byte, and the char casts keep the low 8 bits of each.
  // bigEndian picks which of the two comes first.
  const auto unit = [&](unsigned u) {
    const char high = static_cast<char>(u >> 8), low = static_cast<char>(u & 0xFF);
    return bigEndian ? std::string{high, low} : std::string{low, high};
  };
  if (ch < 0x10000) return unit(ch);
  ch -= 0x10000;
  return unit(0xD800 + (ch >> 10)) + unit(0xDC00 + (ch & 0x3FF));
}

// A text of code points below U+0100 and a few above, as UTF-16 bytes.
std::string Utf16(std::u32string_view text, bool bigEndian) {
  // The string starts with a byte order mark in the chosen order, FE FF for big-endian and FF FE
  // for little-endian, so that the decoder can tell the two orders apart.
  std::string out = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
  for (char32_t ch : text) out += Utf16Of(ch, bigEndian);
  return out;
}

TEST(Windows1252Table, every_high_byte_maps_to_its_character_and_back) {
  for (int i = 0; i < 128; ++i) {
    const int byte = 0x80 + i;
    const char32_t ch = kHighHalf[i];
    // Streaming std::hex and then the byte makes a failure name the byte in hex.
    EXPECT_EQ(cp1252::Decode(static_cast<unsigned char>(byte)), ch) << std::hex << byte;
    EXPECT_EQ(cp1252::Encode(ch), byte) << std::hex << byte;
    // And through the text that other editors write.
    const encoding::Converted fromUtf8 = encoding::FromUtf8(Utf8Of(ch));
    EXPECT_EQ(fromUtf8.Text, std::string(1, static_cast<char>(byte))) << std::hex << byte;
    EXPECT_EQ(cp1252::ToUtf8(std::string(1, static_cast<char>(byte))), Utf8Of(ch));
    // Utf16Of gives no byte order mark, so the byte order is passed to FromUtf16 as its second
    // argument.
    const encoding::Converted fromUtf16 = encoding::FromUtf16(Utf16Of(ch, true), true);
    EXPECT_EQ(fromUtf16.Text, std::string(1, static_cast<char>(byte))) << std::hex << byte;
  }
}

// The literal is split after \xE9 because the following "e" is a hex digit and would otherwise
// join the escape. kUploadUtf8 is split after \xA9 for the same reason.
const char kUploadText[] =
    "[ZIQ upload]\r\nFilename=donn\xE9"
    "es.zip\r\nNote=\x80 5\r\n";
// The same text as the characters an editor holds.
const std::u32string kUploadChars =
    U"[ZIQ upload]\r\nFilename=donn\u00E9es.zip\r\nNote=\u20AC 5\r\n";
const char kUploadUtf8[] =
    "[ZIQ upload]\r\nFilename=donn\xC3\xA9"
    "es.zip\r\nNote=\xE2\x82\xAC 5\r\n";
// This is the refusal that WhyNotUploadText gives when the decoded text lacks the upload section.
// It is not a decoding error, so those cases keep an empty Error.
const char kNoUploadFile[] = "holds no [ZIQ upload] section: not an upload information file";

// Encoding is expected even for refused files, because detection comes before any conversion
// error.
struct FileCase {
  const char* what;
  std::string bytes;
  FileEncoding encoding;
  // An empty value here means the text is not compared.
  std::string text;   // what the read gives, when it reads
  std::string error;  // why it refuses the file, else empty
};

const FileCase kFiles[] = {
    {"Windows-1252", kUploadText, FileEncoding::Windows1252, kUploadText, ""},
    {"UTF-8 with a byte order mark", std::string("\xEF\xBB\xBF") + kUploadUtf8,
     FileEncoding::Utf8WithMark, kUploadText, ""},
    {"UTF-8 without a mark", kUploadUtf8, FileEncoding::Utf8, kUploadText, ""},
    {"UTF-16 little-endian", Utf16(kUploadChars, false), FileEncoding::Utf16LE, kUploadText, ""},
    {"UTF-16 big-endian", Utf16(kUploadChars, true), FileEncoding::Utf16BE, kUploadText, ""},
    {"Windows-1252 that is no valid UTF-8", "[ZIQ upload]\r\nNote=\xE9t\xE9 \xC3\r\n",
     FileEncoding::Windows1252, "[ZIQ upload]\r\nNote=\xE9t\xE9 \xC3\r\n", ""},
    {"UTF-8 with a character Windows-1252 lacks",
     "\xEF\xBB\xBF[ZIQ upload]\r\nFilename=a.zip\r\nDescription=\xE4\xB8\xAD\r\n",
     FileEncoding::Utf8WithMark, "",
     "line 3 holds the character U+4E2D, which Windows-1252 cannot hold"},
    {"UTF-8 without a mark, lines ended by LF and CR",
     "[ZIQ upload]\nNote=\xC3\xA9\rVersion=\xE2\x82\xAD\n", FileEncoding::Utf8, "",
     "line 3 holds the character U+20AD, which Windows-1252 cannot hold"},
    {"UTF-16 with a character beyond the basic plane",
     Utf16(U"[ZIQ upload]\r\n\r\nNote=\U0001F600\r\n", false), FileEncoding::Utf16LE, "",
     "line 3 holds the character U+1F600, which Windows-1252 cannot hold"},
    {"UTF-16 with a surrogate that has no pair", Utf16(U"[ZIQ upload]\r\n", true) + "\xDC\x00",
     FileEncoding::Utf16BE, "", "line 2 is not valid UTF-16"},
    {"UTF-16 that ends in half a character", Utf16(U"[ZIQ upload]", false) + "A",
     FileEncoding::Utf16LE, "", "line 1 is not valid UTF-16"},
    {"UTF-8 with a mark and a byte that is no UTF-8", "\xEF\xBB\xBF[ZIQ upload]\r\nNote=\xE9\r\n",
     FileEncoding::Utf8WithMark, "", "line 2 is not valid UTF-8"},
    {"an empty file", "", FileEncoding::Windows1252, "", kNoUploadFile},
    {"a binary file", std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR\xFF\x00", 18),
     FileEncoding::Windows1252, "", kNoUploadFile},
    {"a file without [ZIQ upload]", "[Uploader]\r\nAuthor name=A. Sample\r\n",
     FileEncoding::Windows1252, "", kNoUploadFile},
    {"a Windows setup file",
     "[Version]\r\nSignature=\"$Windows NT$\"\r\n\r\n[DefaultInstall]\r\nCopyFiles=Files\r\n",
     FileEncoding::Windows1252, "", kNoUploadFile},
    {"a section line without its closing bracket", "[ZIQ upload\r\nFilename=a.zip\r\n",
     FileEncoding::Windows1252, "", kNoUploadFile},
    {"[ZIQ upload] in other letter case, with blanks", "; made by hand\r\n[ ziq UPLOAD ]\r\n",
     FileEncoding::Windows1252, "; made by hand\r\n[ ziq UPLOAD ]\r\n", ""},
};

// Google Test prints a parameter with this in failure output and test listings, so a case shows as
// its description rather than as a byte dump.
void PrintTo(const FileCase& c, std::ostream* out) {
  *out << c.what;
}

class FileTextReading : public ::testing::TestWithParam<FileCase> {};

TEST_P(FileTextReading, reads_converts_or_refuses_the_file) {
  const FileCase& c = GetParam();
  TempFolder folder;
  const std::string path = folder.File("upload.inf");
  WriteBytes(path, c.bytes);
  // Reading from disk and decoding the same bytes in memory must give one result, so the file read
  // adds nothing but the bytes.
  for (const FileText& text : {ReadFileText(path), DecodeFileText(c.bytes)}) {
    EXPECT_EQ(text.Encoding, c.encoding);
    EXPECT_EQ(WhyNotUploadText(text), c.error);
    // Cases that are not upload files still decode: Error stays empty, and only WhyNotUploadText
    // refuses them.
    if (c.error.empty() || c.error == kNoUploadFile) {
      EXPECT_EQ(text.Error, "");
      // The empty, binary and other non-upload cases leave text empty, so their decoded text goes
      // unchecked.
      if (!c.text.empty()) {
        EXPECT_EQ(text.Text, c.text);
      }
    } else {
      EXPECT_EQ(text.Error, c.error);
      // A conversion error gives back no partial text, so nothing half-converted can reach the
      // fields.
      EXPECT_EQ(text.Text, "") << "a refused file gives no text";
    }
  }
}

// Google Test needs parameter names made of letters, digits and underscores that differ from one
// another. The generator maps every other character to '_', so "UTF-8 without a mark" becomes
// UTF_8_without_a_mark, and the present descriptions stay distinct.
INSTANTIATE_TEST_SUITE_P(Files, FileTextReading, ::testing::ValuesIn(kFiles),
                         [](const ::testing::TestParamInfo<FileCase>& info) {
                           std::string name;
                           for (const char* c = info.param.what; *c; ++c)
                             name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                           return name;
                         });

// What Open reads of a converted file, Save writes in Windows-1252.
TEST(FileTextSaved, a_converted_file_is_saved_in_windows_1252) {
  TempFolder folder;
  const std::string path = folder.File("upload.inf");
  // The file on disk is UTF-8 with a mark, so the accessor below is given the converted text
  // together with the path.
  WriteBytes(path, std::string("\xEF\xBB\xBF") + kUploadUtf8);
  const FileText text = ReadFileText(path);
  ASSERT_EQ(WhyNotUploadText(text), "");
  TIniFile ini(path, text.Text);
  const UploadInfo info = ReadUploadInfo(ini);
  // The é must arrive as the single byte E9, not as the two UTF-8 bytes.
  EXPECT_EQ(info.FileName,
            "donn\xE9"
            "es.zip");
  // The euro sign must arrive as the Windows-1252 byte 80.
  EXPECT_EQ(info.Note, "\x80 5");
  {
    // The block ends the save object before the file is read back at the next step.
    WholeFileSave save(path);
    WriteUploadInfo(save.Ini(), info);
    save.Commit();
  }
  const std::string saved = ReadBytes(path);
  // rfind with a start position of 0 can only match at 0, so this checks that saved begins with
  // the header and the converted file name.
  EXPECT_EQ(saved.rfind("[ZIQ upload]\r\nFilename=donn\xE9"
                        "es.zip\r\n",
                        0),
            0u)
      << saved;
  EXPECT_NE(saved.find("\r\nNote=\x80 5\r\n"), std::string::npos) << saved;
}

// A read that fails is a refusal with the system's reason, never a shorter or empty text.
TEST(FileTextFailures, a_read_that_fails_gives_the_reason_and_no_text) {
  TempFolder folder;
  const std::string path = folder.File("upload.inf");
  // The file holds a 19-byte header and 1000 'x's, 1019 bytes in all, so it takes many reads at
  // either read size below.
  WriteBytes(path, std::string(1000, 'x').insert(0, "[ZIQ upload]\r\nNote="));
  {
    FaultyFileSystem files;  // part way: after 64 bytes have come
    // Each read gives at most 64 bytes, and the second read fails, after the first 64 bytes have
    // already come.
    files.readSize = 64;
    files.failingRead = 2;
    const FileText text = ReadFileText(path, files);
    // The first 64 bytes are thrown away, not returned as a shorter text.
    EXPECT_EQ(text.Error, "Input/output error");
    EXPECT_EQ(text.Text, "");
    // WhyNotUploadText passes the read error on as its reason.
    EXPECT_EQ(WhyNotUploadText(text), "Input/output error");
  }
  {
    FaultyFileSystem files;  // in small pieces, every one of them read
    // At 7 bytes a read, 1019 bytes take 146 reads, the last giving 4 bytes, and every piece must
    // be joined in order.
    files.readSize = 7;
    EXPECT_EQ(ReadFileText(path, files).Text, ReadBytes(path));
  }
  {
    FaultyFileSystem files;
    // Makes the first open fail, which the read reports as "Permission denied".
    files.failingReadOpen = 1;
    EXPECT_EQ(ReadFileText(path, files).Error, "Permission denied");
  }
  EXPECT_EQ(ReadFileText(folder.File("missing.inf")).Error, "No such file or directory");
  EXPECT_EQ(ReadFileText(folder.Path().string()).Error, "Is a directory");
  const std::string pipe = folder.File("pipe.inf");
  // Opening a FIFO for reading normally blocks until a writer opens it. So the refusal must come
  // before that open, or the test would hang.
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  EXPECT_EQ(ReadFileText(pipe).Error, "Not a regular file") << "and no wait for a writer";
}

struct EncodingCase {
  FileEncoding encoding;
  // This is the sentence the window shows for the opened file.
  const char* note;  // the window's, after Open converted the file
  const char* noteRule;
  // The check's sentence is compared only by its start.
  const char* warningStart;  // the check's
};

TEST(FileTextFindings, a_converted_file_gives_a_note_and_the_check_a_warning) {
  const EncodingCase cases[] = {
      {FileEncoding::Utf8WithMark,
       "The file was UTF-8; Save writes Windows-1252, the code page the archive reads.",
       "converted-from-utf-8", "The file is UTF-8 and begins with a byte order mark"},
      {FileEncoding::Utf8,
       "The file was UTF-8; Save writes Windows-1252, the code page the archive reads.",
       "converted-from-utf-8", "The file is UTF-8, but the archive reads Windows-1252"},
      {FileEncoding::Utf16LE,
       "The file was UTF-16; Save writes Windows-1252, the code page the archive reads.",
       "converted-from-utf-16", "The file is UTF-16"},
      {FileEncoding::Utf16BE,
       "The file was UTF-16; Save writes Windows-1252, the code page the archive reads.",
       "converted-from-utf-16", "The file is UTF-16"},
  };
  for (const EncodingCase& c : cases) {
    FileText text;
    text.Encoding = c.encoding;
    // With false, EncodingFindings gives the window's note; with true, it gives the check's
    // warning. Each converted encoding gives exactly one finding either way.
    const auto notes = EncodingFindings(text, false);
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes[0].Sentence, c.note);
    EXPECT_EQ(notes[0].Severity, FindingSeverity::Note);
    EXPECT_EQ(notes[0].Rule, c.noteRule);
    EXPECT_EQ(notes[0].Page, kFileFindingPage);
    const auto warnings = EncodingFindings(text, true);
    ASSERT_EQ(warnings.size(), 1u);
    // This is a prefix test like the one in the save test, since warnings may go on past the given
    // start.
    EXPECT_EQ(warnings[0].Sentence.rfind(c.warningStart, 0), 0u) << warnings[0].Sentence;
    EXPECT_EQ(warnings[0].Severity, FindingSeverity::Warning);
    EXPECT_EQ(warnings[0].Rule, "not-windows-1252");
  }
  // A default-constructed FileText gives no finding in either mode.
  EXPECT_TRUE(EncodingFindings(FileText(), false).empty());
  EXPECT_TRUE(EncodingFindings(FileText(), true).empty());
}

// The note speaks of the file, not of a field: it holds whatever the fields become,
// until the next Open.
TEST(FileTextFindings, the_note_holds_while_the_fields_change) {
  FileText text;
  text.Encoding = FileEncoding::Utf8;
  const auto notes = EncodingFindings(text, false);
  UploadInfo opened;
  opened.FileName =
      "donn\xE9"
      "es.zip";
  UploadInfo now = opened;
  now.FileName = "other.zip";
  // Changing FileName after Open must not drop the note, because the note is tied to the file as
  // opened.
  EXPECT_EQ(StillApplying(notes, opened, now).size(), 1u);
}

}  // namespace
