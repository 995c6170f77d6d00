/*
 * Converts ad locations to and from the names used in logs and templates, both ways through the
 * one table kLocations, so a new location needs an entry there.
 */
#include "services/ads/ad_sdk_def.h"

#include <algorithm>
#include <utility>

namespace vorqa::services {

namespace {

using enum ENUM_AD_LOCATION;
using Named = std::pair<ENUM_AD_LOCATION, std::string_view>;

// Spelled out, because these numbers lie beyond those that EnumName knows.
constexpr Named kLocations[] = {
    {DefaultLoadAd, "DefaultLoadAd"},
    {NewDealInterstitial, "NewDealInterstitial"},
    {RandomInterstitial, "RandomInterstitial"},
    {RestartInterstitial, "RestartInterstitial"},
    {WinInterstitial, "WinInterstitial"},
    {BackInterstitial, "BackInterstitial"},
    {SetPushMapPhotoAsBgReward, "SetPushMapPhotoAsBgReward"},
    {UseMagicWandReward, "UseMagicWandReward"},
    {FlyBeeUnlockThemeBgReward, "FlyBeeUnlockThemeBgReward"},
    {UnlockThemeBgReward, "UnlockThemeBgReward"},
    {DefaultShowBanner, "DefaultShowBanner"},
};

}  // namespace

// A location without an entry gives an empty name rather than an error.
std::string_view LocationName(ENUM_AD_LOCATION location) {
  const auto found = std::ranges::find(kLocations, location, &Named::first);
  return found == std::end(kLocations) ? "" : found->second;
}

// The match is exact, case included: "WinInterstitial" gives the location numbered 304,
// "winInterstitial" gives nullopt, and the caller has to handle that.
std::optional<ENUM_AD_LOCATION> ParseLocation(std::string_view name) {
  const auto found = std::ranges::find(kLocations, name, &Named::second);
  return found == std::end(kLocations) ? std::nullopt : std::optional(found->first);
}

}  // namespace vorqa::services
