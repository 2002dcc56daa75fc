#pragma once
// Every pixel-art source (*.pix) under a folder, made into its picture and sheet beside it.
#include <filesystem>
#include <string>
#include <vector>

#include "tools/art/PixelArt.h"

namespace art {

// Writes every output (write) or only compares them with what is on disk; returns one line
// per problem: a bad source, or an output missing or different from its source.
std::vector<std::string> BuildAll(const std::filesystem::path& root, bool write);

// PNG pictures through SDL2_image; false (with a reason) when they can't be read or written.
bool SavePng(const Picture& picture, const std::filesystem::path& file, std::string* error);
bool LoadPng(const std::filesystem::path& file, Picture& out, std::string* error);

}  // namespace art
