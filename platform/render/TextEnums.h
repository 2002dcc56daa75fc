/*
 * Pairs the text anchor and font style values with their spelling in data, as specialisations of
 * EnumNames. Each table is a function-local static, built on first use and handed out by
 * reference, so it stays valid for the rest of the program's normal run. A new enum value needs a
 * row here to have a name.
 */
#pragma once
// Names of the text enums in data ("MiddleCenter", "Bold").
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/Fields.h"
#include "platform/render/TextLayout.h"

namespace engine {

// Each row ties a spelling to its enumerator directly, so the order of the enum does not matter.
template <>
struct EnumNames<TextAnchor> {
  static const std::vector<std::pair<std::string_view, TextAnchor>>& Table() {
    static const std::vector<std::pair<std::string_view, TextAnchor>> t{
        {"UpperLeft", TextAnchor::UpperLeft},     {"UpperCenter", TextAnchor::UpperCenter},
        {"UpperRight", TextAnchor::UpperRight},   {"MiddleLeft", TextAnchor::MiddleLeft},
        {"MiddleCenter", TextAnchor::MiddleCenter}, {"MiddleRight", TextAnchor::MiddleRight},
        {"LowerLeft", TextAnchor::LowerLeft},     {"LowerCenter", TextAnchor::LowerCenter},
        {"LowerRight", TextAnchor::LowerRight}};
    return t;
  }
};

template <>
struct EnumNames<FontStyle> {
  static const std::vector<std::pair<std::string_view, FontStyle>>& Table() {
    static const std::vector<std::pair<std::string_view, FontStyle>> t{{"Normal", FontStyle::Normal},
                                                                       {"Bold", FontStyle::Bold},
                                                                       {"Italic", FontStyle::Italic},
                                                                       {"BoldAndItalic", FontStyle::BoldAndItalic}};
    return t;
  }
};

}  // namespace engine
