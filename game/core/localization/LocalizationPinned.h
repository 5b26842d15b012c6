#pragma once

#include "game/core/localization/LocalizationBase.h"

#include <string>

namespace game {

/// A text pinned to one term: written when the component starts and after every language
/// change.
class LocalizationPinned : public LocalizationBase {
public:
    /// The base set-up, `Register`, then `Key` = `key`.
    void InitializeForLocalization(const engine::Ref<game::GameManager>& gameManager,
                                   const std::string& key);
    /// The translation of `Key`.
    void SetText() override;

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        LocalizationBase::DescribeFields(fields);
        fields.Add("Key", &LocalizationPinned::Key);
    }

    /// The term, upper case with underscores ("NO_INTERNET").
    std::string Key;

protected:
    void OnStart() override;
};

} // namespace game
