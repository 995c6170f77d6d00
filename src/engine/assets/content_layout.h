#pragma once

#include <string_view>

/// The names of what the content build writes, which the game reads back.
namespace vorqa::engine::content_layout {

// In the content folder.
inline constexpr std::string_view kBuiltInArchive = "builtin.zip";
inline constexpr std::string_view kBundleFolder = "AssetBundles";

// In the bundle folder.
inline constexpr std::string_view kBundleSuffix = ".ab";
/// Holds the name of the manifest's bundle.
inline constexpr std::string_view kChannelNameFile = "channel_name.bytes";
/// `{"card.ab": {"size": 1024, "abType": 0}}`
inline constexpr std::string_view kBundleInfoFile = "assetbundls_Info.bytes";
inline constexpr std::string_view kAssetMapBundle = "assetsmap_bytes.ab";

/// Each bundle with all that it needs, directly or not: `{"card.ab": ["common.ab", "font.ab"]}`.
inline constexpr std::string_view kManifestAsset = "AssetBundleManifest";
/// Each bundle with its package paths: `{"font.ab": ["font/bold.ttf"]}`.
inline constexpr std::string_view kAssetMapAsset = "AssetsMap.bytes";

}  // namespace vorqa::engine::content_layout
