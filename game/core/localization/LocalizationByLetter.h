#pragma once

#include "game/core/localization/LocalizationByLevelBase.h"

#include <string>

namespace game {

/// A text of a term followed by the running level's name in the main list ("LV_415"),
/// rewritten after every language change and level creation.
class LocalizationByLetter : public LocalizationByLevelBase {
public:
    /// The base set-up, `FirstLetter` = `firstLetter`, then `Register`.
    void InitializeForLocalization(const engine::Ref<game::GameManager>& gameManager,
                                   const std::string& firstLetter);
    /// The translation of `FirstLetter` followed by the name at the level manager's current
    /// index; a name past the end of the list writes as empty.
    void SetText() override;

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        LocalizationByLevelBase::DescribeFields(fields);
        fields.Add("FirstLetter", &LocalizationByLetter::FirstLetter);
    }

    /// The term written before the level name.
    std::string FirstLetter;
};

} // namespace game
