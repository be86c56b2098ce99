/*
 * Finds or creates a section's kept lines by a linear search, matching names on letters A to Z
 * without regard to case.
 */
#include "core/kept_lines.h"

#include "core/letters_az.h"

const KeptLineList* KeptLines::In(const std::string& section) const {
  for (const KeptSection& kept : InSections)
    if (SameLettersAZ(kept.Section, section)) return &kept.Lines;
  return nullptr;
}

KeptLineList& KeptLines::Add(const std::string& section) {
  for (KeptSection& kept : InSections)
    if (SameLettersAZ(kept.Section, section)) return kept.Lines;
  // New sections go at the end, keeping file order; the returned reference may not survive a later
  // Add.
  InSections.push_back({section, {}});
  return InSections.back().Lines;
}
