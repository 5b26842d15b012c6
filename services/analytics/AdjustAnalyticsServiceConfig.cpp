/*
 * Binds each key of the Adjust settings asset to the member that holds its value. Keys are plain
 * strings beside member pointers, so renaming a member leaves the asset's key as it was, while
 * changing a string changes which key is looked up.
 */
#include "services/analytics/AdjustAnalyticsServiceConfig.h"

namespace services {

// Describes one element of the partner list; the settings' own description reaches it through the
// vector's element type.
void AdjustAnalyticsServiceConfig::PartnerSharing::DescribeFields(
    engine::FieldList<PartnerSharing>& list) {
    list.Add("partner", &PartnerSharing::partner);
    list.Add("templateId", &PartnerSharing::templateId);
}

void AdjustAnalyticsServiceConfig::DescribeFields(
    engine::FieldList<AdjustAnalyticsServiceConfig>& list) {
    using Config = AdjustAnalyticsServiceConfig;
    list.Add("androidAppToken", &Config::androidAppToken);
    list.Add("iosAppToken", &Config::iosAppToken);
    list.Add("deeplink", &Config::deeplink);
    list.Add("iapPriceRevenueFactor", &Config::iapPriceRevenueFactor);
    list.Add("AdjustLogLevel", &Config::AdjustLogLevel);
    list.Add("Environment", &Config::Environment);
    list.Add("sendInBackground", &Config::sendInBackground);
    list.Add("launchDeferredDeeplink", &Config::launchDeferredDeeplink);
    list.Add("needsCost", &Config::needsCost);
    list.Add("coppaCompliant", &Config::coppaCompliant);
    list.Add("linkMe", &Config::linkMe);
    list.Add("defaultTracker", &Config::defaultTracker);
    list.Add("preinstallTracking", &Config::preinstallTracking);
    list.Add("preinstallFilePath", &Config::preinstallFilePath);
    list.Add("playStoreKidsApp", &Config::playStoreKidsApp);
    list.Add("adServicesInfoReading", &Config::adServicesInfoReading);
    list.Add("idfaInfoReading", &Config::idfaInfoReading);
    list.Add("skAdNetworkHandling", &Config::skAdNetworkHandling);
    // The key's spelling is part of the asset format. Elements stay in a vector, so partners keep
    // their listed order.
    list.Add("partnerSharingDictonary", &Config::partnerSharingDictonary);
}

} // namespace services
