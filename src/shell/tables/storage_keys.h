/*
 * Names the texts under which values are kept between runs, in two groups that are used
 * differently. A StorageKeys text is a whole key, while a SpiderStaKeys text is the front part of
 * a family of keys, one for each suit count. The constants have the same spelling as their texts,
 * but only the text reaches the storage: a constant can be renamed freely, whereas a changed text
 * no longer finds the value saved under the old one.
 */
#pragma once

/// Preference keys. Saved games rely on these texts.
namespace vorqa::shell::StorageKeys {

// The device and its player
inline constexpr char DeviceId[] = "DeviceId";
// DevicePlan and DevicePlan2 are two whole keys. The digit belongs to the text and is not appended
// at run time, as it is for the statistics.
inline constexpr char DevicePlan[] = "DevicePlan";
inline constexpr char DevicePlan2[] = "DevicePlan2";
inline constexpr char LaunchGameNum[] = "LaunchGameNum";
inline constexpr char FirstLaunchTime[] = "FirstLaunchTime";
inline constexpr char OpenRateUs[] = "OpenRateUs";
inline constexpr char PrivacyCheck[] = "PrivacyCheck";
inline constexpr char PlayerFirstDayPlayedTime[] = "PlayerFirstDayPlayedTime";

// Ads and the back end
inline constexpr char AdsConfig[] = "AdsConfig";
inline constexpr char RewardAdsCount[] = "RewardAdsCount";
inline constexpr char InterstitialAdPlayed[] = "InterstitialAdPlayed";
inline constexpr char FreeMagic[] = "FreeMagic";
inline constexpr char ServerHost[] = "ServerHost";

// Settings
inline constexpr char SetViewAds[] = "SetViewAds";
inline constexpr char SetViewMoves[] = "SetViewMoves";
inline constexpr char SetViewRighthand[] = "SetViewRighthand";
inline constexpr char SpiderSuitType[] = "SpiderSuitType";
inline constexpr char DownloadTip[] = "DownloadTip";

// Themes
inline constexpr char NowMainBgId[] = "NowMainBgId";
inline constexpr char NowCardBackId[] = "NowCardBackId";
inline constexpr char NowCardFaceId[] = "NowCardFaceId";
inline constexpr char AdRewardUnlockBg[] = "AdRewardUnlockBg";
inline constexpr char PlayerTempPushMapBg[] = "PlayerTempPushMapBg";
inline constexpr char PlayerTempPushMapCardBack[] = "PlayerTempPushMapCardBack";

// Levels
inline constexpr char SpiderCurFixedLevel[] = "SpiderCurFixedLevel";
inline constexpr char SpiderTotalLevel[] = "SpiderTotalLevel";
inline constexpr char OneSuitGuideLevelsComplete[] = "OneSuitGuideLevelsComplete";
inline constexpr char TwoSuitGuideLevelsComplete[] = "TwoSuitGuideLevelsComplete";
// This text is also the beginning of the three keys after it, so keys have to be compared whole; a
// match by prefix would mix the four up.
inline constexpr char SpiderCurLevel[] = "SpiderCurLevel";
inline constexpr char SpiderCurLevelIndex[] = "SpiderCurLevelIndex";
inline constexpr char SpiderCurLevelVersion[] = "SpiderCurLevelVersion";
// The spelling is part of the stored key, and correcting it in the text would lose sight of the
// values already saved.
inline constexpr char SpiderCurLevelArry[] = "SpiderCurLevelArry";
inline constexpr char SpiderLevelStatisticData[] = "SpiderLevelStatisticData";

// The daily challenge
inline constexpr char SpiderDailyChallengeList[] = "SpiderDailyChallengeList";
inline constexpr char SpiderIsDaily[] = "SpiderIsDaily";
inline constexpr char SpiderChallengeTime[] = "SpiderChallengeTime";

// The running game and its end
inline constexpr char SpiderGameCards[] = "SpiderGameCards";
inline constexpr char SpiderGameScore[] = "SpiderGameScore";
inline constexpr char SpiderGameMoves[] = "SpiderGameMoves";
// A separate key from SpiderGameValidMovesFinal, whose text begins with this one.
inline constexpr char SpiderGameValidMoves[] = "SpiderGameValidMoves";
inline constexpr char SpiderGameValidMovesFinal[] = "SpiderGameValidMovesFinal";
inline constexpr char SpiderGameTime[] = "SpiderGameTime";
inline constexpr char SpiderOpList[] = "SpiderOpList";
// This key and the two after it belong to the game as well but lack the Spider prefix, so a sweep
// over keys that begin with Spider would pass them by.
inline constexpr char IsHighestScore[] = "IsHighestScore";
inline constexpr char VictoryScore[] = "VictoryScore";
inline constexpr char CardCongratulationAnimList[] = "CardCongratulationAnimList";

}  // namespace vorqa::shell::StorageKeys

/// The statistics' preference keys, each stored with the suit count appended: "SpStaScore4".
namespace vorqa::shell::SpiderStaKeys {

// With one suit the full key is "SpStaGameWon1", with two "SpStaGameWon2". None of these texts is
// the beginning of another, so appending a number cannot make two statistics share a key.
inline constexpr char SpStaGameWon[] = "SpStaGameWon";
inline constexpr char SpStaWinRate[] = "SpStaWinRate";
inline constexpr char SpStaGamePlayed[] = "SpStaGamePlayed";
inline constexpr char SpStaFastestWin[] = "SpStaFastestWin";
inline constexpr char SpStaAvgTime[] = "SpStaAvgTime";
inline constexpr char SpStaTotalTimeToWin[] = "SpStaTotalTimeToWin";
inline constexpr char SpStaFewestMoves[] = "SpStaFewestMoves";
inline constexpr char SpStaAvgMoves[] = "SpStaAvgMoves";
inline constexpr char SpStaTotalMoves[] = "SpStaTotalMoves";
inline constexpr char SpStaScore[] = "SpStaScore";

}  // namespace vorqa::shell::SpiderStaKeys
