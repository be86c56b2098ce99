#include "core/upload_check.h"

#include <cstring>
#include <unordered_map>

#include "core/letters_az.h"

namespace {

bool Blank(const std::string& text) {
  return text.find_first_not_of(" \t") == std::string::npos;
}

bool Lower(char c) {
  return c >= 'a' && c <= 'z';
}
bool Upper(char c) {
  return c >= 'A' && c <= 'Z';
}
bool Digit(char c) {
  return c >= '0' && c <= '9';
}

// A control character or a blank: never part of a name or an address.
bool Space(char c) {
  return static_cast<unsigned char>(c) <= ' ' || c == '\x7f';
}

bool HasSpace(const std::string& text) {
  for (char c : text)
    if (Space(c)) return true;
  return false;
}

bool HasUpper(const std::string& text) {
  for (char c : text)
    if (Upper(c)) return true;
  return false;
}

// A character that a DOS 8+3 name may hold, in either letter case.
bool ShortNameChar(char c) {
  return Lower(c) || Upper(c) || Digit(c) ||
         (c != '\0' && std::strchr("_-!#$%&'()@^{}~", c) != nullptr);
}

bool ShortNamePart(const std::string& part, std::size_t longest) {
  if (part.empty() || part.size() > longest) return false;
  for (char c : part)
    if (!ShortNameChar(c)) return false;
  return true;
}

// A name of at most eight characters, a dot and an extension of at most three.
bool EightPlusThree(const std::string& name) {
  const std::size_t dot = name.find('.');
  if (dot == std::string::npos) return false;
  return ShortNamePart(name.substr(0, dot), 8) && ShortNamePart(name.substr(dot + 1), 3);
}

bool StartsWithAZ(const std::string& text, const std::string& prefix) {
  return text.size() >= prefix.size() && SameLettersAZ(text.substr(0, prefix.size()), prefix);
}

bool BlankChar(char c) {
  return c == ' ' || c == '\t';
}

// The value without the blanks around it, as Windows' INI reader gives it.
std::string TrimBlanks(const std::string& text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// A scheme in front ("http:", "mailto:"), as opposed to a host with a port number
// ("host:8080/") or no colon at all.
bool HasScheme(const std::string& url) {
  if (url.empty() || !(Lower(url[0]) || Upper(url[0]))) return false;
  for (std::size_t i = 1; i < url.size(); ++i) {
    const char c = url[i];
    if (c == ':') return i + 1 == url.size() || !Digit(url[i + 1]);
    if (!(Lower(c) || Upper(c) || Digit(c) || c == '+' || c == '-' || c == '.')) return false;
  }
  return false;
}

// "host/folder/" as page 2 asks for it, or an http, https or ftp address; either way
// with a host in front of the folders.
bool DirectoryAddress(const std::string& url) {
  std::string rest = url;
  if (HasScheme(url)) {
    rest.clear();
    for (const char* scheme : {"http://", "https://", "ftp://"})
      if (StartsWithAZ(url, scheme)) rest = url.substr(std::strlen(scheme));
  }
  return !rest.empty() && rest[0] != '/';
}

// One part of a path: no blank, no separator, none of the characters that a file
// name cannot hold.
bool PathPart(const std::string& part) {
  if (part.empty() || HasSpace(part)) return false;
  return part.find_first_of("/\\:*?\"<>|") == std::string::npos;
}

bool EMailAddress(const std::string& address) {
  if (HasSpace(address)) return false;
  const std::size_t at = address.find('@');
  if (at == std::string::npos || at == 0 || address.find('@', at + 1) != std::string::npos)
    return false;
  const std::string domain = address.substr(at + 1);
  const std::size_t dot = domain.find('.');
  return dot != std::string::npos && dot > 0 && domain.back() != '.' &&
         domain.find("..") == std::string::npos;
}

// Windows' INI reader (GetPrivateProfileString), which the archive reads the file
// with, drops the blanks around a value and then one pair of quotation marks around
// it: such a value is read as another one. Empty when the value is read as written.
std::string ReadAsAnother(const std::string& value, const std::string& subject) {
  if (Blank(value)) return {};
  const std::string readAs =
      " Windows drops when it reads the file, so the archive may read another value: ";
  if (BlankChar(value.front()) || BlankChar(value.back()))
    return subject + " begins or ends with a blank, which" + readAs + "remove the blank.";
  if (value.size() >= 2 && value.front() == value.back() &&
      (value.front() == '"' || value.front() == '\''))
    return subject + " stands wholly in quotation marks, which" + readAs +
           "remove them, or write text outside them.";
  return {};
}

class Findings {
 public:
  void Add(UploadField field, const char* rule, const std::string& sentence,
           FindingSeverity severity = FindingSeverity::Problem) {
    const UploadKeyRow& key = UploadKey(field);
    list_.push_back({field, key.Page, key.Key, sentence, -1, severity, rule});
  }
  void AddEntry(UploadField field, std::size_t entry, const char* rule, const std::string& sentence,
                FindingSeverity severity = FindingSeverity::Problem) {
    const UploadKeyRow& key = UploadKey(field);
    const int number = static_cast<int>(entry) + 1;
    list_.push_back({field, key.Page, NetSaleSection(number) + " " + key.Key,
                     "Entry " + std::to_string(number) + " " + sentence, static_cast<int>(entry),
                     severity, rule});
  }
  // A required value left empty.
  void Required(UploadField field, const std::string& value, const char* rule,
                const std::string& sentence) {
    if (Blank(value)) Add(field, rule, sentence);
  }
  // A choice left without an item: empty, or, in a file edited by hand, a value that
  // is none of the items, for which the wizard shows none either.
  void RequiredChoice(UploadField field, const std::string& value, const char* rule,
                      const std::string& sentence) {
    if (FindChoiceItem(field, value) < 0) Add(field, rule, sentence);
  }
  // A written value that the archive's reader takes for another one.
  void ReadBack(UploadField field, const std::string& value) {
    const std::string sentence = ReadAsAnother(value, "The value");
    if (!sentence.empty()) Add(field, kReadAsAnother, sentence, FindingSeverity::Warning);
  }
  void ReadBackEntry(UploadField field, std::size_t entry, const std::string& value,
                     const char* subject) {
    const std::string sentence = ReadAsAnother(value, subject);
    if (!sentence.empty())
      AddEntry(field, entry, kReadAsAnother, sentence, FindingSeverity::Warning);
  }
  // A file name on the site: 8+3 in small letters, as the archive names its files.
  void ShortName(UploadField field, const std::string& name, const std::string& what) {
    if (!EightPlusThree(name))
      Add(field, "name-not-8.3",
          what +
              " is not an 8+3 name: use up to eight characters, a dot and up to three "
              "more, as in mygrid.zip.");
    if (HasUpper(name))
      Add(field, "name-capital-letters",
          what + " has capital letters: ZIQ names its files in small letters only.");
  }
  std::vector<UploadFinding> Take() { return std::move(list_); }

 private:
  static constexpr const char* kReadAsAnother = "read-as-another-value";
  std::vector<UploadFinding> list_;
};

void CheckUploader(const UploaderInfo& uploader, Findings& found) {
  found.Required(UploadField::AuthorName, uploader.AuthorName, "author-name-empty",
                 "The author's name is empty: type your name on the uploader page.");
  found.ReadBack(UploadField::AuthorName, uploader.AuthorName);
  const std::string mail = TrimBlanks(uploader.AuthorEMail);
  if (!mail.empty() && !EMailAddress(mail))
    found.Add(UploadField::AuthorEMail, "e-mail-not-an-address",
              "This is not an e-mail address: type it as name@host.domain, or leave it empty.");
  found.ReadBack(UploadField::AuthorEMail, uploader.AuthorEMail);
  found.ReadBack(UploadField::AuthorURL, uploader.AuthorURL);
  // Written only while its field is shown.
  if (uploader.PrevNameShown) found.ReadBack(UploadField::AuthorPrevName, uploader.AuthorPrevName);
}

// The rules for a value look at it without the blanks around it, which the rule of
// blanks names once.
void CheckFile(const UploadInfo& info, Findings& found) {
  const std::string name = TrimBlanks(info.FileName);
  if (name.empty())
    found.Add(UploadField::FileName, "file-name-empty",
              "The file name is empty: type the name of the archive you upload.");
  else
    found.ShortName(UploadField::FileName, name, "The file name");
  found.ReadBack(UploadField::FileName, info.FileName);

  const std::string url = TrimBlanks(info.FileURL);
  if (info.StoreOnlyLink) {
    if (url.empty())
      found.Add(UploadField::FileURL, "file-url-empty",
                "Only a link is to be stored, but the file directory URL is empty: type it, or "
                "keep a copy on ZIQ.");
    else if (HasSpace(url))
      found.Add(UploadField::FileURL, "file-url-blank",
                "The file directory URL holds a blank, which no address may: remove it, or "
                "write it as %20.");
    else if (!DirectoryAddress(url))
      found.Add(UploadField::FileURL, "file-url-not-a-directory",
                "The file directory URL is not a host and folder, nor an http, https or ftp "
                "address: type it as host/folder/, with http:// or ftp:// in front if you like.");
    else if (url.back() != '/')
      found.Add(UploadField::FileURL, "file-url-no-final-slash",
                "The file directory URL does not end in \"/\": add one, so that it and the file "
                "name give the file's address.");
  }
  found.ReadBack(UploadField::FileURL, info.FileURL);

  const std::string replaced = TrimBlanks(info.Replacements);
  if (!replaced.empty())
    found.ShortName(UploadField::Replacements, replaced, "The name of the replaced file");
  found.ReadBack(UploadField::Replacements, info.Replacements);
}

void CheckFileInfo(const UploadInfo& info, Findings& found) {
  found.Required(UploadField::Version, info.Version, "version-empty",
                 "The version is empty: type the version of the uploaded file.");
  found.ReadBack(UploadField::Version, info.Version);
  // A choice is written as its item's text, and no item begins or ends with a blank.
  found.RequiredChoice(UploadField::FileStatus, info.FileStatus, "file-status-none",
                       "No file status is chosen: pick Freeware, Shareware or Document.");
  found.RequiredChoice(UploadField::FullSource, info.FullSource, "full-source-none",
                       "It is not said whether the full source is included: pick one of the two.");
  found.RequiredChoice(UploadField::Category, info.Category, "category-none",
                       "No category is chosen: pick the one that fits the upload best.");
  found.Required(UploadField::Description, info.Description, "description-empty",
                 "The description is empty: say in a few words what the upload does.");
  found.ReadBack(UploadField::Description, info.Description);
  found.ReadBack(UploadField::Note, info.Note);
}

void CheckOtherFiles(const UploadInfo& info, Findings& found) {
  // The rows of the other uploads' section.
  const std::string_view section = UploadKey(UploadField::OtherDelphi10).Section;
  for (const UploadKeyRow& row : kUploadKeys) {
    if (row.Section != section) continue;
    const UploadField field = row.Field;
    const std::string& written = info.*row.Member.Text;
    const std::string value = TrimBlanks(written);
    if (!value.empty()) {
      // The name, behind at most one folder and "/".
      const std::size_t slash = value.find('/');
      const std::string name = slash == std::string::npos ? value : value.substr(slash + 1);
      if ((slash != std::string::npos && !PathPart(value.substr(0, slash))) ||
          name.find_first_of("/\\") != std::string::npos)
        found.Add(field, "other-file-not-a-name",
                  "This is not a file name: give the other upload's file name, behind one folder "
                  "and \"/\" if need be, as in d30free/mygrid3.zip.");
      else if (SameLettersAZ(value, TrimBlanks(info.FileName)))
        found.Add(field, "other-file-is-this-file",
                  "This names the file being uploaded: give the file made for this other "
                  "target.");
      else
        found.ShortName(field, name, "The file name");
    }
    found.ReadBack(field, written);
  }
}

void CheckNetSales(const std::vector<NetSaleEntry>& entries, Findings& found) {
  // The first entry with each ID; the list may be long, and the check runs each time
  // the last page shows.
  std::unordered_map<std::string, std::size_t> first;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const std::string& id = entries[i].ID;
    if (Blank(id)) {
      found.AddEntry(UploadField::NetSaleID, i, "netsales-id-empty",
                     "has no product ID: type the store's ID of the product, or delete the "
                     "entry.");
    } else if (EndsNetSalesList(id)) {
      found.AddEntry(UploadField::NetSaleID, i, "netsales-id-ends-list",
                     "has an ID that reads back as \"Nothing more\", which ends the list when "
                     "the file is read: give it the store's ID.");
    } else if (const auto [earlier, isNew] = first.emplace(id, i); !isNew) {
      found.AddEntry(UploadField::NetSaleID, i, "netsales-id-duplicate",
                     "has the same product ID as entry " + std::to_string(earlier->second + 1) +
                         ": give each product its own, or delete the one too many.");
    }
    // An ID that reads back as the list's end is named as such, once.
    if (!EndsNetSalesList(id)) found.ReadBackEntry(UploadField::NetSaleID, i, id, "has an ID that");
    found.ReadBackEntry(UploadField::NetSaleInfo, i, entries[i].Info, "has a description that");
  }
}

}  // namespace

const char* SeverityWord(FindingSeverity severity) {
  switch (severity) {
    case FindingSeverity::Problem:
      return "error";
    case FindingSeverity::Warning:
      return "warning";
    case FindingSeverity::Note:
      return "note";
  }
  return "error";
}

std::vector<UploadFinding> CheckUpload(const UploadInfo& info) {
  Findings found;
  CheckUploader(info.Uploader, found);
  CheckFile(info, found);
  CheckFileInfo(info, found);
  CheckOtherFiles(info, found);
  CheckNetSales(info.NetSales, found);
  return found.Take();
}
