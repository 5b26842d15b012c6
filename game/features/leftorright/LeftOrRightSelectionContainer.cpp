/*
 * Loads outfit catalogues from JSON, shares each one by path and turns the choices made in it into
 * a skeleton's skin. A choice is only an index on its record; dressing the skeleton reads every
 * record again, so one change keeps the other categories as they were. Because holders of the same
 * path share one object, a choice or a reset made through one is seen by the others.
 */
#include "game/features/leftorright/LeftOrRightSelectionContainer.h"

#include "engine/assets/Resources.h"
#include "engine/log/EngineLog.h"
#include "engine/skeleton/Skeleton.h"

#include <map>

namespace game {

void ContentData::DescribeFields(engine::FieldList<ContentData>& fields) {
    fields.Add("contentType", &ContentData::contentType)
        .Add("sprite", &ContentData::sprite)
        .Add("skinName", &ContentData::skinName);
}

const std::string& SelectionContents::CurrentSkinName() const {
    // Values other than 1 and 2 count as no choice and wear the default skin.
    if (CurrentSkinIndex == 1) return leftContentData.skinName;
    if (CurrentSkinIndex == 2) return rightContentData.skinName;
    return defaultSkin;
}

void SelectionContents::DescribeFields(engine::FieldList<SelectionContents>& fields) {
    // The current index is left out of the described fields, so a catalogue read from JSON starts
    // with no choices.
    fields.Add("defaultSkin", &SelectionContents::defaultSkin)
        .Add("leftContentData", &SelectionContents::leftContentData)
        .Add("rightContentData", &SelectionContents::rightContentData);
}

void SelectionData::DescribeFields(engine::FieldList<game::SelectionData>& fields) {
    fields.Add("categoryType", &SelectionData::categoryType)
        .Add("selectionContents", &SelectionData::selectionContents);
}

const SelectionData* LeftOrRightSelectionContainer::Record(int index) const {
    // The negative test must come before the cast below, which would turn -1 into a huge position.
    if (index < 0 || index >= static_cast<int>(selectionData.size())) return nullptr;
    return &selectionData[static_cast<std::size_t>(index)];
}

void LeftOrRightSelectionContainer::ResetAll() {
    for (auto& record : selectionData) record.selectionContents.CurrentSkinIndex = 0;
}

void LeftOrRightSelectionContainer::SetSkin(const engine::Ref<engine::Skeleton>& skeleton,
                                            CategoryType key, int selectedContent) {
    for (auto& record : selectionData) {
        if (record.categoryType != key) continue;
        record.selectionContents.CurrentSkinIndex = selectedContent;
        // Only the first record of a category changes; a later duplicate keeps its index. A
        // category with no record changes nothing, yet the skeleton is still merged again.
        break;
    }
    MergeSkins(skeleton);
}

void LeftOrRightSelectionContainer::MergeSkins(const engine::Ref<engine::Skeleton>& skeleton) const {
    if (!skeleton) return;
    std::vector<std::string> skins;
    // One skin per record, in record order: indexes 0, 2, 1 give the first record's default, the
    // second's right and the third's left skin.
    for (const auto& record : selectionData) skins.push_back(record.selectionContents.CurrentSkinName());
    skeleton->MergeSkins(skins);
}

void LeftOrRightSelectionContainer::Initialize(const engine::Ref<engine::Skeleton>& skeleton) {
    ResetAll();
    MergeSkins(skeleton);
}

std::shared_ptr<LeftOrRightSelectionContainer>
LeftOrRightSelectionContainer::Load(const std::string& path) {
    // One object per path: the choices live in the shared catalogue.
    static std::map<std::string, std::weak_ptr<LeftOrRightSelectionContainer>> loaded;
    // The map holds weak references, so a catalogue and its choices last only while someone else
    // holds it. A new path gets an empty entry here and an expired one locks to null; both go on
    // to a fresh read. A failed read leaves the entry without an object, so the next call tries
    // again.
    if (auto existing = loaded[path].lock()) return existing;
    const auto json = engine::Resources::TryLoad(path);
    auto container = std::make_shared<LeftOrRightSelectionContainer>();
    engine::BindContext context(path, [](std::string_view) { return nullptr; });
    if (!json || !engine::FieldCodec<LeftOrRightSelectionContainer>::Read(*json, *container, context)) {
        engine::EngineLog::Error("Left or right: no outfit catalogue at " + path);
        return nullptr;
    }
    // "LeftOrRight/Outfits_1" has its last slash at 11, so the name starts at 12: "Outfits_1".
    // Without a slash, npos + 1 wraps to 0 and the whole path is the name.
    container->name_ = path.substr(path.find_last_of('/') + 1);
    loaded[path] = container;
    return container;
}

void LeftOrRightSelectionContainer::DescribeFields(
    engine::FieldList<LeftOrRightSelectionContainer>& fields) {
    fields.Add("selectionData", &LeftOrRightSelectionContainer::selectionData);
}

} // namespace game
