#pragma once

#include "framework/holdra/Item.h"

#include <cstdint>
#include <memory>

namespace framework {

/// A live count of the inventory: how many of `item` the player owns (0 once all are gone; an
/// unlimited item may even go below 0).
struct ItemEntry {
    std::int32_t quantity = 0;
    std::shared_ptr<const Item> item;
};

} // namespace framework
