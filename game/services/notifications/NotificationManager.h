#pragma once

#include "engine/math/Random.h"
#include "engine/text/DateTime.h"
#include "game/core/CustomBehaviour.h"

#include <iterator>
#include <random>
#include <vector>

namespace game {

class FernvaleConfig;

/// The game's daily reminder: whenever the app loses focus, one text drawn at random from the
/// studio settings is scheduled for the next time the clock shows `desiredHour` (at the current
/// minutes and seconds), repeating every 24 hours. Coming back while the player is still on one
/// of the first two levels removes it again.
class NotificationManager : public CustomBehaviour {
public:
    /// The base caching; scheduling works from then on.
    void Initialize(const engine::Ref<game::GameManager>& gameManager) override;
    /// Replaces the reminder of the drawn text's id; nothing before initialisation.
    void ScheduleRandomNotification();
    /// Now plus the hours to the next `desiredHour`: the same hour a day later.
    engine::DateTime GetDateTime() const;

    /// A uniformly drawn element, from the run's random source; the sequence must not be empty.
    template <class Sequence> static const auto& Random(const Sequence& enumerable) {
        engine::Random generator;
        const auto size = static_cast<long>(std::size(enumerable));
        std::uniform_int_distribution<long> pick(0, size - 1);
        return *std::next(std::begin(enumerable), pick(generator));
    }

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        CustomBehaviour::DescribeFields(fields);
    }

protected:
    void OnApplicationFocus(bool focused) override;

private:
    const game::FernvaleConfig* Config() const;

    bool isInitialized_ = false;
};

} // namespace game
