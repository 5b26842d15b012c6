#pragma once

namespace services {

/// The revenue of one paid impression; revenue and eCPM are kept consistent by the setters.
class AdRevenueDTO {
public:
    /// US dollars per impression.
    double Revenue() const { return revenue_; }
    void SetRevenue(double value) {
        revenue_ = value;
        ecpm_ = value * 1000 * 100;
    }
    /// US cents per thousand impressions.
    double Ecpm() const { return ecpm_; }
    void SetEcpm(double value) {
        ecpm_ = value;
        revenue_ = value / 100000;
    }
    /// US dollars per thousand impressions.
    double EcpmInDollar() const { return ecpm_ / 100; }

private:
    double revenue_ = 0;
    double ecpm_ = 0;
};

} // namespace services
