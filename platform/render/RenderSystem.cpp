/*
 * Draws frames through SDL. A Target bundles one SDL renderer with its texture caches, SdlContext
 * turns world-space shapes and text into SDL triangles, and RenderSystem decides when a frame is
 * drawn and in what order. UseOffscreen or UseRenderer has to set a target first. A frame then
 * clears the target, draws each camera's sorted content, runs the screen passes in pixels and ends
 * with the debug shapes. Queued items and debug shapes are dropped at the end of each OnDraw,
 * drawn or not.
 */
#include "platform/render/RenderSystem.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/DebugDraw.h"
#include "platform/render/Fonts.h"
#include "platform/render/PhysicsView.h"
#include "platform/render/RenderContext.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screen.h"
#include "platform/render/Sprite.h"
#include "platform/render/TextLayout.h"

namespace engine {
namespace {

// An entry with a null texture is kept on purpose: it records a failure, so the same load is not
// tried again at every draw. Only the text cache uses lastUsed.
struct TextureEntry {
  SDL_Texture* texture = nullptr;
  int w = 0;
  int h = 0;
  std::uint64_t lastUsed = 0;
};

// Clamping comes first because a value above 1 would wrap round in eight bits. 0.5 gives 127.5,
// which rounds to 128.
Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(Mathf::Clamp01(v) * 255.0f)); }

SDL_Color ToSdl(Color c) { return SDL_Color{Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}; }

Color Mul(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// Returns a new surface that the caller must free, or null. The source is read as four bytes per
// pixel in the order R, G, B, A. Rows are stepped by pitch, since they may be padded. Pure red
// (255, 0, 0) becomes grey 76; alpha is copied as it is.
SDL_Surface* GraySurface(SDL_Surface* src) {
  SDL_Surface* g = SDL_CreateRGBSurfaceWithFormat(0, src->w, src->h, 32, SDL_PIXELFORMAT_RGBA32);
  if (!g) return nullptr;
  SDL_LockSurface(src);
  SDL_LockSurface(g);
  for (int y = 0; y < src->h; ++y) {
    const auto* in = static_cast<const Uint8*>(src->pixels) + y * src->pitch;
    auto* out = static_cast<Uint8*>(g->pixels) + y * g->pitch;
    for (int x = 0; x < src->w; ++x) {
      const Uint8 l = static_cast<Uint8>(std::lround(0.299 * in[4 * x] + 0.587 * in[4 * x + 1] + 0.114 * in[4 * x + 2]));
      out[4 * x] = out[4 * x + 1] = out[4 * x + 2] = l;
      out[4 * x + 3] = in[4 * x + 3];
    }
  }
  SDL_UnlockSurface(g);
  SDL_UnlockSurface(src);
  return g;
}

}  // namespace

// Everything tied to one SDL renderer. Textures cannot outlive or leave the renderer that made
// them, so the caches sit here and go when the target goes.
struct RenderSystem::Target {
  SDL_Renderer* renderer = nullptr;
  SDL_Surface* surface = nullptr;  // off-screen only
  bool owned = false;
  SDL_Surface* lastFrame = nullptr;  // window frames read back
  std::map<std::string, TextureEntry> textures;
  std::map<std::tuple<TTF_Font*, std::string>, TextureEntry> texts;
  std::uint64_t generation = 0;
  std::uint64_t frame = 0;

  // The order matters: textures go before the renderer that made them, and the renderer before the
  // surface it draws on. A borrowed renderer is left alive, but the textures made on it are still
  // destroyed.
  ~Target() {
    DropTextures();
    DropTexts();
    if (lastFrame) SDL_FreeSurface(lastFrame);
    if (owned && renderer) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
  }
  void DropTextures() {
    for (auto& [k, t] : textures) {
      if (t.texture) SDL_DestroyTexture(t.texture);
    }
    textures.clear();
  }
  void DropTexts() {
    for (auto& [k, t] : texts) {
      if (t.texture) SDL_DestroyTexture(t.texture);
    }
    texts.clear();
  }
  int Width() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    return w;
  }
  int Height() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    return h;
  }
  // A new sprite generation empties the whole cache, which also ends the life of entry pointers
  // handed out earlier. The grey version has its own key, so both versions of a picture can be
  // cached side by side.
  const TextureEntry* Texture(const std::string& imageKey, bool gray) {
    if (Sprites::Generation() != generation) {
      DropTextures();
      generation = Sprites::Generation();
    }
    const std::string key = gray ? imageKey + "#gray" : imageKey;
    if (auto it = textures.find(key); it != textures.end()) return it->second.texture ? &it->second : nullptr;
    TextureEntry e;
    if (SDL_Surface* s = Sprites::Picture(imageKey)) {
      SDL_Surface* use = gray ? GraySurface(s) : s;
      if (use) {
        e.texture = SDL_CreateTextureFromSurface(renderer, use);
        e.w = use->w;
        e.h = use->h;
        // Only the grey copy made here is freed; the surface from Sprites::Picture is left alone.
        if (use != s) SDL_FreeSurface(use);
      }
      if (e.texture) SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
    }
    auto [it, added] = textures.emplace(key, e);
    return it->second.texture ? &it->second : nullptr;
  }
  // Text is rendered in white and coloured later by the vertices, so one texture serves every
  // tint. Each use stamps the entry with the current frame, which keeps PurgeTexts from removing
  // it.
  const TextureEntry* TextTexture(TTF_Font* font, const std::string& text) {
    auto key = std::make_tuple(font, text);
    if (auto it = texts.find(key); it != texts.end()) {
      it->second.lastUsed = frame;
      return it->second.texture ? &it->second : nullptr;
    }
    TextureEntry e;
    e.lastUsed = frame;
    if (SDL_Surface* s = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255})) {
      e.texture = SDL_CreateTextureFromSurface(renderer, s);
      e.w = s->w;
      e.h = s->h;
      SDL_FreeSurface(s);
      if (e.texture) SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
    }
    auto [it, added] = texts.emplace(key, e);
    return it->second.texture ? &it->second : nullptr;
  }
  // Drops text that has gone unused for more than 120 frames: last used in frame 10, it survives
  // frame 130 and goes in frame 131. This keeps changing text such as counters from filling the
  // cache.
  void PurgeTexts() {
    for (auto it = texts.begin(); it != texts.end();) {
      if (it->second.lastUsed + 120 < frame) {
        if (it->second.texture) SDL_DestroyTexture(it->second.texture);
        it = texts.erase(it);
      } else {
        ++it;
      }
    }
  }
  // An off-screen surface holds the live drawing. A window has only the copy read back by
  // RenderFrame, which is null until a frame has been captured.
  SDL_Surface* Pixels() const { return surface ? surface : lastFrame; }
};

namespace {

// The drawing context over one SDL renderer.
class SdlContext final : public RenderContext {
 public:
  // The target size is read once. RenderFrame makes a new context each time, so a resized window
  // counts from the next frame.
  explicit SdlContext(RenderSystem::Target& t) : t_(t), w_(t.Width()), h_(t.Height()) {}

  void SetView(const Camera* camera) override { camera_ = camera; }

  int Width() const override { return w_; }
  int Height() const override { return h_; }
  Vector2 ToScreen(Vector3 world) const override {
    if (!camera_) return {world.x, world.y};
    const Vector3 s = camera_->WorldToScreenPoint(world);
    return {s.x, s.y};
  }
  float PixelsPerUnit() const override {
    if (!camera_) return 1.0f;
    // orthographicSize is half the visible height: 720 pixels at size 5 give 72 pixels per unit.
    // The lower limit avoids dividing by zero.
    return camera_->pixelRect().height / (2.0f * std::max(camera_->orthographicSize, 1e-6f));
  }

  void DrawSprite(std::string_view sprite, const Matrix4x4& m, Color tint, bool flipX, bool flipY,
                  Vector2 placeholderSize, bool grayscale) override {
    // This shared pointer keeps the sprite data alive until Submit, which gets only a raw pointer,
    // has finished.
    std::shared_ptr<const SpriteInfo> info = Sprites::Find(sprite);
    const TextureEntry* tex = info && info->HasPicture() ? t_.Texture(info->image, grayscale) : nullptr;
    if (!tex) {
      Color c = Mul(Sprites::PlaceholderColor(sprite), tint);
      if (grayscale) {
        const float l = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
        c = {l, l, l, c.a};
      }
      // The placeholder is centred on the local origin; pivot and flips play no part in it.
      const float hw = placeholderSize.x * 0.5f, hh = placeholderSize.y * 0.5f;
      const Vector3 corners[4] = {m.MultiplyPoint({-hw, -hh, 0}), m.MultiplyPoint({hw, -hh, 0}),
                                  m.MultiplyPoint({hw, hh, 0}), m.MultiplyPoint({-hw, hh, 0})};
      DrawQuad(corners, c);
      return;
    }
    const Vector2 size = info->size();
    Vector2 pivot = info->pivot;
    // The pivot is mirrored together with the uv, so the picture flips about the object's origin.
    // With width 4 and pivot 0.25 the quad spans -1..3; flipped, it spans -3..1.
    if (flipX) pivot.x = 1.0f - pivot.x;
    if (flipY) pivot.y = 1.0f - pivot.y;
    const float x0 = -pivot.x * size.x, y0 = -pivot.y * size.y;
    const float x1 = x0 + size.x, y1 = y0 + size.y;
    float u0 = 0, u1 = 1, v0 = 0, v1 = 1;
    if (flipX) std::swap(u0, u1);
    if (flipY) std::swap(v0, v1);
    const DrawVertex v[6] = {
        {m.MultiplyPoint({x0, y0, 0}), tint, {u0, v0}}, {m.MultiplyPoint({x1, y0, 0}), tint, {u1, v0}},
        {m.MultiplyPoint({x1, y1, 0}), tint, {u1, v1}}, {m.MultiplyPoint({x0, y0, 0}), tint, {u0, v0}},
        {m.MultiplyPoint({x1, y1, 0}), tint, {u1, v1}}, {m.MultiplyPoint({x0, y1, 0}), tint, {u0, v1}},
    };
    Submit(info.get(), tex, v);
  }

  void DrawTriangles(std::string_view sprite, std::span<const DrawVertex> vertices, bool grayscale) override {
    if (sprite.empty()) {
      Submit(nullptr, nullptr, vertices);
      return;
    }
    std::shared_ptr<const SpriteInfo> info = Sprites::Find(sprite);
    const TextureEntry* tex = info && info->HasPicture() ? t_.Texture(info->image, grayscale) : nullptr;
    if (!tex) {
      const Color pc = Sprites::PlaceholderColor(sprite);
      // The shape is kept and only the colours change. The vertices arrive read-only, so they are
      // tinted in a copy.
      std::vector<DrawVertex> flat(vertices.begin(), vertices.end());
      for (DrawVertex& v : flat) v.color = Mul(v.color, pc);
      Submit(nullptr, nullptr, flat);
      return;
    }
    Submit(info.get(), tex, vertices);
  }

  void DrawText(const TextStyle& style, std::string_view text, Rect box, const Matrix4x4& m, Color tint) override {
    if (text.empty()) return;
    // The length of the transformed up vector gives the scale for both axes: length 2 at 72 pixels
    // per unit makes 144. Near-zero scales stop here because heights are divided by it below.
    const Vector3 up = m.MultiplyVector({0, 1, 0});
    const float scale = up.magnitude() * PixelsPerUnit();  // target pixels per local unit
    if (scale <= 1e-4f) return;
    std::vector<TextLine> lines = TextLayout::Lines(style, text, box.width);
    float total = 0.0f;
    for (const TextLine& l : lines) total += l.height;
    // The alignment value is read as a grid of three rows (top, middle, bottom) by three columns
    // (left, centre, right): 5 gives row 1, column 2, the middle right.
    const int a = static_cast<int>(style.alignment);
    const int row = a / 3, col = a % 3;
    // y is the top edge of the current line and moves down. Three units of text centred on 0 start
    // at 1.5; bottom-aligned text starts `total` above the lower edge, so its last line ends
    // there.
    float y = row == 0 ? box.yMax() : row == 1 ? box.center().y + total * 0.5f : box.yMin() + total;
    for (const TextLine& line : lines) {
      float x = col == 0 ? box.xMin() : col == 1 ? box.center().x - line.width * 0.5f : box.xMax() - line.width;
      for (const TextRun& run : line.runs) {
        const float size = run.size > 0.0f ? run.size : style.fontSize;
        const float w = TextLayout::MeasureRun(style, run, size);
        const bool bold = run.bold || style.fontStyle == FontStyle::Bold || style.fontStyle == FontStyle::BoldAndItalic;
        const bool italic =
            run.italic || style.fontStyle == FontStyle::Italic || style.fontStyle == FontStyle::BoldAndItalic;
        // The font is requested at its size in target pixels, so glyphs are not stretched much:
        // size 0.5 at scale 72 asks for 36. Zooming therefore leads to new text textures.
        TTF_Font* font = Fonts::Get(style.font, bold, italic, static_cast<int>(std::lround(size * scale)));
        const TextureEntry* tex = font ? t_.TextTexture(font, run.text) : nullptr;
        if (tex) {
          // The texture's pixel height is turned back into local units and centred in the line.
          // The width comes from MeasureRun instead.
          const float h = static_cast<float>(tex->h) / scale;
          const float top = y - (line.height - h) * 0.5f;
          // A run's own colour replaces the tint, but its alpha is still multiplied by the tint's,
          // so coloured words fade with the rest of the text.
          Color c = run.hasColor ? Color{run.color.r, run.color.g, run.color.b, run.color.a * tint.a} : tint;
          const DrawVertex v[6] = {
              {m.MultiplyPoint({x, top - h, 0}), c, {0, 0}}, {m.MultiplyPoint({x + w, top - h, 0}), c, {1, 0}},
              {m.MultiplyPoint({x + w, top, 0}), c, {1, 1}}, {m.MultiplyPoint({x, top - h, 0}), c, {0, 0}},
              {m.MultiplyPoint({x + w, top, 0}), c, {1, 1}}, {m.MultiplyPoint({x, top, 0}), c, {0, 1}},
          };
          // Submit takes uv from a sprite rectangle, so a temporary one covering the whole texture
          // is passed.
          SpriteInfo whole;
          whole.rect = Rect(0, 0, static_cast<float>(tex->w), static_cast<float>(tex->h));
          Submit(&whole, tex, v);
        }
        // The position moves on even if the run had no texture, so later runs keep their places.
        x += w;
      }
      y -= line.height;
    }
  }

  // Each clip is cut to the one around it, so nesting can only shrink the visible area. Every push
  // needs a matching PopClip, or the narrower clip stays in force.
  void PushClip(Rect pixels) override {
    Rect r = clips_.empty() ? Rect(0, 0, static_cast<float>(w_), static_cast<float>(h_)) : clips_.back();
    r = r.Intersect(pixels);
    clips_.push_back(r);
    ApplyClip();
  }
  void PopClip() override {
    if (!clips_.empty()) clips_.pop_back();
    ApplyClip();
  }

  // Filling goes through the clip stack, so it stays inside any clip already set. Blending is off
  // for the fill, so the colour and its alpha replace the old pixels, and is turned on again for
  // later drawing.
  void Clear(Rect pixels, Color c) {
    PushClip(pixels);
    const SDL_Color s = ToSdl(c);
    SDL_SetRenderDrawBlendMode(t_.renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(t_.renderer, s.r, s.g, s.b, s.a);
    const Rect r = clips_.back();
    SDL_Rect sr = SdlRect(r);
    SDL_RenderFillRect(t_.renderer, &sr);
    SDL_SetRenderDrawBlendMode(t_.renderer, SDL_BLENDMODE_BLEND);
    PopClip();
  }

 private:
  // Turns y-up pixels into SDL's y-down ones: in a target 600 high, y 100..200 gets top 400. Edges
  // are rounded rather than sizes, so neighbours meet without a gap: 0..10.4 and 10.4..20 both use
  // 10.
  SDL_Rect SdlRect(Rect r) const {
    const int x0 = static_cast<int>(std::floor(r.xMin() + 0.5f)), x1 = static_cast<int>(std::floor(r.xMax() + 0.5f));
    const int y0 = static_cast<int>(std::floor(r.yMin() + 0.5f)), y1 = static_cast<int>(std::floor(r.yMax() + 0.5f));
    return SDL_Rect{x0, h_ - y1, std::max(0, x1 - x0), std::max(0, y1 - y0)};
  }
  void ApplyClip() {
    if (clips_.empty()) {
      SDL_RenderSetClipRect(t_.renderer, nullptr);
      return;
    }
    SDL_Rect r = SdlRect(clips_.back());
    if (r.w == 0 || r.h == 0) r = SDL_Rect{-10, -10, 1, 1};  // nothing visible; SDL reads 0x0 as "no clip"
    SDL_RenderSetClipRect(t_.renderer, &r);
  }
  // All triangles end here. Fewer than three vertices draw nothing, and leftovers after the last
  // full triangle are ignored: 7 vertices draw 6.
  void Submit(const SpriteInfo* info, const TextureEntry* tex, std::span<const DrawVertex> vertices) {
    if (vertices.size() < 3) return;
    std::vector<SDL_Vertex> out;
    out.reserve(vertices.size());
    // uv from the sprite's rectangle (picture pixels from the top left) to the texture's 0..1.
    float ux = 0, uy = 0, uw = 1, uh = 1;
    // For a sprite at x 64, 32 wide, in a texture 256 wide, ux is 0.25 and uw 0.125, so u runs
    // from 0.25 to 0.375. Without a texture the defaults stay.
    if (info && tex && tex->w > 0 && tex->h > 0) {
      ux = info->rect.x / static_cast<float>(tex->w);
      uy = info->rect.y / static_cast<float>(tex->h);
      uw = info->rect.width / static_cast<float>(tex->w);
      uh = info->rect.height / static_cast<float>(tex->h);
    }
    for (const DrawVertex& v : vertices) {
      const Vector2 s = ToScreen(v.position);
      SDL_Vertex sv;
      // SDL counts down from the top, so y is flipped here, and v is flipped in the texture
      // coordinate below: v = 1 is the sprite's top edge.
      sv.position = SDL_FPoint{s.x, static_cast<float>(h_) - s.y};
      sv.color = ToSdl(v.color);
      sv.tex_coord = SDL_FPoint{ux + v.uv.x * uw, uy + (1.0f - v.uv.y) * uh};
      out.push_back(sv);
    }
    const int n = static_cast<int>(out.size() / 3 * 3);
    SDL_RenderGeometry(t_.renderer, tex ? tex->texture : nullptr, out.data(), n, nullptr, 0);
  }

  RenderSystem::Target& t_;
  int w_;
  int h_;
  const Camera* camera_ = nullptr;
  std::vector<Rect> clips_;
};

}  // namespace

// Splits the quad into triangles 0-1-2 and 0-2-3. The corners must go round the outline in either
// direction; a crossing order would fold the quad.
void RenderContext::DrawQuad(const Vector3 (&c)[4], Color color) {
  const DrawVertex v[6] = {{c[0], color, {0, 0}}, {c[1], color, {1, 0}}, {c[2], color, {1, 1}},
                           {c[0], color, {0, 0}}, {c[2], color, {1, 1}}, {c[3], color, {0, 1}}};
  DrawTriangles({}, v);
}

// Every segment becomes its own quad, widened in the x-y plane while each end keeps its z. With
// `loop`, the modulo joins the last point to the first: four points make four segments, or three
// without it.
void RenderContext::DrawLine(std::span<const Vector3> points, float width, Color color, bool loop) {
  const std::size_t n = points.size();
  if (n < 2) return;
  const std::size_t segments = loop ? n : n - 1;
  std::vector<DrawVertex> v;
  v.reserve(segments * 6);
  const float hw = width * 0.5f;
  for (std::size_t i = 0; i < segments; ++i) {
    const Vector3 a = points[i], b = points[(i + 1) % n];
    Vector2 d = Vector2(b.x - a.x, b.y - a.y).normalized();
    // A segment whose ends share x and y has no direction to widen across, so it is skipped.
    if (d.sqrMagnitude() == 0.0f) continue;
    const Vector3 off(-d.y * hw, d.x * hw, 0);
    // Each segment is extended by half the width so joints and ends look closed.
    const Vector3 ext(d.x * hw, d.y * hw, 0);
    const Vector3 a0 = a - ext - off, a1 = a - ext + off, b0 = b + ext - off, b1 = b + ext + off;
    v.push_back({a0, color, {}});
    v.push_back({b0, color, {}});
    v.push_back({b1, color, {}});
    v.push_back({a0, color, {}});
    v.push_back({b1, color, {}});
    v.push_back({a1, color, {}});
  }
  DrawTriangles({}, v);
}

RenderSystem::RenderSystem() { ConnectPhysicsView(); }

// Defined here because destroying the target needs the full Target type, which this source file
// defines.
RenderSystem::~RenderSystem() = default;

// The old target goes first, so after a failure there is none at all. Sizes are limited to
// 1..8192, and Screen is told the limited size: a request for 0 by 600 gives 1 by 600.
bool RenderSystem::UseOffscreen(int width, int height) {
  DetachTarget();
  width = std::clamp(width, 1, 8192);
  height = std::clamp(height, 1, 8192);
  auto t = std::make_unique<Target>();
  t->surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (t->surface) t->renderer = SDL_CreateSoftwareRenderer(t->surface);
  // Covers both failures, since without a surface the renderer stays null too. A surface that was
  // made is freed by the Target's destructor on return.
  if (!t->renderer) {
    Debug::LogError(fmt::format("the off-screen renderer could not be made: {}", SDL_GetError()));
    return false;
  }
  t->owned = true;
  SDL_SetRenderDrawBlendMode(t->renderer, SDL_BLENDMODE_BLEND);
  target_ = std::move(t);
  Screen::SetResolution(width, height);
  return true;
}

// The renderer still belongs to the caller and is not destroyed here. Passing null only detaches
// the current target.
void RenderSystem::UseRenderer(SDL_Renderer* renderer) {
  DetachTarget();
  if (!renderer) return;
  auto t = std::make_unique<Target>();
  t->renderer = renderer;
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  target_ = std::move(t);
  Screen::SetResolution(target_->Width(), target_->Height());
}

// Cached textures are destroyed through their renderer, so a borrowed renderer must still exist
// when this runs.
void RenderSystem::DetachTarget() { target_.reset(); }

bool RenderSystem::HasTarget() const { return target_ != nullptr; }

bool RenderSystem::IsOffscreen() const { return target_ && target_->surface; }

// Without a draw the queues are still emptied; otherwise items from skipped frames would pile up
// and appear together later. A drawAtFrame_ of 0 means no single frame is requested.
void RenderSystem::OnDraw() {
  Engine* e = Engine::Current();
  const std::uint64_t frame = e ? e->time().frameCount : 0;
  if (target_ && (drawEveryFrame_ || (drawAtFrame_ != 0 && frame == drawAtFrame_))) {
    RenderFrame();
  } else {
    items_.clear();
    DebugDraw::EndFrame();
  }
}

// Scene renderers and queued items share one sorted list, so they can interleave. Each camera
// builds its own, filtered by its culling mask.
void RenderSystem::DrawCamera(Camera& camera, RenderContext& context) {
  struct Entry {
    int layer;
    int order;
    float z;
    std::uint64_t id;
    Renderer* renderer;
    const DrawItem* item;
  };
  std::vector<Entry> entries;
  Engine& e = Engine::Get();
  for (Renderer* r : e.FindObjectsOfType<Renderer>()) {
    if (!r->enabled() || !camera.cullingMask.Contains(r->gameObject()->layer)) continue;
    entries.push_back({r->sortingLayerValue(), r->sortingOrder, r->transform()->position().z, r->GetInstanceID(), r, nullptr});
  }
  std::uint64_t seq = 0;
  for (const DrawItem& item : items_) {
    if (!camera.cullingMask.Contains(item.layer)) continue;
    // Queued items get ids near the top of the 64-bit range, counting up. On a full tie they come
    // after renderers with ordinary ids and keep the order in which they were submitted.
    entries.push_back({SortingLayer::GetLayerValueFromName(item.sortingLayerName), item.sortingOrder, item.z,
                       ~0ull - 1'000'000 + seq++, nullptr, &item});
  }
  // The layer decides first, then the order in the layer, then depth: layer 0 with order 5 is
  // drawn before layer 1 with order 0. The id settles ties, so equal sprites do not swap between
  // frames.
  std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    if (a.z != b.z) return a.z > b.z;  // farther first
    return a.id < b.id;
  });
  // Entries point into items_, so the queue has to stay unchanged until this loop ends.
  for (const Entry& en : entries) {
    if (en.renderer) {
      en.renderer->Render(context);
    } else if (en.item->draw) {
      en.item->draw(context);
    }
  }
}

void RenderSystem::RenderFrame() {
  if (!target_) return;
  Target& t = *target_;
  // Counted before drawing, so that text used now is stamped with this frame's number.
  t.frame++;
  SdlContext context(t);
  const Rect full(0, 0, static_cast<float>(context.Width()), static_cast<float>(context.Height()));
  // The whole target is cleared first because the cameras may cover only part of it.
  context.Clear(full, emptyColor);
  if (Engine::Current()) {
    for (Camera* camera : Camera::allCameras()) {
      const Rect area = camera->pixelRect();
      // With other clear flags, whatever was drawn earlier in the area stays beneath this camera's
      // picture.
      if (camera->clearFlags == Camera::ClearFlags::SolidColor) context.Clear(area, camera->backgroundColor);
      context.SetView(camera);
      context.PushClip(area);
      DrawCamera(*camera, context);
      context.PopClip();
    }
  }
  // From here positions are target pixels, as the screen passes expect.
  context.SetView(nullptr);
  // Working on a copy lets a pass add or remove passes while it runs; the change takes effect from
  // the next frame. Passes of equal order run in the order they were added.
  std::vector<Pass> passes = passes_;
  std::stable_sort(passes.begin(), passes.end(), [](const Pass& a, const Pass& b) { return a.order < b.order; });
  for (const Pass& p : passes) {
    p.draw(context);
  }
  if (DebugDraw::IsEnabled()) DebugDraw::Render(context);
  // Cleared only after all cameras are done, since each of them draws from the same queue.
  items_.clear();
  DebugDraw::EndFrame();
  if (!t.surface && captureWindow_) {
    // Window frames are kept for screenshots before they go to the screen.
    if (!t.lastFrame || t.lastFrame->w != context.Width() || t.lastFrame->h != context.Height()) {
      if (t.lastFrame) SDL_FreeSurface(t.lastFrame);
      t.lastFrame = SDL_CreateRGBSurfaceWithFormat(0, context.Width(), context.Height(), 32, SDL_PIXELFORMAT_RGBA32);
    }
    if (t.lastFrame) {
      SDL_RenderReadPixels(t.renderer, nullptr, SDL_PIXELFORMAT_RGBA32, t.lastFrame->pixels, t.lastFrame->pitch);
    }
  } else if (t.surface) {
    // SDL may hold draw calls back in a batch. Flushing puts them on the surface before PixelAt or
    // SavePng reads it.
    SDL_RenderFlush(t.renderer);
  }
  t.PurgeTexts();
  framesDrawn_++;
}

// y counts up from the bottom, so in a surface 600 high y = 0 reads row 599. Both possible
// surfaces are RGBA32, hence four bytes per pixel. Outside the picture, or without one, the result
// is clear.
Color RenderSystem::PixelAt(int x, int y) const {
  SDL_Surface* s = target_ ? target_->Pixels() : nullptr;
  if (!s || x < 0 || y < 0 || x >= s->w || y >= s->h) return Color::clear();
  const auto* p = static_cast<const Uint8*>(s->pixels) + (s->h - 1 - y) * s->pitch + 4 * x;
  return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

bool RenderSystem::SavePng(const std::filesystem::path& file, std::string* error) const {
  SDL_Surface* s = target_ ? target_->Pixels() : nullptr;
  // An off-screen surface exists before anything is drawn on it, so the frame count is checked as
  // well.
  if (!s || framesDrawn_ == 0) {
    if (error) *error = "no frame has been drawn";
    return false;
  }
  // Opaque: the frame is what the screen shows.
  SDL_Surface* copy = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGB24, 0);
  // A failed conversion counts as a failed write, and the copy is freed before the result is
  // checked, so both outcomes release it.
  const int rc = copy ? IMG_SavePNG(copy, file.string().c_str()) : -1;
  if (copy) SDL_FreeSurface(copy);
  if (rc != 0) {
    if (error) *error = fmt::format("screenshot {} could not be written: {}", file.string(), SDL_GetError());
    return false;
  }
  return true;
}

void RenderSystem::Submit(DrawItem item) { items_.push_back(std::move(item)); }

// Ids come from a counter that only goes up here, so removing a pass does not free its id for a
// later one.
int RenderSystem::AddScreenPass(int order, std::function<void(RenderContext&)> pass) {
  const int id = nextPassId_++;
  passes_.push_back(Pass{id, order, std::move(pass)});
  return id;
}

// An id that is not in the list leaves it unchanged.
void RenderSystem::RemoveScreenPass(int id) {
  passes_.erase(std::remove_if(passes_.begin(), passes_.end(), [id](const Pass& p) { return p.id == id; }), passes_.end());
}

}  // namespace engine
