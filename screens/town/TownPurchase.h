#pragma once
// One purchase of a town screen: its payment and the records it changes are stored in one
// transaction. When storing fails nothing is kept: the inventory and the screen's state are read
// back from the database, so memory agrees with what is stored, and the failure is logged.
#include <functional>
#include <string_view>

namespace ramparion {

class TownPurchase {
  public:
    // True when everything was stored.
    static bool Run(std::string_view what, const std::function<void()>& purchase,
                    const std::function<void()>& reload);
};

}  // namespace ramparion
