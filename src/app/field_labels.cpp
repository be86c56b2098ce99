#include "app/field_labels.h"

#include <cstddef>

namespace {

struct Label {
  UploadField Field;
  const char* Text;
};

// The labels of the form, without their closing colons; a flag's is its box's text,
// a memo's the page's title where it has no label of its own.
constexpr Label kLabels[] = {
    {UploadField::FileName, "File name"},
    {UploadField::Replacements, "Replaces"},
    {UploadField::Version, "File version"},
    {UploadField::FileURL, "File directory URL ( host + directory )"},
    {UploadField::Description, "File description"},
    {UploadField::Delphi10, "Delphi 1.0x"},
    {UploadField::Delphi20, "Delphi 2.0x"},
    {UploadField::Delphi30, "Delphi 3.0"},
    {UploadField::CppBuilder10, "C++ Builder 1.0"},
    {UploadField::FileStatus, "File status"},
    {UploadField::FullSource, "Full Source included in archive"},
    {UploadField::Category, "Category"},
    {UploadField::Note, "Additional note"},
    {UploadField::AdditionalInfo, "Description file"},
    {UploadField::Support, "Yes, I'll send you sources"},
    {UploadField::OtherDelphi10, "Delphi 1.0x"},
    {UploadField::OtherDelphi20, "Delphi 2.0x"},
    {UploadField::OtherDelphi30, "Delphi 3.0"},
    {UploadField::OtherCppBuilder10, "C++Builder 1.0"},
    {UploadField::AuthorName, "Author Name ( copyright owner )"},
    {UploadField::AuthorEMail, "Author E-mail"},
    {UploadField::AuthorURL, "Author URL"},
    {UploadField::AuthorPrevName, "Previous AuthorName in ZIQ database"},
    {UploadField::NetSaleID, "Product ID"},
    {UploadField::NetSaleInfo, "Description"},
};
constexpr std::size_t kLabelCount = sizeof(kLabels) / sizeof(kLabels[0]);
static_assert(kLabelCount == sizeof(kUploadKeys) / sizeof(kUploadKeys[0]));

constexpr bool InFieldOrder() {
  for (std::size_t i = 0; i < kLabelCount; ++i)
    if (static_cast<std::size_t>(kLabels[i].Field) != i) return false;
  return true;
}
static_assert(InFieldOrder(), "one label a field, in the order of the fields");

}  // namespace

const char* FieldLabel(UploadField field) {
  const std::size_t index = static_cast<std::size_t>(field);
  return index < kLabelCount ? kLabels[index].Text : "";
}
