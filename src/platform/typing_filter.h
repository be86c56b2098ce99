#pragma once
// What a user may type or paste into a text control: characters that Windows-1252
// can hold, within the control's maximum length. Text the program sets is not
// limited.
#include <QString>

// The characters of an insertion that a control keeps: printable characters that
// Windows-1252 can hold, and line breaks when the control has lines.
QString FilterTyped(const QString& inserted, bool keepLineBreaks);

// Where an edit's text changed from `before` to `after`: the common head and tail.
struct TTextChange {
  int head = 0;  // characters kept at the start
  int tail = 0;  // characters kept at the end
};
TTextChange FindChange(const QString& before, const QString& after);
