// Fuzzes the mission's reward track as the stored preferences hand it back: any text either is
// refused or reads as a track that is written and read again unchanged.
//
// Seeds: QUIMBLY_FUZZ_WRITE_SEEDS=<folder> ./fuzz_mission_track writes the default track and a
// partly granted one into the folder and exits; then ./fuzz_mission_track <folder>.

#include "FuzzSeeds.h"
#include "game/features/mission/ChristmasEventDatas.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string_view>

namespace {

[[noreturn]] void Fail(const char* what, std::string_view input) {
    std::fprintf(stderr, "%s: %.*s\n", what, static_cast<int>(input.size()), input.data());
    std::abort();
}

bool SameTrack(const game::ChristmasEventDatas& a, const game::ChristmasEventDatas& b) {
    if (a.ChristmasEventDataList.size() != b.ChristmasEventDataList.size()) return false;
    for (std::size_t i = 0; i < a.ChristmasEventDataList.size(); ++i) {
        const auto& x = a.ChristmasEventDataList[i];
        const auto& y = b.ChristmasEventDataList[i];
        if (x.RewardId != y.RewardId || x.ChristmasRewardType != y.ChristmasRewardType ||
            x.NeededLevelsForGrant != y.NeededLevelsForGrant ||
            x.IsRewardGranted != y.IsRewardGranted) {
            return false;
        }
    }
    return true;
}

void CheckTrack(std::string_view text) {
    const auto track = game::ChristmasEventDatas::FromJson(text);
    if (!track) return;
    const auto again = game::ChristmasEventDatas::FromJson(track->ToJson());
    if (!again || !SameTrack(*track, *again)) Fail("a track did not read back", text);
}

} // namespace

void WriteSeeds(const std::filesystem::path& folder) {
    auto track = game::ChristmasEventDatas::DefaultTrack();
    WriteSeed(folder, "default", 0, track.ToJson());
    track.ChristmasEventDataList[1].IsRewardGranted = true;
    WriteSeed(folder, "granted", 0, track.ToJson());
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    CheckTrack(std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));
    return 0;
}
