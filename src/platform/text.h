#pragma once
// Conversion at the control boundary. Field values are Windows-1252 text (one byte a
// character, as in the files); paths and message texts are UTF-8.
#include <QString>
#include <string>

// Windows-1252 text to a QString; every byte keeps its own character.
QString FromAnsi(const std::string& text);

// A QString to Windows-1252. Controls accept only characters that Windows-1252 can
// hold, so this never loses anything; should one slip through, it raises an error
// instead of replacing the character.
std::string ToAnsi(const QString& text);

// Whether Windows-1252 can hold the character.
bool IsAnsiChar(QChar ch);

inline QString FromUtf8(const std::string& text) {
  return QString::fromStdString(text);
}
inline std::string ToUtf8(const QString& text) {
  return text.toStdString();
}
