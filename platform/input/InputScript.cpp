/*
 * Turns the text of an input script into events ordered by frame, or into one message about the
 * first line that is wrong. LoadFile reads the text and hands it to Parse, which cuts it into
 * lines; ParseLine then fills one event from the words of a line. Button names are checked against
 * Input during parsing, so a name is judged by the buttons Input knows at that moment. One bad
 * line discards the events read before it.
 */
#include "platform/input/InputScript.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

#include <fmt/format.h>

#include "platform/input/Input.h"

namespace engine {
namespace {

constexpr const char* kUsage = "expected '<frame> press|release|tap <button>' or '<frame> click <x> <y>'";

// The words are views into `text`, so they are valid only while its characters live. Runs of
// blanks yield no empty words: " 5  tap jump " gives "5", "tap" and "jump".
std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    std::size_t start = i;
    while (i < text.size() && text[i] != ' ' && text[i] != '\t') ++i;
    if (i > start) words.push_back(text.substr(start, i - start));
  }
  return words;
}

constexpr std::size_t kShownChars = 60;

// A piece of the script as a message shows it: control characters escaped, long text cut.
std::string Shown(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // The limit counts characters of the input, not of the output, so escapes can make the result
    // longer than 60.
    if (i == kShownChars) {
      out += "...";
      break;
    }
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c == '\\' || c == '"') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c == '\t') {
      out += "\\t";
    } else if (c < 0x20 || c == 0x7f) {
      out += fmt::format("\\x{:02x}", c);
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

std::string KnownButtons() {
  std::string names;
  for (const std::string& name : Input::ButtonNames()) names += (names.empty() ? "" : ", ") + name;
  return names;
}

// The whole word must be digits: from_chars takes no sign, stops at the "x" of "12x" so that `ptr`
// falls short of `end`, and reports a number too large for 64 bits through `ec`.
bool ParseFrame(std::string_view word, std::uint64_t& out) {
  const char* end = word.data() + word.size();
  auto [ptr, ec] = std::from_chars(word.data(), end, out);
  return ec == std::errc() && ptr == end;
}

bool ParseCoordinate(std::string_view word, float& out) {
  const char* end = word.data() + word.size();
  auto [ptr, ec] = std::from_chars(word.data(), end, out);
  // from_chars also accepts "inf" and "nan", which are no screen position. Negative numbers pass.
  return ec == std::errc() && ptr == end && std::isfinite(out);
}

// Empty `reason` on success.
std::string ParseLine(std::string_view text, InputEvent& event) {
  std::vector<std::string_view> words = Words(text);
  if (words.size() < 2) return kUsage;
  if (!ParseFrame(words[0], event.frame)) return fmt::format("'{}' is not a frame number", Shown(words[0]));
  if (event.frame == 0) return "frames start at 1";
  std::string_view verb = words[1];
  if (verb == "click") {
    if (words.size() != 4) return "expected '<frame> click <x> <y>'";
    event.action = InputAction::Click;
    if (!ParseCoordinate(words[2], event.x) || !ParseCoordinate(words[3], event.y)) {
      return "click needs two numbers for x and y";
    }
    return {};
  }
  if (verb == "press") {
    event.action = InputAction::Press;
  } else if (verb == "release") {
    event.action = InputAction::Release;
  } else if (verb == "tap") {
    event.action = InputAction::Tap;
  } else {
    return fmt::format("unknown action '{}'; {}", Shown(verb), kUsage);
  }
  if (words.size() != 3) return fmt::format("expected '<frame> {} <button>'", verb);
  if (!Input::IsButtonName(words[2])) {
    return fmt::format("unknown button '{}' (buttons: {})", Shown(words[2]), KnownButtons());
  }
  // Copied, because the words point into the script's text while the event outlives it.
  event.button = std::string(words[2]);
  return {};
}

}  // namespace

InputScript::InputScript(std::vector<InputEvent> events) : events_(std::move(events)) {
  // InputSystem walks the events with a single forward index and stops at the first one not yet
  // due, so an unsorted list would hold back earlier frames.
  std::stable_sort(events_.begin(), events_.end(),
                   [](const InputEvent& a, const InputEvent& b) { return a.frame < b.frame; });
}

std::optional<InputScript> InputScript::Parse(std::string_view text, std::string* error) {
  std::vector<InputEvent> events;
  int number = 0;
  while (!text.empty()) {
    std::size_t eol = text.find('\n');
    std::string_view raw = text.substr(0, eol);
    text = eol == std::string_view::npos ? std::string_view{} : text.substr(eol + 1);
    ++number;
    if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
    // Without a '#', find returns npos and substr keeps the whole line. `raw` stays uncut so that
    // an error can quote the comment too.
    std::string_view line = raw.substr(0, raw.find('#'));
    if (Words(line).empty()) continue;
    InputEvent event;
    event.line = number;
    if (std::string reason = ParseLine(line, event); !reason.empty()) {
      if (error) *error = fmt::format("line {}: {}: \"{}\"", number, reason, Shown(raw));
      return std::nullopt;
    }
    events.push_back(std::move(event));
  }
  return InputScript(std::move(events));
}

std::optional<InputScript> InputScript::LoadFile(const std::filesystem::path& file, std::string* error) {
  std::error_code ec;
  std::ifstream in;
  // On some platforms a directory opens like a file and only fails on reading. The `ec` overload
  // keeps a failed check from throwing.
  if (!std::filesystem::is_directory(file, ec)) in.open(file, std::ios::binary);
  if (!in.is_open()) {
    if (error) *error = fmt::format("input script {} could not be read", file.string());
    return std::nullopt;
  }
  std::ostringstream text;
  text << in.rdbuf();
  // Only a read error counts here. An empty file passes and gives a script without events.
  if (in.bad()) {
    if (error) *error = fmt::format("input script {} could not be read", file.string());
    return std::nullopt;
  }
  std::string reason;
  std::optional<InputScript> script = Parse(text.str(), &reason);
  if (!script && error) *error = fmt::format("input script {} {}", file.string(), reason);
  return script;
}

}  // namespace engine
