#include "platform/engine/Trace.h"

#include <cmath>

#include "platform/engine/Engine.h"

namespace engine {

namespace {
Trace::Sink& CurrentSink() {
  static Trace::Sink sink;
  return sink;
}
}  // namespace

void Trace::SetSink(Sink sink) { CurrentSink() = std::move(sink); }

bool Trace::Enabled() { return static_cast<bool>(CurrentSink()); }

void Trace::Event(std::string_view event, const nlohmann::json& fields) {
  if (!CurrentSink()) return;
  nlohmann::json line = nlohmann::json::object();
  Engine* e = Engine::Current();
  line["frame"] = e ? e->time().frameCount : 0;
  // Whole microseconds: the clock sums float frame times, whose noise would only clutter the lines.
  line["t"] = e ? std::round(e->time().time * 1e6) / 1e6 : 0.0;
  line["event"] = event;
  if (fields.is_object()) {
    for (auto it = fields.begin(); it != fields.end(); ++it) line[it.key()] = it.value();
  }
  CurrentSink()(line.dump());
}

}  // namespace engine
