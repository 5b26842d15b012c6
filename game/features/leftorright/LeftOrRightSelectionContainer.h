#pragma once

#include "engine/assets/FieldCodec.h"
#include "engine/sprites/Sprite.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Skeleton;
} // namespace engine

namespace game {

/// Step n of a left-or-right level chooses category n.
enum class CategoryType { Default = 0, Hair = 1, Shirt = 2, Skirt = 3, Accessory = 4, Shoes = 5, Face = 6 };
/// A free option, or one unlocked by a rewarded video.
enum class ContentType { Default = 0, Rewarded = 1 };

/// One option of a step.
struct ContentData {
    ContentType contentType = ContentType::Default;
    engine::Sprite sprite;
    std::string skinName;

    static void DescribeFields(engine::FieldList<ContentData>& fields);
};

/// A step's two options and the skin worn while it has no choice.
struct SelectionContents {
    std::string defaultSkin;
    ContentData leftContentData;
    ContentData rightContentData;
    /// Run time only: 0 wears `defaultSkin`, 1 the left skin, 2 the right skin.
    int CurrentSkinIndex = 0;

    /// The skin of the current choice.
    const std::string& CurrentSkinName() const;
    /// The left or the right option.
    const ContentData& Side(bool isLeft) const {
        return isLeft ? leftContentData : rightContentData;
    }

    static void DescribeFields(engine::FieldList<SelectionContents>& fields);
};

struct SelectionData {
    CategoryType categoryType = CategoryType::Default;
    SelectionContents selectionContents;

    static void DescribeFields(engine::FieldList<SelectionData>& fields);
};

/// An outfit catalogue: one record per step, in step order. A shared asset: the current choice
/// of each record lives in it at run time, and every level start resets it.
class LeftOrRightSelectionContainer {
public:
    /// `CurrentSkinIndex` 0 in every record.
    void ResetAll();
    /// The first record of category `key` takes `selectedContent`; then `MergeSkins`.
    void SetSkin(const engine::Ref<engine::Skeleton>& skeleton, CategoryType key, int selectedContent);
    /// Dresses the skeleton in one skin "default" merged from every record's current choice.
    void MergeSkins(const engine::Ref<engine::Skeleton>& skeleton) const;
    /// `ResetAll`, then `MergeSkins`.
    void Initialize(const engine::Ref<engine::Skeleton>& skeleton);

    std::vector<game::SelectionData>& SelectionData() { return selectionData; }
    const std::vector<game::SelectionData>& SelectionData() const { return selectionData; }
    /// The record at `index`; null when there is none.
    const game::SelectionData* Record(int index) const;
    /// The asset's name, which a saved outfit names.
    const std::string& Name() const { return name_; }

    /// The shared catalogue at a resource path ("LeftOrRight/Outfits_1"); null (logged) when
    /// it is missing or malformed.
    static std::shared_ptr<LeftOrRightSelectionContainer> Load(const std::string& path);

    static void DescribeFields(engine::FieldList<LeftOrRightSelectionContainer>& fields);

    std::vector<game::SelectionData> selectionData;

private:
    std::string name_;
};

} // namespace game
