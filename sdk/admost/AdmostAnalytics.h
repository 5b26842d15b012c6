#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace sdk {

/// An Admost-style purchase and mediation revenue tracker. It records every call in order.
class AdmostAnalytics {
public:
    enum class AdFormat : std::int32_t {
        INTER = 0,
        REWARDED = 1,
        REWARDED_INTER = 2,
        APPOPEN = 3,
        BANNER = 4,
        NATIVE = 5,
        LEADER = 6,
        MREC = 7
    };

    /// A decimal number as Admost takes prices: exact in base 10.
    class Decimal {
    public:
        /// The float rounded to 7 significant digits, as the platform converts a float to a
        /// decimal: 0.99f becomes exactly 0.99. Not-a-number and infinities give 0.
        static Decimal FromFloat(float value);
        /// Plain decimal text without trailing zeros ("0.99", "120", "-3.5").
        const std::string& ToString() const { return text_; }
        bool operator==(const Decimal&) const = default;

    private:
        std::string text_ = "0";
    };

    struct Purchase {
        std::string receipt;
        Decimal localPrice;
        std::string currency;
        std::vector<std::string> tags;
    };
    struct AdmobRevenue {
        AdFormat format;
        double revenue;
        std::string placementId;
        std::string adUnitId;
    };

    static void TrackIapAndroid(const std::string& receipt, const Decimal& localPrice,
                                const std::string& currency, const std::vector<std::string>& tags);
    static void TrackAdmobMediationRevenue(AdFormat format, double revenue,
                                           const std::string& placementId,
                                           const std::string& adUnitId);

    static const std::vector<Purchase>& Purchases();
    static const std::vector<AdmobRevenue>& AdmobRevenues();
    static void Reset();
};

} // namespace sdk
