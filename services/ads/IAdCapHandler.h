#pragma once

#include "engine/text/DateTime.h"
#include "engine/util/Event.h"

namespace services {

/// A show cap: the earliest time of the next show.
class IAdCapHandler {
public:
    virtual ~IAdCapHandler() = default;

    /// A show was refused or failed while the cap runs.
    engine::Event<> Capped;

    virtual bool IsCapped() const = 0;
    /// Seconds from now to `NextShowTime`; negative once it has passed.
    virtual double Cooldown() const = 0;
    virtual engine::DateTime NextShowTime() const = 0;
    virtual void SetNextShowTime(engine::DateTime time) = 0;
};

} // namespace services
