#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace sdk {

/// An Amazon Publisher Services pre-bid request, simulated. `LoadAd` asks for one bid; the
/// answer comes on a thread of the SDK's own, a frame or more later, unless the request's fetch
/// manager was destroyed meanwhile.
///
/// Scenario section "amazon": `bidSeconds` (default 0.5), `bidFails` (default false),
/// `bidNeverAnswers` (default false: every request gets success or failure).
class AmazonAdRequest {
public:
    /// The bid; `RawResponse` is what the MAX SDK takes as local extra parameter.
    struct Response {
        std::string RawResponse;
    };
    struct Error {
        std::string RawError;
    };

    AmazonAdRequest(int width, int height, std::string slotId);

    /// Handlers added before `LoadAd`, run on the SDK's thread.
    std::function<void(const Response&)> OnSuccess;
    std::function<void(const Error&)> OnFailure;

    void LoadAd();
    /// Releases the request: an answer still pending is dropped.
    void DestroyFetchManager();

    int Width() const { return width_; }
    int Height() const { return height_; }
    const std::string& SlotId() const { return slotId_; }

    /// Slot ids of every `LoadAd`, in order.
    static std::vector<std::string> Loads();
    static void Reset();

private:
    int width_;
    int height_;
    std::string slotId_;
    std::shared_ptr<bool> destroyed_ = std::make_shared<bool>(false);
};

} // namespace sdk
