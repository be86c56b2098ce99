#include "core/upload_check.h"

#include <cstring>
#include <unordered_map>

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

std::string Extension(const std::string& name) {
  const std::size_t dot = name.rfind('.');
  return dot == std::string::npos ? std::string() : name.substr(dot + 1);
}

bool StartsWithAZ(const std::string& text, const std::string& prefix) {
  return text.size() >= prefix.size() && SameLettersAZ(text.substr(0, prefix.size()), prefix);
}

// An http, https or ftp address with a host.
bool WebAddress(const std::string& url) {
  if (HasSpace(url)) return false;
  for (const char* scheme : {"http://", "https://", "ftp://"}) {
    if (!StartsWithAZ(url, scheme)) continue;
    const std::string rest = url.substr(std::strlen(scheme));
    return !rest.empty() && rest[0] != '/';
  }
  return false;
}

// One part of a path: no blank, no separator, none of the characters that a file
// name cannot hold.
bool PathPart(const std::string& part) {
  if (part.empty() || HasSpace(part)) return false;
  return part.find_first_of("/\\:*?\"<>|") == std::string::npos;
}

// A file name with an extension, optionally behind one folder and "/".
bool OtherFileName(const std::string& value) {
  const std::size_t slash = value.find('/');
  const std::string name = slash == std::string::npos ? value : value.substr(slash + 1);
  if (slash != std::string::npos && !PathPart(value.substr(0, slash))) return false;
  if (!PathPart(name)) return false;
  const std::size_t dot = name.rfind('.');
  return dot != std::string::npos && dot > 0 && dot + 1 < name.size();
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

class Findings {
 public:
  void Add(TUploadField field, const std::string& sentence) {
    const TUploadKey& key = UploadKey(field);
    list_.push_back({key.Page, key.Control, key.Key, sentence});
  }
  void AddEntry(TUploadField field, std::size_t entry, const std::string& sentence) {
    const TUploadKey& key = UploadKey(field);
    const int number = static_cast<int>(entry) + 1;
    list_.push_back({key.Page, key.Control, NetSaleSection(number) + " " + key.Key,
                     "Entry " + std::to_string(number) + " " + sentence, static_cast<int>(entry)});
  }
  // A required value left empty.
  void Required(TUploadField field, const std::string& value, const std::string& sentence) {
    if (Blank(value)) Add(field, sentence);
  }
  // A choice the drop-down list does not offer, as a file edited by hand may hold: the
  // window shows no item for it. Empty is a value of its own.
  bool UnknownChoice(TUploadField field, const std::string& value) {
    if (value.empty() || FindChoiceItem(field, value) >= 0) return false;
    Add(field, "The value is not one of the list's items, so the wizard shows none: pick one.");
    return true;
  }
  std::vector<UploadFinding> Take() { return std::move(list_); }

 private:
  std::vector<UploadFinding> list_;
};

void CheckUploader(const UploaderInfo& uploader, Findings& found) {
  found.Required(TUploadField::AuthorName, uploader.AuthorName,
                 "The author's name is empty: type your name on the uploader page.");
  if (!Blank(uploader.AuthorEMail) && !EMailAddress(uploader.AuthorEMail))
    found.Add(TUploadField::AuthorEMail,
              "This is not an e-mail address: type it as name@host.domain, or leave it empty.");
}

void CheckFile(const UploadInfo& info, Findings& found) {
  const std::string& name = info.FileName;
  if (Blank(name)) {
    found.Add(TUploadField::FileName,
              "The file name is empty: type the name of the zip archive you upload.");
  } else {
    if (!EightPlusThree(name))
      found.Add(TUploadField::FileName,
                "The file name is not an 8+3 name: use up to eight characters, a dot and up to "
                "three more, as in mygrid.zip.");
    if (HasUpper(name))
      found.Add(TUploadField::FileName,
                "The file name has capital letters: ZIQ names its files in small letters only.");
    if (!SameLettersAZ(Extension(name), "zip"))
      found.Add(TUploadField::FileName,
                "The file is not a zip archive: pack the upload into a .zip file and name that.");
  }
  if (info.StoreOnlyLink) {
    const std::string& url = info.FileURL;
    if (Blank(url))
      found.Add(TUploadField::FileURL,
                "Only a link is to be stored, but the file directory URL is empty: type it, or "
                "keep a copy on ZIQ.");
    else if (!WebAddress(url))
      found.Add(TUploadField::FileURL,
                "The file directory URL is not an http, https or ftp address: type it as "
                "http://host/folder/.");
    else if (url.back() != '/')
      found.Add(TUploadField::FileURL,
                "The file directory URL does not end in \"/\": add one, so that it and the file "
                "name give the file's address.");
  }
  if (!Blank(name) && SameLettersAZ(info.Replacements, name))
    found.Add(TUploadField::Replacements,
              "The upload would replace itself: give the name of the previous version, or leave "
              "it empty.");
}

void CheckFileInfo(const UploadInfo& info, Findings& found) {
  found.Required(TUploadField::Version, info.Version,
                 "The version is empty: type the version of the uploaded file.");
  if (!found.UnknownChoice(TUploadField::FileStatus, info.FileStatus))
    found.Required(TUploadField::FileStatus, info.FileStatus,
                   "No file status is chosen: pick Freeware, Shareware or Document.");
  if (!found.UnknownChoice(TUploadField::FullSource, info.FullSource))
    found.Required(TUploadField::FullSource, info.FullSource,
                   "It is not said whether the full source is included: pick one of the two.");
  if (!found.UnknownChoice(TUploadField::Category, info.Category))
    found.Required(TUploadField::Category, info.Category,
                   "No category is chosen: pick the one that fits the upload best.");
  found.Required(TUploadField::Description, info.Description,
                 "The description is empty: say in a few words what the upload does.");
  found.UnknownChoice(TUploadField::AdditionalInfo, info.AdditionalInfo);
}

void CheckOtherFiles(const UploadInfo& info, Findings& found) {
  const std::pair<TUploadField, const std::string*> others[] = {
      {TUploadField::OtherDelphi10, &info.OtherDelphi10},
      {TUploadField::OtherDelphi20, &info.OtherDelphi20},
      {TUploadField::OtherDelphi30, &info.OtherDelphi30},
      {TUploadField::OtherCppBuilder10, &info.OtherCppBuilder10},
  };
  for (const auto& [field, value] : others) {
    if (Blank(*value)) continue;
    if (!OtherFileName(*value))
      found.Add(field,
                "This is not a file name: give the other upload's file name, behind one folder "
                "and \"/\" if need be, as in d30free/mygrid3.zip.");
    else if (SameLettersAZ(*value, info.FileName))
      found.Add(field,
                "This names the file being uploaded: give the file made for this other target.");
  }
}

void CheckNetSales(const std::vector<NetSaleEntry>& entries, Findings& found) {
  // The first entry with each ID; the list may be long, and the check runs each time
  // the last page shows.
  std::unordered_map<std::string, std::size_t> first;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const std::string& id = entries[i].ID;
    if (Blank(id)) {
      found.AddEntry(TUploadField::NetSaleID, i,
                     "has no product ID: type the store's ID of the product, or delete the "
                     "entry.");
    } else if (SameLettersAZ(id, kNothingMore)) {
      found.AddEntry(TUploadField::NetSaleID, i,
                     "has the ID \"Nothing more\", which ends the list when the file is read: "
                     "give it the store's ID.");
    } else if (const auto [earlier, isNew] = first.emplace(id, i); !isNew) {
      found.AddEntry(TUploadField::NetSaleID, i,
                     "has the same product ID as entry " + std::to_string(earlier->second + 1) +
                         ": give each product its own, or delete the one too many.");
    }
  }
}

}  // namespace

std::vector<UploadFinding> CheckUpload(const UploadInfo& info) {
  Findings found;
  CheckUploader(info.Uploader, found);
  CheckFile(info, found);
  CheckFileInfo(info, found);
  CheckOtherFiles(info, found);
  CheckNetSales(info.NetSales, found);
  return found.Take();
}
