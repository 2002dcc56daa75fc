#include "platform/tween/TextTyping.h"

#include <algorithm>
#include <cmath>

#include "platform/render/TextLayout.h"

namespace engine {

namespace {
// Length of the UTF-8 sequence that starts with `lead` (1 for stray continuation bytes).
std::size_t CodePointLength(unsigned char lead) {
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC0) return 2;
  return 1;
}
}  // namespace

TextTyping::TextTyping(std::string text, bool richText) : text_(std::move(text)) {
  // A "<" opens a tag when the label's own parsing shows nothing more with the tag than
  // without it; parsing the text up to each candidate keeps open and closed tags in step.
  auto shown = [this](std::size_t upTo) {
    return TextLayout::StripTags(std::string_view(text_).substr(0, upTo)).size();
  };
  std::size_t i = 0;
  while (i < text_.size()) {
    if (richText && text_[i] == '<') {
      const std::size_t close = text_.find('>', i + 1);
      if (close != std::string::npos && shown(close + 1) == shown(i)) {
        i = close + 1;
        chunks_.push_back({i, true});
        continue;
      }
    }
    i = std::min(text_.size(), i + CodePointLength(static_cast<unsigned char>(text_[i])));
    chunks_.push_back({i, false});
    ++visible_;
  }
}

std::string TextTyping::Prefix(int count) const {
  if (count >= visible_) return text_;
  if (count <= 0) return {};  // leading tags alone show nothing; an empty label stays empty
  int seen = 0;
  for (const Chunk& p : chunks_) {
    if (!p.tag && ++seen == count) return text_.substr(0, p.end);
  }
  return text_;
}

std::string TextTyping::At(float fraction) const {
  if (!(fraction > 0.0f)) return Prefix(0);
  if (fraction >= 1.0f) return text_;
  // A hair over, so a step lands on its character despite the frame times' rounding.
  const int count = static_cast<int>(std::floor(fraction * static_cast<float>(visible_) + 1e-4f));
  return Prefix(count);
}

}  // namespace engine
