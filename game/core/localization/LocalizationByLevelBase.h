#pragma once

#include "game/core/localization/LocalizationBase.h"

namespace game {

/// Base of the level-bound texts: they also rewrite themselves each time a level is created.
class LocalizationByLevelBase : public LocalizationBase {
public:
    /// The language change, then the hub's level creation.
    void Register() override;
    void UnRegister() override;

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        LocalizationBase::DescribeFields(fields);
    }

private:
    engine::ScopedSubscription createLevelSubscription_;
};

} // namespace game
