#pragma once
// The shop panel. In this form it only carries the static events that the level controller
// listens to and the close step of the play scene; the offers come with the shop itself.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"

// A static event with listeners added and removed by id, called in the order they were added.
template <class... Args>
class ShopEvent final {
 public:
  int Add(std::function<void(Args...)> listener) {
    const int id = ++lastId_;
    listeners_.emplace_back(id, std::move(listener));
    return id;
  }
  void Remove(int id) {
    std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
  }
  void Invoke(Args... args) const {
    // A listener may remove itself while it is called.
    const auto copy = listeners_;
    for (const auto& entry : copy) entry.second(args...);
  }
  std::size_t Count() const { return listeners_.size(); }
  void Clear() { listeners_.clear(); }

 private:
  std::vector<std::pair<int, std::function<void(Args...)>>> listeners_;
  int lastId_ = 0;
};

class PanelShopControl final : public engine::Component {
 public:
  // An item was bought; the wallet changed (new coins); the purchase result text.
  static inline ShopEvent<> evBuyItem;
  static inline ShopEvent<int> evBuyCoin;
  static inline ShopEvent<const std::string&> evBuyResult;

  static void ResetStatics();

  // In the play scene: the level runs again at full speed and the coin label is redrawn.
  void ClosePanelShop();
};
