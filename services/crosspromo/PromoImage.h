#pragma once

#include "engine/texture/Texture2D.h"

#include <memory>

namespace services {

/// A promotion's picture as the cross-promotion module loads it.
struct PromoImage {
    /// Null when no picture could be loaded.
    std::shared_ptr<engine::Texture2D> texture;
    /// The texture belongs to the app's own resources and is shared: nobody destroys it.
    bool fromResources = false;
};

} // namespace services
