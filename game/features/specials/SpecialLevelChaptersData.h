#pragma once

#include "engine/assets/FieldCodec.h"
#include "game/features/specials/SpecialLevelChapter.h"

#include <memory>
#include <string>
#include <vector>

namespace game {

/// A shipped chapter set (a settings asset under "Specials/"): the chapters in the order every
/// list, "next" chapter and unlock level follows.
struct SpecialLevelChaptersData {
    std::vector<std::shared_ptr<SpecialLevelChapter>> SpecialLevelChapters;

    /// The set stored at that resource path; none (with an error line naming the path) when it
    /// is missing or malformed.
    static std::shared_ptr<SpecialLevelChaptersData> Load(const std::string& path);

    static void DescribeFields(engine::FieldList<SpecialLevelChaptersData>& fields);
};

} // namespace game

namespace engine {

/// A chapter set field in the scene names the resource that holds the set.
template <> struct FieldCodec<std::shared_ptr<game::SpecialLevelChaptersData>> {
    static bool Read(const nlohmann::json& json,
                     std::shared_ptr<game::SpecialLevelChaptersData>& out, BindContext& context);
    static void Copy(const std::shared_ptr<game::SpecialLevelChaptersData>& from,
                     std::shared_ptr<game::SpecialLevelChaptersData>& to, const CloneContext&) {
        to = from;
    }
};

} // namespace engine
