/*
 * Extends the common ad interface with hiding and destroying, and with an event for each.
 */
#pragma once

#include "services/ads/IAd.h"

namespace services {

/// Banner and MREC.
class IAdPartialScreen : public IAd {
public:
    engine::Event<> Hidden;
    engine::Event<> Destroyed;

    virtual bool IsDestroyed() const = 0;
    virtual void Hide() = 0;
    virtual void Destroy() = 0;
};

} // namespace services
