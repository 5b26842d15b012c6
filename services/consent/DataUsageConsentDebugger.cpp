/*
 * Builds the rows and buttons of the consent debug page. Most rows hold a small function that asks
 * the manager or the service for the current value, while the rows of the parsed strings keep text
 * made when they were added. The consent rows are added last, once the module reports that it is
 * ready, and only if a service was registered when the optional part was built.
 */
#include "services/consent/DataUsageConsentDebugger.h"

#include "engine/object/TypeNames.h"
#include "services/consent/DataUsageConsentManager.h"
#include "services/consent/IDataUsageConsentService.h"

#include <limits>
#include <set>
#include <string>

namespace services {

namespace DataUsageConsentDebuggerText {

/// Each id followed by ";".
template <class Ids> std::string IdList(const Ids& ids) {
    // The last id gets its separator too: ids 1 and 7 give "1;7;", and an empty list gives an
    // empty text.
    std::string text;
    for (const auto id : ids) text += std::to_string(id) + ";";
    return text;
}

} // namespace DataUsageConsentDebuggerText

void DataUsageConsentDebugger::InitializeRequiredParameters() {
    ModuleDebugger::InitializeRequiredParameters();
    // Priorities are offsets from the smallest int, so `kFirst + 5` is -2147483643. Offsets must
    // not be negative, as that would overflow.
    constexpr int kFirst = std::numeric_limits<int>::min();
    // The row is titled with the service's type name and keeps the raw pointer, so the service
    // must outlive the page.
    if (auto* service = DataUsageConsentManager::Service())
        AddRequiredView<bool>(
            engine::ReadableTypeName(typeid(*service)), [service] { return service->Ready(); },
            {}, kFirst + 5);
    AddRequiredView<std::string>(
        "UserAdTracking", [] { return EnumName(DataUsageConsentManager::UserAdTracking()); }, {},
        kFirst + 11);
    AddRequiredView<std::string>(
        "CurrentArea", [] { return EnumName(DataUsageConsentManager::CurrentArea()); }, {},
        kFirst + 12);
    AddRequiredView<bool>(
        "GeoLocationFetchingFailed", [] { return DataUsageConsentManager::GeoLocationFetchingFailed(); },
        {}, kFirst + 14);
    AddRequiredView<bool>(
        "IsConsentRequiredInThisLocationFromCmp",
        [] { return DataUsageConsentManager::IsConsentRequiredInThisLocationFromCmp(); }, {},
        kFirst + 15);
    AddRequiredView<bool>(
        "ShouldCollectConsentFromCmp",
        [] { return DataUsageConsentManager::ShouldCollectConsentFromCmp(); }, {}, kFirst + 16);
}

void DataUsageConsentDebugger::InitializeOptionalParameters() {
    constexpr int kFirst = std::numeric_limits<int>::min();
    // These buttons only rewrite the stored answer; they neither open a prompt nor raise
    // `ConsentUpdated`.
    AddOptionalButton(
        "SetUserConsentToYes", [] { DataUsageConsentManager::SetUserConsent(UserResponse::Yes); },
        0);
    AddOptionalButton(
        "SetUserConsentToNo", [] { DataUsageConsentManager::SetUserConsent(UserResponse::No); },
        0);
    AddOptionalButton(
        "SetUserConsentToUnknown",
        [] { DataUsageConsentManager::SetUserConsent(UserResponse::Unknown); }, 0);
    AddOptionalView<std::string>(
        "GeoLocationDetectionMethod",
        [] {
            // Read at each refresh; without settings the row falls back to Google, as the manager
            // does when it reads the region answer.
            const auto config = ModuleConfig();
            return EnumName(config ? config->GeoLocationDetectionMethod
                                   : GeoLocationDetectionURL::Google);
        },
        {}, kFirst + 100);
    AddOptionalView<bool>(
        "PreATTPopupEnabled",
        [] {
            const auto config = ModuleConfig();
            return config && config->PreATTPopupEnabled;
        },
        {}, kFirst + 101);

    auto* service = DataUsageConsentManager::Service();
    // Everything below needs a service, the consent rows included, so without one the page ends
    // here.
    if (!service) return;
    AddOptionalView<std::string>(
        "CountryCode", [service] { return service->CountryCode(); }, {}, kFirst + 17);
    AddOptionalView<std::string>(
        "RegionCode", [service] { return service->RegionCode(); }, {}, kFirst + 18);
    AddOptionalButton("LogTCFData", [service] { service->LogTCFData(); }, kFirst + 300);
    AddOptionalButton("LogACData", [service] { service->LogACData(); }, kFirst + 301);
    AddOptionalButton(
        "ShowBasicConsentForm", [service] { service->ShowBasicConsentForm(); }, kFirst + 302);
    AddOptionalButton(
        "ShowAdvancedConsentForm", [service] { service->ShowAdvancedConsentForm(); },
        kFirst + 303);
    // The result is ignored on purpose of the signature alone: the rows are added after a failed
    // start as well, showing whatever the manager holds by then.
    Module().WhenReady([this](framework::InitializationResult) { AddConsentRows(); });
}

void DataUsageConsentDebugger::AddConsentRows() {
    namespace text = DataUsageConsentDebuggerText;
    constexpr int kFirst = std::numeric_limits<int>::min();
    int priority = kFirst + 300;
    // The set of rows is fixed by the map as it is now; ids that arrive later get no row.
    for (const auto& [templateId, granted] : DataUsageConsentManager::ConsentMap()) {
        AddOptionalView<bool>(
            templateId,
            [id = templateId] {
                // The value is looked up afresh by a copied id, so the row follows later updates
                // and shows false once the id has left the map.
                const auto map = DataUsageConsentManager::ConsentMap();
                const auto it = map.find(id);
                return it != map.end() && it->second;
            },
            {}, priority++);
    }
    // Unlike the map rows, these are snapshots: the text is built here and captured by value, so a
    // later decode does not change it.
    if (const auto& tcf = DataUsageConsentManager::TcfMap()) {
        const std::pair<const char*, const std::set<int>*> lists[] = {
            {"VendorConsents", &tcf->VendorConsents},
            {"VendorLegitimateInterests", &tcf->VendorLegitimateInterests},
            {"PurposeConsents", &tcf->PurposeConsents},
            {"PurposeLegitimateInterests", &tcf->PurposeLegitimateInterests}};
        // The four lists take offsets 400 to 403, which is why the ATP row below uses 404; a fifth
        // list would need that number moved.
        priority = kFirst + 400;
        for (const auto& [name, ids] : lists)
            AddOptionalView<std::string>(
                name, [value = text::IdList(*ids)] { return value; }, {}, priority++);
    }
    if (const auto& atps = DataUsageConsentManager::AtpMap())
        AddOptionalView<std::string>(
            "ATPs", [value = text::IdList(*atps)] { return value; }, {}, kFirst + 404);
}

} // namespace services
