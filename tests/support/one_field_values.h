#pragma once
// One value of its own for each field that a save writes, each different from every
// other field's value and from the field's default: given to one field at a time, it
// must turn up in that field's key and nowhere else, so that two fields swapped in the
// model or in the window's mapping show. Each row names the key, the main window's
// control and the model's member by hand, not through the program's own table.
#include "core/upload_info.h"

struct OneFieldValue {
  const char* section;
  const char* key;
  const char* value;         // as the file holds it; a flag's is "Y"
  const char* control;       // the object name of the control that shows it
  void (*set)(UploadInfo&);  // puts the value into the model's own member
};

inline constexpr OneFieldValue kOneFieldValues[] = {
    {"ZIQ upload", "Filename", "onefile.zip", "FName",
     [](UploadInfo& i) { i.FileName = "onefile.zip"; }},
    {"ZIQ upload", "Replacements", "oldfile.zip", "Replaces",
     [](UploadInfo& i) { i.Replacements = "oldfile.zip"; }},
    {"ZIQ upload", "Version", "9.8.7", "FileVersion", [](UploadInfo& i) { i.Version = "9.8.7"; }},
    {"ZIQ upload", "FileURL", "ftp.host.example/pub/", "FileURL",
     [](UploadInfo& i) {
       i.FileURL = "ftp.host.example/pub/";
       i.StoreOnlyLink = true;
     }},
    {"ZIQ upload", "Description", "Describes the upload.", "Description",
     [](UploadInfo& i) { i.Description = "Describes the upload."; }},
    {"ZIQ upload", "Delphi 1.0", "Y", "d10cb", [](UploadInfo& i) { i.Delphi10 = true; }},
    {"ZIQ upload", "Delphi 2.0", "Y", "d20cb", [](UploadInfo& i) { i.Delphi20 = true; }},
    {"ZIQ upload", "Delphi 3.0", "Y", "d30cb", [](UploadInfo& i) { i.Delphi30 = true; }},
    {"ZIQ upload", "C++Builder 1.0", "Y", "c10cb", [](UploadInfo& i) { i.CppBuilder10 = true; }},
    {"ZIQ upload", "File Status", "Shareware", "FileStatus",
     [](UploadInfo& i) { i.FileStatus = "Shareware"; }},
    {"ZIQ upload", "Full Source", "NOT included", "FullSource",
     [](UploadInfo& i) { i.FullSource = "NOT included"; }},
    {"ZIQ upload", "Category", "Multimedia", "FileCategory",
     [](UploadInfo& i) { i.Category = "Multimedia"; }},
    {"ZIQ upload", "Note", "A note of its own.", "AdditionalNote",
     [](UploadInfo& i) { i.Note = "A note of its own."; }},
    {"ZIQ upload", "Additional info", "HTML file ( extension htm )", "DescrFile",
     [](UploadInfo& i) { i.AdditionalInfo = "HTML file ( extension htm )"; }},
    {"ZIQ Support", "ZIQ Support", "Y", "Support", [](UploadInfo& i) { i.Support = true; }},
    {"Versions available", "Delphi 1.0", "d10/one1.zip", "d10a",
     [](UploadInfo& i) { i.OtherDelphi10 = "d10/one1.zip"; }},
    {"Versions available", "Delphi 2.0", "d20/one2.zip", "d20a",
     [](UploadInfo& i) { i.OtherDelphi20 = "d20/one2.zip"; }},
    {"Versions available", "Delphi 3.0", "d30/one3.zip", "d30a",
     [](UploadInfo& i) { i.OtherDelphi30 = "d30/one3.zip"; }},
    {"Versions available", "C++Builder 1.0", "c10/onec.zip", "c10a",
     [](UploadInfo& i) { i.OtherCppBuilder10 = "c10/onec.zip"; }},
    {"Uploader", "Author name", "B. Other", "AuthorName",
     [](UploadInfo& i) { i.Uploader.AuthorName = "B. Other"; }},
    {"Uploader", "Author E-mail", "b.other@mail.example", "AuthorEMail",
     [](UploadInfo& i) { i.Uploader.AuthorEMail = "b.other@mail.example"; }},
    {"Uploader", "Author URL", "http://b.other.example/", "AuthorURL",
     [](UploadInfo& i) { i.Uploader.AuthorURL = "http://b.other.example/"; }},
    {"Uploader", "Author name was", "B. Before", "AuthorPrevName",
     [](UploadInfo& i) {
       i.Uploader.AuthorPrevName = "B. Before";
       i.Uploader.PrevNameShown = true;
     }},
};

// What a key holds when its field was given nothing.
inline std::string DefaultValue(const OneFieldValue& row) {
  return std::string(row.value) == "Y" ? "N" : "";
}
