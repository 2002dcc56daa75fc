/*
 * Runs event calls set up in data and converts them to and from JSON. One process-wide list pairs
 * each method name with a type test and a callable; Add appends to it and Find searches it from
 * the back. InvokePersistent resolves a call's target, looks for the method on it and then on a
 * GameObject's components, and runs the match with the fixed argument or the event's value.
 * ReadCalls and WriteCalls handle the stored form and leave target references to the Handle codec.
 */
#include "platform/ui/UiEvent.h"

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

namespace engine {
namespace {

struct Entry {
  std::string method;
  // Must pass before call is used: the callables cast by reference, and a dynamic_cast to the
  // wrong type would throw std::bad_cast.
  std::function<bool(Object&)> test;
  EventMethods::Call call;
};

std::vector<Entry>& Entries() {
  // Built on first use, so registration works at any point of start-up. The built-ins are always
  // the first entries, which makes them the last that Find tries.
  static std::vector<Entry> entries = [] {
    std::vector<Entry> e;
    e.push_back({"SetActive", [](Object& o) { return dynamic_cast<GameObject*>(&o) != nullptr; },
                 [](Object& o, const nlohmann::json& a) {
                   if (!a.is_boolean()) {
                     Debug::LogError("event call SetActive needs true or false");
                     return false;
                   }
                   dynamic_cast<GameObject&>(o).SetActive(a.get<bool>());
                   return true;
                 }});
    e.push_back({"SetEnabled", [](Object& o) { return dynamic_cast<Component*>(&o) != nullptr; },
                 [](Object& o, const nlohmann::json& a) {
                   if (!a.is_boolean()) {
                     Debug::LogError("event call SetEnabled needs true or false");
                     return false;
                   }
                   dynamic_cast<Component&>(o).SetEnabled(a.get<bool>());
                   return true;
                 }});
    return e;
  }();
  return entries;
}

std::string Describe(const Object& o) {
  if (const auto* c = dynamic_cast<const Component*>(&o)) return fmt::format("{} on '{}'", c->TypeName(), c->gameObject()->name);
  return fmt::format("'{}'", o.name);
}

}  // namespace

void EventMethods::Add(std::string method, Test test, Call call) {
  Entries().push_back(Entry{std::move(method), std::move(test), std::move(call)});
}

const EventMethods::Call* EventMethods::Find(Object& target, std::string_view method) {
  // Later registrations come first, so a type can replace a built-in of the same name.
  auto& entries = Entries();
  for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
    // The pointer leads into the vector, and a later Add may move the entries, so use it at once
    // and don't store it.
    if (it->method == method && it->test(target)) return &it->call;
  }
  return nullptr;
}

namespace uievent {

void InvokePersistent(const PersistentCall& call, const nlohmann::json& dynamicArgument) {
  Object* target = call.target.Get();
  if (!target) {
    if (call.target.IsSet()) return;  // destroyed since: nothing to call, as with a missing listener
    Debug::LogWarning(fmt::format("event call {}: no target", call.method));
    return;
  }
  // A call on an object also reaches its components, as data names methods on either.
  const EventMethods::Call* fn = EventMethods::Find(*target, call.method);
  // The target itself has priority. SetActive on a GameObject runs on the object, while SetEnabled
  // doesn't fit it and goes to its first live component only.
  Object* receiver = target;
  if (!fn) {
    if (auto* go = dynamic_cast<GameObject*>(target)) {
      for (const auto& c : go->Components()) {
        if (c->IsDestroyed()) continue;
        if ((fn = EventMethods::Find(*c, call.method))) {
          receiver = c.get();
          break;
        }
      }
    }
  }
  if (!fn) {
    Debug::LogError(fmt::format("event call: no method '{}' on {}", call.method, Describe(*target)));
    return;
  }
  (*fn)(*receiver, call.argument.is_null() ? dynamicArgument : call.argument);
}

bool ReadCalls(const nlohmann::json& j, std::vector<PersistentCall>& calls, LoadContext& ctx) {
  if (!j.is_array()) return fielddetail::TypeError(ctx, "an array of calls [{\"target\": ..., \"method\": ...}]", j);
  // Sized first and moved in whole, so the queued target references keep their addresses.
  std::vector<PersistentCall> temp(j.size());
  // Marks where this read's queued references begin. On failure those after the mark are dropped,
  // since they point into temp, which is about to be destroyed; earlier ones stay.
  const std::size_t mark = ctx.PendingCount();
  const std::string base = ctx.fieldPath;
  bool ok = true;
  for (std::size_t i = 0; i < j.size() && ok; ++i) {
    // Errors name the exact entry: with a base path of onClick, the second call reports as
    // onClick[1].
    ctx.fieldPath = base + "[" + std::to_string(i) + "]";
    const nlohmann::json& e = j[i];
    if (!e.is_object() || !e.contains("method") || !e["method"].is_string() || !e.contains("target")) {
      ctx.Error("a call needs \"target\" and \"method\": " + e.dump());
      ok = false;
      break;
    }
    for (const auto& [key, v] : e.items()) {
      if (key != "target" && key != "method" && key != "argument") {
        ctx.Error("unknown key '" + key + "' in a call");
        ok = false;
      }
    }
    temp[i].method = e["method"].get<std::string>();
    if (e.contains("argument")) temp[i].argument = e["argument"];
    // After an unknown key the target isn't read, so a rejected call queues no reference.
    ok = ok && FieldCodec<Handle<Object>>::Read(e["target"], temp[i].target, ctx);
  }
  ctx.fieldPath = base;
  if (!ok) {
    ctx.DropPendingFrom(mark);
    return false;
  }
  // The old calls are replaced only once every entry has been read; a failed read leaves them as
  // they were.
  calls = std::move(temp);
  return true;
}

nlohmann::json WriteCalls(const std::vector<PersistentCall>& calls, WriteContext& ctx) {
  nlohmann::json out = nlohmann::json::array();
  for (const PersistentCall& c : calls) {
    nlohmann::json e{{"target", FieldCodec<Handle<Object>>::Write(c.target, ctx)}, {"method", c.method}};
    // A null argument is left out and reads back as null, which again means the event's own value.
    if (!c.argument.is_null()) e["argument"] = c.argument;
    out.push_back(std::move(e));
  }
  return out;
}

}  // namespace uievent
}  // namespace engine
