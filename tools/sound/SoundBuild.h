#pragma once
// Every sound source (*.sfx, *.mus) under a folder, rendered to a WAV file beside it.
#include <filesystem>
#include <string>
#include <vector>

namespace synth {

// Writes every output (write) or only compares them with what is on disk; returns one line
// per problem: a bad source, or an output missing or different from its source.
std::vector<std::string> BuildAll(const std::filesystem::path& root, bool write);

}  // namespace synth
