#pragma once
// Base of a settings asset: Instance loads "<TypeName>.json" from the resources root into a T
// through its editor fields, or, when there is none, makes a blank T and runs OnCreate on it.
// Either is kept for the process. Main thread only.
//
//   class AudienceManager final : public SingletonScriptableObject<AudienceManager> {
//    public:
//     void Fields(engine::FieldVisitor& f) override { f("interInterval", interInterval); }
//   };
#include <memory>
#include <string>

#include "core/SingletonRegistry.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Resources.h"

template <class T>
class SingletonScriptableObject {
 public:
  virtual ~SingletonScriptableObject() = default;

  // The type's short name, without namespaces; the asset sits at the root under it.
  static std::string FileName() { return SingletonRegistry::ShortTypeName(typeid(T)); }
  static std::string ResourcePath() { return FileName(); }

  static T& Instance() {
    static const bool registered = (SingletonRegistry::AddReset(&ResetStatics), true);
    (void)registered;
    if (!cachedInstance) cachedInstance = engine::Resources::LoadSettings<T>(ResourcePath());
    if (!cachedInstance) {
      cachedInstance = std::make_shared<T>();
      static_cast<SingletonScriptableObject&>(*cachedInstance).OnCreate();
    }
    return *cachedInstance;
  }

  static void ResetStatics() { cachedInstance.reset(); }

  // The asset's editor fields, as its file names them.
  virtual void Fields(engine::FieldVisitor& /*fields*/) {}

 protected:
  SingletonScriptableObject() = default;
  // Runs on a blank asset only, never on a loaded one.
  virtual void OnCreate() {}

 private:
  static inline std::shared_ptr<T> cachedInstance;
};
