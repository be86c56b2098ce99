#pragma once
// The example upload information file with one NetSales entry, saved while the
// previous-name field was shown, and the uploader profile saved from the same fields:
// the model's values, the keys in the order the program writes them, and the bytes it
// must write.

#include <string>
#include <vector>

#include "core/upload_info.h"

// The example upload as the model holds it.
inline UploadInfo ExampleUploadInfo() {
  UploadInfo info;
  info.FileName = "mygrid.zip";
  info.Replacements = "mygrid10.zip";
  info.Version = "1.1";
  info.Description = "String grid with sorting and column filters.";
  info.Delphi10 = true;
  info.Delphi20 = true;
  info.FileStatus = "Freeware";
  info.FullSource = "Included";
  info.Category = "Visible Components";
  info.Note = "Free for any use.";
  info.AdditionalInfo = "Text file ( extension txt )";
  info.Support = true;
  info.OtherDelphi30 = "d30free/mygrid3.zip";
  info.Uploader.AuthorName = "A. Sample";
  info.Uploader.AuthorPrevName = "A. Sampel";
  info.Uploader.PrevNameShown = true;
  info.NetSales = {{"GRID-PRO", "Professional edition with printing."}};
  return info;
}

struct ExampleKey {
  std::string section;
  std::string key;
  std::string value;
};

// The keys of every upload information file, from the program's one table of keys,
// with the example's values: the upload keys and the uploader's.
inline std::vector<ExampleKey> ExampleFixedKeys() {
  const UploadInfo info = ExampleUploadInfo();
  std::vector<ExampleKey> keys;
  for (std::size_t i = 0; i < kUploadKeyCount + kUploaderKeyCount; ++i) {
    const UploadKeyRow& row = kUploadKeys[i];
    keys.push_back({row.Section, row.Key, FileValue(info, row.Field)});
  }
  return keys;
}
inline const std::vector<ExampleKey> kExampleFixedKeys = ExampleFixedKeys();

// The example's one NetSales entry.
inline std::vector<ExampleKey> ExampleNetSalesKeys() {
  const NetSaleEntry entry = ExampleUploadInfo().NetSales.at(0);
  return {{NetSaleSection(1), UploadKey(UploadField::NetSaleID).Key, entry.ID},
          {NetSaleSection(1), UploadKey(UploadField::NetSaleInfo).Key, entry.Info}};
}
inline const std::vector<ExampleKey> kExampleNetSalesKeys = ExampleNetSalesKeys();

inline constexpr char kExampleFile[] =
    "[ZIQ upload]\r\n"
    "Filename=mygrid.zip\r\n"
    "Replacements=mygrid10.zip\r\n"
    "Version=1.1\r\n"
    "FileURL=\r\n"
    "Description=String grid with sorting and column filters.\r\n"
    "Delphi 1.0=Y\r\n"
    "Delphi 2.0=Y\r\n"
    "Delphi 3.0=N\r\n"
    "C++Builder 1.0=N\r\n"
    "File Status=Freeware\r\n"
    "Full Source=Included\r\n"
    "Category=Visible Components\r\n"
    "Note=Free for any use.\r\n"
    "Additional info=Text file ( extension txt )\r\n"
    "[ZIQ Support]\r\n"
    "ZIQ Support=Y\r\n"
    "[Versions available]\r\n"
    "Delphi 1.0=\r\n"
    "Delphi 2.0=\r\n"
    "Delphi 3.0=d30free/mygrid3.zip\r\n"
    "C++Builder 1.0=\r\n"
    "[Uploader]\r\n"
    "Author name=A. Sample\r\n"
    "Author E-mail=\r\n"
    "Author URL=\r\n"
    "Author name was=A. Sampel\r\n"
    "[NetSales_1]\r\n"
    "ID=GRID-PRO\r\n"
    "Info=Professional edition with printing.\r\n";

inline constexpr char kExampleProfile[] =
    "[Uploader]\r\n"
    "Author name=A. Sample\r\n"
    "Author E-mail=\r\n"
    "Author URL=\r\n"
    "Author name was=A. Sampel\r\n";
