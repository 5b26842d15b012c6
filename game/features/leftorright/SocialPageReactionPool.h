#pragma once

#include "engine/sprites/Sprite.h"
#include "game/core/CustomBehaviour.h"

#include <string>
#include <vector>

namespace engine {
class RectTransform;
} // namespace engine

namespace game {

/// The broadcast's floating reactions, made once and reused: a reaction shown returns to the
/// pool when its float ends.
class SocialPageReactionPool : public CustomBehaviour {
public:
    /// Shows one reaction with a random sprite at a random place of the spawn area.
    engine::Ref<engine::SceneObject> GetObject();
    void ReturnObject(const engine::Ref<engine::SceneObject>& reaction);
    /// Places the reaction at random within `spawnArea`.
    void SetRandomPosition(const engine::Ref<engine::Transform>& reaction) const;
    std::size_t IdleCount() const { return _pooledObjects.size(); }

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        CustomBehaviour::DescribeFields(fields);
        fields.Add("reactions", &SocialPageReactionPool::reactions)
            .Add("objectToPool", &SocialPageReactionPool::objectToPool)
            .Add("amountToPool", &SocialPageReactionPool::amountToPool)
            .Add("spawnArea", &SocialPageReactionPool::spawnArea);
    }

    std::vector<engine::Sprite> reactions;
    /// Resource path of the reaction template.
    std::string objectToPool;
    int amountToPool = 0;
    engine::Ref<engine::RectTransform> spawnArea;

protected:
    void OnStart() override;

private:
    engine::Ref<engine::SceneObject> MakeCopy();
    void Show(const engine::Ref<engine::SceneObject>& reaction);

    std::vector<engine::Ref<engine::SceneObject>> _pooledObjects;
};

} // namespace game
