// brumo_sound [--check] [ASSETS_DIR]: renders every sound source to its WAV file.
#include <cstdio>
#include <string>

#include "tools/sound/SoundBuild.h"

int main(int argc, char** argv) {
  bool check = false;
  std::string root = BRUMO_ASSETS_DIR;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--check") check = true;
    else root = a;
  }
  const auto problems = synth::BuildAll(root, !check);
  for (const std::string& p : problems) std::fprintf(stderr, "%s\n", p.c_str());
  return problems.empty() ? 0 : 1;
}
