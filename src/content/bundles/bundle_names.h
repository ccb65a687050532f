/*
 * Holds the fixed bundle names that loaders share; bundle lookups ignore case, so "gun" also finds
 * "Gun".
 */
#pragma once

namespace tarvil::content::bundle_names {

inline constexpr const char* kCommon = "Common";
inline constexpr const char* kHumanModels = "HumanModels";
inline constexpr const char* kGun = "gun";
inline constexpr const char* kImagesAssets = "ImagesAssets";
inline constexpr const char* kScenesInfo = "ScenesInfo";

}  // namespace tarvil::content::bundle_names
