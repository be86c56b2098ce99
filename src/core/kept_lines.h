#pragma once
// What an opened upload information file holds that no field reads: comment lines,
// lines without "=", keys the program does not write and sections of their own. A
// save writes them back as they stood, each in its own section after the keys the
// program writes there, so that nothing a person or another tool put into the file is
// lost. (A NetSales entry's own lines go with the entry: see NetSaleEntry.)
#include <string>
#include <vector>

// Lines as they stood, without their line breaks.
using KeptLineList = std::vector<std::string>;

// The kept lines of one of the sections the program writes.
struct KeptSection {
  std::string Section;  // as the program writes its name
  KeptLineList Lines;
};

struct KeptLines {
  KeptLineList BeforeSections;          // the lines before the first section
  std::vector<KeptSection> InSections;  // of the sections the program writes, in file order
  KeptLineList OwnSections;             // sections of their own, headers included, in order

  bool Empty() const { return BeforeSections.empty() && InSections.empty() && OwnSections.empty(); }
  // The lines kept in the program's section of this name (any letter case), or none.
  const KeptLineList* In(const std::string& section) const;
  KeptLineList& Add(const std::string& section);
};
