#pragma once

#include "game/core/localization/LocalizationByLevelBase.h"

#include <string>

namespace game {

/// A text of the translated "LEVEL", a blank and the running level's 1-based position in the
/// main list, rewritten after every language change and level creation.
class LocalizationForLevelNo : public LocalizationByLevelBase {
public:
    /// The base set-up and `Register`; `key` is not used.
    void InitializeForLocalization(const engine::Ref<game::GameManager>& gameManager,
                                   const std::string& key);
    void SetText() override;

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        LocalizationByLevelBase::DescribeFields(fields);
    }
};

} // namespace game
