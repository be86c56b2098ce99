#pragma once
// Fields of an upload set from a release script instead of the window: "KEY=VALUE",
// the key as the upload information file names it and the value checked as the
// window checks what a person types into the field.
//
// A bare key is looked up in the "ZIQ upload" section first, then in the others
// ("ZIQ Support"); "SECTION/KEY" names a section ("Versions available/Delphi 1.0").
// A NetSales entry is "NetSales_N/ID" or "NetSales_N/Info", for an existing entry or
// for N one past the last, which adds an entry as the page's Add button does. Names
// match without regard to the case of A to Z, as in the file. The "Uploader" section
// is not set here: it comes from the uploader profile.
#include <string>

#include "core/upload_info.h"

// Sets one "KEY=VALUE" (UTF-8) in the upload. Gives why it cannot, or empty when it
// is set; a refused setting leaves the upload as it was. A value is refused when
// Windows-1252 cannot hold one of its characters, when it holds a line break or
// another control character, when it is longer than the field's typing limit, when a
// flag is not "Y" or "N", when a choice is none of its list's items (a matching item
// is written as the item's own text), and when a NetSales ID would end the list.
std::string ApplyUploadSetting(UploadInfo& info, const std::string& keyAndValue);

// The field a KEY names, found as ApplyUploadSetting finds it; for a NetSales key also
// the entry's position from 0, which may be one past the last. Gives why it names
// none, or empty. The "Uploader" keys are found only when `uploaderAllowed` (reading).
struct UploadKeyName {
  UploadField Field = UploadField::FileName;
  int NetSaleEntry = -1;
};
std::string FindUploadKeyName(const std::string& key, std::size_t netSaleEntries,
                              bool uploaderAllowed, UploadKeyName& found);

// What the window's drop-down lists make of an opened upload's choices: a value that
// one of the list's items matches becomes that item's text; one that none matches
// becomes empty, as the list shows none and Save writes the key empty. (Flags need
// nothing: the model holds a flag as ticked or not, as the box does.) What is lost
// this way is named by FindUnkeptValues on the file, read beforehand.
void MatchChoicesToListItems(UploadInfo& info);
