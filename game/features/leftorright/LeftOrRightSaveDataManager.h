#pragma once

#include "engine/assets/FieldCodec.h"
#include "engine/object/Component.h"
#include "engine/util/Event.h"
#include "game/features/leftorright/LeftOrRightLevelSkinData.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace game {

/// Keeps the outfits of the completed left-or-right levels across launches and names the
/// catalogue of the last one. It starts with the scene's first frame: the record is read (a
/// missing or unreadable one gives a new record), written back, and every level completion of
/// the game offers it the level's outfit.
class LeftOrRightSaveDataManager : public engine::Component {
public:
    static constexpr const char* LeftOrRightSaveData = "LeftOrRightSaveData";

    /// The stored record; none when the key is absent or its text unreadable (logged).
    std::optional<game::LeftOrRightLevelSkinData> GetLeftOrRightSaveData() const;
    void SetLeftOrRightSaveData() const;
    /// The level-complete handler: a left-or-right level's choices become its saved outfit;
    /// any other level leaves the record as it is (warning only).
    void Save();
    /// Stores `choices` as the outfit of `levelName` from `container` and writes the record.
    void SaveOutfit(const std::string& levelName,
                    const std::shared_ptr<LeftOrRightSelectionContainer>& container,
                    LeftOrRightLevelSkinData::Outfit choices);
    /// The catalogue of `skinDataContainers` the record names, when one does.
    void TrySetSavedSkinDataContainer();

    const game::LeftOrRightLevelSkinData& LeftOrRightLevelSkinData() const { return record_; }
    const std::shared_ptr<LeftOrRightSelectionContainer>& CurrentSelectionContainerToUse() const {
        return currentContainer_;
    }

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        fields.Add("skinDataContainers", &LeftOrRightSaveDataManager::skinDataContainers);
    }

    /// Resource paths of the outfit catalogues a saved outfit can name.
    std::vector<std::string> skinDataContainers;

protected:
    void OnStart() override;
    void OnDisable() override { completeLevel_.Disconnect(); }

private:
    game::LeftOrRightLevelSkinData record_;
    std::shared_ptr<LeftOrRightSelectionContainer> currentContainer_;
    engine::ScopedSubscription completeLevel_;
};

} // namespace game
