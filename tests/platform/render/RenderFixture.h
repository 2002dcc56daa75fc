#pragma once
// Shared by the drawing and interface tests: a headless game whose screen and debug view start
// as a fresh process has them, and helpers to make objects that draw.
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderComponents.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Screen.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/UiComponents.h"
#include "tests/support/TestGame.h"

namespace rendertest {

// Colours compared per channel with a tolerance of a few steps of 255.
inline ::testing::AssertionResult Near(engine::Color actual, engine::Color expected, float tolerance = 3.0f / 255.0f) {
  const float d[4] = {actual.r - expected.r, actual.g - expected.g, actual.b - expected.b, actual.a - expected.a};
  for (float v : d) {
    if (v > tolerance || v < -tolerance) {
      return ::testing::AssertionFailure() << "got (" << actual.r * 255 << ", " << actual.g * 255 << ", " << actual.b * 255
                                           << ", " << actual.a * 255 << ") expected (" << expected.r * 255 << ", "
                                           << expected.g * 255 << ", " << expected.b * 255 << ", " << expected.a * 255 << ")";
    }
  }
  return ::testing::AssertionSuccess();
}

inline engine::Color Rgb(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1.0f}; }

class RenderTest : public support::GameTest {
 protected:
  RenderTest() {
    engine::RegisterRenderComponents();  // copies of live objects need their types by name
    engine::RegisterUiComponents();
  }
  // A main camera at the origin looking along +z, 3.5 units half-height.
  engine::Camera* MakeCamera(engine::Color background = Rgb(10, 20, 30)) {
    engine::GameObject* go = MakeObject("Main Camera");
    go->tag = "MainCamera";
    go->transform()->localPosition = {0, 0, -10};
    engine::Camera* cam = Add<engine::Camera>(go);
    cam->backgroundColor = background;
    return cam;
  }
  engine::SpriteRenderer* MakeSprite(const std::string& name, engine::Vector3 at, engine::Vector2 size = {1, 1}) {
    engine::GameObject* go = MakeObject(name);
    go->transform()->localPosition = at;
    auto* r = Add<engine::SpriteRenderer>(go);
    r->size = size;
    return r;
  }
  // Off-screen target of the screen's size, drawn after a frame.
  engine::RenderSystem& Draw() {
    engine::RenderSystem& render = engine.Service<engine::RenderSystem>();
    if (!render.HasTarget()) render.UseOffscreen(engine::Screen::width(), engine::Screen::height());
    render.RenderFrame();
    return render;
  }
};

}  // namespace rendertest
