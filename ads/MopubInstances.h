#pragma once
// A network the build names but does not carry: it answers to its name and never has an ad.
#include "ads/BaseAds.h"

class MopubInstances final : public BaseAds {
 public:
  static constexpr std::string_view SOURCE = "mopub";
  std::string GetSource() const override { return std::string(SOURCE); }
  bool ValidateNetwork(std::string_view sourceCode) const override { return SameNetwork(sourceCode, SOURCE); }
};
