#pragma once
// Typing a text in: the part of a text shown after some of its characters have appeared. Tags are
// the ones labels honour (TextLayout): a "<...>" that a label would show as written counts as
// characters here too.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class TextTyping final {
 public:
  explicit TextTyping(std::string text, bool richText = true);

  // Visible characters (UTF-8 code points outside markup tags).
  int VisibleCount() const { return visible_; }
  // The text with its first `count` visible characters, keeping every tag that comes before
  // the last of them; all of them gives the whole text, tags after the last character included.
  std::string Prefix(int count) const;
  // The prefix for a fraction (0..1) of the typing; characters appear at even steps, the last
  // one exactly at 1.
  std::string At(float fraction) const;
  const std::string& Text() const { return text_; }

 private:
  struct Chunk {
    std::size_t end = 0;  // one past its last byte
    bool tag = false;
  };
  std::string text_;
  std::vector<Chunk> chunks_;  // in order; each visible chunk is one code point
  int visible_ = 0;
};

}  // namespace engine
