#pragma once

#include "game/levels/mechanics/drag/Drag.h"
#include "game/levels/scripts/common/KitLevel.h"
#include "game/levels/scripts/common/StepList.h"

#include <array>
#include <iterator>
#include <string_view>
#include <tuple>
#include <vector>

namespace engine {
class Collider;
class SceneObject;
} // namespace engine

namespace game {

namespace kit {

/// What a decoy over a target shows: the HUD's wrong-answer cross, or the level's own `Cover`
/// object.
enum class Sign { Cross, Cover };

/// One wrong item of a row: its asset field and slot index. An empty field: no decoy.
struct Decoy {
    std::string_view field{};
    int slot = -1;
};

/// Names of a row's scene objects, addressed by `HideObject` steps; empty: none.
using SceneObjects = std::array<std::string_view, 6>;

/// The needs a row's steps add: the animations they switch to or time and the cues they play.
void AddStepNeeds(const Steps& steps, LevelScriptNeeds& needs);

} // namespace kit

/// The drag levels' kit base: the right item, up to two decoys with their sign, a row's scene
/// objects, and the steps of a row run in order (`Run`).
class DragKitLevel : public KitLevel {
public:
    static constexpr std::size_t kMaxDecoys = 3;

protected:
    /// Binds the item, the decoys, `Cover` for the cover sign and the scene objects under the
    /// names the row gives.
    template <class Owner>
    static void DescribeDragFields(engine::FieldList<Owner>& fields, std::string_view item,
                                   const std::array<kit::Decoy, kMaxDecoys>& decoys, kit::Sign sign,
                                   const kit::SceneObjects& objects, bool timeField = false) {
        static constexpr engine::Ref<game::Drag> DragKitLevel::*kDecoys[] = {
            &DragKitLevel::decoy0_, &DragKitLevel::decoy1_, &DragKitLevel::decoy2_};
        if (!item.empty()) fields.Add(std::string(item), &DragKitLevel::Item);
        for (std::size_t i = 0; i < kMaxDecoys; ++i) {
            if (!decoys[i].field.empty()) fields.Add(std::string(decoys[i].field), kDecoys[i]);
        }
        if (sign == kit::Sign::Cover && !decoys[0].field.empty()) {
            fields.Add("Cover", &DragKitLevel::Cover);
        }
        DescribeSceneObjects(fields, objects);
        if (timeField) fields.Add("time", &DragKitLevel::time);
    }
    /// Binds the row's scene objects under the names it gives.
    template <class Owner>
    static void DescribeSceneObjects(engine::FieldList<Owner>& fields,
                                     const kit::SceneObjects& objects) {
        static constexpr engine::Ref<engine::SceneObject> DragKitLevel::*kObjects[] = {
            &DragKitLevel::object0_, &DragKitLevel::object1_, &DragKitLevel::object2_,
            &DragKitLevel::object3_, &DragKitLevel::object4_, &DragKitLevel::object5_};
        static_assert(std::size(kObjects) == std::tuple_size_v<kit::SceneObjects>);
        for (std::size_t i = 0; i < objects.size(); ++i) {
            if (!objects[i].empty()) fields.Add(std::string(objects[i]), kObjects[i]);
        }
    }

    /// Binds the row's list of scene objects (`targetSprites`), addressed by the entry steps,
    /// under `name`; empty: none.
    template <class Owner>
    static void DescribeEntries(engine::FieldList<Owner>& fields, std::string_view name) {
        if (!name.empty()) fields.Add(std::string(name), &DragKitLevel::entries_);
    }

    /// Each decoy of `decoys` in decoy mode at its slot, showing `sign` while it touches a
    /// target and hiding it when it leaves any collider.
    void WireDecoys(const engine::Ref<game::GameManager>& gameManager,
                    const std::array<kit::Decoy, kMaxDecoys>& decoys, kit::Sign sign);
    /// Decoy `index` (0 to 2); null when the row has none.
    const engine::Ref<game::Drag>& DecoyAt(std::size_t index) const;
    /// Shows or hides the wrong sign.
    void ShowSign(kit::Sign sign, bool on);

    /// Runs `steps` in order for the right item; a failed `Guard` ends the run.
    void Run(const kit::Steps& steps) { Run(steps, Item, 0); }
    /// Runs `steps` in order for `item`, item `index` of a level with several.
    void Run(const kit::Steps& steps, const engine::Ref<game::Drag>& item, int index);
    /// The level's own step, run where its row says `Own`.
    virtual void OwnStep() {}
    /// The level's own part `part` of a step, run for `item`, item `index`, where its row says
    /// `OwnPart(part)`.
    virtual void OwnPart(int /*part*/, const engine::Ref<game::Drag>& /*item*/, int /*index*/) {}
    /// Item `index` of a level with several; the right item otherwise.
    virtual engine::Ref<game::Drag> ItemAt(int index) const;
    /// The target name the row gives item `index`; empty: any target.
    virtual std::string_view TargetOf(int index) const;
    /// The row's shared routine, run for `item`, item `index`.
    virtual void RunRoutine(const engine::Ref<game::Drag>& /*item*/, int /*index*/) {}
    /// A step on the covers of a family that has them, for item `index`.
    virtual void RunCoverStep(const kit::Step& /*step*/, int /*index*/) {}
    /// A step on the object list of a family that has one, for item `index`.

public:
    /// The right item (the only item of a level without decoys).
    engine::Ref<game::Drag> Item;
    /// The decoys' own wrong sign; unbound unless the row's sign is the cover.
    engine::Ref<engine::SceneObject> Cover;
    /// Where `SetTimeField` continues the success animation; unbound unless the row says so.
    float time = 1.f;

private:
    void RunStep(const kit::Step& step, const engine::Ref<game::Drag>& item, int index,
                 const engine::Ref<engine::Collider>& touched);
    const engine::Ref<engine::SceneObject>& ObjectAt(int index) const;
    /// Entry `index` of the row's list; null past its end.
    engine::Ref<engine::SceneObject> EntryAt(int index) const;

    engine::Ref<game::Drag> decoy0_;
    engine::Ref<game::Drag> decoy1_;
    engine::Ref<game::Drag> decoy2_;
    engine::Ref<engine::SceneObject> object0_;
    engine::Ref<engine::SceneObject> object1_;
    engine::Ref<engine::SceneObject> object2_;
    engine::Ref<engine::SceneObject> object3_;
    engine::Ref<engine::SceneObject> object4_;
    engine::Ref<engine::SceneObject> object5_;
    std::vector<engine::Ref<engine::SceneObject>> entries_;
};

} // namespace game
