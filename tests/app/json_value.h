/*
 * Parses one JSON text into a tree of JsonValue nodes by recursive descent. Parse resets the value
 * and builds a reader over the text. Value skips blanks and dispatches on the next character to
 * Object, Array or String, or tries the literals and then a number. Every step advances the one
 * shared cursor at_. Parse fails unless only blanks follow the first value, and it reports the
 * byte where reading stopped.
 */
#pragma once
// A small JSON reader for the tests: enough to parse what quillbox --json prints and
// fail on anything that is not JSON.
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

struct JsonValue {
  // Only the fields that belong to Type are filled: Bool, Number, String, Items, or Members with
  // MemberOrder; the rest keep their defaults.
  enum class Kind { Null, Bool, Number, String, Array, Object } Type = Kind::Null;
  bool Bool = false;
  double Number = 0;
  std::string String;
  std::vector<JsonValue> Items;
  std::map<std::string, JsonValue> Members;
  // Names in the order they were read; a repeated name is pushed twice, while Members keeps only
  // the last value read for it.
  std::vector<std::string> MemberOrder;

  // A missing name gives one shared static Null value instead of inserting one, so chained lookups
  // such as v["a"]["b"] work on a const tree and never throw.
  const JsonValue& operator[](const std::string& name) const {
    static const JsonValue missing;
    const auto it = Members.find(name);
    return it == Members.end() ? missing : it->second;
  }
};

class JsonReader {
 public:
  // Parses the whole text; false (with where) when it is not one JSON value.
  static bool Parse(const std::string& text, JsonValue& value, std::string& why) {
    value = JsonValue();
    JsonReader reader(text);
    // The comma operator runs Blanks before the size test, so trailing whitespace is accepted and
    // any other trailing byte fails, as in "1 x".
    if (!reader.Value(value) || (reader.Blanks(), reader.at_ != text.size())) {
      why = "not JSON at byte " + std::to_string(reader.at_);
      return false;
    }
    return true;
  }

 private:
  // text_ is a reference, so the text must outlive the reader; Parse keeps both within one call.
  explicit JsonReader(const std::string& text) : text_(text) {}

  void Blanks() {
    while (at_ < text_.size() && std::string(" \t\r\n").find(text_[at_]) != std::string::npos)
      ++at_;
  }
  bool Take(const std::string& word) {
    // compare clips its length at the end of the text, so a cut "nul" at the end does not match
    // "null".
    if (text_.compare(at_, word.size(), word) != 0) return false;
    at_ += word.size();
    return true;
  }
  bool Value(JsonValue& value) {
    Blanks();
    if (at_ >= text_.size()) return false;
    const char c = text_[at_];
    if (c == '{') return Object(value);
    if (c == '[') return Array(value);
    if (c == '"') {
      value.Type = JsonValue::Kind::String;
      return String(value.String);
    }
    // null leaves Type at the Null that Parse's reset or a fresh emplace_back gave the value.
    if (Take("null")) return true;
    if (Take("true") || Take("false")) {
      value.Type = JsonValue::Kind::Bool;
      // Both literals end in 'e', but only "true" has 'u' before it: "true" gives true and "false"
      // gives false.
      value.Bool = text_[at_ - 1] == 'e' && text_[at_ - 2] == 'u';
      return true;
    }
    char* end = nullptr;
    value.Number = std::strtod(text_.c_str() + at_, &end);
    // strtod leaves end at its start when no number begins here, and then the value is refused.
    if (end == text_.c_str() + at_) return false;
    value.Type = JsonValue::Kind::Number;
    at_ = static_cast<std::size_t>(end - text_.c_str());
    return true;
  }
  bool String(std::string& out) {
    // The caller has already seen the opening quote; this steps over it.
    ++at_;
    while (at_ < text_.size() && text_[at_] != '"') {
      const unsigned char c = static_cast<unsigned char>(text_[at_]);
      if (c < 0x20) return false;  // JSON allows no raw control character
      if (c != '\\') {
        out += text_[at_++];
        continue;
      }
      if (++at_ >= text_.size()) return false;
      const char e = text_[at_++];
      // The two strings run in parallel: the escape letter at index i stands for the character at
      // the same index in meant, for example 'n' at index 5 gives '\n'.
      const std::string simple = "\"\\/bfnrt", meant = "\"\\/\b\f\n\r\t";
      if (simple.find(e) != std::string::npos) {
        out += meant[simple.find(e)];
      } else if (e == 'u' && at_ + 4 <= text_.size()) {
        const unsigned code = static_cast<unsigned>(std::stoul(text_.substr(at_, 4), nullptr, 16));
        at_ += 4;
        // UTF-8 of a code point of the basic plane (all that quillbox escapes).
        if (code < 0x80) {
          out += static_cast<char>(code);
        } else if (code < 0x800) {
          // Two-byte form, for example 0xE9: 0xC0|(0xE9>>6)=0xC3, then 0x80|(0xE9&0x3F)=0xA9.
          out += static_cast<char>(0xC0 | (code >> 6));
          out += static_cast<char>(0x80 | (code & 0x3F));
        } else {
          out += static_cast<char>(0xE0 | (code >> 12));
          out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
          out += static_cast<char>(0x80 | (code & 0x3F));
        }
      } else {
        return false;
      }
    }
    // True only when the closing quote was reached; the increment steps past it.
    return at_++ < text_.size();
  }
  bool Array(JsonValue& value) {
    value.Type = JsonValue::Kind::Array;
    ++at_;
    Blanks();
    // An empty array, "[]" or "[ ]", has no items.
    if (Take("]")) return true;
    for (;;) {
      // The item is added first and then filled in place, so a failure leaves a partly read item
      // at the back.
      value.Items.emplace_back();
      if (!Value(value.Items.back())) return false;
      Blanks();
      if (Take("]")) return true;
      if (!Take(",")) return false;
    }
  }
  bool Object(JsonValue& value) {
    value.Type = JsonValue::Kind::Object;
    ++at_;
    Blanks();
    if (Take("}")) return true;
    for (;;) {
      Blanks();
      std::string name;
      // A member name must be a quoted string; a bare word or the end of the text fails.
      if (at_ >= text_.size() || text_[at_] != '"' || !String(name)) return false;
      Blanks();
      if (!Take(":")) return false;
      value.MemberOrder.push_back(name);
      // operator[] of the map creates the entry, or overwrites it when the name repeats.
      if (!Value(value.Members[name])) return false;
      Blanks();
      if (Take("}")) return true;
      if (!Take(",")) return false;
    }
  }

  const std::string& text_;
  std::size_t at_ = 0;
};
