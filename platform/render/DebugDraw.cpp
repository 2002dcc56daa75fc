/*
 * Collects line shapes during a frame and draws them through the main camera. The drawing calls
 * turn their figure into points and pass them to Add, which queues them in one shared state.
 * Render first runs the registered sources, which queue shapes the same way, then draws the whole
 * queue. It leaves the queue filled, so EndFrame has to follow each frame or shapes pile up.
 */
#include "platform/render/DebugDraw.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "platform/render/Camera.h"
#include "platform/render/RenderContext.h"

namespace engine {
namespace {

struct Shape {
  std::vector<Vector3> points;
  Color color;
  bool closed = false;
};

struct DebugState {
  bool enabled = false;
  std::vector<Shape> shapes;
  std::map<int, std::function<void()>> sources;
  int nextId = 1;
};

DebugState& State() {
  static DebugState s;
  return s;
}

void Add(std::vector<Vector3> points, Color c, bool closed) {
  // While the view is off nothing is queued, so the list cannot grow unseen.
  if (!State().enabled) return;
  State().shapes.push_back(Shape{std::move(points), c, closed});
}

}  // namespace

bool DebugDraw::IsEnabled() { return State().enabled; }
void DebugDraw::SetEnabled(bool on) { State().enabled = on; }

void DebugDraw::Line(Vector3 a, Vector3 b, Color color) { Add({a, b}, color, false); }

void DebugDraw::Ray(Vector3 origin, Vector3 direction, Color color) { Add({origin, origin + direction}, color, false); }

void DebugDraw::Box(Vector2 c, Vector2 size, float angleDegrees, Color color) {
  const float a = angleDegrees * Mathf::Deg2Rad, cs = std::cos(a), sn = std::sin(a);
  const float hx = size.x * 0.5f, hy = size.y * 0.5f;
  std::vector<Vector3> pts;
  // The corners go round the box in order because the outline joins neighbours. For size 2 by 1
  // turned 90 degrees, corner (1, -0.5) lands at (0.5, 1) from the centre.
  for (const Vector2 p : {Vector2(-hx, -hy), Vector2(hx, -hy), Vector2(hx, hy), Vector2(-hx, hy)}) {
    pts.emplace_back(c.x + p.x * cs - p.y * sn, c.y + p.x * sn + p.y * cs, 0.0f);
  }
  Add(std::move(pts), color, true);
}

void DebugDraw::Circle(Vector2 c, float r, Color color) {
  std::vector<Vector3> pts;
  constexpr int kSteps = 24;
  for (int i = 0; i < kSteps; ++i) {
    // Points are 15 degrees apart, the last at 345; the closed flag supplies the final side.
    const float a = 2.0f * Mathf::PI * static_cast<float>(i) / kSteps;
    pts.emplace_back(c.x + r * std::cos(a), c.y + r * std::sin(a), 0.0f);
  }
  Add(std::move(pts), color, true);
}

void DebugDraw::Polygon(const std::vector<Vector2>& points, Color color, bool closed) {
  std::vector<Vector3> pts(points.begin(), points.end());
  Add(std::move(pts), color, closed);
}

int DebugDraw::AddSource(std::function<void()> source) {
  const int id = State().nextId++;
  State().sources.emplace(id, std::move(source));
  return id;
}

void DebugDraw::RemoveSource(int id) { State().sources.erase(id); }

void DebugDraw::Render(RenderContext& context) {
  DebugState& s = State();
  if (!s.enabled) return;
  // The callbacks are copied first so that one may add or remove sources without upsetting the
  // loop over the map. A source removed during this pass still runs once more.
  std::vector<std::function<void()>> sources;
  for (auto& [id, fn] : s.sources) sources.push_back(fn);
  for (auto& fn : sources) fn();
  Camera* camera = Camera::main();
  if (!camera) return;
  context.SetView(camera);
  // Converts pixels to world units: at 100 pixels per unit the width is 0.02.
  const float width = 2.0f / std::max(context.PixelsPerUnit(), 1e-3f);  // two pixels
  for (const Shape& shape : s.shapes) context.DrawLine(shape.points, width, shape.color, shape.closed);
  context.SetView(nullptr);
}

void DebugDraw::EndFrame() { State().shapes.clear(); }

// Also switches the view off, drops the sources and restarts ids at 1, so an id from before must
// not be used afterwards.
void DebugDraw::Reset() { State() = DebugState{}; }

}  // namespace engine
