#include "app/field_labels.h"

#include <cstddef>

namespace {

struct Label {
  TUploadField Field;
  const char* Text;
};

// The labels of the form, without their closing colons; a flag's is its box's text,
// a memo's the page's title where it has no label of its own.
constexpr Label kLabels[] = {
    {TUploadField::FileName, "File name"},
    {TUploadField::Replacements, "Replaces"},
    {TUploadField::Version, "File version"},
    {TUploadField::FileURL, "File directory URL ( host + directory )"},
    {TUploadField::Description, "File description"},
    {TUploadField::Delphi10, "Delphi 1.0x"},
    {TUploadField::Delphi20, "Delphi 2.0x"},
    {TUploadField::Delphi30, "Delphi 3.0"},
    {TUploadField::CppBuilder10, "C++ Builder 1.0"},
    {TUploadField::FileStatus, "File status"},
    {TUploadField::FullSource, "Full Source included in archive"},
    {TUploadField::Category, "Category"},
    {TUploadField::Note, "Additional note"},
    {TUploadField::AdditionalInfo, "Description file"},
    {TUploadField::Support, "Yes, I'll send you sources"},
    {TUploadField::OtherDelphi10, "Delphi 1.0x"},
    {TUploadField::OtherDelphi20, "Delphi 2.0x"},
    {TUploadField::OtherDelphi30, "Delphi 3.0"},
    {TUploadField::OtherCppBuilder10, "C++Builder 1.0"},
    {TUploadField::AuthorName, "Author Name ( copyright owner )"},
    {TUploadField::AuthorEMail, "Author E-mail"},
    {TUploadField::AuthorURL, "Author URL"},
    {TUploadField::AuthorPrevName, "Previous AuthorName in ZIQ database"},
    {TUploadField::NetSaleID, "Product ID"},
    {TUploadField::NetSaleInfo, "Description"},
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

const char* FieldLabel(TUploadField field) {
  const std::size_t index = static_cast<std::size_t>(field);
  return index < kLabelCount ? kLabels[index].Text : "";
}
