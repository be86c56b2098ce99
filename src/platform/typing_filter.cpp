/*
 * Cuts an insertion down to the characters a control keeps, and finds which part of an edit's text
 * is new.
 */
#include "platform/typing_filter.h"

#include "platform/text.h"

QString FilterTyped(const QString& inserted, bool keepLineBreaks) {
  QString kept;
  kept.reserve(inserted.size());
  for (QChar ch : inserted) {
    if (ch == '\n' ? keepLineBreaks
                   : (ch.unicode() >= 0x20 && ch.unicode() != 0x7F && IsAnsiChar(ch)))
      kept.append(ch);
  }
  return kept;
}

TTextChange FindChange(const QString& before, const QString& after) {
  TTextChange change;
  const int shorter = int(qMin(before.size(), after.size()));
  while (change.head < shorter && before[change.head] == after[change.head]) ++change.head;
  // Limiting the tail to shorter - head keeps head and tail from overlapping: "abc" to "abXc"
  // gives head 2, tail 1.
  while (change.tail < shorter - change.head &&
         before[before.size() - 1 - change.tail] == after[after.size() - 1 - change.tail])
    ++change.tail;
  return change;
}
