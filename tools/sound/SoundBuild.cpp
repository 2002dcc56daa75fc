/*
 * Finds the sound sources below a folder, renders each in memory with the synth, then either
 * writes the bytes beside the source or compares them with the file there. A source that fails to
 * render is reported and skipped, so one run lists the problems of the others as well.
 */
#include "tools/sound/SoundBuild.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "tools/sound/Synth.h"

namespace synth {
namespace fs = std::filesystem;

std::vector<std::string> BuildAll(const fs::path& root, bool write) {
  std::vector<std::string> problems;
  std::vector<fs::path> sources;
  std::error_code ec;
  for (fs::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
    const fs::path ext = it->path().extension();
    if (it->is_regular_file() && (ext == ".sfx" || ext == ".mus")) sources.push_back(it->path());
  }
  // Directory iteration has no fixed order; sorting keeps the problem list in the same order from
  // run to run.
  std::sort(sources.begin(), sources.end());
  for (const fs::path& src : sources) {
    const std::string label = src.lexically_relative(root).generic_string();
    std::ifstream in(src, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    std::string error;
    std::optional<std::vector<float>> samples = src.extension() == ".sfx" ? RenderEffect(text.str(), label, &error)
                                                                           : RenderMusic(text.str(), label, &error);
    if (!samples) {
      problems.push_back(error);
      continue;
    }
    const std::string bytes = WavBytes(*samples);
    fs::path wav = src;
    wav.replace_extension(".wav");
    if (write) {
      std::ofstream out(wav, std::ios::binary);
      out << bytes;
      if (!out) problems.push_back(label + ": " + wav.string() + " can't be written");
      continue;
    }
    // The comparison is byte for byte, so a change in the synth that alters the samples also makes
    // existing files count as different.
    std::ifstream have(wav, std::ios::binary);
    std::ostringstream onDisk;
    onDisk << have.rdbuf();
    if (!have || onDisk.str() != bytes) problems.push_back(label + ": " + wav.filename().string() + " is missing or differs from its source");
  }
  return problems;
}

}  // namespace synth
